// A recorded round played in the replay window through its own controller and stepping, as the
// program wires them.
#include "replay_window_fixture.h"

#include "deal_lines.h"
#include "play_lines.h"

#include <QDir>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

ReplayRoundLines recorded_round()
{
    const QStringList start = test::deal_script(false).lines();
    ReplayRoundLines r;
    r.command_setting = start[1];
    r.dice_line = start[2];
    r.command_ba_setting = start[3];
    r.command_pai_setting = start[4];
    r.steps = test::four_player_play_lines();
    return r;
}

class ReplayRound : public ::testing::Test, public test::ReplayWindowFixture {
protected:
    void SetUp() override
    {
        screen = {1366, 768};
        make(true);
        ASSERT_NE(window->mj, nullptr);
        ASSERT_NE(window->driver, nullptr);
        // The owner's viewpoint with every hand open, as the hand-over prepares it.
        window->mj->frontName = QStringLiteral("Taro");
        window->mj->tiles136->show_tehai_of.fill(true);
        window->setup_window_size2_p(10);
    }
};

TEST_F(ReplayRound, TheWindowMakesItsControllerAsASpectatorOverItsItems)
{
    TMahjongEngine_replay& mj = *window->mj;
    EXPECT_TRUE(mj.audience);
    EXPECT_EQ(mj.window, static_cast<ReplayWindowHost*>(window.get()));
    EXPECT_EQ(mj.refs.img_table, window->img_table);
    EXPECT_NE(mj.tiles136, nullptr);
    EXPECT_EQ(window->table_state, static_cast<TableState*>(&mj));
}

TEST_F(ReplayRound, ARecordedRoundStepsToItsEndFromThePlaybackBar)
{
    window->driver->hand_over_p(recorded_round());
    EXPECT_EQ(window->mj->player_nameS, QStringLiteral("Hana"));
    for (int i = 0; i < 6; ++i)
        window->button_replay_forwardClick();
    EXPECT_EQ(window->driver->command_index, 6);
    window->show();
    clock.advance(1500);
    const QString folder = QStringLiteral(VELMOR_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    window->grab().save(folder + QStringLiteral("/replay_window_mid_hand.png"));

    window->button_replay_lastClick();
    EXPECT_EQ(window->driver->command_index, window->driver->step_count());
    EXPECT_FALSE(window->driver->broken()) << window->memo_table->toPlainText().toStdString();
    EXPECT_TRUE(window->mj->ritiK);
    clock.advance(5000);
    window->grab().save(folder + QStringLiteral("/replay_window_round_end.png"));
}

} // namespace
