#include "app/signin_commands.h"

#include "base/base64.h"
#include "base/cp932.h"

#include <QStringList>

namespace velmor {

bool is_game_id(const QString& id)
{
    if (id.isEmpty() || id.size() > 18)
        return false;
    for (const QChar c : id)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString base64_utf8(const QString& text) { return QString::fromLatin1(base64_encode(text.toUtf8())); }

QString login_command(const QString& id, const QString& password, int language_id, int translation_id,
                      int country_id, const QString& machine_id)
{
    return QStringList{QStringLiteral("20001"), kClientVersion, id, base64_utf8(password),
                       QString::number(language_id), QString::number(translation_id),
                       QString::number(country_id), base64_utf8(machine_id)}
        .join(u'%');
}

QString newlogin_command(const QString& name, const QString& password, const QString& web_id,
                         const QString& web_password, int language_id, int translation_id, int country_id,
                         const QString& machine_id)
{
    return QStringList{QStringLiteral("20005"), kClientVersion, name, base64_utf8(password),
                       base64_utf8(web_id), base64_utf8(web_password), QString::number(language_id),
                       QString::number(translation_id), QString::number(country_id), base64_utf8(machine_id)}
        .join(u'%');
}

QString sync_command_1(const QString& web_id, const QString& web_password)
{
    return QStringLiteral("20023%") + QString::fromLatin1(base64_encode(encode_cp932(web_id))) + u'%'
        + QString::fromLatin1(base64_encode(encode_cp932(web_password)));
}

QString sync_command_2(const QString& web_id, const QString& web_password)
{
    return QStringLiteral("20025%") + base64_utf8(web_id) + u'%' + base64_utf8(web_password);
}

} // namespace velmor
