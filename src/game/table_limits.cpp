#include "game/table_limits.h"

#include "base/input_text.h"
#include "base/log_categories.h"

namespace velmor {

QString table_name(const QString& name, const char* what) { return cut_text(&lcGame, name, kNameChars, what); }

} // namespace velmor
