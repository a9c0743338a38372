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

namespace {

// A rectangle of the scene in the replay window's own coordinates.
QRect in_window(const Tform_table_replay& w, const QRectF& sceneRect)
{
    const QRect inView = w.vgScene1->mapFromScene(sceneRect).boundingRect();
    return inView.translated(w.vgScene1->viewport()->mapTo(&w, QPoint(0, 0)));
}

// Nothing of the table lies under the playback bar, at the sizes a 1366 x 768 and a 1920 x 1080
// screen take (M-1 S and 7 L): not the own wall row, not a wall-break mark, not the table picture
// itself; the bar lies inside the window.
TEST_F(ReplayRound, ThePlaybackBarCoversNothingOfTheTable)
{
    const struct {
        QSize screen;
        int size_id;
    } cases[] = {{{1366, 768}, 10}, {{1920, 1080}, 18}};
    window->driver->hand_over_p(recorded_round());
    window->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size_id);
        screen = c.screen;
        window->setup_window_size2_p(c.size_id);
        const Tform_table_replay& w = *window;
        const QRect bar = in_window(w, w.panel_control_replay->sceneBoundingRect());
        EXPECT_TRUE(w.rect().contains(bar)) << bar.x() << "," << bar.y() << " " << bar.width() << "x" << bar.height();
        EXPECT_FALSE(bar.intersects(in_window(w, w.img_table->sceneBoundingRect())));
        const auto& wall = w.mj->tiles136->tile_yama_of[0];
        ASSERT_FALSE(wall.empty());
        for (const TTileObject* t : wall)
            if (t && t->pai_image_2d) {
                EXPECT_FALSE(bar.intersects(in_window(w, t->pai_image_2d->sceneBoundingRect())));
            }
        for (int s = 0; s < 4; ++s)
            for (const vg::TvgImage* mark : {w.img_wareme_on[s], w.img_wareme_off[s]})
                EXPECT_FALSE(bar.intersects(in_window(w, mark->sceneBoundingRect()))) << s;
        // The notice beside the bar lies inside the window too, and off the table.
        const QRect notice = in_window(w, w.label_replay_notice->sceneBoundingRect());
        EXPECT_TRUE(w.rect().contains(notice));
        EXPECT_FALSE(notice.intersects(bar));
        EXPECT_FALSE(notice.intersects(in_window(w, w.img_table->sceneBoundingRect())));
        window->grab().save(QStringLiteral(VELMOR_BUILD_DIR "/screenshots/replay_bar_%1x%2.png")
                                .arg(c.screen.width())
                                .arg(c.screen.height()));
    }
}

// A broken record is told beside the playback bar in the player's language (and kept in the
// memo); the next round handed over takes the notice away.
TEST_F(ReplayRound, ABrokenRecordIsToldBesideTheBarUntilTheNextRound)
{
    i18n.set_language(1);
    ReplayRoundLines round = recorded_round();
    round.steps.insert(3, QStringLiteral("m%2%9%13"));
    window->driver->hand_over_p(round);
    EXPECT_FALSE(window->label_replay_notice->isVisible());
    window->button_replay_lastClick();
    EXPECT_TRUE(window->driver->broken());
    const QString told = i18n.translate_f(QStringLiteral("REPLAY_BROKEN_RECORD"));
    EXPECT_TRUE(told.startsWith(QStringLiteral("This game record is damaged"))) << told.toStdString();
    EXPECT_TRUE(window->label_replay_notice->isVisible());
    EXPECT_EQ(window->label_replay_notice->text(), told);
    EXPECT_TRUE(window->memo_table->toPlainText().contains(told));
    window->show();
    clock.advance(500);
    QDir().mkpath(QStringLiteral(VELMOR_BUILD_DIR "/screenshots"));
    window->grab().save(QStringLiteral(VELMOR_BUILD_DIR "/screenshots/replay_broken_record.png"));

    window->driver->hand_over_p(recorded_round());
    EXPECT_FALSE(window->label_replay_notice->isVisible());
    EXPECT_FALSE(window->driver->broken());
}

} // namespace
