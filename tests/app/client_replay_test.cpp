// A stored game replayed through the whole client: the server pushes the record, the log browser
// lists it, a double-click on a round opens the replay window, and the play button runs the round
// to its end on the play timer.

#include "client_fixture.h"
#include "records_test_util.h"

#include "game/mahjong_engine_replay.h"
#include "records/log_panel.h"
#include "records/record_lists.h"
#include "replay/form_table_replay.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTableView>

namespace velmor::test {

TEST_F(ClientTest, AStoredRoundOpensInTheReplayWindowAndPlaysToItsEnd)
{
    signIn();
    GameRow game;
    game.log_id = 31;
    game.rule_id = 4;
    game.username = QStringLiteral("Taro");
    game.xml = fixture(QStringLiteral("four_player_played.xml"));
    server.send(QStringLiteral("20034%") + QString::fromLatin1(pushed(insert_sql(game))));
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return form_log()->lists().count(RecordLists::All) == 1; }));

    Tform_log& log = *form_log();
    log.select_haihu_p(0);
    ASSERT_FALSE(log.round_data_list().empty());
    log.ListView2->doubleClicked(log.ListView2->model()->index(0, 0));
    Tform_table_replay& replay = *form_table_replay();
    ASSERT_TRUE(replay.isVisible());
    ASSERT_NE(replay.driver, nullptr);
    EXPECT_EQ(replay.mj->frontName, QStringLiteral("Taro"));
    ASSERT_EQ(replay.driver->step_count(), 31);

    replay.button_replay_playClick();
    EXPECT_FALSE(replay.button_enabled_f(ReplayControlsView::Button::Play));
    for (int i = 0; i < 40 && replay.driver->timer_replay.enabled(); ++i)
        clock.advance(replay.spin_replay_time->value());
    EXPECT_EQ(replay.driver->command_index, 31) << replay.memo_table->toPlainText().toStdString();
    EXPECT_FALSE(replay.driver->timer_replay.enabled());
    EXPECT_TRUE(replay.mj->client->bool_ryukyoku_normal);
    // The step buttons are free again at the round's end; the log browser's controls are back.
    EXPECT_FALSE(replay.button_enabled_f(ReplayControlsView::Button::Stop));

    const QString folder = QStringLiteral(VELMOR_SCREENSHOT_DIR);
    if (QDir().mkpath(folder))
        replay.grab().save(folder + QStringLiteral("/replay_client_round_end.png"));
}

} // namespace velmor::test
