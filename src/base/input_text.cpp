#include "base/input_text.h"

namespace velmor {

namespace {
qsizetype whole_characters(const QString& text, qsizetype end)
{
    return end > 0 && text.at(end - 1).isHighSurrogate() ? end - 1 : end;
}
} // namespace

QString quoted(const QString& text)
{
    if (text.size() <= kQuotedChars)
        return text;
    return text.left(whole_characters(text, kQuotedChars)) + QStringLiteral("...");
}

QString cut_text(LogCategory category, const QString& text, int limit, const char* what)
{
    if (text.size() <= limit)
        return text;
    qCInfo(category) << what << "cut from" << text.size() << "to" << limit << "characters";
    return text.left(whole_characters(text, limit));
}

} // namespace velmor
