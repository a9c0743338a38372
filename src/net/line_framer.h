#pragma once

#include <QByteArray>

#include <optional>

namespace velmor {

// Cuts the received byte stream into lines. Only CR LF ends a line: a lone CR or LF stays inside
// it, and a multi-byte character split over two reads is joined before its line is cut.
class LineFramer {
public:
    static constexpr qsizetype kDefaultCap = 8 * 1024 * 1024;

    explicit LineFramer(qsizetype cap = kDefaultCap) : cap_(cap) {}

    void append(const QByteArray& bytes);
    // The next complete line without its CR LF, or nothing while no CR LF is buffered.
    std::optional<QByteArray> takeLine();
    // True when the bytes of an unfinished line have grown past the cap.
    bool overflowed() const;
    void clear();

    // The bytes after the last CR LF cut so far.
    QByteArray pending() const { return buffer_.mid(start_); }
    qsizetype pendingSize() const { return buffer_.size() - start_; }

private:
    QByteArray buffer_;
    qsizetype start_ = 0; // consumed prefix, dropped lazily so that cutting stays linear
    qsizetype scanFrom_ = 0; // where the search for CR LF resumes
    qsizetype cap_;
};

} // namespace velmor
