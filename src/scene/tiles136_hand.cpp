// Hand rows of the four seats, the own hand's tile raise for the call buttons, and the waiting
// tiles slid out at a win.

#include "scene/tiles136_logic.h"

namespace velmor {
} // namespace velmor
