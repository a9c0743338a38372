#include "base/diagnostics.h"

namespace velmor {

QString error_line(const QString& name, const QString& detail) { return QStringLiteral("error ") + name + detail; }

} // namespace velmor
