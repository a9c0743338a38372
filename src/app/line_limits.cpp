#include "app/line_limits.h"

namespace velmor {

Q_LOGGING_CATEGORY(lcServerLines, "velmor.server.lines", QtWarningMsg)

QStringView line_code_f(const QString& line)
{
    const qsizetype end = line.indexOf(u'%');
    return QStringView(line).left(end < 0 ? line.size() : end);
}

std::optional<LineRefusal> line_refusal_f(const QString& line)
{
    // The code is all a line is looked at for before its size is known to be within bounds.
    const QStringView code = line_code_f(line);
    const bool table = code == u"8" || code == u"m";
    const qsizetype chars = table ? line_limits::kTableLineChars : line_limits::kLineChars;
    if (line.size() > chars)
        return LineRefusal{table, QStringLiteral("a line of %1 characters (at most %2)").arg(line.size()).arg(chars)};
    if (table) {
        const qsizetype fields = line.count(u'%') + 1;
        if (fields > line_limits::kTableLineFields)
            return LineRefusal{true, QStringLiteral("a table line of %1 fields (at most %2)")
                                         .arg(fields)
                                         .arg(line_limits::kTableLineFields)};
    }
    return std::nullopt;
}

} // namespace velmor
