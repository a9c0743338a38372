#pragma once

#include "base/timer.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace velmor {

// How a timer of a step table fires once it is switched on.
enum class Firing {
    OneShot,  // the step switches its own timer off before it acts: one start, one step
    Repeating // the step runs on every tick until something switches the timer off
};

// Gives the timer its step. A one-shot step stops the timer first, so that a step which starts
// its own timer again (or the next one of a chain) is not undone afterwards.
void set_step(Timer& timer, Firing firing, std::function<void()> action);

// One row of a timer table: which timer, under which name, at which interval, firing how, doing
// what. An empty action is a step that does nothing (a timer nothing starts, or whose step comes
// with later work).
struct TimerStep {
    TimerStep(Timer* timer_, QString name_, int interval_, Firing firing_ = Firing::OneShot,
              std::function<void()> action_ = {})
        : timer(timer_), name(std::move(name_)), interval(interval_), firing(firing_), action(std::move(action_))
    {
    }
    Timer* timer;
    QString name;
    int interval;
    Firing firing;
    std::function<void()> action;
};

// The timers of one owner, created from rows read top to bottom: each timer is stopped, set to
// its interval and given its step, in row order. The table keeps the order and the names, and
// stops and releases the timers as a group.
class TimerTable {
public:
    using Entry = std::pair<QString, Timer*>;

    TimerTable() = default;
    TimerTable(const TimerTable&) = delete;
    TimerTable& operator=(const TimerTable&) = delete;
    ~TimerTable() { release(); }

    // Installs the rows after those already there.
    void install(std::vector<TimerStep> rows);
    // Every timer with its name, in installation order.
    const std::vector<Entry>& timers() const { return timers_; }
    bool empty() const { return timers_.empty(); }
    // The timer installed under that name, or nullptr.
    Timer* find(const QString& name) const;

    void stop_all();
    // Stops every timer but those listed.
    void stop_all_except(const std::vector<const Timer*>& keep);
    // Stops every timer and takes its step away, then forgets them: nothing of the owner can run
    // afterwards.
    void release();

private:
    std::vector<Entry> timers_;
};

} // namespace velmor
