#pragma once

#include "base/diagnostics.h"

#include <QLoggingCategory>
#include <QString>

#include <exception>

// Where the steps that fail quietly (or only into a window's memo) report as well, for whoever
// needs to see them: off by default, switched on with QT_LOGGING_RULES="velmor.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcScene) // velmor.scene: the table scenes
Q_DECLARE_LOGGING_CATEGORY(lcGame)  // velmor.game: the interpreters and controllers
Q_DECLARE_LOGGING_CATEGORY(lcTable) // velmor.table: the table windows
Q_DECLARE_LOGGING_CATEGORY(lcRecords) // velmor.records: the record, download and timestamp files
Q_DECLARE_LOGGING_CATEGORY(lcConnection) // velmor.connection: the game-server connection and its lines
Q_DECLARE_LOGGING_CATEGORY(lcLobby)      // velmor.lobby: the lobby window and its dialogs
Q_DECLARE_LOGGING_CATEGORY(lcStartup)    // velmor.startup: the program's start

namespace velmor {

// One of the categories above.
using LogCategory = const QLoggingCategory& (*)();

// The text of the failure being handled ("unknown" for one that is no std::exception).
QString current_failure_text();
// The class name of the failure being handled ("unknown" for one that is no std::exception).
QString current_failure_class();

// Writes "<step> failed: <what>" to the category.
void log_failure(LogCategory category, const QString& step);

// Runs body; a failure ends the step without a word to the user and goes to the category as
// "<step> failed: <what>". Returns false when the body failed.
template <typename Body>
bool quietly(LogCategory category, const QString& step, Body&& body) noexcept
{
    try {
        body();
        return true;
    } catch (...) {
        try {
            log_failure(category, step);
        } catch (...) {
            // The log itself failed: there is nowhere left to say so.
        }
        return false;
    }
}

// `guarded` that also writes to the category: "error <name>" goes to the sink as before.
template <typename Body>
bool guarded(LogCategory category, const DiagnosticSink& sink, const QString& name, Body&& body) noexcept
{
    try {
        body();
        return true;
    } catch (...) {
        try {
            log_failure(category, name);
            if (sink)
                sink(error_line(name));
        } catch (...) {
            // The log or the sink itself failed: there is nowhere left to say so.
        }
        return false;
    }
}

} // namespace velmor
