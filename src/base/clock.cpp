#include "base/clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace velmor {

namespace {
Clock* g_current = nullptr;
}

Clock& Clock::current()
{
    if (g_current)
        return *g_current;
    static EventLoopClock eventLoopClock;
    return eventLoopClock;
}

void Clock::setCurrent(Clock* clock) { g_current = clock; }

struct EventLoopClock::Impl {
    QElapsedTimer elapsed;
    CallbackId nextId = 1;
    std::map<CallbackId, std::unique_ptr<QTimer>> timers;
};

EventLoopClock::EventLoopClock() : impl_(std::make_unique<Impl>()) { impl_->elapsed.start(); }
EventLoopClock::~EventLoopClock() = default;

qint64 EventLoopClock::nowMs() const { return impl_->elapsed.elapsed(); }

Clock::CallbackId EventLoopClock::schedule(qint64 delayMs, std::function<void()> fn)
{
    const CallbackId id = impl_->nextId++;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [this, id, fn = std::move(fn)]() {
        // Take the timer out first: the callback may schedule or cancel others.
        auto node = impl_->timers.extract(id);
        if (node.empty())
            return;
        std::unique_ptr<QTimer> keepAlive = std::move(node.mapped());
        keepAlive->disconnect();
        keepAlive.release()->deleteLater();
        fn();
    });
    timer->start(static_cast<int>(std::clamp<qint64>(delayMs, 0, std::numeric_limits<int>::max())));
    impl_->timers.emplace(id, std::move(timer));
    return id;
}

void EventLoopClock::cancel(CallbackId id)
{
    auto it = impl_->timers.find(id);
    if (it == impl_->timers.end())
        return;
    it->second->stop();
    impl_->timers.erase(it);
}

Clock::CallbackId VirtualClock::schedule(qint64 delayMs, std::function<void()> fn)
{
    const CallbackId id = nextId_++;
    queue_.push({now_ + std::max<qint64>(0, delayMs), id});
    callbacks_.emplace(id, std::move(fn));
    return id;
}

void VirtualClock::cancel(CallbackId id) { callbacks_.erase(id); }

void VirtualClock::advance(qint64 ms)
{
    const qint64 end = now_ + std::max<qint64>(0, ms);
    while (!queue_.empty() && queue_.top().due <= end) {
        const Entry e = queue_.top();
        queue_.pop();
        auto node = callbacks_.extract(e.id);
        if (node.empty())
            continue; // cancelled
        now_ = e.due;
        node.mapped()();
    }
    now_ = end;
}

std::optional<qint64> VirtualClock::nextDue()
{
    // Cancelled callbacks stay queued until their time; they do not count.
    while (!queue_.empty() && !callbacks_.contains(queue_.top().id))
        queue_.pop();
    if (queue_.empty())
        return std::nullopt;
    return queue_.top().due;
}

bool VirtualClock::onlyPending(std::span<const CallbackId> ids) const
{
    return std::ranges::all_of(callbacks_, [ids](const auto& entry) {
        return std::ranges::find(ids, entry.first) != ids.end();
    });
}

} // namespace velmor
