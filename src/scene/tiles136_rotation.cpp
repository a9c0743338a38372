// Spectator viewpoint rotation, and rebuilding discard rows, melds and drawn tiles from the
// per-seat records after it.

#include "scene/tiles136_logic.h"

namespace velmor {
} // namespace velmor
