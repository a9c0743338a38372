// The game-message interpreter's win, draw and game-end handlers.

#include "game/mahjong_client.h"

namespace velmor {
} // namespace velmor
