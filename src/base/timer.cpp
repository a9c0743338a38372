#include "base/timer.h"

namespace velmor {

Timer::Timer(RestartPolicy policy, Clock& clock) : clock_(clock), policy_(policy) {}

Timer::Timer(int intervalMs, std::function<void()> onTimer, RestartPolicy policy, Clock& clock)
    : clock_(clock), policy_(policy), interval_(intervalMs), onTimer_(std::move(onTimer))
{
}

Timer::~Timer()
{
    *alive_ = false;
    disarm();
}

void Timer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    if (enabled_) {
        disarm();
        arm();
    }
}

void Timer::setEnabled(bool on)
{
    if (!on) {
        enabled_ = false;
        disarm();
        return;
    }
    if (enabled_ && policy_ == RestartPolicy::KeepRunning && (armed_ || firing_))
        return;
    enabled_ = true;
    disarm();
    arm();
}

void Timer::arm()
{
    if (interval_ <= 0)
        return;
    armed_ = true;
    pending_ = clock_.schedule(interval_, [this] { fire(); });
}

void Timer::disarm()
{
    if (armed_)
        clock_.cancel(pending_);
    armed_ = false;
}

void Timer::fire()
{
    armed_ = false;
    if (!enabled_ || firing_)
        return;
    firing_ = true;
    const std::shared_ptr<bool> alive = alive_;
    if (onTimer_) {
        // Copy: the handler may replace itself.
        const auto handler = onTimer_;
        handler();
    }
    if (!*alive)
        return;
    firing_ = false;
    // Re-armed by the handler (switched on again) or switched off: leave it as it is.
    if (enabled_ && !armed_)
        arm();
}

} // namespace velmor
