#include "base/idle_hook.h"
#include "base/line_burst.h"

#include "event_loop.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using namespace velmor;
using velmor::test::waitOnce;

namespace {

// Writes held in a burst run when it ends, in their order, and at once outside one; a nested burst's
// end runs what the outer one held so far; a write whose owner went does not run.
TEST(LineBurst, HeldWritesRunAtTheEndOfTheBurstInTheirOrder)
{
    QObject owner;
    QStringList written;
    const auto write = [&](const char* text) { LineBurst::hold(&owner, [&written, text] { written << text; }); };
    write("outside");
    EXPECT_EQ(written, QStringList{"outside"});
    written.clear();
    {
        const LineBurst outer;
        EXPECT_TRUE(LineBurst::active());
        write("a");
        {
            const LineBurst inner;
            write("b");
            EXPECT_TRUE(written.isEmpty());
        }
        EXPECT_EQ(written, (QStringList{"a", "b"}));
        write("c");
        auto gone = std::make_unique<QObject>();
        LineBurst::hold(gone.get(), [&written] { written << "from a gone owner"; });
        gone.reset();
        EXPECT_EQ(written.size(), 2);
    }
    EXPECT_FALSE(LineBurst::active());
    EXPECT_EQ(written, (QStringList{"a", "b", "c"}));
}

// A wait of the event loop inside a burst (a dialog's own loop) runs what is held first: nothing the
// window shows waits on the dialog.
TEST(LineBurst, AWaitInsideTheBurstRunsTheHeldWrites)
{
    QObject owner;
    QStringList written;
    const LineBurst burst;
    LineBurst::hold(&owner, [&written] { written << "before the dialog"; });
    waitOnce();
    EXPECT_EQ(written, QStringList{"before the dialog"});
}

// What waits for the event loop to wait runs once, at its next wait.
TEST(IdleHook, RunsOnceAtTheNextWait)
{
    int runs = 0;
    ASSERT_TRUE(runWhenIdle([&runs] { ++runs; }));
    EXPECT_EQ(runs, 0);
    waitOnce();
    EXPECT_EQ(runs, 1);
    waitOnce();
    EXPECT_EQ(runs, 1);
}

} // namespace
