#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace velmor {

// Where a window's handlers put their diagnostic lines: the window's chat text.
using DiagnosticSink = std::function<void(const QString&)>;

// "error <name>" followed by the detail, as handlers report a failure.
QString error_line(const QString& name, const QString& detail = {});

// Runs body; an exception escaping it becomes one "error <name>" line in the sink and the caller
// carries on. Returns false when the body failed.
template <typename Body>
bool guarded(const DiagnosticSink& sink, const QString& name, Body&& body) noexcept
{
    try {
        body();
        return true;
    } catch (...) {
        try {
            if (sink)
                sink(error_line(name));
        } catch (...) {
            // The sink itself failed: there is nowhere left to say so.
        }
        return false;
    }
}

} // namespace velmor
