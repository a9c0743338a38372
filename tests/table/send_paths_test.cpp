#include "table_fixture.h"

#include "fake_game_server.h"
#include "net/server_connection.h"

#include <QPlainTextEdit>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::FakeGameServer;
using velmor::test::TableFixture;

namespace {

// The table window sending through the real server connection to the fake game server.
struct WireFixture {
    FakeGameServer server;
    ServerConnection connection;
    std::unique_ptr<TableFixture> table;

    WireFixture()
    {
        connection.setServer(QStringLiteral("127.0.0.1"), server.port());
        connection.connect_p();
        EXPECT_TRUE(server.waitForClient());
        EXPECT_TRUE(FakeGameServer::waitUntil([this] { return connection.socketConnected(); }));
        table = std::make_unique<TableFixture>(&connection);
        server.clearReceived();
    }
    // Everything the server has received once `count` lines are in.
    QStringList lines(int count)
    {
        EXPECT_TRUE(server.waitForLineCount(count));
        return server.received();
    }
};

TEST(TableSendPaths, GameCommandsAndChatOnTheWire)
{
    WireFixture f;
    auto& w = *f.table->window;
    f.table->focus_chat();
    ASSERT_TRUE(w.edit_chat_input->hasFocus());

    w.mj->myPos = 1;
    w.mj->writetumogiri_p(27);          // a game command: "8%" in front
    f.table->type_and_enter("100%");    // table chat: as it is, "%" made full-width
    w.sendText_normal_p("56");
    f.table->type_and_enter("/h");      // a slash command is a table command
    w.button_listClick();
    EXPECT_EQ(f.lines(5), (QStringList{"8%m%3%1%27%", "22%form_table%100％", "56", "8%c%51", "34"}));
    EXPECT_EQ(w.edit_chat_input->text(), "/h"); // a slash command stays in the input
}

TEST(TableSendPaths, ChatRules)
{
    TableFixture f;
    auto& w = *f.window;
    f.focus_chat();
    ASSERT_TRUE(w.edit_chat_input->hasFocus());
    w.debug_p("old line");

    f.type_and_enter(QString(299, QLatin1Char('a')));
    EXPECT_EQ(f.recorder.lines.size(), 1);
    EXPECT_EQ(f.recorder.lines.last(), "22%form_table%" + QString(299, QLatin1Char('a')));

    f.type_and_enter(QString(300, QLatin1Char('b'))); // too long: stays, nothing sent
    EXPECT_EQ(f.recorder.lines.size(), 1);
    EXPECT_EQ(w.edit_chat_input->text().size(), 300);

    f.type_and_enter("");
    EXPECT_EQ(f.recorder.lines.size(), 1);

    f.type_and_enter("/o");
    EXPECT_EQ(f.recorder.lines.last(), "8%c%52");
    EXPECT_EQ(w.edit_chat_input->text(), "/o"); // kept in the input
    EXPECT_TRUE(w.memo_table->toPlainText().isEmpty());

    f.type_and_enter("a%b%");
    EXPECT_EQ(f.recorder.lines.last(), "22%form_table%a％b％");

    // Enter while the focus is elsewhere sends nothing.
    w.memo_table->setFocus();
    QApplication::processEvents();
    f.type_and_enter("hello");
    EXPECT_EQ(f.recorder.lines.size(), 3);
}

TEST(TableSendPaths, NothingReachesAClosedConnection)
{
    WireFixture f;
    f.connection.close_p();
    f.table->window->sendText_p("c%11");
    f.table->window->sendText_normal_p("34");
    // A line sent after reconnecting arrives alone: the two above were dropped.
    f.connection.connect_p();
    ASSERT_TRUE(f.server.waitForClient());
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return f.connection.socketConnected(); }));
    f.server.clearReceived();
    f.table->window->sendText_p("c%30");
    EXPECT_EQ(f.lines(1), QStringList{"8%c%30"});
}

} // namespace
