// The game-message interpreter's substitute, turn and information handlers.

#include "game/mahjong_client.h"

namespace velmor {
} // namespace velmor
