// A recorded round played in the replay window through its own controller and stepping, as the
// program wires them.
#include "replay_window_fixture.h"

#include "replay_round.h"

#include <QDir>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

ReplayRoundLines recorded_round() { return test::replay_round(); }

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

// A stored round of more steps than a round can hold is refused whole in the window: the
// player is told it is a broken record, nothing of it is laid, and the step buttons stay off.
TEST_F(ReplayRound, ARoundOverTheStepLimitIsRefusedAsABrokenRecord)
{
    ReplayRoundLines round = recorded_round();
    while (round.steps.size() <= ReplayDriver::MaxSteps)
        round.steps << QStringLiteral("m%1%0%9");
    window->driver->hand_over_p(round);
    EXPECT_TRUE(window->driver->broken());
    const QString told = i18n.translate_f(QStringLiteral("REPLAY_BROKEN_RECORD"));
    ASSERT_NE(told, QStringLiteral("REPLAY_BROKEN_RECORD"));
    EXPECT_TRUE(window->memo_table->toPlainText().split(u'\n').contains(told))
        << window->memo_table->toPlainText().toStdString();
    window->button_replay_forwardClick();
    window->button_replay_lastClick();
    EXPECT_EQ(window->driver->command_index, 0);
    EXPECT_EQ(window->mj->tiles136->index_sutehaiArray_of, (std::array<int, 4>{}));
    using Button = ReplayControlsView::Button;
    for (const Button b : {Button::Play, Button::Forward, Button::Last})
        EXPECT_FALSE(window->button_replay[static_cast<std::size_t>(b)]->isEnabled());
}

} // namespace
