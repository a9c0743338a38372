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

// Runs body and swallows any failure without a word, for the steps whose failures end silently.
// Prefer the form with a category and a step name (base/log_categories.h), which says what failed
// to whoever switches the category on.
template <typename Body>
void quietly(Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
        // Silent by request: the caller chose this form over the one that logs.
    }
}

} // namespace velmor
