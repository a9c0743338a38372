#include "base/log_categories.h"
#include "base/timer_steps.h"

#include "virtual_clock.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace velmor;
using test::VirtualClockScope;

namespace {

TEST(TimerTable, AChainReadTopToBottomRunsInItsOrderOnTheClock)
{
    VirtualClockScope clock;
    Timer a, b, tick;
    QStringList seen;
    int ticks = 0;
    TimerTable table;
    table.install({
        {&a, "a", 100, Firing::OneShot, [&] { seen << QStringLiteral("a@%1").arg(clock.now()); b.start(); }},
        {&b, "b", 250, Firing::OneShot, [&] { seen << QStringLiteral("b@%1").arg(clock.now()); a.start(); }},
        {&tick, "tick", 50, Firing::Repeating, [&] { if (++ticks == 3) tick.stop(); }},
    });
    ASSERT_EQ(table.timers().size(), 3u);
    for (const auto& [name, t] : table.timers())
        EXPECT_FALSE(t->enabled()) << name.toStdString();
    EXPECT_EQ(table.find("b"), &b);
    EXPECT_EQ(table.find("c"), nullptr);

    a.start();
    tick.start();
    clock.advance(700);
    // A one-shot step that starts its own chain again is not undone by its own stop.
    EXPECT_EQ(seen, (QStringList{"a@100", "b@350", "a@450", "b@700"}));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(tick.enabled());

    // The last step started the chain again; stopping all but it leaves it alone.
    tick.start();
    table.stop_all_except({&a});
    EXPECT_TRUE(a.enabled());
    EXPECT_FALSE(tick.enabled());
    table.release();
    clock.advance(10000);
    EXPECT_EQ(seen.size(), 4);
    EXPECT_TRUE(table.empty());
}

TEST(LogCategories, AQuietFailureReachesTheCategoryWhenSwitchedOn)
{
    static QStringList lines;
    lines.clear();
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& ctx, const QString& msg) {
        lines << QString::fromLatin1(ctx.category) + QLatin1Char(' ') + msg;
    });
    QStringList memo;
    const DiagnosticSink sink = [&](const QString& t) { memo << t; };
    const auto fail = [] { throw std::runtime_error("no picture"); };

    EXPECT_FALSE(quietly(lcScene, QStringLiteral("setup_pool_p"), fail));
    EXPECT_TRUE(lines.isEmpty()) << "off by default";

    QLoggingCategory::setFilterRules(QStringLiteral("velmor.*.debug=true"));
    EXPECT_FALSE(quietly(lcScene, QStringLiteral("setup_pool_p"), fail));
    EXPECT_FALSE(guarded(lcGame, sink, QStringLiteral("MJ.initKyoku_p 2"), [] { throw 7; }));
    EXPECT_TRUE(quietly(lcScene, QStringLiteral("fine"), [] {}));
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    EXPECT_EQ(lines, (QStringList{"velmor.scene setup_pool_p failed: no picture",
                                  "velmor.game MJ.initKyoku_p 2 failed: unknown"}));
    EXPECT_EQ(memo, QStringList{"error MJ.initKyoku_p 2"});
}

} // namespace
