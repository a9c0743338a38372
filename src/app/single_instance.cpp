#include "app/single_instance.h"

#include "base/log_categories.h"

#include <QHostAddress>

#include <cstdio>

namespace velmor {

QString second_copy_notice(quint16 port)
{
    return QStringLiteral("velmor: another copy is already running (127.0.0.1:%1 is in use); this one ends.").arg(port);
}

bool claim_single_instance(QTcpServer& listener, quint16 port)
{
    if (listener.listen(QHostAddress::LocalHost, port))
        return true;
    // Ending without a word would look like a crash to whoever started it.
    const QByteArray notice = second_copy_notice(port).toLocal8Bit() + '\n';
    std::fputs(notice.constData(), stderr);
    std::fflush(stderr);
    // Info, not warning: a warning would reach standard error a second time.
    qCInfo(lcStartup).noquote() << QStringLiteral("another copy holds the single-instance port %1 (%2); this copy ends")
                                       .arg(port)
                                       .arg(listener.errorString());
    return false;
}

} // namespace velmor
