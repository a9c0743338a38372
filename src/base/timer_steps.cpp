#include "base/timer_steps.h"

#include <algorithm>

namespace velmor {

void set_step(Timer& timer, Firing firing, std::function<void()> action)
{
    if (firing == Firing::Repeating) {
        timer.setOnTimer([action = std::move(action)] {
            if (action)
                action();
        });
        return;
    }
    timer.setOnTimer([&timer, action = std::move(action)] {
        timer.stop();
        if (action)
            action();
    });
}

void TimerTable::install(std::vector<TimerStep> rows)
{
    for (TimerStep& row : rows) {
        if (!row.timer)
            continue;
        Timer& t = *row.timer;
        t.stop();
        t.setInterval(row.interval);
        set_step(t, row.firing, std::move(row.action));
        timers_.emplace_back(std::move(row.name), &t);
    }
}

Timer* TimerTable::find(const QString& name) const
{
    const auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Entry& e) { return e.first == name; });
    return it == timers_.end() ? nullptr : it->second;
}

void TimerTable::stop_all()
{
    for (const Entry& e : timers_)
        e.second->stop();
}

void TimerTable::stop_all_except(const std::vector<const Timer*>& keep)
{
    for (const Entry& e : timers_)
        if (std::find(keep.begin(), keep.end(), e.second) == keep.end())
            e.second->stop();
}

void TimerTable::release()
{
    for (const Entry& e : timers_) {
        e.second->stop();
        e.second->setOnTimer({});
    }
    timers_.clear();
}

} // namespace velmor
