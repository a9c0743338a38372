#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <span>
#include <vector>

class QTimer;

namespace velmor {

// The source of time and of delayed callbacks for every timer and animation of the program.
// In the program it is Qt's event loop; tests install a VirtualClock and advance it by hand.
class Clock {
public:
    using CallbackId = std::uint64_t;

    virtual ~Clock() = default;

    // Milliseconds since the clock's own epoch.
    virtual qint64 nowMs() const = 0;
    // Calls fn once, delayMs from now (0 = as soon as control returns to the loop).
    virtual CallbackId schedule(qint64 delayMs, std::function<void()> fn) = 0;
    // Drops a pending callback; unknown or spent ids are ignored.
    virtual void cancel(CallbackId id) = 0;

    // The clock used by timers created without an explicit one.
    static Clock& current();
    // Installs a clock as current (nullptr restores the event-loop clock). The caller keeps ownership.
    static void setCurrent(Clock* clock);
};

// Clock driven by the Qt event loop.
class EventLoopClock final : public Clock {
public:
    EventLoopClock();
    ~EventLoopClock() override;

    qint64 nowMs() const override;
    CallbackId schedule(qint64 delayMs, std::function<void()> fn) override;
    void cancel(CallbackId id) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Clock whose time moves only when a test advances it; due callbacks run in time order,
// callbacks due at the same moment in the order they were scheduled.
class VirtualClock final : public Clock {
public:
    qint64 nowMs() const override { return now_; }
    CallbackId schedule(qint64 delayMs, std::function<void()> fn) override;
    void cancel(CallbackId id) override;

    // Moves time forward by ms, running every callback that falls due on the way,
    // including those scheduled by callbacks.
    void advance(qint64 ms);
    // Runs what is due now without moving time.
    void runDue() { advance(0); }
    // Number of callbacks still waiting.
    std::size_t pending() const { return callbacks_.size(); }
    // When the earliest waiting callback falls due; nothing when none waits.
    std::optional<qint64> nextDue();
    // True when every waiting callback is one of ids (also when none waits).
    bool onlyPending(std::span<const CallbackId> ids) const;

private:
    struct Entry {
        qint64 due;
        CallbackId id;
        bool operator>(const Entry& o) const { return due != o.due ? due > o.due : id > o.id; }
    };
    qint64 now_ = 0;
    CallbackId nextId_ = 1;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue_;
    std::map<CallbackId, std::function<void()>> callbacks_;
};

} // namespace velmor
