#include "app/line_limits.h"

namespace velmor {

Q_LOGGING_CATEGORY(lcServerLines, "velmor.server.lines", QtWarningMsg)

QStringView line_code_f(const QString& line)
{
    const qsizetype end = line.indexOf(u'%');
    return QStringView(line).left(end < 0 ? line.size() : end);
}

std::optional<LineRefusal> line_bytes_refusal_f(const QByteArray& bytes)
{
    // Every UTF-16 unit takes at most three bytes: a line of more bytes than three times its
    // character limit is over that limit, and is refused before it is decoded.
    const qsizetype end = bytes.indexOf('%');
    const QByteArrayView code = QByteArrayView(bytes).first(end < 0 ? bytes.size() : end);
    const bool table = code == "8" || code == "m";
    if (!table || bytes.size() <= 3 * line_limits::kTableLineChars)
        return std::nullopt;
    return LineRefusal{true, QStringLiteral("a line of %1 bytes (at most %2 characters)")
                                 .arg(bytes.size())
                                 .arg(line_limits::kTableLineChars)};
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
