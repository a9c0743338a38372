// The turn countdown and the automatic action when the own player's time runs out
// (timer_limit_start, timer_time_out, timer_led).

#include "scene/tiles136_logic.h"

namespace velmor {
} // namespace velmor
