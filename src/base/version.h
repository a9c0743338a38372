#pragma once

#include <QString>

namespace velmor {

// The client version sent in the login commands and compared with the update information.
inline const QString kClientVersion = QStringLiteral("1.06");

} // namespace velmor
