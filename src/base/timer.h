#pragma once

#include "base/clock.h"

#include <functional>

namespace velmor {

// A window timer: an interval, an enabled flag and one handler, firing on the clock until it is
// switched off. A handler that switches its own timer off acts once; a timer never fires inside
// its own handler.
class Timer {
public:
    // What switching on a timer that is already on does.
    enum class RestartPolicy {
        RestartOnEnable, // animation timers: the interval starts again
        KeepRunning      // window timers: nothing changes
    };

    explicit Timer(RestartPolicy policy = RestartPolicy::RestartOnEnable, Clock& clock = Clock::current());
    Timer(int intervalMs, std::function<void()> onTimer,
          RestartPolicy policy = RestartPolicy::RestartOnEnable, Clock& clock = Clock::current());
    ~Timer();

    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    // Setting the interval it already has changes nothing; another interval restarts a running timer.
    void setInterval(int ms);

    bool enabled() const { return enabled_; }
    // An interval of 0 keeps the timer from firing while the flag is on.
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    void setOnTimer(std::function<void()> handler) { onTimer_ = std::move(handler); }

    // True while the handler runs.
    bool firing() const { return firing_; }
    // The clock's callback of the next firing; 0 when none is waiting.
    Clock::CallbackId pendingCallback() const { return armed_ ? pending_ : 0; }

private:
    void arm();
    void disarm();
    void fire();

    Clock& clock_;
    RestartPolicy policy_;
    int interval_ = 1000;
    bool enabled_ = false;
    bool firing_ = false;
    bool armed_ = false;
    Clock::CallbackId pending_ = 0;
    std::function<void()> onTimer_;
    // Detects destruction of the timer from inside its own handler.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace velmor
