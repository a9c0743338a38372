// The table codes that reach the live table window through the whole client.

#include "client_fixture.h"

#include "game/controllers/mahjong_engine.h"
#include "media/sound_player.h"
#include "scene/template_store.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace velmor::test {

TEST_F(ClientTest, WatchingATableStopsThePhysicsAndResetsTheControllerForIt)
{
    signIn();
    Tform_table* table = form_table();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->mj && table->mj->tiles136);
    table->mj->tiles136->timer_physics.start();
    table->mj->log_id = 99; // left from an earlier game
    table->memo_table->appendPlainText(QStringLiteral("old line"));
    table->edit_chat_input->setText(QStringLiteral("typed"));

    server.send(QStringLiteral("52%12"));
    server.send(QStringLiteral("p"));
    ASSERT_TRUE(server.waitForLine(QStringLiteral("p")));
    EXPECT_FALSE(table->mj->tiles136->timer_physics.enabled());
    EXPECT_EQ(table->mj->tableNum, QStringLiteral("12"));
    EXPECT_EQ(table->mj->tableN, QStringLiteral("12"));
    EXPECT_EQ(table->mj->log_id, 0);
    EXPECT_TRUE(table->memo_table->toPlainText().isEmpty());
    EXPECT_TRUE(table->edit_chat_input->text().isEmpty());
}

// The program makes the template store before the live table, which clones from it.
TEST_F(ClientTest, TheLiveTableClonesTheProgramsTemplates)
{
    Tform_table* table = form_table();
    ASSERT_TRUE(table && table->mj && table->mj->tiles136);
    const TemplateStore& store = app->templates();
    EXPECT_EQ(table->mj->tile_templates(QStringLiteral("img_digit_0_yellow")), store.digit(0, 0));
    EXPECT_EQ(table->mj->tiles136->tile_templates(QStringLiteral("img_ura_kami")), store.tile(34, 3));
}

TEST_F(ClientTest, LobbyCodesReachTheLiveTableThroughTheRealWiring)
{
    signIn();
    Tform_table* table = form_table();
    ASSERT_TRUE(table && table->mj);
    TMahjongEngine& mj = *table->mj;
    table->show();
    mj.audience = true;
    const auto deliver = [this](const QString& line) {
        server.clearReceived();
        server.send(line);
        server.send(QStringLiteral("p"));
        ASSERT_TRUE(server.waitForLine(QStringLiteral("p")));
    };

    deliver(QStringLiteral("20038%204"));
    EXPECT_EQ(mj.rule_id, 204);
    deliver(QStringLiteral("20038%x")); // no number: unchanged
    EXPECT_EQ(mj.rule_id, 204);
    deliver(QStringLiteral("95%Jiro"));
    EXPECT_EQ(mj.myname, QStringLiteral("Jiro"));
    deliver(QStringLiteral("39%17"));
    EXPECT_FALSE(mj.audience);
    // The table chat of the shown table window.
    deliver(QStringLiteral("20055%10.0.0.1"));
    deliver(QStringLiteral("61%お知らせ"));
    EXPECT_EQ(table->memo_table->toPlainText().split(u'\n').mid(0, 2),
              (QStringList{text("MSG_IP_INFO") + QStringLiteral(" [10.0.0.1]"), QStringLiteral("お知らせ")}));
    // The message sound of the table window's sound set.
    table->sound_player()->clearRequests();
    deliver(QStringLiteral("65%運営%お知らせ"));
    EXPECT_EQ(table->sound_player()->requests().size(), 1);
}

} // namespace velmor::test

namespace velmor::test {

namespace {
// Sends the lines and a keep-alive, and waits for its answer: every line before it was handled.
void play(FakeGameServer& server, const QStringList& lines)
{
    for (const QString& l : lines)
        server.send(l);
    const auto count = server.received().count(QStringLiteral("p"));
    server.send(QStringLiteral("p"));
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return server.received().count(QStringLiteral("p")) > count; }));
}
} // namespace

TEST_F(ClientTest, AComebackLineOfAnotherLengthSendsNothingAndSaysSo)
{
    signIn();
    for (const char* line : {"5%1500%300%200", "5%1500%300%200%12%x"}) {
        server.clearReceived();
        form1()->output->clear();
        play(server, {QString::fromLatin1(line)});
        EXPECT_EQ(server.received(), QStringList{"p"}) << line;
        EXPECT_TRUE(form1()->output->toPlainText().contains("VELMOR_SERVER count error")) << line;
    }
}

TEST_F(ClientTest, TableChatDirectMessagesWaitAndTheLaterOneWins)
{
    signIn();
    Tform_table* table = form_table();
    play(server, {QStringLiteral("22%Hana%再戦希望"), QStringLiteral("22%＜直接メッセージ＞Ken%one"),
                  QStringLiteral("22%＜直接メッセージ＞Ken%two")});
    EXPECT_EQ(table->memo_table->toPlainText(), "Hana > " + text("APP_LABEL_REMATCH"));
    clock.advance(400);
    const QStringList memo = table->memo_table->toPlainText().split('\n');
    ASSERT_EQ(memo.size(), 2);
    EXPECT_EQ(memo[1], text("APP_LABEL_DIRECT_MESSAGE") + "Ken > two");
}

TEST_F(ClientTest, ALeavingPlayerIsNotedAndLeavingTheTableEmptiesBothChatsAndAsksForTheLobby)
{
    signIn();
    Tform_table* table = form_table();
    table->label_name[kToi]->setText("Ken");
    play(server, {QStringLiteral("26%Ken")});
    EXPECT_EQ(table->memo_table->toPlainText(), "Ken-" + text("GAME_MSG_PLAYER_LEAVING_TABLE"));
    EXPECT_TRUE(table->label_name[kToi]->text().isEmpty());

    form1()->output->appendPlainText("lobby line");
    server.clearReceived();
    play(server, {QStringLiteral("37")});
    EXPECT_TRUE(table->memo_table->toPlainText().isEmpty());
    EXPECT_TRUE(form1()->output->toPlainText().isEmpty());
    EXPECT_TRUE(server.received().contains("56"));
    EXPECT_TRUE(server.received().contains("23"));
    EXPECT_TRUE(std::any_of(server.received().begin(), server.received().end(),
                            [](const QString& l) { return l.startsWith("20043%"); }));
    EXPECT_FALSE(table->isVisible());
}

} // namespace velmor::test
