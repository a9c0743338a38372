// The ranking of the players at a game's end, shared by the live and the replay tables.

#include "game/names.h"

namespace velmor {
} // namespace velmor
