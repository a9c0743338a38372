// Dora and uradora: the indicators turned up in the dead wall, their rows at a win, the kan
// dora, and the dora glows on hand tiles.

#include "scene/tiles136_logic.h"

namespace velmor {
} // namespace velmor
