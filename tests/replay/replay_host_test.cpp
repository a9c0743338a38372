#include "replay_window_fixture.h"

#include "media/sound_request.h"
#include "scene/template_store.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

using namespace velmor;

namespace {

QString req(const char* name) { return sound_request(QString::fromLatin1(name)); }

class ReplayHost : public ::testing::Test, public test::ReplayWindowFixture {
protected:
    // The panels show the controller's state: a spectator in step with the table.
    void SetUp() override { make_in_step(); }
    void make_in_step()
    {
        make();
        window->mj->audience = true;
        window->mj->client->sync = true;
    }
    TMahjongEngine_replay& t() { return *window->mj; }

    // The glyphs of a seat's row, left to right, as the digit text they show.
    QString row(int seat)
    {
        std::vector<std::pair<qreal, QString>> placed;
        for (const auto& glyph : window->mj->digits.rows[seat])
            for (int g = 0; g < 12; ++g)
                if (glyph->picture().toImage() == window->templates().digit(g, 0)->picture().toImage())
                    placed.emplace_back(glyph->x(), g == 11 ? QStringLiteral("-") : QString::number(g));
        std::sort(placed.begin(), placed.end());
        QString text;
        for (const auto& p : placed)
            text += p.second;
        return text;
    }
};

// A replay row keeps the first six characters of a longer total (the live row keeps the last).
TEST_F(ReplayHost, ScoreRowsFillWithZerosAndKeepTheirFirstSixCharacters)
{
    const struct {
        int point;
        const char* shown;
    } cases[] = {{0, "000000"}, {25000, "025000"}, {-1200, "0-1200"}, {1234567, "123456"}, {-123456, "-12345"}};
    for (const auto& c : cases) {
        window->mj->set_digit_p(1, c.point, 0);
        EXPECT_EQ(row(1), QLatin1String(c.shown)) << c.point;
    }
}

TEST_F(ReplayHost, TheSeatPanelsShowEachSeatsDifferenceToTheOwnPoints)
{
    t().name = {"A", "B", "C", "D"};
    t().frontName = "A";
    t().point = {25000, 33300, 25000, 24000};
    window->mj->updateInfo_p();
    EXPECT_EQ(window->label_diff[0]->text(), "+8,300");
    EXPECT_EQ(window->label_diff[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(window->label_diff[2]->text(), "-1,000");
    EXPECT_EQ(row(0), QStringLiteral("025000"));
}

TEST_F(ReplayHost, TheStartPanelsHideThreeSecondsAfterARoundStarts)
{
    t().player_name = QStringLiteral("me");
    t().player_nameS = QStringLiteral("right");
    t().sanma_c = true;
    window->mj->show_start_panel_p(true);
    EXPECT_TRUE(window->panel_start[0]->isVisible());
    EXPECT_EQ(window->label_name_start[1]->text(), QStringLiteral("right"));
    EXPECT_FALSE(window->panel_start[3]->isVisible());
    clock.advance(2999);
    EXPECT_TRUE(window->panel_start[0]->isVisible());
    clock.advance(1);
    for (auto* panel : window->panel_start)
        EXPECT_FALSE(panel->isVisible());
}

TEST_F(ReplayHost, ScorePanelsShowTheChangeWithItsFace)
{
    window->mj->show_score_simo_p(0);
    EXPECT_EQ(window->label_score[1]->text(), QStringLiteral("0"));
    EXPECT_TRUE(window->img_face_lose[1]->isVisible());
    window->mj->show_score_simo_p(8000);
    EXPECT_EQ(window->label_score[1]->text(), "+8,000");
    EXPECT_TRUE(window->img_face_win[1]->isVisible());
    EXPECT_FALSE(window->img_face_lose[1]->isVisible());
}

TEST_F(ReplayHost, RoundTextsAndTheCaption)
{
    i18n.lang_id = TI18n::kJapanese;
    t().ba = 0;
    t().kyoku = 1;
    t().nokoriTumo = 69;
    window->mj->show_round_info_p();
    window->mj->update_round_info_p();
    window->mj->update_tumo_info_p();
    EXPECT_EQ(window->label_round_info->text(), i18n.translate_f(QStringLiteral("ROUND_TON_1")));
    EXPECT_EQ(window->windowTitle(), i18n.translate_f(QStringLiteral("ROUND_TON_1")) +
                                         i18n.translate_f(QStringLiteral("ROUND_HONBA_0")) + u' ' +
                                         i18n.translate_f(QStringLiteral("ROUND_RITI_0")) + QStringLiteral(" (") +
                                         i18n.translate_f(QStringLiteral("TILE_REMAIN")) + QStringLiteral("×69)"));
    // A west round has no name: the label empties, the caption's round name stays.
    const QString kept = t().bakyokuString;
    t().ba = 2;
    window->mj->show_round_info_p();
    window->mj->update_round_info_p();
    EXPECT_TRUE(window->label_round_info->text().isEmpty());
    EXPECT_TRUE(t().bakyokuString.startsWith(kept));
}

TEST_F(ReplayHost, ATimedZoomClampsItsPointAndEndsOnTheClock)
{
    window->img_tedasi[2]->setVisible(true);
    window->mj->action_scale_to_p(900, 100, 900, 4);
    EXPECT_EQ(window->img_table->position(), QPointF(-2490, -300));
    window->img_tedasi[2]->setVisible(false);
    clock.advance(900);
    EXPECT_EQ(window->img_table->position(), QPointF(0, 0));
    EXPECT_TRUE(window->img_tedasi[2]->isVisible());
    // While a run to the end applies the lines silently, nothing zooms.
    t().client->sync = false;
    window->mj->action_scale_to_p(400, 400, 900, 2);
    EXPECT_EQ(window->img_table->position(), QPointF(0, 0));
}

TEST_F(ReplayHost, WinChainsHideTheHandBackdropAndCallTheVoices)
{
    const struct {
        const char* name;
        std::function<void(Tform_table_replay&)> start;
        bool backdropHidden;
        QString voice;
    } cases[] = {
        {"own self-drawn win", [](Tform_table_replay& w) { w.mj->tumo_agari_p(0, 100); }, true, req("play_voice_tumo")},
        {"another seat's self-drawn win", [](Tform_table_replay& w) { w.mj->tumo_agari_p(2, 100); }, false,
         req("play_voice_tumo")},
        {"another seat's win on a discard", [](Tform_table_replay& w) { w.mj->ron_agari_p(3, 100); }, true, req("play_ron")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make_in_step();
        window->tehai_back->setVisible(true);
        c.start(*window);
        clock.advance(99);
        EXPECT_TRUE(player.requests().isEmpty());
        clock.advance(1);
        EXPECT_EQ(window->tehai_back->isVisible(), !c.backdropHidden);
        EXPECT_EQ(player.requests(), QStringList{c.voice});
    }
}

TEST_F(ReplayHost, ASelfDrawnWinZoomsOnTheFarEndOfTheWinnersHandForAWhile)
{
    settings.choices.bool_on_scale_agari = true;
    // A winner's hand of 14: the scene's hand steps keep the count its hand array gives.
    t().trS.tehai.assign(14, 0);
    t().trS.count = 14;
    const double y = std::trunc(window->mj->tiles136->tehaiS_open.Y - 521);
    window->mj->tumo_agari_p(1, 100);
    clock.advance(1799);
    EXPECT_EQ(window->img_table->position(), QPointF(0, 0));
    clock.advance(1);
    EXPECT_EQ(window->img_table->scaleX(), 5);
    EXPECT_EQ(window->img_table->position(), QPointF(-830 * 4, std::trunc(-y * 4)));
    clock.advance(400);
    EXPECT_EQ(window->img_table->position(), QPointF(0, 0));
}

// The chains run on the controller's timers, so that its stopping of every timer (a rewind, the
// next round, the exit) ends them too.
TEST_F(ReplayHost, TheControllersTimerStopEndsAWinChain)
{
    window->mj->tumo_agari_p(0, 100);
    window->mj->ron_agari_p(2, 100);
    window->mj->all_timer_off_p();
    clock.advance(5000);
    EXPECT_TRUE(player.requests().isEmpty());
}

TEST_F(ReplayHost, TheSelfDrawnChainOpensTheHandAndTurnsTheDoraOnTime)
{
    t().ritiS = true;
    // A winner's hand of 14: the scene's hand steps keep the count its hand array gives.
    t().trS.tehai.assign(14, 0);
    t().trS.count = 14;
    std::vector<std::pair<int, bool>> dora;
    window->mj->chains.show_dora = [&](int seat, bool ura) { dora.emplace_back(seat, ura); };
    window->mj->tumo_agari_p(1, 100);
    clock.advance(999);
    EXPECT_EQ(player.requests().size(), 1) << "the voice " << player.requests().join(QLatin1Char(' ')).toStdString();
    clock.advance(1);
    EXPECT_EQ(player.requests().last(), sound_request(QStringLiteral("play_tumo"))) << "the drawn tile turns";
    clock.advance(1999);
    EXPECT_EQ(player.requests().size(), 2);
    clock.advance(1);
    EXPECT_EQ(player.requests().last(), sound_request(QStringLiteral("play_tehai_open"), 14));
    clock.advance(399);
    EXPECT_TRUE(dora.empty());
    clock.advance(1);
    EXPECT_EQ(dora, (std::vector<std::pair<int, bool>>{{1, true}}));
}

TEST_F(ReplayHost, DifferencePanelsFollowTheReplaysOwnOption)
{
    settings.choices.diff_always_on_replay = false;
    window->mj->adjust_diff_pos_p();
    EXPECT_EQ(window->panel_dif[1]->position(), QPointF(381, 125));
    window->mj->show_diff_panel_p();
    EXPECT_FALSE(window->panel_dif[0]->isVisible());
    settings.choices.diff_always_on_replay = true;
    window->mj->adjust_diff_pos_p();
    EXPECT_EQ(window->panel_dif[1]->position(), QPointF(622, 125));
    t().sanma_c = true;
    window->mj->show_diff_panel_p();
    EXPECT_TRUE(window->panel_dif[0]->isVisible());
    EXPECT_FALSE(window->panel_dif[2]->isVisible());
    window->mj->set_center_for_sanma_p();
    EXPECT_TRUE(window->img_cover_for_sanma->isVisible());
    EXPECT_FALSE(window->img_lamp_off[3][0]->isVisible());
}

} // namespace

// ---------------------------------------------------------------- the replay's own controller

namespace {

// Thousands grouped with ",", as the panels write every number.
QString sep(int i)
{
    QString digits = QString::number(std::abs(i));
    for (auto k = digits.size() - 3; k > 0; k -= 3)
        digits.insert(k, u',');
    return i < 0 ? u'-' + digits : digits;
}

class ReplayPresentation : public ::testing::Test, public test::ReplayWindowFixture {
protected:
    void SetUp() override
    {
        make(true);
        mj = window->mj.get();
        // The record's owner sits at server seat 0, the winds in seat order.
        mj->name = {"A", "B", "C", "D"};
        mj->frontName = "A";
        mj->tip = {"3", "-1200", "0", "5"};
        mj->point = {25000, 25000, 25000, 25000};
        mj->pointME = mj->pointSIMO = mj->pointTOI = mj->pointKAMI = 25000;
    }
    TMahjongEngine_replay* mj = nullptr;
};

} // namespace

TEST_F(ReplayPresentation, SeatPanelsShowChipsAndFlagsAndAThreePlayerTableHasNoLeftSeat)
{
    window->mj->updateInfo_p();
    EXPECT_EQ(window->label_tip[1]->text(), u':' + sep(-1200));
    EXPECT_EQ(window->label_tip[3]->text(), QStringLiteral(":5"));
    EXPECT_EQ(window->label_point[3]->text(), sep(25000));
    ASSERT_NE(mj->tiles136->img_flag_of[3], nullptr);
    EXPECT_TRUE(mj->tiles136->img_flag_of[3]->isVisible());

    mj->sanma_c = true;
    window->mj->updateInfo_S_p();
    EXPECT_FALSE(window->panel_seat[3]->isVisible());
    EXPECT_FALSE(window->panel_digit[3]->isVisible());
    EXPECT_TRUE(window->label_point[3]->text().isEmpty());
    EXPECT_FALSE(mj->tiles136->img_flag_of[3]->isVisible());
    EXPECT_TRUE(mj->tiles136->img_flag_of[2]->isVisible());
}

TEST_F(ReplayPresentation, WallBreakMarksFollowTheRule)
{
    // Without the rule every mark and off-lamp goes.
    window->img_double[1]->setVisible(true);
    window->mj->updateInfo_p();
    for (int s = 0; s < 4; ++s) {
        EXPECT_FALSE(window->img_double[s]->isVisible()) << s;
        EXPECT_FALSE(window->img_wareme_off[s]->isVisible()) << s;
        EXPECT_FALSE(window->img_wareme_on[s]->isVisible()) << s;
    }
    // With it, the seat the scene marks lights; three players look at their three walls only.
    mj->wareme_c = true;
    const struct {
        bool sanma;
        std::array<bool, 4> marked;
        int lit;
    } cases[] = {{false, {false, false, true, false}, 2}, {true, {true, false, false, true}, 0}};
    for (const auto& c : cases) {
        mj->sanma_c = c.sanma;
        mj->tiles136->wareme_of = c.marked;
        if (c.sanma)
            mj->updateInfo_S_p();
        else
            mj->updateInfo_p();
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(window->img_wareme_on[s]->isVisible(), s == c.lit) << c.sanma << " seat " << s;
    }
}

TEST_F(ReplayPresentation, ResultOperationsShowTheCrownForTheWinnerAndTheLosingFaceOtherwise)
{
    window->mj->show_result_simo_p(12, 1);
    EXPECT_TRUE(window->img_king[1]->isVisible());
    EXPECT_FALSE(window->img_face_lose[1]->isVisible());
    EXPECT_EQ(window->label_score[1]->text(), QStringLiteral("+12"));
    window->mj->show_result_simo_p(-3400, 3);
    EXPECT_FALSE(window->img_king[1]->isVisible());
    EXPECT_TRUE(window->img_face_lose[1]->isVisible());
    EXPECT_EQ(window->label_score[1]->text(), sep(-3400));
    EXPECT_TRUE(window->panel_score[1]->isVisible());

    window->mj->show_result_text_kami_p(QStringLiteral("Dave <2>"), 2);
    EXPECT_TRUE(window->panel_start[3]->isVisible());
    EXPECT_EQ(window->label_name_start[3]->text(), QStringLiteral("Dave <2>"));
    EXPECT_TRUE(window->img_face_lose_2[3]->isVisible());
    EXPECT_FALSE(window->img_king_2[3]->isVisible());
}

TEST_F(ReplayPresentation, TheFinalResultHighlightsRowsTwoAndThreeFromTheirThreshold)
{
    mj->player_name = QStringLiteral("A");
    mj->player_nameS = QStringLiteral("B");
    mj->player_nameT = QStringLiteral("C");
    mj->player_nameK = QStringLiteral("D");
    struct Case {
        bool sanma;
        std::array<int, 4> ranks, points;
        bool second_high, third_high;
        int height;
    };
    const Case cases[] = {
        {false, {1, 2, 3, 4}, {40000, 25000, 24900, 10100}, true, false, 300}, // the threshold is inclusive
        {false, {4, 3, 2, 1}, {10000, 25100, 24900, 40000}, false, true, 300},
        {true, {1, 2, 3, 0}, {50000, 34000, 21000, 0}, false, false, 255},
        {true, {3, 1, 2, 0}, {20000, 45000, 40000, 0}, true, false, 255},
    };
    for (const Case& c : cases) {
        mj->sanma_c = c.sanma;
        mj->final_jyuni = c.ranks;
        mj->final_point = c.points;
        window->show_final_result_p();
        const auto seat = [&](int rank) {
            return int(std::find(c.ranks.begin(), c.ranks.end(), rank) - c.ranks.begin());
        };
        EXPECT_TRUE(window->result_window->isVisible());
        EXPECT_EQ(window->result_window->height(), c.height);
        EXPECT_EQ(window->label_rank_username[0]->text(), mj->player_name_of(seat(1)));
        EXPECT_EQ(window->label_rank_point[0]->text(), sep(c.points[seat(1)]));
        EXPECT_EQ(window->panel_rank[1]->isVisible(), c.second_high);
        EXPECT_EQ(window->panel_rank[2]->isVisible(), c.third_high);
        const auto* second = c.second_high ? window->label_rank_username[1] : window->label_rank_username_plain[0];
        EXPECT_EQ(second->text(), mj->player_name_of(seat(2)));
        EXPECT_EQ(window->label_rank_username[3]->isVisible(), !c.sanma);
        if (!c.sanma) {
            EXPECT_EQ(window->label_rank_username[3]->text(), mj->player_name_of(seat(4)));
            EXPECT_EQ(window->label_rank_username_plain[0]->isVisible(), !c.second_high);
        }
    }
}

TEST_F(ReplayPresentation, TheAfterWinChainTurnsTheDoraOnceAndShowsTheChangesOfTheSeatsAtTheTable)
{
    struct Case {
        bool sanma, afterRon;
        std::array<bool, 4> open;
        std::array<int, 4> change;
        int open_pos;
        std::array<bool, 4> scored;
    };
    const Case cases[] = {
        // Two winners of one discard: the dora once, in front of simo; open_pos ends at kami.
        {false, true, {false, true, false, true}, {-16000, 8000, 0, 8000}, 3, {true, true, false, true}},
        // A three-player table never shows the left seat's change.
        {true, false, {true, false, false, false}, {6000, -3000, -3000, 500}, 0, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        mj->sanma_c = c.sanma;
        mj->client->afterRon = c.afterRon;
        mj->openME = c.open[0], mj->openSIMO = c.open[1], mj->openTOI = c.open[2], mj->openKAMI = c.open[3];
        mj->my_point = c.change[0], mj->simo_point = c.change[1], mj->toi_point = c.change[2],
        mj->kami_point = c.change[3];
        mj->degree = c.change;
        window->mj->clear_score_panel_p();
        mj->timer_after_agari[0].setInterval(2800);
        mj->timer_after_agari[0].start();
        clock.advance(2800);
        EXPECT_EQ(mj->tiles136->open_pos, c.open_pos);
        EXPECT_FALSE(mj->client->afterRon);
        EXPECT_TRUE(mj->timer_after_agari[1].enabled());
        clock.advance(200);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(window->panel_score[s]->isVisible(), c.scored[s]) << s;
        clock.advance(800 + 400);
        EXPECT_FALSE(mj->timer_after_agari[3].enabled());
        EXPECT_FALSE(mj->timer_after_agari[4].enabled()) << "the last two steps are never armed";
    }
}

TEST_F(ReplayPresentation, ASelfDrawnWinOutsideTheTableRunsItsStepsWithoutTilesOrZoom)
{
    settings.choices.bool_on_scale_agari = true;
    window->mj->tumo_agari_p(7, 100);
    EXPECT_EQ(mj->tiles136->open_pos, 7);
    clock.advance(100 + 100 + 800 + 800);
    EXPECT_TRUE(mj->timer_tumo_agari[4].enabled()) << "the zoom's end is next";
    EXPECT_EQ(window->img_table->scaleX(), 1.0);
    clock.advance(400 + 800 + 400 + 100 + 100 + 100);
    for (const Timer& t : mj->timer_tumo_agari)
        EXPECT_FALSE(t.enabled());
    EXPECT_TRUE(window->memo_table->toPlainText().isEmpty()) << window->memo_table->toPlainText().toStdString();
}

// Playing from the start stops the controller's timers; the start panels still go after 3000 ms.
TEST_F(ReplayPresentation, TheStartPanelsHideThoughTheControllerStopsItsTimers)
{
    window->mj->show_start_panel_p(true);
    mj->all_timer_off_p();
    clock.advance(2999);
    EXPECT_TRUE(window->panel_start[0]->isVisible());
    clock.advance(1);
    for (auto* p : window->panel_start)
        EXPECT_FALSE(p->isVisible());
}

// The log browser's hand-over: three players take the left seat's panel and lamps away; four give
// the panel back and leave the lamps as they are.
TEST_F(ReplayPresentation, TheHandOverSetsTheLeftSeatByThePlayerCount)
{
    window->set_left_seat_p(true);
    EXPECT_FALSE(window->panel_seat[3]->isVisible());
    EXPECT_FALSE(window->img_lamp_off[3][0]->isVisible());
    EXPECT_FALSE(window->img_lamp_off[3][1]->isVisible());
    window->set_left_seat_p(false);
    EXPECT_TRUE(window->panel_seat[3]->isVisible());
    EXPECT_FALSE(window->img_lamp_off[3][0]->isVisible());
}

namespace {

// The scale an item is drawn with, its own and its parents' together, over the window's own.
qreal drawn_scale(const QGraphicsItem* item, const QGraphicsItem* root)
{
    return std::sqrt(std::abs(item->sceneTransform().determinant() / root->sceneTransform().determinant()));
}

TEST_F(ReplayHost, TheZoomTakesAlongWhatLiesOnTheTableNotWhatStandsAboveIt)
{
    auto& w = *window;
    w.mj->action_scale_to_p(415, 364, 900, 10.0F);
    const vg::TvgObject* on_table[] = {w.img_center_back, w.img_center_front, w.img_monitor_black, w.memo_yaku,
                                       w.panel_digit[0], w.panel_seat[2], w.img_turn[1], w.img_tedasi[3],
                                       w.img_wareme_on[0], w.img_double[1], w.img_stick_h[0], w.panel_score[0],
                                       w.panel_start[2], w.tehai_back, w.panel_limit, w.panel_dif[0],
                                       w.panel_maisu[1]};
    for (const vg::TvgObject* item : on_table)
        EXPECT_DOUBLE_EQ(drawn_scale(item, w.Root1), 10.0) << item->objectName().toStdString();
    // The table's centre point stays where it was, with the centre display on it.
    const QPointF centre = w.Root1->mapFromItem(w.img_center_front, QPointF(415 - 330, 364 - 280));
    EXPECT_NEAR(centre.x(), 415, 10);
    EXPECT_NEAR(centre.y(), 364, 10);
    const vg::TvgObject* above[] = {w.panel_control_replay, w.panel_yaku_replay, w.panel_config, w.result_window,
                                    w.label_name_final, w.label_point_final};
    for (const vg::TvgObject* item : above)
        EXPECT_DOUBLE_EQ(drawn_scale(item, w.Root1), 1.0) << item->objectName().toStdString();
    clock.advance(900);
    EXPECT_DOUBLE_EQ(drawn_scale(w.img_center_front, w.Root1), 1.0);
    EXPECT_EQ(w.Root1->mapFromItem(w.img_center_front, QPointF(0, 0)), QPointF(330, 280));
}

} // namespace
