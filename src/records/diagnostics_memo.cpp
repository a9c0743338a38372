#include "records/diagnostics_memo.h"

namespace velmor {

void DiagnosticsMemo::append(const QString& text)
{
    if (lines_.size() >= kMaxLines)
        lines_.pop_front();
    lines_.push_back(text.size() <= kMaxLineChars ? text : text.left(kMaxLineChars) + QStringLiteral("..."));
}

QString DiagnosticsMemo::toPlainText() const
{
    qsizetype size = 0;
    for (const QString& line : lines_)
        size += line.size() + 1;
    QString text;
    text.reserve(size);
    for (const QString& line : lines_) {
        if (&line != &lines_.front())
            text += u'\n';
        text += line;
    }
    return text;
}

} // namespace velmor
