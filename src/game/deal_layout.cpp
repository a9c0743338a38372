// The deal layout: the hand counters filled from the dealt tiles, the scene's walls and hands laid
// out, the dora glows of the dealt hands.

#include "game/mahjong_engine.h"

namespace velmor {
} // namespace velmor
