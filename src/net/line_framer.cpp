#include "net/line_framer.h"

namespace velmor {

void LineFramer::append(const QByteArray& bytes)
{
    if (start_ > 0 && start_ == buffer_.size()) {
        buffer_.clear();
        scanFrom_ = start_ = 0;
    } else if (start_ > 65536 && start_ * 2 > buffer_.size()) {
        buffer_.remove(0, start_);
        scanFrom_ -= start_;
        start_ = 0;
    }
    buffer_.append(bytes);
}

std::optional<QByteArray> LineFramer::takeLine()
{
    const qsizetype from = std::max(start_, scanFrom_ - 1);
    // The search is for the LF of a CR LF, one byte at a time being the fast search: a
    // multi-megabyte line is scanned at memory speed.
    qsizetype lf = buffer_.indexOf('\n', from + 1);
    while (lf >= 0 && buffer_.at(lf - 1) != '\r')
        lf = buffer_.indexOf('\n', lf + 1);
    const qsizetype end = lf < 0 ? -1 : lf - 1;
    if (end < 0) {
        scanFrom_ = buffer_.size();
        return std::nullopt;
    }
    QByteArray line = buffer_.mid(start_, end - start_);
    start_ = end + 2;
    scanFrom_ = start_;
    return line;
}

bool LineFramer::overflowed() const
{
    return pendingSize() > cap_;
}

void LineFramer::clear()
{
    buffer_.clear();
    start_ = scanFrom_ = 0;
}

} // namespace velmor
