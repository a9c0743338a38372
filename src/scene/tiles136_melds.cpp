// Calls and their meld layout: pon, open kan, closed kan and chii, the added kan, the meld
// records and the red tiles a meld shows.

#include "scene/tiles136_logic.h"

namespace velmor {
} // namespace velmor
