#include "app/machine_id.h"

#include <QCryptographicHash>
#include <QNetworkInterface>
#include <QSysInfo>

namespace velmor {

QString mac_address_f()
{
    for (const QNetworkInterface& nif : QNetworkInterface::allInterfaces()) {
        if (nif.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QString hw = nif.hardwareAddress();
        const QStringList pairs = hw.split(u':');
        if (pairs.size() != 6 || hw == QLatin1String("00:00:00:00:00:00"))
            continue;
        return pairs.join(u'-').toLower();
    }
    return QStringLiteral("mac");
}

QString os_serial_f()
{
    const QByteArray id = QSysInfo::machineUniqueId();
    const QByteArray hex = QCryptographicHash::hash(id, QCryptographicHash::Sha1).toHex();
    return QString::fromLatin1(hex.left(20)) + QStringLiteral("-user");
}

QString machine_identifier(const QString& mac_address, const QString& os_serial)
{
    return mac_address + u':' + os_serial;
}

} // namespace velmor
