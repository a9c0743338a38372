#include "client_fixture.h"

#include "app/session.h"
#include "base/settings.h"
#include "game/controllers/mahjong_engine.h"
#include "log_capture.h"
#include "table/form_table.h"

using namespace velmor;

namespace velmor::test {
namespace {

// The started program makes one session, and the lobby and table windows are given its parts:
// the connection, and the controller the table window shows. A table line from the server goes
// through the session's dispatcher and the interpreter into that window, through the one
// interface the window implements.
TEST_F(ClientTest, ATableLineReachesTheTableWindowThroughTheSession)
{
    Tform_table* table = form_table();
    ASSERT_TRUE(table && form1());
    Session& session = form1()->session();
    EXPECT_EQ(&form1()->clsock(), &session.clsock());
    EXPECT_EQ(&form1()->dispatcher(), &session.dispatcher());
    ASSERT_EQ(table->mj, &session.mj());
    EXPECT_EQ(session.mj().program, &session);
    EXPECT_EQ(session.mj().window, static_cast<TableWindowLink*>(table));

    signIn();
    server.send(QStringLiteral("8%158%a%b%c%d"));
    server.send(QStringLiteral("p"));
    ASSERT_TRUE(server.waitForLine(QStringLiteral("p")));
    EXPECT_EQ(table->Data_ranking[0][0], "a");
    EXPECT_EQ(table->Data_ranking[1][0], "b");
    EXPECT_EQ(table->Data_ranking[2][0], "c");
    EXPECT_EQ(table->Data_ranking[0][1], "d");
}

// Before a lobby window joins, and after it has gone, a line has nobody to take it: it is dropped
// with a log line, not handed to a dispatcher that is not there.
TEST(Session, ALineWithoutALobbyWindowIsDroppedAndSaysSo)
{
    Settings settings;
    Session session(settings);
    EXPECT_FALSE(session.has_dispatcher());
    const LogCapture log;
    session.preprocess_p(QStringLiteral("23%5"));
    EXPECT_TRUE(log.has(QStringLiteral("a line with no lobby window to take it: 23%5")))
        << log.lines.join(u'\n').toStdString();
}

} // namespace
} // namespace velmor::test
