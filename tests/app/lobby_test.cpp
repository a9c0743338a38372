#include "lobby_fixture.h"

#include "app/form_ad.h"
#include "app/lobby_dialogs.h"
#include "records/log_panel.h"
#include "table/form_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>

namespace velmor::test {
namespace {

const QString kMark = QStringLiteral("＜直接メッセージ＞");

QString replaced(QString text, const char* placeholder, const QString& value)
{
    return text.replace(QString::fromLatin1(placeholder), value);
}

// Closes the attention dialog from inside its own modal loop and reports what it showed.
struct ModalCloser {
    int code = 0;
    bool modal = false;
    std::function<void()> step;
    void arm()
    {
        step = [this] {
            if (ad()->isVisible()) {
                code = ad()->code();
                modal = ad()->isModal();
                ad()->okB->click();
            } else {
                QMetaObject::invokeMethod(ad(), step, Qt::QueuedConnection);
            }
        };
        QMetaObject::invokeMethod(ad(), step, Qt::QueuedConnection);
    }
};

TEST_F(LobbyTest, ChatCodesWriteTheirLinesAndOnlyTheirLines)
{
    struct Case {
        QString line;
        QStringList lobby;
    };
    const Case cases[] = {
        {"21%Hanako%こんにちは", {"Hanako＞こんにちは"}},
        {"65%運営%メンテナンスのお知らせ", {"運営>>メンテナンスのお知らせ"}},
        {"61%サーバーからのお知らせ", {"サーバーからのお知らせ"}},
        {"674%Taro/不在", {text("APP_MSG_ABSENT")}},
        {"61%two%fields", {}},               // a third field: nothing
        {"611%Bob%hello", {}},               // no direct-message mark: nothing
        {"611%" + kMark + "Bob%hello", {kMark + "Bob＞hello"}},
        {"21%<b>Eve</b>%<i>x</i>", {"<b>Eve</b>＞<i>x</i>"}}, // shown as typed, never as markup
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        form1()->output->clear();
        deliver(c.line);
        EXPECT_EQ(chat(), c.lobby);
    }
    EXPECT_EQ(table.sounds, 1); // "65"
}

TEST_F(LobbyTest, SystemLinesGoToEveryVisibleChat)
{
    table.visible = true;
    deliver(QStringLiteral("61%お知らせ"));
    EXPECT_EQ(chat(), QStringList{"お知らせ"});
    EXPECT_EQ(table.chat, QStringList{"お知らせ"});
    form1()->hide();
    deliver(QStringLiteral("674%x/不在"));
    EXPECT_EQ(chat(), QStringList{"お知らせ"});
    EXPECT_EQ(table.chat, (QStringList{"お知らせ", text("APP_MSG_ABSENT")}));
}

TEST_F(LobbyTest, DirectMessagesShowOneLabel400msAfterTheFirst)
{
    deliver({"21%" + kMark + "Bob%secret one", "21%" + kMark + "Carol%secret two"});
    EXPECT_EQ(table.sounds, 2);
    clock.advance(399);
    EXPECT_TRUE(chat().isEmpty());
    clock.advance(1);
    EXPECT_EQ(chat(), QStringList{text("APP_LABEL_DIRECT_MESSAGE")});
    clock.advance(2000);
    EXPECT_EQ(chat().size(), 1);

    // "61" with the mark delays its own text; the table chat gets it when the table is shown then.
    deliver(QStringLiteral("61%直接メッセージ: Bob"));
    form1()->hide();
    table.visible = true;
    clock.advance(400);
    EXPECT_EQ(chat().size(), 1);
    EXPECT_EQ(table.chat, QStringList{"直接メッセージ: Bob"});
}

TEST_F(LobbyTest, ThePauseHoldsChatLinesAndResumeReleasesThemInOrder)
{
    lob().tyudanB->click();
    EXPECT_FALSE(lob().tyudanB->isVisible());
    EXPECT_TRUE(lob().saikaiB->isVisible());
    deliver({"21%A%one", "611%" + kMark + "B%two", "65%S%not held", "21%C%three"});
    EXPECT_EQ(chat(), QStringList{"S>>not held"});
    lob().saikaiB->click();
    EXPECT_EQ(chat(), (QStringList{"S>>not held", "A＞one", kMark + "B＞two", "C＞three"}));
    EXPECT_TRUE(lob().chatMem.isEmpty());
    EXPECT_FALSE(lob().tyudan);
    deliver(QStringLiteral("21%D%four"));
    EXPECT_EQ(chat().last(), QStringLiteral("D＞four"));
}

TEST_F(LobbyTest, ChatInputMakesPercentFullWidthAndKeepsTooLongTexts)
{
    lob().edit_chat->setText(QStringLiteral("50%off%"));
    lob().sendB->click();
    ASSERT_TRUE(waitSent(1));
    EXPECT_EQ(sent(), QStringList{"21%form1%50％off％"});
    EXPECT_TRUE(lob().edit_chat->text().isEmpty());

    server.clearReceived();
    const QString longest(TLobby::kChatLimit - 1, u'x');
    lob().edit_chat->setText(longest + u'x');
    lob().sendB->click();
    EXPECT_EQ(lob().edit_chat->text().size(), TLobby::kChatLimit);
    lob().edit_chat->setText(longest);
    lob().sendB->click();
    ASSERT_TRUE(waitSent(1));
    EXPECT_EQ(sent(), QStringList{"21%form1%" + longest});
}

TEST_F(LobbyTest, LimitAndRefusalNoticesGoWhereTheyBelong)
{
    struct Case {
        QString line;
        QString lobbyText; // empty: nothing in the lobby chat
        QString tableText; // empty: nothing in the table chat
    };
    const Case cases[] = {
        {"20039%0%1800", replaced(text("APP_MEG_LIMIT_RATE"), "[v]", "1800"), {}},
        {"20039%1%500", replaced(text("APP_MEG_LIMIT_TIP"), "[v]", "500"), {}},
        {"20039%1%0", text("APP_MEG_LIMIT_TIP_MINUS"), {}},
        {"20039%2%5", {}, {}},
        {"20039%3%50", replaced(text("APP_MEG_LIMIT_SIAI"), "[v]", "50"), {}},
        {"20039%4%x", {}, text("APP_MEG_LIMIT_NETWORK")},
        {"20039%5%x", {}, text("APP_MEG_LIMIT_MEMBER")},
        {"20039%9%x", {}, {}},
        {"20040%0%2000", replaced(text("APP_MEG_LIMIT_RATE_UNDER"), "[v]", "2000"), {}},
        {"20040%1%2000", {}, {}},
        {"20050", text("MSG_RESERVE_LIMIT_MEMBERSHIP"), {}},
        {"20051", text("MSG_RESERVE_LIMIT_GAME_COUNT_EVENT"), {}},
        {"20052", text("MSG_RESERVE_LIMIT_ONLY_FINALIST"), {}},
        {"20053", text("MSG_RESERVE_LIMIT_SAME_NETWORK"), {}},
        {"20054", text("MSG_RESERVE_LIMIT_TABLE_CLOSED"), {}},
        {"20055%10.0.0.1", {}, text("MSG_IP_INFO") + " [10.0.0.1]"},
        {"20056%3%http://x/y", {}, replaced(text("MSG_AGARI_DISTRIBUTION_INFO"), "[n]", "3") + " http://x/y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        form1()->output->clear();
        table.chat.clear();
        deliver(c.line);
        EXPECT_EQ(chat(), c.lobbyText.isEmpty() ? QStringList() : QStringList{c.lobbyText});
        EXPECT_EQ(table.chat, c.tableText.isEmpty() ? QStringList() : QStringList{c.tableText});
        EXPECT_FALSE(c.lobbyText.contains(u'[') || c.tableText.contains(QStringLiteral("[v]")));
    }
    // Losing all chips while at a table (lobby hidden) is told in the table chat.
    form1()->hide();
    table.chat.clear();
    deliver(QStringLiteral("20039%1%0"));
    EXPECT_EQ(table.chat, QStringList{text("APP_MEG_LIMIT_TIP_MINUS")});
}

TEST_F(LobbyTest, UserCountsMakeTheCaptionInTheCurrentLanguage)
{
    // The caption in the language now, with the counts of "23%12%34" and the time it arrived.
    const auto caption = [this](const QString& time) {
        return QStringLiteral("Taro - %1  %2  34/12 (%3/%4)")
            .arg(text("APP_LABEL_LOBBY"), time, text("GAME_MSG_LOBBY_PLAYER_NUM"), text("GAME_MSG_CONNECTED_PLAYER_NUM"));
    };
    deliver(QStringLiteral("23%12%34"));
    const QString before = form1()->windowTitle();
    const QRegularExpression time(QStringLiteral("\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}"));
    const QString arrived = time.match(before).captured();
    ASSERT_FALSE(arrived.isEmpty()) << before.toStdString();
    EXPECT_EQ(before, caption(arrived));
    deliver(QStringLiteral("23%12"));
    EXPECT_EQ(form1()->windowTitle(), before);
    // A language change re-captions the counts; it neither keeps the old language nor puts the
    // plain title back.
    app->i18n().set_language(1);
    EXPECT_NE(form1()->windowTitle(), before);
    EXPECT_EQ(form1()->windowTitle(), caption(arrived));
    app->i18n().set_language(0);
    EXPECT_EQ(form1()->windowTitle(), before);
}

TEST_F(LobbyTest, RuleAndLevelChoicesRequestTheirListsAndListsShowColouredRows)
{
    QTreeWidgetItem* tonpu = lob().TreeView_rule->topLevelItem(1)->child(5); // rule 106
    ASSERT_EQ(tonpu->data(0, Qt::UserRole).toInt(), 106);
    EXPECT_EQ(tonpu->text(0), text("RULE_106"));
    lob().TreeView_rule->setCurrentItem(tonpu);
    emit lob().TreeView_rule->itemClicked(tonpu, 0);
    ASSERT_TRUE(waitSent(1));
    EXPECT_EQ(sent(), QStringList{"20043%106%0"});
    EXPECT_EQ(form_setting()->last_table_list_requested(), 106);
    EXPECT_EQ(lob().levelViews->currentWidget(), lob().levelRate);

    server.clearReceived();
    QListWidgetItem* level = lob().levelRate->item(2);
    emit lob().levelRate->itemClicked(level);
    ASSERT_TRUE(waitSent(1));
    EXPECT_EQ(sent(), QStringList{"20043%106%2"});
    EXPECT_EQ(form_setting()->last_table_level_requested(), 2);

    const std::pair<int, QWidget*> views[] = {{201, lob().levelTip}, {TLobby::kUserEventRule, lob().levelUser}, {15, lob().levelRate}};
    for (const auto& [rule, view] : views) {
        form1()->request_table_list_p(rule);
        EXPECT_EQ(lob().levelViews->currentWidget(), view) << rule;
    }
    EXPECT_EQ(form_setting()->last_table_list_requested(), 15); // tip and user rules are not kept

    deliver(QStringLiteral("20043%12 受付中 1/4%13 対戦中 東2局%14 準備%106%2"));
    EXPECT_EQ(lob().rule_id, 106);
    EXPECT_EQ(lob().level_id, 2);
    ASSERT_EQ(lob().listBox->count(), 3);
    EXPECT_EQ(lob().listBox->item(0)->background().color(), QColor(0xd8, 0xef, 0xd8));
    EXPECT_EQ(lob().listBox->item(1)->background().color(), QColor(0xf6, 0xd8, 0xd8));
    EXPECT_EQ(lob().listBox->item(2)->background().style(), Qt::NoBrush);

    // The selected row is kept while it exists.
    lob().listBox->setCurrentRow(2);
    deliver(QStringLiteral("20043%1%2%3%4%106%0"));
    EXPECT_EQ(lob().listBox->currentRow(), 2);
    deliver(QStringLiteral("20043%1%106%0"));
    EXPECT_EQ(lob().listBox->count(), 1);

    deliver(QStringLiteral("20043%a%b%c"));
    EXPECT_EQ(chat().last(), QStringLiteral("error hd_table_info2_p"));
    EXPECT_EQ(lob().listBox->count(), 1);

    deliver(QStringLiteral("7_%g1 受付%g2"));
    EXPECT_EQ(lob().listNum, 7);
    EXPECT_EQ(lob().listBox->count(), 2);
    deliver(QStringLiteral("1_"));
    EXPECT_EQ(lob().listNum, 1);
    EXPECT_EQ(lob().listBox->count(), 0);
}

TEST_F(LobbyTest, ListRefreshesAskForTheRuleSelectedInTheTree)
{
    const auto click = [this](int group, int child) {
        QTreeWidgetItem* item = lob().TreeView_rule->topLevelItem(group)->child(child);
        lob().TreeView_rule->setCurrentItem(item);
        emit lob().TreeView_rule->itemClicked(item, 0);
    };
    click(1, 5); // rule 106, kept as the last list asked for
    click(2, 3); // rule 204, a three-player rule, which is not kept
    ASSERT_TRUE(waitSent(2));
    EXPECT_EQ(sent(), (QStringList{"20043%106%0", "20043%204%0"}));
    EXPECT_EQ(form_setting()->last_table_list_requested(), 106);

    const std::pair<const char*, std::function<void()>> refreshes[] = {
        {"reserved", [this] { deliver(QStringLiteral("39%17")); }},
        {"cancelled", [this] { deliver(QStringLiteral("41")); }},
        {"refresh button", [this] { lob().refreshB->click(); }},
    };
    for (const auto& [what, refresh] : refreshes) {
        server.clearReceived();
        refresh();
        ASSERT_TRUE(waitSent(1)) << what;
        EXPECT_EQ(sent(), QStringList{"20043%204%0"}) << what;
    }
}

TEST_F(LobbyTest, AcceptingAndPlayingRecordsFillTheirLists)
{
    // An accepting record shows fields 0, 22 and 17-20; an in-play record fields 26-33.
    QStringList acc;
    QStringList play;
    for (int i = 0; i < 34; ++i) {
        acc << QStringLiteral("a%1").arg(i);
        play << QStringLiteral("p%1").arg(i);
    }
    deliver(QStringLiteral("20008%x%1%x%") + acc.join(u'#') + u'$' + QStringLiteral("lonely") + u'$' + acc.join(u'#'));
    ASSERT_EQ(lob().listAccepting->topLevelItemCount(), 2);
    QStringList shown;
    for (int c = 0; c < 6; ++c)
        shown << lob().listAccepting->topLevelItem(0)->text(c);
    EXPECT_EQ(shown, (QStringList{"a0", "a22", "a17", "a18", "a19", "a20"}));

    deliver(QStringLiteral("20008%x%0%x%") + play.join(u'#'));
    ASSERT_EQ(lob().listPlaying->topLevelItemCount(), 1);
    EXPECT_EQ(lob().listPlaying->topLevelItem(0)->text(0), QStringLiteral("p26"));
    EXPECT_EQ(lob().listPlaying->topLevelItem(0)->text(7), QStringLiteral("p33"));
    EXPECT_EQ(lob().listAccepting->topLevelItemCount(), 2);

    for (const char* line : {"20008%x%1%x%-1", "20008%x%1%x%x", "20008%x%1%x"}) {
        deliver(QStringLiteral("20008%x%1%x%") + acc.join(u'#'));
        deliver(QString::fromLatin1(line));
        EXPECT_EQ(lob().listAccepting->topLevelItemCount(), 0) << line;
    }
}

TEST_F(LobbyTest, ReservingWatchingAndCancellingSendTheirCommands)
{
    deliver(QStringLiteral("20043%17 受付中%18 対戦中%106%0"));
    // Nothing selected: nothing sent.
    lob().reserveB->click();
    lob().kansenB->click();
    lob().cancelB->click();
    deliver(QStringList{});
    EXPECT_TRUE(sent().isEmpty());

    lob().listBox->setCurrentRow(0);
    lob().reserveB->click();
    lob().memberB->click();
    ASSERT_TRUE(waitSent(2));
    EXPECT_EQ(sent(), (QStringList{"39%17", "38%17"}));

    server.clearReceived();
    deliver(QStringLiteral("39%17"));
    EXPECT_TRUE(form1()->clsock().tyakuseki);
    EXPECT_EQ(lob().tableN, QStringLiteral("17"));
    EXPECT_EQ(lob().tableN_Integer, 17);
    EXPECT_FALSE(table.audience);
    EXPECT_EQ(form1()->yoyakuL->text(), replaced(text("APP_LABEL_SEAT_RESERVED"), "[table_num]", "17"));
    EXPECT_EQ(form1()->StatusBar1->currentMessage(), replaced(text("APP_MSG_RESERVE_SEAT_SUCCEEDED_NUM"), "[num]", "17"));
    ASSERT_TRUE(waitSent(1));
    EXPECT_EQ(sent(), QStringList{"20043%0%0"}); // the list again

    // While a seat is held, reserving and watching send nothing; cancelling sends "41".
    server.clearReceived();
    lob().listBox->setCurrentRow(1);
    lob().reserveB->click();
    lob().kansenB->click();
    lob().cancelB->click();
    ASSERT_TRUE(waitSent(1));
    EXPECT_EQ(sent(), QStringList{"41"});

    server.clearReceived();
    deliver(QStringLiteral("41"));
    EXPECT_FALSE(form1()->clsock().tyakuseki);
    EXPECT_TRUE(form1()->yoyakuL->text().isEmpty());
    EXPECT_EQ(form1()->StatusBar1->currentMessage(), text("APP_MSG_RESERVE_SEAT_CANCELED"));
    clock.advance(9999);
    EXPECT_FALSE(form1()->StatusBar1->currentMessage().isEmpty());
    clock.advance(1);
    EXPECT_TRUE(form1()->StatusBar1->currentMessage().isEmpty());
    ASSERT_TRUE(waitSent(1));
    server.clearReceived();

    lob().kansenB->click();
    ASSERT_TRUE(waitSent(1));
    EXPECT_EQ(sent(), QStringList{"52%18"});
}

TEST_F(LobbyTest, ReservationRepliesAndTableNumbers)
{
    const std::pair<const char*, const char*> status[] = {
        {"40", "APP_MSG_RESERVE_SEAT_FAILED"},
        {"42", "APP_MSG_CANCEL_SEAT_FAILED"},
        {"53", "APP_MSG_VIEW_TABLE_FAILED"},
    };
    for (const auto& [code, key] : status) {
        deliver(QString::fromLatin1(code));
        EXPECT_EQ(form1()->StatusBar1->currentMessage(), text(key)) << code;
    }
    EXPECT_FALSE(table.audience);

    deliver(QStringLiteral("624%31"));
    EXPECT_EQ(lob().tableN, QStringLiteral("31"));
    EXPECT_EQ(lob().tableN_Integer, 31);
    deliver(QStringLiteral("39%abc"));
    EXPECT_EQ(lob().tableN, QStringLiteral("abc"));
    EXPECT_EQ(lob().tableN_Integer, 31);
    EXPECT_EQ(form1()->yoyakuL->text(), replaced(text("APP_LABEL_SEAT_RESERVED"), "[table_num]", "abc"));
    deliver(QStringLiteral("624%xyz"));
    EXPECT_EQ(lob().tableN, QStringLiteral("xyz"));
    EXPECT_EQ(lob().tableN_Integer, 31);
}

TEST_F(LobbyTest, SpectatingAcceptedClosesDialogsAndHandsTheTableOn)
{
    lob().searchB->click();
    ASSERT_TRUE(lob().searchD->isVisible());
    form1()->yoyakuL->setText(QStringLiteral("x"));
    deliver(QStringLiteral("52%23"));
    EXPECT_FALSE(lob().searchD->isVisible());
    EXPECT_TRUE(form1()->yoyakuL->text().isEmpty());
    EXPECT_EQ(table.kansen, QStringList{"23"});
    EXPECT_EQ(lob().tableN, QStringLiteral("23"));
    EXPECT_TRUE(chat().isEmpty());
    deliver(QStringLiteral("52%2x"));
    EXPECT_EQ(chat(), QStringList{"tableNumError"});
}

TEST_F(LobbyTest, TheRecordButtonShowsTheLogBrowserAndCloseAllHidesEverySecondaryWindow)
{
    ASSERT_NE(form_log(), nullptr);
    ASSERT_NE(form_table(), nullptr);
    form_table()->show();
    lob().haihuB->click();
    EXPECT_TRUE(form_log()->isVisible());
    lob().searchB->click();
    deliver(QStringLiteral("38%5%受付中%東1局%0%a/1/2/3/4%b/1/2/3/4%c/1/2/3/4%d/1/2/3/4"));
    ASSERT_TRUE(lob().memberD->isVisible());
    lob().closeAll();
    EXPECT_FALSE(form_log()->isVisible());
    EXPECT_FALSE(form_table()->isVisible());
    EXPECT_FALSE(lob().searchD->isVisible());
    EXPECT_FALSE(lob().memberD->isVisible());
    EXPECT_FALSE(lob().close_for_taisen);
    // Before a game starts at the live table, the table stays on the screen.
    form_table()->show();
    lob().haihuB->click();
    lob().closeAll(true);
    EXPECT_FALSE(form_log()->isVisible());
    EXPECT_TRUE(form_table()->isVisible());
}

TEST_F(LobbyTest, MemberListsFillTheDialogOfTheirSeatCount)
{
    deliver(QStringLiteral("38%12%対戦中%東2局%1%Aki/1650/+20/1/32000%<b>Bo<i>/1500/-5/2/28000%user3_%Dan/1720/0/3/15000"));
    ASSERT_TRUE(lob().memberD->isVisible());
    EXPECT_TRUE(lob().memberD->isModal());
    EXPECT_FALSE(lob().memberD_sanma->isVisible());
    const auto& s = lob().memberD->seatL;
    EXPECT_EQ(s[0][0]->text(), QStringLiteral("Aki"));
    EXPECT_EQ(s[0][4]->text(), QStringLiteral("32000"));
    EXPECT_EQ(s[1][0]->text(), QStringLiteral("<b>Bo<i>"));
    EXPECT_EQ(s[1][0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(s[2][0]->text(), text("APP_LABEL_EMPTY_SEAT"));
    EXPECT_TRUE(s[2][1]->text().isEmpty());
    EXPECT_EQ(s[3][3]->text(), QStringLiteral("3"));
    EXPECT_TRUE(lob().memberD->captionL->text().contains(QStringLiteral("12")));
    lob().memberD->accept();

    deliver(QStringLiteral("38%5%受付中%東1局%0%Aki/1/2/3/4%user2_%user3_"));
    EXPECT_TRUE(lob().memberD_sanma->isVisible());
    EXPECT_EQ(lob().memberD_sanma->seatL[0][0]->text(), QStringLiteral("Aki"));
    lob().memberD_sanma->accept();

    deliver(QStringLiteral("38%5%受付中"));
    EXPECT_EQ(chat(), QStringList{"error member"});
    EXPECT_EQ(parse_member_seat(QStringLiteral("user1_")).empty, true);
    EXPECT_EQ(parse_member_seat(QStringLiteral("user1")).name, QStringLiteral("user1"));
}

TEST_F(LobbyTest, TableKindFlagsAndNames)
{
    const std::pair<const char*, bool TLobby::*> flags[] = {
        {"684", &TLobby::aisatu_check}, {"107", &TLobby::no_ura},         {"109", &TLobby::mu_rule},
        {"k", &TLobby::kiti_taku},      {"b", &TLobby::boo_mahjong},      {"ja", &TLobby::jyankiryu_taku},
        {"wp", &TLobby::warepon_taku},  {"sp", &TLobby::sp_taku},         {"ky", &TLobby::kyositu_taku},
        {"sa", &TLobby::new_sakusaku_taku},
    };
    EXPECT_TRUE(lob().no_kuikae);
    deliver(QStringLiteral("108"));
    EXPECT_FALSE(lob().no_kuikae);
    for (const auto& [code, flag] : flags) {
        EXPECT_FALSE(lob().*flag) << code;
        deliver(QString::fromLatin1(code));
        EXPECT_TRUE(lob().*flag) << code;
    }
    lob().reset_table_flags_p();
    EXPECT_TRUE(lob().no_kuikae);
    EXPECT_FALSE(lob().kyositu_taku);

    deliver(QStringLiteral("95%Jiro"));
    EXPECT_EQ(form1()->name, QStringLiteral("Jiro"));
    EXPECT_EQ(table.myname, QStringLiteral("Jiro"));
    deliver(QStringLiteral("20038%106"));
    EXPECT_EQ(table.rule_id, 106);
    deliver(QStringLiteral("20038%x"));
    EXPECT_EQ(table.rule_id, 106);

    // Codes that change nothing.
    for (const char* line : {"20041", "20044%1%2", "20058", "695%1%2", "70", "71", "75%a%b", "80%1%2%3%4%5%6", "106"})
        deliver(QString::fromLatin1(line));
    EXPECT_TRUE(chat().isEmpty());
}

TEST_F(LobbyTest, NameChangeAsksConfirmsAndTakesTheNameOnSuccess)
{
    lob().counter_change_name = 2;
    lob().changeNameBClick();
    ASSERT_TRUE(lob().changeNameD->isVisible());
    lob().changeNameD->passE->setText(QStringLiteral("pa%ss"));
    lob().changeNameD->nameE->setText(QStringLiteral("bad/name"));
    lob().changeNameD->okB->click();
    EXPECT_TRUE(lob().changeNameD->isVisible());
    EXPECT_FALSE(lob().changeNameD->errorL->text().isEmpty());
    lob().changeNameD->nameE->setText(QStringLiteral("新しい名前"));
    lob().changeNameD->okB->click();
    ASSERT_TRUE(lob().adC->isVisible());
    EXPECT_TRUE(lob().adC->textL->text().contains(QStringLiteral("新しい名前")));
    lob().adC->okB->click();
    ASSERT_TRUE(waitSent(1));
    EXPECT_EQ(sent(), QStringList{"670%pa％ss%新しい名前"});

    ModalCloser closer;
    closer.arm();
    deliver(QStringLiteral("670"));
    EXPECT_EQ(closer.code, 31);
    EXPECT_TRUE(closer.modal);
    EXPECT_EQ(form1()->name, QStringLiteral("新しい名前"));
    EXPECT_EQ(lob().counter_change_name, 1);

    const std::pair<const char*, int> others[] = {{"671", 33}, {"672", 30}};
    for (const auto& [code, number] : others) {
        ModalCloser c;
        c.arm();
        deliver(QString::fromLatin1(code));
        EXPECT_EQ(c.code, number) << code;
    }
    EXPECT_EQ(lob().counter_change_name, 1);

    deliver(QStringLiteral("101"));
    EXPECT_TRUE(ad()->isVisible());
    EXPECT_FALSE(ad()->isModal());
    EXPECT_EQ(ad()->code(), 19);
    ad()->okB->click();
    deliver(QStringLiteral("102"));
    EXPECT_EQ(ad()->code(), 20);
    ad()->okB->click();
}

TEST_F(LobbyTest, SearchDialogSendsItsRequestsAndTheAnswerIsOneChatLine)
{
    lob().searchB->click();
    lob().searchD->nameE->setText(QStringLiteral(" 100%麻雀 "));
    lob().searchD->searchB->click();
    lob().searchD->userInfoB->click();
    lob().searchD->data100B->click();
    ASSERT_TRUE(waitSent(3));
    EXPECT_EQ(sent(), (QStringList{"20042%100％麻雀", "105%100％麻雀", "687%100％麻雀"}));

    QStringList f{"20042", "Hanako", "1"};
    for (int i = 3; i < 24; ++i)
        f << QStringLiteral("f%1").arg(i);
    deliver(f.join(u'%'));
    ASSERT_EQ(chat().size(), 1);
    const QString line = chat().first();
    EXPECT_TRUE(line.startsWith(QStringLiteral("Hanako ") + replaced(text("APP_LABEL_TABLE_NUM"), "[num]", "f6")));
    EXPECT_TRUE(line.contains(text("SCORE_RATE_TITLE") + QStringLiteral(" (4):f8 (3):f9")));
    EXPECT_TRUE(line.contains(text("APP_LABEL_NET_DISCONNECT") + QStringLiteral(" f21")));
    EXPECT_TRUE(line.endsWith(QStringLiteral(" / f22 / f23")));
    f[22] = QStringLiteral("x");
    f[2] = QStringLiteral("0");
    deliver(f.join(u'%'));
    EXPECT_TRUE(chat().last().startsWith(QStringLiteral("Hanako ") + text("APP_LABEL_LOBBY") + QStringLiteral(" / ")));
    EXPECT_TRUE(chat().last().endsWith(QStringLiteral(" / f23")));
}

} // namespace
} // namespace velmor::test
