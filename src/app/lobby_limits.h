#pragma once

#include "base/input_text.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace velmor {

// Diagnostics of the lobby's input: what was cut, and from what size. Off by default; on with
// QT_LOGGING_RULES="velmor.lobby.input.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcLobbyInput)

// Sizes that the lobby's server lines never come near. Beyond them a line is cut, with a
// diagnostic, so that one line never costs more than a frame's work to show.
namespace lobby_limits {
// Tables in one list (a rule and level, a table group, the accepting or the playing tables): a
// list holds a few hundred tables at most.
inline constexpr int kTables = 500;
// Values of one chart: its series are the last hundred games.
inline constexpr int kChartPoints = 100;
// A handle name: at most 16 characters are registered; the rest is room for marks.
inline constexpr int kName = kNameChars;
// A table-list entry: table number, state, rule and up to four names.
inline constexpr int kListEntry = 200;
// A line of the lobby or table chat: a chat text is below 300 characters, and the speaker and the
// labels around it add a few dozen.
inline constexpr int kChatLine = 500;
// A figure (a statistic, a count, a table number, a round), a few characters.
inline constexpr int kValue = 40;
// Chat lines held while the chat is paused: as many as the lobby chat keeps.
inline constexpr int kHeldChatLines = 5000;
} // namespace lobby_limits

// The text cut to at most `limit` UTF-16 units, never inside a surrogate pair; `what` names it
// in the diagnostic written when it is cut.
QString cut_text(const QString& text, int limit, const char* what);
// A chat line cut to lobby_limits::kChatLine, its line breaks folded into blanks so that it stays
// one line.
QString chat_line(const QString& text);
// The first `limit` items.
QStringList cut_list(const QStringList& items, int limit, const char* what);

} // namespace velmor
