// The table settings panel on the scene: mats, digit colours, tile sizes and the display switches.

#include "table/form_table.h"

namespace velmor {
} // namespace velmor
