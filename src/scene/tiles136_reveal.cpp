// Opening and closing hands at the end of a hand, after an exhaustive draw, and the winner's
// hand laid as tile tops, its winning tile and the opened row.

#include "scene/tiles136_logic.h"

namespace velmor {
} // namespace velmor
