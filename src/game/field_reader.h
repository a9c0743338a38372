#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace velmor {

// A field that a message handling needs and the line lacks, or a number field that is no number.
class MessageFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the fields of one server line for a named handling. A missing or bad field is reported
// to the game's logging category and counted, then thrown: the handling's guard ends it as the
// protocol says, and the event is never lost in the guard.
class FieldReader {
public:
    // Field i as text.
    QString text(const QStringList& sl, int i, const char* handling);
    // Field i as a decimal integer.
    int number(const QStringList& sl, int i, const char* handling);
    // Fields that were missing or bad since the reader was made.
    int missing() const { return missing_; }

private:
    [[noreturn]] void fail(const char* handling, int i, const char* why);
    int missing_ = 0;
};

} // namespace velmor
