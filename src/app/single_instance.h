#pragma once

#include <QTcpServer>

namespace velmor {

// The text a second copy writes on standard error before it ends.
QString second_copy_notice(quint16 port);

// Takes the single-instance port on 127.0.0.1 with the listener. When it is taken (another copy
// runs), the second copy says so on standard error and in the start-up log, and false comes back.
bool claim_single_instance(QTcpServer& listener, quint16 port);

} // namespace velmor
