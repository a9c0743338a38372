// The interpreter's table messages on the real table window: a deal laid out, and hostile or
// broken lines refused with their diagnostics.

#include "deal_lines.h"
#include "interpreter_fixture.h"
#include "play_lines.h"

#include "game/controllers/interpreter_host.h"
#include "i18n/i18n.h"
#include "scene/tiles136_logic.h"

#include <QDir>
#include <QImage>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

struct InterpreterOnTable : test::InterpreterTable {
    // The table's state as the lines set it, and what it shows.
    QStringList state()
    {
        QStringList out;
        const auto ints = [&](const auto& a) {
            QStringList t;
            for (auto v : a)
                t << QString::number(v);
            return t.join(u',');
        };
        for (const auto& hand : mj().haipai)
            out << ints(hand);
        out << ints(mj().dora) << ints(mj().uradora) << QStringList(mj().name.begin(), mj().name.end()).join(u',');
        out << ints(mj().point) << ints(std::array<int, 4>{mj().kaze1, mj().kaze2, mj().kaze3, mj().kaze4});
        out << ints(std::array<int, 6>{mj().ba, mj().kyoku, mj().honba, mj().ritiBou, mj().saikoro1_me1, mj().saikoro1_me2});
        out << ints(mj().buttonArray) << ints(mj().ankanArray) << ints(mj().daida);
        for (int s = 0; s < 4; ++s) {
            QStringList codes;
            for (const TTileObject* t : scene().tile_tehai_of[s])
                codes << QString::number(t->pai_Integer);
            out << codes.join(u',') << QString::number(scene().tile_yama_of[s].size());
        }
        out << QString::number(scene().tile_dora[0] ? scene().tile_dora[0]->pai_Integer : -1);
        out << QString::number(scene().timer_limit_start.enabled());
        return out;
    }
};

QString with_field(const QString& l, int index, const QString& value)
{
    QStringList f = l.split(u'%');
    f[index] = value;
    return f.join(u'%');
}

TEST(TableMessages, HostileAndBrokenLinesAreRefusedWithTheirDiagnosticAndTheNextLineIsHandled)
{
    InterpreterOnTable t;
    const test::DealScript deal = test::deal_script(false);
    t.lines(deal.lines());
    ASSERT_EQ(t.recorder.lines, (QStringList{"8%c%4", "8%c%13"}));
    const QString seat = deal.lines()[1];
    const QString dealt = deal.lines()[4];

    const struct {
        QString line;
        QString diagnostic; // empty: refused without a word in the chat
    } cases[] = {
        {with_field(dealt, 5, "99"), "error3 sl=63"},     // a tile code outside the pictures
        {with_field(dealt, 20, "-1"), "error4"},
        {with_field(dealt, 27, "42"), "error5"},           // the tile top is no tile
        {with_field(dealt, 40, "x"), "error6"},
        {with_field(dealt, 53, "34"), "error7"},           // a back face as dora indicator
        {dealt.section(u'%', 0, 30), "error5"},            // cut short: the later hands are missing
        {with_field(seat, 13, "7"), "error1"},             // a wind outside the table
        {with_field(seat, 5, "lots"), "error1"},
        {with_field(seat, 9, "nan"), ""},                  // a rating that is no number
        {with_field(seat, 26, "-2147483649"), ""},         // a country that fits no integer
        {"3%0%x%0%0", "error2"},
        {"1%99", ""},                                      // a button index outside the buttons
        {"1%-1%10", ""},
        {"1%abc", ""},
        {"20%40", ""},                                     // no tile kind
        {"21%-3", ""},
        {"53%a%b", ""},
        {"38%1%2", ""},                                    // wrong length
        {"37%1%2%Taro%x", ""},
        {"155%x%y%z%w", ""},
        {"42%7%Nobody", ""},                               // a seat outside 0-3
        {"40%-1", ""},
        {"62%Hana", ""},                                   // not a table with open hands
        {"41%extra", ""},
        {"Z9%1", "error client=8%Z9%1"},
    };
    for (const auto& c : cases) {
        t.window->memo_table->clear();
        t.recorder.lines.clear();
        QStringList before = t.state();
        t.line(c.line);
        QStringList after = t.state();
        const QString memo = t.window->memo_table->toPlainText();
        if (c.diagnostic.isEmpty())
            EXPECT_TRUE(memo.isEmpty()) << c.line.toStdString() << ": " << memo.toStdString();
        else
            EXPECT_TRUE(memo.split(u'\n').contains(c.diagnostic)) << c.line.toStdString() << ": " << memo.toStdString();
        if (c.line.startsWith(QLatin1String("3%"))) {
            // The hand start still confirms and resets the hand; only the round fields are refused.
            EXPECT_EQ(t.recorder.lines, QStringList{"8%c%4"});
            EXPECT_EQ(t.mj().kyoku, 1);
        } else if (c.line.startsWith(QLatin1String("1%-1"))) {
            EXPECT_FALSE(t.mj().buttonArray[10]) << "the offer ended at the bad index";
        } else {
            if (c.line.startsWith(QLatin1String("4%"))) {
                EXPECT_EQ(t.recorder.lines, QStringList{"8%c%13"}) << c.line.toStdString();
            }
            EXPECT_EQ(after, before) << c.line.toStdString();
        }
        // The next good line is handled as ever.
        t.recorder.lines.clear();
        t.line(QStringLiteral("11"));
        EXPECT_EQ(t.recorder.lines, QStringList{"8%c%11"}) << "after " << c.line.toStdString();
    }
}

TEST(TableMessages, AnOfferShowsItsButtonsAndPassStartsTheCountdown)
{
    InterpreterOnTable t;
    t.lines(test::deal_script(false).lines());
    t.mj().counter = 0;
    t.line(QStringLiteral("1%10%13%0"));
    EXPECT_TRUE(t.mj().buttonArray[10] && t.mj().buttonArray[0]);
    EXPECT_FALSE(t.mj().buttonArray[13]);
    EXPECT_TRUE(t.mj().canPass);
    EXPECT_EQ(t.mj().counter, t.mj().interval);
    EXPECT_TRUE(t.scene().timer_limit_start.enabled());
    // Two buttons share the row's middle: pon first, then pass.
    EXPECT_TRUE(t.window->action_button[0]->isVisible() && t.window->action_button[10]->isVisible());
    EXPECT_EQ(t.window->action_button[0]->positionX(), 274);
    EXPECT_EQ(t.window->action_button[10]->positionX(), 419);
    EXPECT_FALSE(t.window->action_button[13] && t.window->action_button[13]->isVisible());

    t.line(QStringLiteral("3%0%2%0%0"));
    EXPECT_FALSE(t.window->action_button[0]->isVisible()) << "a hand start hides the offer";
    t.line(QStringLiteral("1%11"));
    EXPECT_EQ(t.window->action_button[11]->positionX(), (828 - 135) / 2);
    EXPECT_TRUE(t.mj().next_ok);
}

TEST(TableMessages, TheDealsRecoveryLinesAreLaidWithoutConfirmationsAndTheEndShowsTheTable)
{
    InterpreterOnTable t;
    t.line(QStringLiteral("41"));
    EXPECT_EQ(t.recorder.lines, QStringList{"8%c%41%Taro"});
    t.lines(test::deal_script(true).lines());
    EXPECT_EQ(t.recorder.lines, QStringList{"8%c%41%Taro"});
    EXPECT_EQ(t.program.shown, 0);
    EXPECT_FALSE(t.mj().timer_start_panel.enabled());
    t.line(QStringLiteral("42%0%Taro"));
    EXPECT_EQ(t.program.shown, 1);
    EXPECT_TRUE(t.program.playing);
    EXPECT_TRUE(t.mj().timer_start_panel.enabled());
    t.clock.advance(10000);
    EXPECT_FALSE(t.window->panel_start[kMe]->isVisible()) << "the start panels hide after ten seconds";
}

} // namespace

namespace {

// Writes build/deal_four.png and build/deal_three.png: a freshly dealt table from the seated
// player's view, for a person to look at (run under Xvfb for the real window system).
TEST(TableScreenshot, FreshlyDealtFourAndThreePlayerTables)
{
    for (const bool sanma : {false, true}) {
        InterpreterOnTable t;
        t.settings.choices.diff_always_on = true;
        t.lines(test::deal_script(sanma).lines());
        t.window->show();
        QApplication::processEvents();
        const QImage shot = t.window->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        const QString name = sanma ? QStringLiteral("deal_three.png") : QStringLiteral("deal_four.png");
        EXPECT_TRUE(shot.save(QDir(QStringLiteral(VELMOR_BUILD_DIR)).filePath(name)));
    }
}

// Writes build/play_mid_hand.png and build/play_turned.png: a four-player table in mid-hand with
// discards thrown and settled, melds of every kind, a riichi stick and the dora, from the seated
// player's view, and the same table rebuilt for a spectator turned to the right-hand seat.
TEST(TableScreenshot, MidHandTableAndTheSameTableTurned)
{
    InterpreterOnTable t;
    t.settings.choices.diff_always_on = true;
    t.lines(test::deal_script(false).lines());
    t.settings.choices.bool_on_physics = true;
    t.lines(test::four_player_play_lines());
    t.lines({"m%1%2%5", "m%9%2", "m%3%2%5", "m%1%3%6", "m%3%3%6"});
    t.clock.advance(10000); // the start panels have gone, the thrown tiles lie still
    t.window->show();
    QApplication::processEvents();
    const QDir build(QStringLiteral(VELMOR_BUILD_DIR));
    ASSERT_TRUE(t.scene().ritibou_of[kKami] && t.scene().ritibou_of[kToi]);
    // The riichi sticks lie on the monitor's edge, over it, on the table picture; the name panels
    // lie by the hands, clear of them.
    const vg::TvgImage* stick = t.scene().ritibou_of[kKami]->image_2d;
    const auto& refs = t.window->mj->refs;
    EXPECT_EQ(stick->parentObject(), refs.img_center_front);
    EXPECT_TRUE(refs.img_table->isAncestorOf(stick));
    EXPECT_GT(stick->zValue(), refs.img_monitor_black->zValue());
    EXPECT_FALSE(refs.panel_seat[kKami]->sceneBoundingRect().intersects(stick->sceneBoundingRect()));
    const QImage mid = t.window->grab().toImage();
    ASSERT_FALSE(mid.isNull());
    EXPECT_TRUE(mid.save(build.filePath(QStringLiteral("play_mid_hand.png"))));

    t.mj().audience = true;
    t.scene().changePos_p(1);
    t.clock.advance(2000);
    QApplication::processEvents();
    EXPECT_EQ(t.scene().tile_sutehai_of[kKami].size(), 3u) << "the own row now lies on the left";
    EXPECT_EQ(t.window->label_name[kMe]->text(), "Hana");
    EXPECT_EQ(t.window->label_name[kKami]->text(), "Taro");
    const QImage turned = t.window->grab().toImage();
    EXPECT_TRUE(turned.save(build.filePath(QStringLiteral("play_turned.png"))));
}

} // namespace

namespace {

TEST(PlayMoves, TheRoundStartIsReportedOnceAtTheFirstDiscardAndNeverForASpectator)
{
    for (const bool watching : {false, true}) {
        InterpreterOnTable t;
        t.lines(test::deal_script(false).lines());
        t.mj().audience = watching;
        t.lines({"m%1%3%20", "m%3%3%20", "m%1%0%5", "m%37%0%5%0"});
        EXPECT_EQ(t.program.round_starts, watching ? 0 : 1);
        EXPECT_EQ(t.client().bool_round_started, !watching);
        // The countdown is armed for the own draw only while playing.
        t.line(QStringLiteral("m%1%0%6"));
        EXPECT_EQ(t.scene().timer_limit_start.enabled(), !watching);
        EXPECT_EQ(t.mj().counter, t.mj().interval) << "after an own discard a draw counts from interval";
        // The next hand reports again.
        t.lines(test::deal_script(false).lines());
        t.mj().audience = watching;
        t.lines({"m%1%3%20", "m%3%3%20"});
        EXPECT_EQ(t.program.round_starts, watching ? 0 : 2);
    }
}

TEST(PlayMoves, ARiichiRefreshesTheRoundInformationAtTheNextDrawOrCallOnly)
{
    InterpreterOnTable t;
    t.lines(test::deal_script(false).lines());
    t.lines({"m%1%3%20", "m%9%3", "m%3%3%20"});
    EXPECT_TRUE(t.scene().ritibou_of[kKami]);
    EXPECT_EQ(t.scene().sutehaiArray_of[kKami][0], 120) << "the declaring discard lies sideways";
    // A discard and a concealed kan do not consume the refresh; the next draw does.
    t.line(QStringLiteral("m%7%0%9"));
    EXPECT_TRUE(t.client().afterRiti);
    t.line(QStringLiteral("m%1%0%4"));
    EXPECT_FALSE(t.client().afterRiti);
    EXPECT_FALSE(t.scene().ritiSengen_of[kKami]) << "the draw ends the declaration";
    // A "2" line of six fields does nothing.
    t.line(QStringLiteral("m%2%0%4%1%1"));
    EXPECT_EQ(t.scene().index_sutehaiArray_of[kMe], 0);
    // "4" with five fields leaves the red flag as it was.
    t.client().useRed = true;
    t.line(QStringLiteral("m%4%1%36%x"));
    EXPECT_FALSE(t.client().useRed) << "the pon handler clears it afterwards";
}

} // namespace
