// The text game log: the header, the hand lines and the results of a game written to the log
// file.

#include "game/mahjong_engine.h"

namespace velmor {
} // namespace velmor
