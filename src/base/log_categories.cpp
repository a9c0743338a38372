#include "base/log_categories.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

Q_LOGGING_CATEGORY(lcScene, "velmor.scene", QtWarningMsg)
Q_LOGGING_CATEGORY(lcGame, "velmor.game", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTable, "velmor.table", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRecords, "velmor.records", QtWarningMsg)
Q_LOGGING_CATEGORY(lcConnection, "velmor.connection", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLobby, "velmor.lobby", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStartup, "velmor.startup", QtWarningMsg)

namespace velmor {

QString current_failure_text()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown");
    }
}

QString current_failure_class()
{
    try {
        throw;
    } catch (const std::exception& e) {
        const char* mangled = typeid(e).name();
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         &std::free);
        return QString::fromLatin1(status == 0 && name ? name.get() : mangled);
    } catch (...) {
        return QStringLiteral("unknown");
    }
}

void log_failure(LogCategory category, const QString& step)
{
    qCDebug(category).noquote() << step << "failed:" << current_failure_text();
}

} // namespace velmor
