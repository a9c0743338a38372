#pragma once

#include "net/line_framer.h"

#include <QLoggingCategory>
#include <QString>

#include <optional>

namespace velmor {

// Server lines refused for their size: what was refused, and why. On by default (warnings); the
// whole refused line with QT_LOGGING_RULES="velmor.server.lines.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcServerLines)

// Sizes that a real server's lines never come near, checked before a line is split: beyond them
// a line is refused whole, so that one line never costs more than a frame's work to take.
namespace line_limits {
// A table or move line ("8%…", "m%…"): a real one is under 1 KB, and the one with the most
// fields, a deal line, has 62.
inline constexpr qsizetype kTableLineChars = 64 * 1024;
inline constexpr qsizetype kTableLineFields = 300;
// Every other line, those that carry records ("20034") and the lobby's lists among them: what the
// connection takes as one line. The lobby cuts its lists and texts to its own limits.
inline constexpr qsizetype kLineChars = LineFramer::kDefaultCap;
} // namespace line_limits

// Why a line is refused before it is split.
struct LineRefusal {
    // A table or move line: its diagnostic belongs in the table's chat.
    bool table = false;
    // What was over which limit, without any of the line's text.
    QString reason;
};

// The line's code, its first field, found without looking past it.
QStringView line_code_f(const QString& line);

// The refusal of a line whose bytes alone show it over its limit (a table line of more than three
// bytes for each character it may have); nothing when its characters must be counted.
std::optional<LineRefusal> line_bytes_refusal_f(const QByteArray& bytes);

// The refusal of a line over its limit; nothing for a line within it.
std::optional<LineRefusal> line_refusal_f(const QString& line);

} // namespace velmor
