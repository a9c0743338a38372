// Draws and discards: the drawn tile of each seat, the discard rows with their cursors and
// records, the riichi discard lying sideways, and settling the newest discard at the next draw.

#include "scene/tiles136_logic.h"

namespace velmor {
} // namespace velmor
