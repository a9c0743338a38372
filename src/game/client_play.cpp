// The game-message interpreter's draw, discard and call handlers.

#include "game/mahjong_client.h"

namespace velmor {
} // namespace velmor
