#include "base/timer.h"

#include "virtual_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace velmor;
using test::VirtualClockScope;

TEST(Timer, FiresEveryIntervalUntilSwitchedOff)
{
    VirtualClockScope clock;
    std::vector<qint64> at;
    Timer t(250, [&] { at.push_back(clock.now()); });
    EXPECT_FALSE(t.enabled());
    clock.advance(1000);
    EXPECT_TRUE(at.empty());
    t.start();
    clock.advance(1000);
    EXPECT_EQ(at, (std::vector<qint64>{1250, 1500, 1750, 2000}));
    t.stop();
    clock.advance(1000);
    EXPECT_EQ(at.size(), 4u);
}

TEST(Timer, HandlerSwitchingItselfOffActsOnce)
{
    VirtualClockScope clock;
    int steps = 0;
    Timer t(100, {});
    t.setOnTimer([&] {
        t.setEnabled(false);
        ++steps;
    });
    t.start();
    clock.advance(1000);
    EXPECT_EQ(steps, 1);
}

TEST(Timer, SwitchingOnARunningAnimationTimerRestartsItsInterval)
{
    VirtualClockScope clock;
    std::vector<qint64> at;
    Timer t(100, [&] { at.push_back(clock.now()); });
    t.start();
    clock.advance(60);
    t.setEnabled(true); // restart: next at 160
    clock.advance(100);
    EXPECT_EQ(at, (std::vector<qint64>{160}));
}

TEST(Timer, WindowTimerIsNotRestartedBySwitchingOnAgain)
{
    VirtualClockScope clock;
    std::vector<qint64> at;
    Timer t(100, [&] { at.push_back(clock.now()); }, Timer::RestartPolicy::KeepRunning);
    t.start();
    clock.advance(60);
    t.setEnabled(true);
    clock.advance(40);
    EXPECT_EQ(at, (std::vector<qint64>{100}));
}

TEST(Timer, IntervalChangesAndZero)
{
    VirtualClockScope clock;
    int fired = 0;
    Timer t(100, [&] { ++fired; });
    t.start();
    clock.advance(50);
    t.setInterval(100); // same interval: no restart
    clock.advance(50);
    EXPECT_EQ(fired, 1);
    t.setInterval(300); // new interval restarts from now (100)
    clock.advance(299);
    EXPECT_EQ(fired, 1);
    clock.advance(1);
    EXPECT_EQ(fired, 2);
    t.setInterval(0);
    clock.advance(5000);
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(t.enabled());

    Timer zero(0, [&] { ++fired; });
    zero.start();
    clock.advance(1000);
    EXPECT_EQ(fired, 2);
}

TEST(Timer, NeverFiresInsideItsOwnHandler)
{
    VirtualClockScope clock;
    int depth = 0, maxDepth = 0, fired = 0;
    Timer t(10, {});
    t.setOnTimer([&] {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        ++fired;
        t.setEnabled(true);     // re-armed from inside
        clock.advance(50);      // the handler "pumps" long past its interval
        --depth;
    });
    t.start();
    clock.advance(10);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_GE(fired, 1);
}

TEST(Timer, MayBeDestroyedFromItsOwnHandler)
{
    VirtualClockScope clock;
    int fired = 0;
    auto t = std::make_unique<Timer>(10, std::function<void()>{});
    t->setOnTimer([&] {
        ++fired;
        t.reset();
    });
    t->start();
    clock.advance(100);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, SixtySecondChainRunsInVirtualTime)
{
    // A chain of one-shot steps, each arming the next, as the presentation sequences are written.
    VirtualClockScope clock;
    QElapsedTimer real;
    real.start();
    constexpr int kSteps = 600;
    std::vector<std::unique_ptr<Timer>> chain;
    int done = 0;
    for (int i = 0; i < kSteps; ++i)
        chain.push_back(std::make_unique<Timer>(100, std::function<void()>{}));
    for (int i = 0; i < kSteps; ++i) {
        chain[i]->setOnTimer([&, i] {
            chain[i]->stop();
            ++done;
            if (i + 1 < kSteps)
                chain[i + 1]->start();
        });
    }
    chain[0]->start();
    clock.advance(60'000);
    EXPECT_EQ(done, kSteps);
    EXPECT_EQ(clock.now(), 60'000);
    EXPECT_LT(real.elapsed(), 1000);
}

TEST(VirtualClock, NextDueSkipsCancelledCallbacksAndOnlyPendingNamesWhatWaits)
{
    VirtualClock clock;
    EXPECT_EQ(clock.nextDue(), std::nullopt);
    const Clock::CallbackId early = clock.schedule(100, [] {});
    const Clock::CallbackId late = clock.schedule(300, [] {});
    EXPECT_EQ(clock.nextDue(), 100);
    clock.cancel(early);
    EXPECT_EQ(clock.nextDue(), 300);
    const std::vector<Clock::CallbackId> onlyLate{late}, onlyEarly{early};
    EXPECT_TRUE(clock.onlyPending(onlyLate));
    EXPECT_FALSE(clock.onlyPending(onlyEarly));
    clock.advance(300);
    EXPECT_EQ(clock.nextDue(), std::nullopt);
    EXPECT_TRUE(clock.onlyPending({}));
}

TEST(Timer, PendingCallbackIsTheNextFiringWhileArmed)
{
    VirtualClockScope scope;
    VirtualClock& clock = scope.clock();
    Timer t(40, [] {});
    EXPECT_EQ(t.pendingCallback(), 0u);
    t.start();
    const std::vector<Clock::CallbackId> first{t.pendingCallback()};
    EXPECT_NE(first[0], 0u);
    EXPECT_TRUE(clock.onlyPending(first));
    clock.advance(40);
    // Re-armed after firing: a new callback, still the only one waiting.
    const std::vector<Clock::CallbackId> second{t.pendingCallback()};
    EXPECT_NE(second[0], first[0]);
    EXPECT_TRUE(clock.onlyPending(second));
    EXPECT_FALSE(clock.onlyPending(first));
    t.stop();
    EXPECT_EQ(t.pendingCallback(), 0u);
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

TEST(EventLoopClock, RunsCallbacksOnTheEventLoop)
{
    EventLoopClock clock;
    bool ran = false, cancelledRan = false;
    clock.schedule(1, [&] { ran = true; });
    const auto id = clock.schedule(1, [&] { cancelledRan = true; });
    clock.cancel(id);
    QElapsedTimer wait;
    wait.start();
    while (!ran && wait.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(cancelledRan);
}
