#pragma once

#include <QString>
#include <QStringList>

namespace velmor {

// The diagnostics memo of a record window. The player never sees it, so it is no text widget: a
// widget lays out every line it is given, shown or not, and that was a fifth of the time the
// record lines took. It keeps only its latest lines, each cut to a fixed length, which keeps it
// below a megabyte however long the program runs.
class DiagnosticsMemo {
public:
    static constexpr int kMaxLines = 1000;
    static constexpr qsizetype kMaxLineChars = 500;

    // Appends one line (a longer text is cut and marked "..."); the oldest line goes when the
    // memo is full.
    void append(const QString& text);
    void clear() { lines_.clear(); }

    bool isEmpty() const { return lines_.isEmpty(); }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The lines, oldest first, one per line of the text.
    QString toPlainText() const { return lines_.join(u'\n'); }
    QString lastLine() const { return lines_.isEmpty() ? QString() : lines_.last(); }

private:
    QStringList lines_; // taking the first line off moves no other
};

} // namespace velmor
