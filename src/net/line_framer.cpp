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
    const qsizetype end = buffer_.indexOf("\r\n", from);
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
