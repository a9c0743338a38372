// A stored game replayed through the whole client: the server pushes the record, the log browser
// lists it, a double-click on a round opens the replay window, and the play button runs the round
// to its end on the play timer.

#include "client_fixture.h"
#include "records_test_util.h"

#include "game/controllers/mahjong_engine_replay.h"
#include "media/tile_pictures.h"
#include "records/log_panel.h"
#include "records/record_lists.h"
#include "replay/form_table_replay.h"

#include <QDir>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTableView>

#include <algorithm>

namespace velmor::test {

TEST_F(ClientTest, AStoredRoundOpensInTheReplayWindowAndPlaysToItsEnd)
{
    signIn();
    GameRow game;
    game.log_id = 31;
    game.rule_id = 4;
    game.username = QStringLiteral("Taro");
    game.xml = fixture(QStringLiteral("four_player_played.xml"));
    server.send(push_line(game));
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

namespace {

// Thousands separators as the panels write them.
QString sep(int i) { return QLocale().toString(i); }

std::vector<int> faces(const TTiles136Logic::TileList& tiles)
{
    std::vector<int> out;
    for (const TTileObject* t : tiles)
        out.push_back(t->pai_Integer);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// A two-hand game: a riichi won on a discard with two ura-dora, then the dealer's self-drawn win
// and the game's end. Each win is stepped to by hand and then left to its timers.
TEST_F(ClientTest, AStoredGameShowsItsWinsTheirYakuAndTheFinalResult)
{
    signIn();
    GameRow game;
    game.log_id = 32;
    game.rule_id = 4;
    game.username = QStringLiteral("Taro");
    game.xml = fixture(QStringLiteral("four_player_wins.xml"));
    server.send(push_line(game));
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return form_log()->lists().count(RecordLists::All) == 1; }));
    Tform_log& log = *form_log();
    log.select_haihu_p(0);
    ASSERT_EQ(log.round_data_list().size(), 2u);
    const QString folder = QStringLiteral(VELMOR_SCREENSHOT_DIR);
    QDir().mkpath(folder);

    log.ListView2->doubleClicked(log.ListView2->model()->index(0, 0));
    Tform_table_replay& replay = *form_table_replay();
    ASSERT_NE(replay.driver, nullptr);
    TMahjongEngine_replay& mj = *replay.mj;
    TTiles136Logic& scene = *mj.tiles136;
    const auto forward_to = [&](int index) {
        while (replay.driver->command_index < index && replay.button_enabled_f(ReplayControlsView::Button::Forward))
            replay.button_replay_forwardClick();
        ASSERT_EQ(replay.driver->command_index, index) << replay.memo_table->toPlainText().toStdString();
    };
    // Taro sits at the bottom, Hana (west) to his right, Ken opposite.
    EXPECT_EQ(mj.player_nameS, QStringLiteral("Hana"));
    EXPECT_EQ(replay.label_tip[1]->text(), QStringLiteral(":50"));
    replay.grab().save(folder + QStringLiteral("/replay_client_deal.png"));
    forward_to(12);
    replay.grab().save(folder + QStringLiteral("/replay_client_mid_hand.png"));

    // Ken's 4s into Hana's riichi: the win plays the rest of the round's lines at once (yaku, dora
    // count, points); her hand stands up, then lies open face up.
    forward_to(17);
    EXPECT_TRUE(*mj.riti_of(1));
    replay.button_replay_forwardClick();
    EXPECT_EQ(replay.driver->command_index, 23);
    EXPECT_TRUE(replay.memo_yaku->lines().contains(text("YAKU_1"))) << replay.memo_yaku->text().toStdString();
    EXPECT_TRUE(replay.panel_yaku_replay->isVisible());
    clock.advance(250);
    ASSERT_EQ(scene.tile_tehai_of[1].size(), 13u);
    EXPECT_EQ(faces(scene.tile_tehai_of[1]), std::vector<int>(13, kTileTop));
    clock.advance(800);
    EXPECT_EQ(faces(scene.tile_tehai_of[1]), (std::vector<int>{0, 1, 2, 12, 13, 14, 19, 20, 24, 25, 26, 31, 31}));
    replay.grab().save(folder + QStringLiteral("/replay_client_ron.png"));
    // 2800 ms after the points the after-win chain turns up the ura-dora and puts the changes on
    // the score panels; the new totals are on the seat panels and digit rows.
    clock.advance(2800 + 200 - 1050);
    EXPECT_TRUE(replay.panel_score[1]->isVisible());
    EXPECT_EQ(replay.label_score[1]->text(), u'+' + sep(6200));
    EXPECT_EQ(replay.label_score[2]->text(), sep(-5200));
    EXPECT_FALSE(replay.panel_score[0]->isVisible()) << "no change, no score panel";
    EXPECT_EQ(mj.pointSIMO, 30200);
    EXPECT_EQ(replay.label_point[1]->text(), sep(30200));
    EXPECT_EQ(replay.mj->digits.rows[1].size(), 6u) << "a row of six glyphs";
    EXPECT_EQ(replay.label_diff[0]->text(), u'+' + sep(5200));
    replay.grab().save(folder + QStringLiteral("/replay_client_ron_scores.png"));
    clock.advance(2000);

    // The dealer's self-drawn win: tops after 200 ms, the drawn tile face up at 1000, the hand
    // open at 3000.
    log.ListView2->doubleClicked(log.ListView2->model()->index(1, 0));
    forward_to(9);
    replay.button_replay_forwardClick();
    EXPECT_EQ(replay.driver->command_index, 16);
    EXPECT_TRUE(replay.memo_yaku->lines().contains(text("YAKU_0"))) << replay.memo_yaku->text().toStdString();
    clock.advance(250);
    ASSERT_EQ(scene.tile_tehai_of[0].size(), 13u);
    EXPECT_EQ(faces(scene.tile_tehai_of[0]), std::vector<int>(13, kTileTop));
    clock.advance(800);
    ASSERT_NE(scene.tile_current_tumo_of[0], nullptr);
    EXPECT_EQ(scene.tile_current_tumo_of[0]->pai_Integer, 22);
    clock.advance(2000);
    EXPECT_EQ(faces(scene.tile_tehai_of[0]), (std::vector<int>{0, 0, 0, 3, 4, 5, 9, 10, 11, 20, 21, 27, 27}));
    clock.advance(4800 + 200 - 3050);
    EXPECT_EQ(replay.label_score[0]->text(), u'+' + sep(11700));
    replay.grab().save(folder + QStringLiteral("/replay_client_tsumo.png"));

    // The game's end: the result window by rank, Hana's second place at 26,300 highlighted,
    // Yui's third below 25,000 plain.
    EXPECT_EQ(mj.final_jyuni, (std::array<int, 4>{1, 2, 4, 3}));
    replay.show_final_result_p();
    EXPECT_TRUE(replay.result_window->isVisible());
    EXPECT_EQ(replay.label_rank_username[0]->text(), QStringLiteral("Taro"));
    EXPECT_EQ(replay.label_rank_point[0]->text(), sep(36700));
    EXPECT_EQ(replay.label_rank_username[1]->text(), QStringLiteral("Hana"));
    EXPECT_TRUE(replay.panel_rank[1]->isVisible());
    EXPECT_EQ(replay.label_rank_username_plain[1]->text(), QStringLiteral("Yui"));
    EXPECT_FALSE(replay.panel_rank[2]->isVisible());
    EXPECT_EQ(replay.label_rank_point[3]->text(), sep(15900));
    replay.grab().save(folder + QStringLiteral("/replay_client_final.png"));
}

} // namespace velmor::test

namespace velmor::test {

// The hand-over takes the left seat away at three players and gives it back at four.
TEST_F(ClientTest, AThreePlayerGameHandedOverHasNoLeftSeat)
{
    signIn();
    GameRow three;
    three.log_id = 33;
    three.rule_id = 204;
    three.username = QStringLiteral("Alice");
    three.xml = fixture(QStringLiteral("three_player.xml"));
    GameRow four;
    four.log_id = 34;
    four.username = QStringLiteral("Taro");
    four.start_date = QStringLiteral("20110727042833");
    four.xml = fixture(QStringLiteral("four_player_wins.xml"));
    for (const GameRow& g : {three, four})
        server.send(push_line(g));
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return form_log()->lists().count(RecordLists::All) == 2; }));
    Tform_log& log = *form_log();
    Tform_table_replay& replay = *form_table_replay();
    const auto open_game = [&](const QString& owner) {
        for (int row = 0; row < 2; ++row) {
            log.select_haihu_p(row);
            if (replay.mj && !log.round_data_list().empty() && log.round_data_list().front()->haihu &&
                log.round_data_list().front()->haihu->username_str == owner) {
                log.ListView2->doubleClicked(log.ListView2->model()->index(0, 0));
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(open_game(QStringLiteral("Alice")));
    EXPECT_TRUE(replay.mj->sanma_c);
    EXPECT_FALSE(replay.panel_seat[3]->isVisible());
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(replay.img_lamp_on[3][i]->isVisible() || replay.img_lamp_off[3][i]->isVisible());
    ASSERT_TRUE(open_game(QStringLiteral("Taro")));
    EXPECT_FALSE(replay.mj->sanma_c);
    EXPECT_TRUE(replay.panel_seat[3]->isVisible());
}

} // namespace velmor::test
