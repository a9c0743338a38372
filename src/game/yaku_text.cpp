// The yaku panel's text, shared by the live and the replay tables: the lines of a win or a draw
// from the interpreter's results and the names of the text lookup.

#include "game/names.h"

namespace velmor {
} // namespace velmor
