// The live table through the real program against the scripted server: an offer to call, a
// hand shown at an open-hands table, the seat line's failure, the red lamps at a join, the
// chat memo's copy item, the settings window's size reset, one reply per offer, and the
// spectator turning the view with a click.

#include "client_table_fixture.h"
#include "deal_lines.h"

#include "app/form1.h"
#include "app/form_setting.h"
#include "app/lobby.h"
#include "base/tile_code.h"
#include "game/size_presets.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velmor::test {

namespace {

class ClientLiveTableTest : public ClientTableTest {
protected:
    QStringList chat() { return table().memo_table->toPlainText().split(u'\n'); }
};

TEST_F(ClientLiveTableTest, AnOfferToCallGlowsTheDiscardAndWithKeyboardPlayNamesItsKeys)
{
    form1()->key_select = true;
    sit_and_deal(deal_script(false));
    play({QStringLiteral("8%m%1%3%20"), QStringLiteral("8%m%37%3%29%11"), QStringLiteral("8%1%0%10")});
    const TTileObject* discard = scene().tile_current_sutehai_table;
    ASSERT_TRUE(discard && discard->pai_image_2d);
    EXPECT_EQ(table().effect_tile_glow_yellow->parent(), discard->pai_image_2d.data());
    EXPECT_TRUE(table().effect_tile_glow_yellow->enabled());
    EXPECT_EQ(chat().last(), text("APP_LABEL_PON") + QStringLiteral("-[F5]  ") + text("APP_LABEL_PASS") +
                                 QStringLiteral("-[↓]  "));
    EXPECT_TRUE(table().action_button[0]->isVisible() && table().action_button[10]->isVisible());
}

TEST_F(ClientLiveTableTest, AHandShownAtAnOpenHandsTableLosesItsFaceDownDrawnTile)
{
    sit_and_deal(deal_script(false));
    lobby()->kyositu_taku = true;
    play({QStringLiteral("8%m%1%1%4")});
    const TTileObject* drawn = scene().tile_current_tumo_of[kSimo];
    ASSERT_TRUE(drawn && drawn->pai_image_2d && drawn->pai_image_2d->isVisible());
    play({QStringLiteral("8%62%Hana")});
    EXPECT_TRUE(mj().open_modeS);
    EXPECT_TRUE(drawn->pai_image_2d.isNull());
    // The right seat's hand now lies face up: its tiles show their faces.
    ASSERT_EQ(scene().tile_tehai_of[kSimo].size(), 13u);
    for (const TTileObject* t : scene().tile_tehai_of[kSimo])
        EXPECT_NE(t->pai_Integer, kTileTop);
}

TEST_F(ClientLiveTableTest, ASeatLineTooShortForTheServerNameSaysSoInTheTableChat)
{
    sit_and_deal(deal_script(false));
    play({QStringLiteral("2%Taro%Hana%Ken%Yui%25000%25000%25000%25000%1500%1600%1700%1800%1%2%3%0")});
    const QStringList lines = chat();
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[lines.size() - 2].startsWith(QStringLiteral("SETTING Exception class name = ")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Exception message = ")));
    // A whole line keeps the server's name.
    QStringList seat = deal_script(false).lines()[1].split(u'%');
    seat[17] = QStringLiteral("east2");
    play({seat.join(u'%')});
    EXPECT_EQ(mj().serverName, "east2");
}

TEST_F(ClientLiveTableTest, ATableJoinHidesTheFirstDealersRedLamps)
{
    sit_and_deal(deal_script(false));
    for (int s = 0; s < 4; ++s) {
        ASSERT_TRUE(table().img_lamp_red_on[s] && table().img_lamp_red_off[s]);
        table().img_lamp_red_on[s]->setVisible(true);
        table().img_lamp_red_off[s]->setVisible(true);
    }
    play({QStringLiteral("66%1%12%1500%300%200")});
    for (int s = 0; s < 4; ++s) {
        EXPECT_FALSE(table().img_lamp_red_on[s]->isVisible()) << s;
        EXPECT_FALSE(table().img_lamp_red_off[s]->isVisible()) << s;
    }
}

TEST_F(ClientLiveTableTest, TheChatMemosCopyItemCopiesTheSelectionAndGivesTheFocusBack)
{
    sit_and_deal(deal_script(false));
    table().activateWindow();
    table().memo_table->appendPlainText(QStringLiteral("Hana: good game"));
    table().memo_table->selectAll();
    table().memo_table->setFocus();
    ASSERT_TRUE(table().ppm_memo && table().Copy2);
    EXPECT_EQ(table().Copy2->text(), QStringLiteral("コピー"));
    EXPECT_EQ(table().Copy2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_TRUE(table().ppm_memo->actions().contains(table().Copy2));
    table().Copy2->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().endsWith(QStringLiteral("Hana: good game")));
    EXPECT_EQ(QApplication::focusWidget(), table().edit_chat_input);
}

TEST_F(ClientLiveTableTest, TheSettingsWindowsSizeResetGivesTheTableItsFirstSize)
{
    signIn();
    table().setup_window_size2_p(20);
    const QSize large = table().size();
    auto* reset = form_setting()->findChild<QPushButton*>(QStringLiteral("button_size_reset"));
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->text(), text("APP_LABEL_SIZE_RESET_TABLE"));
    reset->click();
    EXPECT_NE(table().size(), large);
    table().setup_window_size2_p(0);
    const QSize first = table().size();
    table().setup_window_size2_p(20);
    reset->click();
    EXPECT_EQ(table().size(), first);
}

// After a call the player clicks a discard; whatever arms the countdown again before the
// server's echo, the discard goes once.
TEST_F(ClientLiveTableTest, ADiscardAfterACallGoesOnceWhateverArmsTheCountdownAgain)
{
    sit_and_deal(deal_script(false));
    const QString seat = QString::number(mj().myPos);
    play({QStringLiteral("8%m%1%3%20"), QStringLiteral("8%m%37%3%29%11"), QStringLiteral("8%1%0%10")});
    mj().tr.tehai = {0, 1, 3, 3, 3, 6, 7, 13, 13, 22, 29, 29, 31};
    mj().tr.sort_p();
    scene().tehai_p(false);
    mj().curSutehai = 29;
    click(table().action_button[0]);
    play({QStringLiteral("8%m%4%0")});
    const QString last = QString::number(mj().tr.tehai.back());
    const auto index = QString::number(mj().tr.tehai.size() - 1);
    click(scene().tile_tehai_of[kMe].back()->pai_image_2d);
    // A later offer arms the countdown again before the echo; the clock runs far past it.
    play({QStringLiteral("8%1%10")});
    clock.advance(30000);
    EXPECT_EQ(sent(), (QStringList{"8%m%4%" + seat, "8%m%37%" + seat + "%" + last + "%" + index}));
    // A second click before the echo sends nothing either.
    server.clearReceived();
    click(scene().tile_tehai_of[kMe].front()->pai_image_2d);
    EXPECT_TRUE(sent().isEmpty());
    // The echo ends the turn; the next draw opens a new one, which the countdown answers.
    server.clearReceived();
    play({"8%m%37%0%" + last + "%" + index, QStringLiteral("8%m%1%1%4"), QStringLiteral("8%m%3%1%4"),
          QStringLiteral("8%m%1%2%9"), QStringLiteral("8%m%3%2%9"), QStringLiteral("8%m%1%3%11"),
          QStringLiteral("8%m%3%3%11"), QStringLiteral("8%m%1%0%30")});
    clock.advance(30000);
    EXPECT_EQ(sent(), QStringList{"8%m%3%" + seat + "%30%"});
}

// A spectator turns the view with a click on another seat's wind on the centre monitor: that
// seat comes to the bottom.
TEST_F(ClientLiveTableTest, AClickOnAnotherSeatsWindTurnsTheSpectatorsView)
{
    signIn();
    const DealScript deal = deal_script(false, QStringLiteral("Mio"));
    play(QStringList{QStringLiteral("52%12")} + deal.lines());
    ASSERT_TRUE(mj().audience);
    table().show();
    ASSERT_EQ(mj().player_name, "Mio");
    const auto wind_of = [this](int seat) {
        for (vg::TvgImage* w : table().img_seat[seat])
            if (w && w->isVisible())
                return w;
        return static_cast<vg::TvgImage*>(nullptr);
    };
    ASSERT_TRUE(wind_of(kToi));
    click(wind_of(kToi));
    EXPECT_EQ(mj().player_name, "Ken");
    EXPECT_EQ(mj().player_nameT, "Mio");
    EXPECT_EQ(table().label_name[kMe]->text(), "Ken");
    EXPECT_EQ(mj().frontName, "Ken");
    // The own seat's wind turns nothing.
    click(wind_of(kMe));
    EXPECT_EQ(mj().player_name, "Ken");
    // A seated player's click turns nothing.
    mj().audience = false;
    click(wind_of(kSimo));
    EXPECT_EQ(mj().player_name, "Ken");
}

// The text game log: a hand that ends with points but no win (nagashi, a penalty) takes its draw
// name as its result, not the yaku of the last win; with the lobby's blank cutting off the names
// keep their blanks.
TEST_F(ClientLiveTableTest, TheTextLogsResultOfANagashiIsItsDrawNameAndNamesKeepTheirBlanksWhenAsked)
{
    form1()->log = true;
    form1()->cut = false;
    DealScript deal = deal_script(false);
    deal.names[1] = QStringLiteral("Ha na");
    sit_and_deal(deal);
    // The last win's yaku and name, as a name-reporting server sends them.
    play({QStringLiteral("8%m%20%立直%門前清自摸和"), QStringLiteral("8%m%22%満貫")});
    play({QStringLiteral("8%m%142%-4000%8000%-2000%-2000%21000%33000%23000%23000%0%0%0%0")});
    // The hand's block: its points line, then its result line.
    const qsizetype at = mj().temporarylog.indexOf(QRegularExpression(QStringLiteral("  東1局.*")));
    ASSERT_GE(at, 0) << mj().temporarylog.join(u'\n').toStdString();
    ASSERT_LT(at + 1, mj().temporarylog.size());
    EXPECT_EQ(mj().temporarylog[at + 1], QStringLiteral("    ") + text("YAKU_34"));
    EXPECT_TRUE(mj().temporarylog.join(u'\n').contains(QStringLiteral(" Ha na 8000"))) << "the blank stays";
}

// The substitute's seat shows "代打君" until its player is back; the four-riichi draw opens every
// hand, the other abortive draws none.
TEST_F(ClientLiveTableTest, TheSubstitutesLabelAndTheHandsAnAbortiveDrawOpens)
{
    sit_and_deal(deal_script(false));
    play({QStringLiteral("8%40%2%Ken")});
    EXPECT_EQ(table().label_name[kToi]->text(), QStringLiteral("代打君"));
    EXPECT_EQ(table().label_name[kSimo]->text(), "Hana");
    play({QStringLiteral("8%42%2%Ken")});
    EXPECT_EQ(table().label_name[kToi]->text(), "Ken");

    for (const char* code : {"17", "18", "19", "16"}) {
        mj().openME = mj().openSIMO = mj().openTOI = mj().openKAMI = false;
        play({QStringLiteral("8%m%") + QLatin1String(code)});
        const bool all = QLatin1String(code) == QLatin1String("16");
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(*mj().open_of(s), all) << code << " seat " << s;
    }
}

} // namespace

} // namespace velmor::test
