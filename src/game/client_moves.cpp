// The game-message interpreter's move and result messages handled inline, and the two combined point handlers.

#include "game/mahjong_client.h"

namespace velmor {
} // namespace velmor
