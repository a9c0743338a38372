// The live table's steps around an offer, a hand shown or hidden, the server's ranking and the
// results, on the real table window fed the server's lines.

#include "deal_lines.h"
#include "interpreter_fixture.h"
#include "play_lines.h"

#include "i18n/i18n.h"
#include "scene/tiles136_logic.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

// Seats of deal_script(false): Taro (server seat 0) at the bottom, Hana right, Ken opposite, Yui
// left.
struct LiveTable : test::InterpreterTable {
    int pumps = 0;
    LiveTable()
    {
        lines(test::deal_script(false).lines());
        client().pump = [this] { ++pumps; };
    }
    QStringList chat() const
    {
        const QString text = window->memo_table->toPlainText();
        return text.isEmpty() ? QStringList{} : text.split(u'\n');
    }
    QString tr(const char* key) { return i18n.translate_f(QLatin1String(key)); }
    // Yui, on the left, discards a tile the player may call.
    void left_discards() { lines({"m%1%3%20", "m%37%3%29%11"}); }
};

TEST(LiveOffer, TheDiscardThatMayBeCalledGlowsAndThePassOfferArmsTheCountdown)
{
    LiveTable t;
    t.left_discards();
    const TTileObject* discard = t.scene().tile_current_sutehai_table;
    ASSERT_TRUE(discard && discard->pai_image_2d);
    const vg::TvgEffect* glow = t.window->effect_tile_glow_yellow.get();
    EXPECT_NE(glow->parent(), discard->pai_image_2d.data());
    t.line(QStringLiteral("1%0%10"));
    EXPECT_EQ(glow->parent(), discard->pai_image_2d.data());
    EXPECT_TRUE(glow->enabled());
    EXPECT_TRUE(t.scene().timer_limit_start.enabled());

    // An offer without pass lights nothing.
    LiveTable u;
    u.left_discards();
    u.line(QStringLiteral("1%0"));
    EXPECT_NE(u.window->effect_tile_glow_yellow->parent(), u.scene().tile_current_sutehai_table->pai_image_2d.data());
}

TEST(LiveOffer, WithKeyboardPlayOnTheOfferNamesItsKeysInOneChatLine)
{
    LiveTable t;
    const auto key = [&t](const char* label, const char* hint) { return t.tr(label) + QString::fromUtf8(hint); };
    const struct {
        const char* offer;
        QString line;
    } cases[] = {
        {"1%0%10", key("APP_LABEL_PON", "-[F5]  ") + key("APP_LABEL_PASS", "-[↓]  ")},
        {"1%1%2%3%10", key("APP_LABEL_UPPER_CHII", "-[F6]  ") + key("APP_LABEL_MIDDLE_CHII", "-[F7]  ") +
                           key("APP_LABEL_LOWER_CHII", "-[F8]  ") + key("APP_LABEL_PASS", "-[↓]  ")},
        // Open and concealed kan share F9; nine terminals, the win and riichi follow the kans in
        // that order whatever their indices.
        {"1%7%8%9%5%4%6", key("APP_LABEL_MINKAN", "-[F9]  ") + key("APP_LABEL_ANKAN", "-[F9]  ") +
                              key("APP_LABEL_KAKAN", "-[F10]  ") + key("APP_LABEL_9_DIRTY_TERMINALS", "-[F11]  ") +
                              key("APP_LABEL_RON_OR_TSUMO", "-[F12]  ") + key("APP_LABEL_REACH", "-[Ctrl + F11]  ")},
        {"1%11", key("APP_LABEL_NEXT", "-[↓]  ")},
    };
    t.program.keys = true;
    for (const auto& c : cases) {
        const qsizetype before = t.chat().size();
        t.line(QString::fromLatin1(c.offer));
        ASSERT_EQ(t.chat().size(), before + 1) << c.offer;
        EXPECT_EQ(t.chat().last(), c.line) << c.offer;
    }
    // Keyboard play off: no line.
    t.program.keys = false;
    const QStringList before = t.chat();
    t.line(QStringLiteral("1%0%10"));
    EXPECT_EQ(t.chat(), before);
}

TEST(LiveOffer, TheNextHandOfferSwitchesTheNextButtonsGlowOff)
{
    LiveTable t;
    ASSERT_TRUE(t.window->effect_next);
    EXPECT_EQ(t.window->effect_next->parent(), t.window->action_button[11]);
    t.window->effect_next->setEnabled(true);
    t.line(QStringLiteral("1%10"));
    EXPECT_TRUE(t.window->effect_next->enabled());
    t.line(QStringLiteral("1%11"));
    EXPECT_FALSE(t.window->effect_next->enabled());
    EXPECT_TRUE(t.mj().next_ok);
}

TEST(LiveOffer, ADrawWhoseTileIsNoNumberStillArmsTheOwnCountdown)
{
    LiveTable t;
    const std::size_t hand = t.scene().tile_tehai_of[kMe].size();
    t.line(QStringLiteral("m%1%0%x"));
    EXPECT_TRUE(t.scene().timer_limit_start.enabled());
    EXPECT_EQ(t.scene().timer_limit_start.interval(), 600);
    // The first draw of the hand counts from 16; no tile was laid.
    EXPECT_EQ(t.mj().counter, 16);
    EXPECT_EQ(t.scene().tile_tehai_of[kMe].size(), hand);
    EXPECT_EQ(t.mj().nokoriTumo, 69);
}

// A table whose hands are shown: "62" shows a player's hand, "63" hides it again; each time the
// hand is laid anew and its separate drawn tile goes.
TEST(OpenHandsTable, ShowingOrHidingAHandLaysItAgainWithoutItsDrawnTile)
{
    LiveTable t;
    t.program.open_hands = true;
    for (const char* code : {"62", "63"}) {
        t.line(QStringLiteral("m%1%1%4"));
        const TTileObject* drawn = t.scene().tile_current_tumo_of[kSimo];
        ASSERT_TRUE(drawn && drawn->pai_image_2d) << code;
        EXPECT_TRUE(drawn->pai_image_2d->isVisible());
        t.mj().counter = 7;
        t.line(QString::fromLatin1(code) + QStringLiteral("%Hana"));
        EXPECT_EQ(t.mj().open_modeS, QLatin1String(code) == QLatin1String("62")) << code;
        EXPECT_TRUE(drawn->pai_image_2d.isNull()) << code << ": the drawn tile is released";
        EXPECT_EQ(t.scene().tile_tehai_of[kSimo].size(), 13u) << code;
        EXPECT_EQ(t.mj().counter, QLatin1String(code) == QLatin1String("62") ? 7 : t.mj().interval) << code;
        t.line(QStringLiteral("m%3%1%4"));
    }
    // The own player's line: "62" sets the countdown value to 100; both end without the message
    // loop.
    for (const char* code : {"62", "63"}) {
        t.mj().counter = 7;
        const int pumps = t.pumps;
        t.line(QString::fromLatin1(code) + QStringLiteral("%Taro"));
        EXPECT_EQ(t.pumps, pumps) << code;
        EXPECT_EQ(t.mj().counter, QLatin1String(code) == QLatin1String("62") ? 100 : 7) << code;
    }
    // Without open hands nothing happens.
    t.program.open_hands = false;
    t.line(QStringLiteral("62%Ken"));
    EXPECT_FALSE(t.mj().open_modeT);
}

TEST(SpectatorHands, ShowingOrHidingAHandHidesTheDrawnTileOfTheSeatOnItsDraw)
{
    LiveTable t;
    t.mj().audience = true;
    t.line(QStringLiteral("m%1%2%9"));
    const TTileObject* drawn = t.scene().tile_current_tumo_of[kToi];
    ASSERT_TRUE(drawn && drawn->pai_image_2d);
    t.line(QStringLiteral("52%Ken"));
    EXPECT_TRUE(t.scene().show_tehai_of[kToi]);
    EXPECT_TRUE(drawn->pai_image_2d.isNull());
    t.line(QStringLiteral("51%Ken"));
    EXPECT_FALSE(t.scene().show_tehai_of[kToi]);
}

TEST(Ranking, TheServersRankingFillsTenRowsOfThreeAndDropsTheRest)
{
    LiveTable t;
    QStringList fields{QStringLiteral("158")};
    for (int i = 0; i < 31; ++i)
        fields << QStringLiteral("v%1").arg(i);
    t.line(fields.join(u'%'));
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(t.window->Data_ranking[col][row], QStringLiteral("v%1").arg(3 * row + col)) << row << col;
    t.line(QStringLiteral("158%a%b"));
    EXPECT_EQ(t.window->Data_ranking[0][0], "a");
    EXPECT_EQ(t.window->Data_ranking[1][0], "b");
    EXPECT_TRUE(t.window->Data_ranking[2][0].isEmpty());
    EXPECT_TRUE(t.window->Data_ranking[0][1].isEmpty());
}

// A failure that a move's handling lets through ends the line; the message loop still runs and
// the next move is handled and logged as ever.
TEST(ActionLog, AFailureThatEndsAMoveLeavesTheMessageLoopAndTheNextMove)
{
    LiveTable t;
    t.program.log_on = true;
    t.program.kiti_fails = true;
    const int pumps = t.pumps;
    t.line(QStringLiteral("m%54%2%1"));
    EXPECT_EQ(t.pumps, pumps + 1);
    EXPECT_FALSE(t.scene().ritiSengen_of[kToi]) << "the riichi after the hook did not run";
    const qsizetype before = t.mj().actionlist.size();
    t.line(QStringLiteral("m%1%1%4"));
    EXPECT_EQ(t.mj().actionlist.size(), before + 1);
}

TEST(ResultMoves, RonTsumoAndChipsHideTheOfferedButtons)
{
    for (const char* move : {"m%10%3", "m%11%0", "m%24%0%0%0%0"}) {
        LiveTable t;
        t.left_discards();
        t.line(QStringLiteral("1%8%10"));
        ASSERT_TRUE(t.window->action_button[10]->isVisible());
        t.line(QString::fromLatin1(move));
        EXPECT_FALSE(t.window->action_button[10]->isVisible()) << move;
        EXPECT_FALSE(t.window->action_button[8]->isVisible()) << move;
    }
}

// Only results reported by id switch the yaku panel to the ids: a draw reported by name keeps the
// name-based yaku list of the next win.
TEST(ResultMoves, OnlyResultsByIdSwitchTheYakuPanelToTheIds)
{
    const struct {
        const char* move;
        bool by_id;
    } cases[] = {
        {"m%12%0%0%0%0%1%1%1%1", false}, {"m%29%0", false}, {"m%16", false}, {"m%17", false},
        {"m%18", false}, {"m%19", false}, {"m%81%1", true}, {"m%82%30%2", true}, {"m%83%1", true},
        {"m%79%1", true}, {"m%80%1", true}, {"m%141%0%0%0%0%25000%25000%25000%25000%0%0%0%0", true},
        {"m%142%8000%-4000%-2000%-2000%33000%21000%23000%23000%0%0%0%0", true},
        {"m%146%-8000%4000%2000%2000%17000%29000%27000%27000", true},
    };
    for (const auto& c : cases) {
        LiveTable t;
        t.line(QString::fromLatin1(c.move));
        EXPECT_EQ(t.client().bool_yaku_mode_latest, c.by_id) << c.move;
    }
}

TEST(SeatLine, TheInterpretersSeatLineKeepsTheServerName)
{
    LiveTable t;
    EXPECT_EQ(t.mj().serverName, "server1");
}

// The offered buttons in their row: 828 wide, 10 apart, 135 wide unless a dice button of the
// position or of the round is offered (180); eight or more offers place none.
TEST(ActionRow, TheOfferedButtonsAreCentredInTheirRowInTheTablesOrder)
{
    const struct {
        const char* offer;
        std::vector<std::pair<int, double>> placed; // button, x
        double width;
    } cases[] = {
        {"1%0", {{0, 346}}, 135},
        {"1%10%0", {{0, 274}, {10, 419}}, 135},
        {"1%12%15", {{15, 274}, {12, 419}}, 135},
        {"1%10%1%0", {{0, 202}, {1, 347}, {10, 492}}, 135},
        {"1%0%1%2%3%4%10", {{0, -16}, {1, 129}, {2, 274}, {3, 419}, {4, 564}, {10, 709}}, 135},
        {"1%0%1%2%3%4%5%10", {{0, -88}, {1, 57}, {2, 202}, {3, 347}, {4, 492}, {5, 637}, {10, 782}}, 135},
        {"1%0%1%2%3%4%5%6%10", {}, 135},
        {"1%18", {{18, 346}}, 135},
        {"1%19", {{19, 324}}, 180},
        {"1%20", {{20, 324}}, 180},
    };
    for (const auto& c : cases) {
        LiveTable t;
        t.line(QString::fromLatin1(c.offer));
        int shown = 0;
        for (std::size_t i = 0; i < t.window->action_button.size(); ++i)
            if (t.window->action_button[i] && t.window->action_button[i]->isVisible())
                ++shown;
        EXPECT_EQ(shown, static_cast<int>(c.placed.size())) << c.offer;
        for (const auto& [button, x] : c.placed) {
            const vg::TvgObject* b = t.window->action_button[static_cast<std::size_t>(button)];
            EXPECT_TRUE(b->isVisible()) << c.offer << " button " << button;
            EXPECT_EQ(b->positionX(), x) << c.offer << " button " << button;
            EXPECT_EQ(b->width(), c.width) << c.offer << " button " << button;
        }
    }
    // With riichi declared the win button alone lies by the own hand: 13 tiles from its origin.
    LiveTable t;
    t.mj().riti = true;
    ASSERT_EQ(t.mj().tr.count, 13);
    t.line(QStringLiteral("1%8"));
    EXPECT_EQ(t.window->action_button[8]->positionX(),
              std::trunc(13 * 53 + t.scene().haipai_of[kMe].X + 6 + 26 - 135));
}

// After a win the player strictly first hears a good sound and is marked first; a later hand
// with the player still first but no win of theirs unmarks them with the down sound.
TEST(FirstPlace, AWinThatLeavesThePlayerFirstSoundsGoodAndALaterHandWithoutOneSoundsDown)
{
    const auto sounds = [](LiveTable& t, const char* name) {
        return t.player.requests().join(u' ').count(QLatin1String(name));
    };
    {
        LiveTable t;
        t.client().afterRon = true;
        t.line(QStringLiteral("m%23%8000%-8000%0%0%33000%17000%25000%25000"));
        EXPECT_TRUE(t.client().bool_rank1);
        EXPECT_EQ(sounds(t, "play_good"), 1);
        t.client().afterRon = false;
        t.line(QStringLiteral("m%23%1000%-1000%0%0%34000%16000%25000%25000"));
        EXPECT_FALSE(t.client().bool_rank1);
        EXPECT_EQ(sounds(t, "play_down1"), 1);
        EXPECT_EQ(sounds(t, "play_good"), 1);
        // Not first: nothing.
        t.client().afterRon = true;
        t.line(QStringLiteral("m%23%-20000%20000%0%0%14000%36000%25000%25000"));
        EXPECT_FALSE(t.client().bool_rank1);
        EXPECT_EQ(sounds(t, "play_good"), 1);
    }
    {
        // A spectator hears nothing and marks nothing.
        LiveTable t;
        t.mj().audience = true;
        t.client().afterTumo = true;
        t.line(QStringLiteral("m%23%8000%-8000%0%0%33000%17000%25000%25000"));
        EXPECT_FALSE(t.client().bool_rank1);
        EXPECT_EQ(sounds(t, "play_good"), 0);
    }
}

// The spectator-only yaku lists: fields 1-8 (four players) or 1-6 (three) are not yaku.
TEST(SpectatorYaku, TheListFollowsItsFixedFieldsAndIsForSpectatorsOnly)
{
    LiveTable t;
    t.mj().yakuString = QStringLiteral("old");
    t.line(QStringLiteral("47%1%2%3%4%5%6%7%8%Riichi%Tsumo"));
    EXPECT_EQ(t.mj().yakuString, "old");
    t.mj().audience = true;
    t.line(QStringLiteral("47%1%2%3%4%5%6%7%8%Riichi%Tsumo"));
    EXPECT_TRUE(t.mj().yakuString.isEmpty());
    t.line(QStringLiteral("47%1%2%3%4%5%6%7"));
    EXPECT_EQ(t.chat().last(), "error hdKansen_info_p");
    t.line(QStringLiteral("48%1%2%3%4%5"));
    EXPECT_EQ(t.chat().last(), "error hdKansen_info_S_p");
}

TEST(GamesPlayed, FiftyEightAndFiftyNineFillTheSeatsGames)
{
    LiveTable t;
    t.line(QStringLiteral("58%10%20%30%40"));
    EXPECT_EQ(t.mj().siai, (std::array<QString, 4>{"10", "20", "30", "40"}));
    t.program.sanma = true;
    t.line(QStringLiteral("59%7%8%9%99"));
    EXPECT_EQ(t.mj().siai, (std::array<QString, 4>{"7", "8", "9", "40"}));
}

TEST(Substitute, TheSubstitutesFlagsFollowTheSeatAndThePlayersName)
{
    LiveTable t;
    t.line(QStringLiteral("40%2%Ken"));
    EXPECT_TRUE(t.mj().daida[2]);
    EXPECT_TRUE(t.scene().daida_of[kToi]);
    t.line(QStringLiteral("42%2%Ken"));
    EXPECT_FALSE(t.mj().daida[2]);
    EXPECT_FALSE(t.scene().daida_of[kToi]);
}

// For a person to look at: an offer to call with its glowing discard, and a spectator's view
// turned to the opposite seat by a click on its wind.
TEST(LiveScreenshot, AnOfferWithItsGlowAndASpectatorsTurnedView)
{
    const QDir build(QStringLiteral(VELMOR_BUILD_DIR));
    {
        LiveTable t;
        t.settings.choices.diff_always_on = true;
        t.lines(test::four_player_play_lines());
        t.clock.advance(10000); // the start panels have gone
        t.left_discards();
        t.line(QStringLiteral("1%0%10"));
        t.clock.advance(800);
        EXPECT_EQ(t.window->effect_tile_glow_yellow->parent(), t.scene().tile_current_sutehai_table->pai_image_2d.data());
        t.window->show();
        QApplication::processEvents();
        EXPECT_TRUE(t.window->grab().toImage().save(build.filePath(QStringLiteral("live_offer_glow.png"))));
    }
    {
        LiveTable t;
        t.lines(test::four_player_play_lines());
        t.mj().audience = true;
        t.window->show();
        t.window->turn_view_to_p(kToi);
        t.clock.advance(10000);
        QApplication::processEvents();
        EXPECT_EQ(t.window->label_name[kMe]->text(), "Ken");
        EXPECT_TRUE(t.window->grab().toImage().save(build.filePath(QStringLiteral("live_turned_view.png"))));
    }
}

} // namespace
