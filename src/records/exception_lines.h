#pragma once

#include "base/diagnostics.h"

#include <QString>

namespace velmor {

// The two lines a failure leaves in the log browser's diagnostics: its class name and its
// message, each after prefix.
inline void exception_lines(const DiagnosticSink& debug, const QString& className, const QString& message,
                            const QString& prefix = {})
{
    if (!debug)
        return;
    debug(prefix + QStringLiteral("Exception class name = ") + className);
    debug(prefix + QStringLiteral("Exception message = ") + message);
}

} // namespace velmor
