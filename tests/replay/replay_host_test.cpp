#include "replay_window_fixture.h"

#include "media/sound_request.h"
#include "scene/template_store.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmor;

namespace {

QString req(const char* name) { return sound_request(QString::fromLatin1(name)); }

class ReplayHost : public ::testing::Test, public test::ReplayWindowFixture {
protected:
    void SetUp() override { make(); }

    // The glyphs of a seat's row, left to right, as the digit text they show.
    QString row(int seat)
    {
        std::vector<std::pair<qreal, QString>> placed;
        for (const auto& glyph : window->array_digit[seat])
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
        window->set_digit_p(1, c.point, 0);
        EXPECT_EQ(row(1), QLatin1String(c.shown)) << c.point;
    }
}

TEST_F(ReplayHost, TheSeatPanelsShowEachSeatsDifferenceToTheOwnPoints)
{
    table.pointME = 25000;
    table.pointSIMO = 33300;
    table.pointTOI = 25000;
    table.pointKAMI = 24000;
    window->updateInfo_p();
    EXPECT_EQ(window->label_diff[0]->text(), u'+' + QLocale().toString(8300));
    EXPECT_EQ(window->label_diff[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(window->label_diff[2]->text(), QLocale().toString(-1000));
    EXPECT_EQ(row(0), QStringLiteral("025000"));
}

TEST_F(ReplayHost, TheStartPanelsHideThreeSecondsAfterARoundStarts)
{
    table.player_name = QStringLiteral("me");
    table.player_nameS = QStringLiteral("right");
    table.sanma_c = true;
    window->show_start_panel_p(true);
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
    window->show_score_simo_p(0);
    EXPECT_EQ(window->label_score[1]->text(), QStringLiteral("0"));
    EXPECT_TRUE(window->img_face_lose[1]->isVisible());
    window->show_score_simo_p(8000);
    EXPECT_EQ(window->label_score[1]->text(), u'+' + QLocale().toString(8000));
    EXPECT_TRUE(window->img_face_win[1]->isVisible());
    EXPECT_FALSE(window->img_face_lose[1]->isVisible());
}

TEST_F(ReplayHost, RoundTextsAndTheCaption)
{
    i18n.lang_id = TI18n::kJapanese;
    table.ba = 0;
    table.kyoku = 1;
    table.nokoriTumo = 69;
    window->show_round_info_p();
    window->update_round_info_p();
    window->update_tumo_info_p();
    EXPECT_EQ(window->label_round_info->text(), i18n.translate_f(QStringLiteral("ROUND_TON_1")));
    EXPECT_EQ(window->windowTitle(), i18n.translate_f(QStringLiteral("ROUND_TON_1")) +
                                         i18n.translate_f(QStringLiteral("ROUND_HONBA_0")) + u' ' +
                                         i18n.translate_f(QStringLiteral("ROUND_RITI_0")) + QStringLiteral(" (") +
                                         i18n.translate_f(QStringLiteral("TILE_REMAIN")) + QStringLiteral("×69)"));
    // A west round has no name: the label empties, the caption's round name stays.
    const QString kept = table.bakyokuString;
    table.ba = 2;
    window->show_round_info_p();
    window->update_round_info_p();
    EXPECT_TRUE(window->label_round_info->text().isEmpty());
    EXPECT_TRUE(table.bakyokuString.startsWith(kept));
}

TEST_F(ReplayHost, ATimedZoomClampsItsPointAndEndsOnTheClock)
{
    window->img_tedasi[2]->setVisible(true);
    window->action_scale_to_p(900, 100, 900, 4);
    EXPECT_EQ(window->img_table->position(), QPointF(-2490, -300));
    window->img_tedasi[2]->setVisible(false);
    clock.advance(900);
    EXPECT_EQ(window->img_table->position(), QPointF(0, 0));
    EXPECT_TRUE(window->img_tedasi[2]->isVisible());
    // While a run to the end applies the lines silently, nothing zooms.
    client.sync = false;
    window->action_scale_to_p(400, 400, 900, 2);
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
        {"own self-drawn win", [](Tform_table_replay& w) { w.tumo_agari_p(0, 100); }, true, req("play_voice_tumo")},
        {"another seat's self-drawn win", [](Tform_table_replay& w) { w.tumo_agari_p(2, 100); }, false,
         req("play_voice_tumo")},
        {"another seat's win on a discard", [](Tform_table_replay& w) { w.ron_agari_p(3, 100); }, true, req("play_ron")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make();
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
    table.bool_on_scale_agari = true;
    table.trS.count = 14;
    const double y = std::trunc(window->mj->tiles136->tehaiS_open.Y - 521);
    window->tumo_agari_p(1, 100);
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
    window->tumo_agari_p(0, 100);
    window->ron_agari_p(2, 100);
    window->mj->all_timer_off_p();
    clock.advance(5000);
    EXPECT_TRUE(player.requests().isEmpty());
}

TEST_F(ReplayHost, TheSelfDrawnChainOpensTheHandAndTurnsTheDoraOnTime)
{
    table.ritiS = true;
    table.trS.count = 14;
    std::vector<std::pair<int, bool>> dora;
    window->show_dora = [&](int seat, bool ura) { dora.emplace_back(seat, ura); };
    window->tumo_agari_p(1, 100);
    clock.advance(2999);
    EXPECT_EQ(player.requests().size(), 1);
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
    window->adjust_diff_pos_p();
    EXPECT_EQ(window->panel_dif[1]->position(), QPointF(381, 125));
    window->show_diff_panel_p();
    EXPECT_FALSE(window->panel_dif[0]->isVisible());
    settings.choices.diff_always_on_replay = true;
    window->adjust_diff_pos_p();
    EXPECT_EQ(window->panel_dif[1]->position(), QPointF(622, 125));
    table.sanma_c = true;
    window->show_diff_panel_p();
    EXPECT_TRUE(window->panel_dif[0]->isVisible());
    EXPECT_FALSE(window->panel_dif[2]->isVisible());
    window->set_center_for_sanma_p();
    EXPECT_TRUE(window->img_cover_for_sanma->isVisible());
    EXPECT_FALSE(window->img_lamp_off[3][0]->isVisible());
}

} // namespace
