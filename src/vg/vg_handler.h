#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>

namespace velmor::vg {

// Runs a replaceable handler (none is fine) and says whether `self` is still alive afterwards.
// The handler runs from a copy, so it may replace or clear itself, and it may delete the object
// it was called for: callers touch `self` again only when this returns true.
template <class... Args>
[[nodiscard]] bool runHandler(QObject* self, const std::function<void(Args...)>& handler,
                              std::type_identity_t<Args>... args)
{
    const QPointer<QObject> alive(self);
    if (handler) {
        const auto copy = handler;
        copy(args...);
    }
    return !alive.isNull();
}

} // namespace velmor::vg
