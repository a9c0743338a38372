#include "vg/vg_animation.h"

#include "vg/vg_handler.h"
#include "vg/vg_stage.h"

#include <algorithm>

namespace velmor::vg {

// ---- AnimationHeartbeat

AnimationHeartbeat::AnimationHeartbeat(Clock& clock) : clock_(clock) {}

AnimationHeartbeat::~AnimationHeartbeat()
{
    if (pending_)
        clock_.cancel(pending_);
    for (TvgFloatAnimation* a : animations_)
        a->heartbeatGone();
}

void AnimationHeartbeat::add(TvgFloatAnimation* animation)
{
    if (std::find(animations_.begin(), animations_.end(), animation) == animations_.end())
        animations_.push_back(animation);
    schedule();
}

void AnimationHeartbeat::remove(TvgFloatAnimation* animation)
{
    animations_.erase(std::remove(animations_.begin(), animations_.end(), animation), animations_.end());
    if (animations_.empty() && pending_) {
        clock_.cancel(pending_);
        pending_ = 0;
    }
}

void AnimationHeartbeat::schedule()
{
    if (pending_)
        clock_.cancel(pending_);
    pending_ = 0;
    if (animations_.empty())
        return;
    // The next frame, or earlier when an animation starts or ends before it.
    const qint64 now = clock_.nowMs();
    qint64 delay = kFrameMs;
    for (const TvgFloatAnimation* a : animations_) {
        const qint64 boundary = a->nextBoundary(now);
        if (boundary >= now)
            delay = std::min(delay, boundary - now);
    }
    pending_ = clock_.schedule(delay, [this] {
        pending_ = 0;
        tick();
    });
}

void AnimationHeartbeat::tick()
{
    const qint64 now = clock_.nowMs();
    // Handlers may start, stop or delete animations: work on a copy and re-check membership.
    const std::vector<TvgFloatAnimation*> batch = animations_;
    std::vector<TvgFloatAnimation*> done;
    for (TvgFloatAnimation* a : batch) {
        if (std::find(animations_.begin(), animations_.end(), a) == animations_.end())
            continue;
        if (!a->advanceTo(now))
            done.push_back(a);
    }
    for (TvgFloatAnimation* a : done) {
        if (std::find(animations_.begin(), animations_.end(), a) == animations_.end())
            continue;
        remove(a);
        a->finish(); // may start it again or delete it
    }
    if (!animations_.empty() && !pending_)
        schedule();
}

// ---- TvgFloatAnimation

TvgFloatAnimation::TvgFloatAnimation(TvgObject* target, QStringView propertyName, QObject* owner)
    : QObject(owner ? owner : target), target_(target), property_(floatPropertyFromName(propertyName))
{
}

TvgFloatAnimation::~TvgFloatAnimation()
{
    if (heartbeat_)
        heartbeat_->remove(this);
}

void TvgFloatAnimation::setStartValue(qreal v)
{
    startValue_ = v;
    startFromCurrent_ = false;
}

AnimationHeartbeat& TvgFloatAnimation::heartbeat()
{
    if (!heartbeat_) {
        if (auto* stage = target_ ? qobject_cast<TvgStage*>(target_->scene()) : nullptr) {
            heartbeat_ = &stage->heartbeat();
        } else {
            if (!ownHeartbeat_)
                ownHeartbeat_ = std::make_unique<AnimationHeartbeat>();
            heartbeat_ = ownHeartbeat_.get();
        }
    }
    return *heartbeat_;
}

void TvgFloatAnimation::start()
{
    if (!target_ || property_ == FloatProperty::None)
        return;
    AnimationHeartbeat& beat = heartbeat();
    running_ = true;
    started_ = false;
    startedAt_ = beat.nowMs();
    beat.remove(this);
    beat.add(this);
    // No delay: the start value is taken now.
    if (delayMs_ == 0)
        advanceTo(startedAt_);
}

qint64 TvgFloatAnimation::nextBoundary(qint64 now) const
{
    if (!running_)
        return -1;
    const qint64 begin = startedAt_ + delayMs_;
    if (now < begin)
        return begin;
    return begin + durationMs_;
}

bool TvgFloatAnimation::advanceTo(qint64 now)
{
    if (!running_ || !target_)
        return false;
    const qint64 begin = startedAt_ + delayMs_;
    if (now < begin)
        return true;
    if (!started_) {
        started_ = true;
        from_ = startFromCurrent_ ? target_->floatProperty(property_) : startValue_;
    }
    const qint64 elapsed = now - begin;
    if (durationMs_ <= 0 || elapsed >= durationMs_) {
        target_->setFloatProperty(property_, stopValue_);
        return false;
    }
    const qreal t = qreal(elapsed) / qreal(durationMs_);
    target_->setFloatProperty(property_, from_ + (stopValue_ - from_) * t);
    return true;
}

void TvgFloatAnimation::finish()
{
    running_ = false;
    started_ = false;
    if (runHandler(this, onFinish_))
        emit finished();
}

void TvgFloatAnimation::stop()
{
    if (!running_)
        return;
    if (heartbeat_)
        heartbeat_->remove(this);
    if (target_)
        target_->setFloatProperty(property_, stopValue_);
    finish();
}

void TvgFloatAnimation::stopAtCurrent()
{
    if (!running_)
        return;
    if (heartbeat_)
        heartbeat_->remove(this);
    running_ = false;
    started_ = false;
}

} // namespace velmor::vg
