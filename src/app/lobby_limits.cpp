#include "app/lobby_limits.h"

namespace velmor {

Q_LOGGING_CATEGORY(lcLobbyInput, "velmor.lobby.input", QtWarningMsg)

QString cut_text(const QString& text, int limit, const char* what)
{
    return cut_text(&lcLobbyInput, text, limit, what);
}

QString chat_line(const QString& text)
{
    QString line = cut_text(text, lobby_limits::kChatLine, "chat line");
    for (QChar& c : line)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return line;
}

QStringList cut_list(const QStringList& items, int limit, const char* what)
{
    if (items.size() <= limit)
        return items;
    qCInfo(lcLobbyInput) << what << "cut from" << items.size() << "to" << limit << "items";
    return items.first(limit);
}

} // namespace velmor
