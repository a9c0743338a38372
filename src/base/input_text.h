#pragma once

#include "base/log_categories.h"

#include <QString>

namespace velmor {

// What a diagnostic quotes of outside input (a server line, a record's line, a statement): enough
// to tell which it was, never the whole of it. The whole goes to a logging category at debug level.
inline constexpr qsizetype kQuotedChars = 200;

// A name from the server (a player, a yaku, a dora, a win): at most 16 characters are registered;
// the rest is room for marks.
inline constexpr int kNameChars = 40;

// The text, or its first kQuotedChars characters followed by "...".
QString quoted(const QString& text);

// The text cut to at most `limit` UTF-16 units, never inside a surrogate pair; a cut is written to
// the category at info level, naming `what` and the sizes.
QString cut_text(LogCategory category, const QString& text, int limit, const char* what);

} // namespace velmor
