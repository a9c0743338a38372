// The stepping driver over the real replay controller and interpreter: a played round stepped,
// rewound and run to its end, and broken rounds stopping at their last good step.
#include "base/random.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "game/controllers/replay_driver.h"
#include "game/interpreters/mahjong_client_replay.h"

#include "../scene/scene_fixture.h"
#include "deal_lines.h"
#include "play_lines.h"
#include "replay_host_double.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

struct Controls final : ReplayControlsView {
    QStringList memo;
    void set_button_enabled(Button, bool) override {}
    int spin_replay_time() const override { return ReplayInterval::Start; }
    void show_panel_control_replay_p() override {}
    void clear_notice_p() override {}
    void addText_p(const QString& text) override { memo << text; }
};

struct OneRound final : ReplayRoundSource {
    bool bool_first_round_f() const override { return true; }
    bool bool_last_round_f() const override { return true; }
    void assign_round_data_last_p() override {}
    void assign_round_data_next_p() override {}
    void enable_control_p() override {}
    void disable_control_p() override {}
};

// The four-player hand of the test scripts as a stored round: its setting lines and its moves.
ReplayRoundLines played_round(const QStringList& extra = {})
{
    const QStringList start = test::deal_script(false).lines();
    ReplayRoundLines r;
    r.command_setting = start.at(1);
    r.dice_line = start.at(2);
    r.command_ba_setting = start.at(3);
    r.command_pai_setting = start.at(4);
    r.steps = test::four_player_play_lines() + extra;
    return r;
}

class ReplayDriverRound : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::open_replay_controller(mj, host, templates.lookup());
        driver.message_pump = [] {};
    }
    // What a step leaves on the table: the four hands, the discards and the wall.
    auto table() const
    {
        return std::tuple{mj.tr.tehai, mj.trS.tehai, mj.trT.tehai, mj.trK.tehai, mj.tiles136->index_sutehaiArray_of,
                          mj.nokoriTumo};
    }

    test::VirtualClockScope clock;
    test::TestTemplates templates;
    test::RecordingReplayHost host;
    TMahjongEngine_replay mj;
    Controls controls;
    OneRound rounds;
    ReplayDriver driver{mj, controls, rounds, [](const QString& k) { return u'<' + k + u'>'; }};
};

} // namespace

// Stepping one line at a time, rewinding and running to the end all reach the same table.
TEST_F(ReplayDriverRound, SteppingRewindingAndRunningToTheEndAgree)
{
    driver.hand_over_p(played_round());
    ASSERT_FALSE(driver.broken()) << host.memo.join('\n').toStdString();
    const int n = driver.step_count();
    driver.replay_last_p();
    ASSERT_EQ(driver.command_index, n) << host.memo.join('\n').toStdString();
    const auto atEnd = table();
    ASSERT_NE(mj.tiles136->index_sutehaiArray_of, (std::array<int, 4>{}));

    driver.replay_first_p();
    EXPECT_EQ(driver.command_index, 0);
    EXPECT_EQ(mj.tiles136->index_sutehaiArray_of, (std::array<int, 4>{}));
    for (int i = 0; i < 3; ++i)
        driver.replay_forward_p();
    const auto afterThree = table();
    driver.replay_first_p();
    for (int i = 0; i < 3; ++i)
        driver.replay_forward_p();
    EXPECT_EQ(table(), afterThree);
    for (int i = 3; i < n; ++i)
        driver.replay_forward_p();
    EXPECT_EQ(driver.command_index, n);
    EXPECT_EQ(table(), atEnd);
    // The round has no end move: that is said once, at its end.
    EXPECT_EQ(controls.memo, (QStringList{"<REPLAY_BROKEN_RECORD>", "<REPLAY_BROKEN_RECORD>"}));
}

// A stored round that is broken stops in front of the bad line with the message, whatever drives it.
TEST_F(ReplayDriverRound, BrokenRoundsStopAtTheLastGoodStep)
{
    const int good = static_cast<int>(test::four_player_play_lines().size());
    const struct {
        const char* name;
        QString bad;
        const char* diagnostic;
    } cases[] = {
        {"a seat outside the table", "m%1%7%5", "error seat="},
        {"no such tile", "m%1%0%99", "error tile="},
        {"a pon with nothing discarded", "m%4%3", "error move="},
        {"points that do not fit the table", "m%23%1%2", "errorAtAgari_point_p"},
        {"more waits than kinds", "m%157%" + QStringList(40, "1").join('%'), "error move="},
    };
    for (const auto& c : cases) {
        for (const bool stepped : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (stepped ? " stepped" : " run to the end"));
            host.clear();
            controls.memo.clear();
            mj.initMJ_p();
            driver.hand_over_p(played_round({c.bad, "m%1%1%20"}));
            if (stepped)
                for (int i = 0; i < good + 5; ++i)
                    driver.replay_forward_p();
            else
                driver.replay_last_p();
            EXPECT_EQ(driver.command_index, good);
            EXPECT_EQ(driver.step_limit(), good);
            EXPECT_EQ(controls.memo, QStringList{"<REPLAY_BROKEN_RECORD>"});
            EXPECT_TRUE(host.memo.join('\n').contains(QLatin1String(c.diagnostic))) << host.memo.join('\n').toStdString();
            EXPECT_FALSE(driver.timer_replay.enabled());
            EXPECT_FALSE(driver.bool_loading_last);
        }
    }
}
