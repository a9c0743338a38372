#pragma once

#include "base/clock.h"

namespace velmor::test {

// Installs a virtual clock as the program's clock for the lifetime of the object.
// Create it before the objects whose timers should run on it.
class VirtualClockScope {
public:
    VirtualClockScope() { Clock::setCurrent(&clock_); }
    ~VirtualClockScope() { Clock::setCurrent(nullptr); }
    VirtualClockScope(const VirtualClockScope&) = delete;
    VirtualClockScope& operator=(const VirtualClockScope&) = delete;

    VirtualClock& clock() { return clock_; }
    void advance(qint64 ms) { clock_.advance(ms); }
    qint64 now() const { return clock_.nowMs(); }

private:
    VirtualClock clock_;
};

} // namespace velmor::test
