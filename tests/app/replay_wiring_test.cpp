#include "app/replay_wiring.h"

#include "game/replay_driver.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

// One journal for the three parts, so the test sees their order.
struct Journal final : ReplayLineSink, ReplayControlsView, ReplayRoundSource {
    QStringList events;
    bool process_p(const QStringList&, const QString& line) override
    {
        events << "line " + line;
        return true;
    }
    void initMJ_p() override { events << "reset"; }
    void all_timer_off_p() override {}
    bool sync() const override { return true; }
    void set_sync(bool) override {}
    void debug_p(const QString&) override {}
    void set_button_enabled(Button, bool) override {}
    int spin_replay_time() const override { return ReplayInterval::Start; }
    void show_panel_control_replay_p() override {}
    void addText_p(const QString&) override {}
    bool bool_first_round_f() const override { return true; }
    bool bool_last_round_f() const override { return true; }
    void assign_round_data_last_p() override {}
    void assign_round_data_next_p() override {}
    void enable_control_p() override {}
    void disable_control_p() override {}
};

} // namespace

TEST(ReplayWiring, HandOverPreparesTheControllerThenRunsTheLinesThenShowsTheWindow)
{
    Journal j;
    ReplayDriver driver(j, j, j, [](const QString& k) { return k; });
    ReplayHandOverAdapter adapter([&](const ReplayRoundSetup& s) { j.events << "prepare " + s.myname; }, driver,
                                  [&] { j.events << "show"; });
    ReplayRoundSetup setup;
    setup.myname = QStringLiteral("Alice");
    setup.lines.command_setting = QStringLiteral("2%A");
    setup.lines.command_ba_setting = QStringLiteral("3%0");
    setup.lines.command_pai_setting = QStringLiteral("4%1");
    setup.lines.steps = QStringList{"m%10%0"};
    adapter.hand_over_round_p(setup);
    EXPECT_EQ(j.events, (QStringList{"prepare Alice", "line 2%A", "line 3%0", "line 4%1", "show"}));
    EXPECT_EQ(driver.step_count(), 1);
}
