#pragma once

#include "base/clock.h"
#include "vg/vg_object.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace velmor::vg {

class TvgFloatAnimation;

// One heartbeat for many animations: while any animation runs it ticks them all on the clock
// (about 60 times a second, and exactly at each animation's start and end), and it stops
// scheduling when none is left. The stage has one; an animation whose target is on no stage
// makes its own.
class AnimationHeartbeat {
public:
    static constexpr qint64 kFrameMs = 16;

    explicit AnimationHeartbeat(Clock& clock = Clock::current());
    ~AnimationHeartbeat();
    AnimationHeartbeat(const AnimationHeartbeat&) = delete;
    AnimationHeartbeat& operator=(const AnimationHeartbeat&) = delete;

    Clock& clock() const { return clock_; }
    qint64 nowMs() const { return clock_.nowMs(); }

    void add(TvgFloatAnimation* animation);
    void remove(TvgFloatAnimation* animation);
    std::size_t running() const { return animations_.size(); }
    bool ticking() const { return pending_ != 0; }

private:
    void schedule();
    void tick();

    Clock& clock_;
    std::vector<TvgFloatAnimation*> animations_;
    Clock::CallbackId pending_ = 0;
};

// Moves one named float property of its target from a start value to StopValue, linearly, after
// Delay and over Duration (milliseconds), on the program's clock.
//
// The start value is the property's value when the delay ends, unless setStartValue gave one.
// OnFinish (and finished()) runs once when the stop value is reached. The animation belongs to
// its target (it is a QObject child of it) unless another owner is given.
class TvgFloatAnimation : public QObject {
    Q_OBJECT
public:
    TvgFloatAnimation(TvgObject* target, QStringView propertyName, QObject* owner = nullptr);
    ~TvgFloatAnimation() override;

    TvgObject* target() const { return target_.data(); }
    FloatProperty property() const { return property_; }

    qreal startValue() const { return startValue_; }
    // Fixes the start value (StartFromCurrent off).
    void setStartValue(qreal v);
    bool startFromCurrent() const { return startFromCurrent_; }
    void setStartFromCurrent(bool on) { startFromCurrent_ = on; }
    qreal stopValue() const { return stopValue_; }
    void setStopValue(qreal v) { stopValue_ = v; }
    qint64 delayMs() const { return delayMs_; }
    void setDelayMs(qint64 ms) { delayMs_ = ms < 0 ? 0 : ms; }
    qint64 durationMs() const { return durationMs_; }
    void setDurationMs(qint64 ms) { durationMs_ = ms < 0 ? 0 : ms; }

    void setOnFinish(std::function<void()> handler) { onFinish_ = std::move(handler); }

    // Starts (again, from the beginning, when running).
    void start();
    // Ends at once at the stop value and runs OnFinish, like a finished run.
    void stop();
    // Ends where it is, without OnFinish.
    void stopAtCurrent();
    bool running() const { return running_; }

signals:
    void finished();

private:
    friend class AnimationHeartbeat;
    // Applies the value for `now`; returns false once finished.
    bool advanceTo(qint64 now);
    // The next moment at which the animation must be ticked exactly (start or end), or -1.
    qint64 nextBoundary(qint64 now) const;
    void finish();
    void heartbeatGone() { heartbeat_ = nullptr; }
    AnimationHeartbeat& heartbeat();

    QPointer<TvgObject> target_;
    FloatProperty property_;
    qreal startValue_ = 0;
    qreal stopValue_ = 0;
    qreal from_ = 0;
    bool startFromCurrent_ = true;
    bool started_ = false; // past the delay
    bool running_ = false;
    qint64 delayMs_ = 0;
    qint64 durationMs_ = 200;
    qint64 startedAt_ = 0;
    std::function<void()> onFinish_;
    AnimationHeartbeat* heartbeat_ = nullptr;
    std::unique_ptr<AnimationHeartbeat> ownHeartbeat_;
};

} // namespace velmor::vg
