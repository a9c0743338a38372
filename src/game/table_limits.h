#pragma once

#include <QString>

namespace velmor {

// What the live and the replay table keep of the server's and the records' texts. A real game
// never comes near these; beyond them a text is cut (and the cut logged) or the oldest memo lines
// go, so that a long evening or a hostile line never costs more than a frame's work to show.
namespace table_limits {
// The table chat: chat lines, notices and diagnostics; as many lines as the lobby chat keeps.
inline constexpr int kChatMemoLines = 5000;
// A hidden diagnostics memo (the replay's): as many lines as the log browser's keeps.
inline constexpr int kDiagnosticsMemoLines = 1000;
// The yaku memo, cleared at every hand: a hand shows at most 55 yaku names, its dora and a few
// lines of points and draw kinds.
inline constexpr int kYakuMemoLines = 64;
} // namespace table_limits

// A name from the server or a record that the table shows (a player, a yaku, a dora, a win), cut
// to the lobby's name length; `what` names it in the logged cut.
QString table_name(const QString& name, const char* what);

} // namespace velmor
