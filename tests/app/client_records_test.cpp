// Records that the server pushes, through the whole client: connection, dispatcher, log browser.

#include "client_fixture.h"
#include "records_test_util.h"

#include "base/data_folder.h"
#include "records/log_panel.h"
#include "records/record_lists.h"

#include <QFileInfo>

namespace velmor::test {

namespace {
int listed() { return form_log()->lists().count(RecordLists::All); }
} // namespace

TEST_F(ClientTest, PushedGameRecordIsStoredAndListed)
{
    signIn();
    ASSERT_EQ(listed(), 0);
    GameRow game;
    game.log_id = 4711;
    game.rule_id = 204;
    game.my_rank = 2;
    server.send(push_line(game));
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return listed() == 1; }));
    EXPECT_EQ(form_log()->lists().at(RecordLists::All, 0)->log_id, QStringLiteral("4711"));
    EXPECT_EQ(form_log()->lists().count(RecordLists::Player3Rank2), 1);
    EXPECT_EQ(count_rows(data_path("velmor.db"), "table_sqlite_log"), 1);
}

TEST_F(ClientTest, PushedStatementsOtherThanOneRecordInsertChangeNothing)
{
    signIn();
    GameRow game;
    server.send(push_line(game));
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return listed() == 1; }));

    const QString attached = data.file("stolen.db");
    const QString bad[] = {
        QStringLiteral("drop table table_sqlite_log"),
        QStringLiteral("attach database '%1' as x").arg(attached),
        insert_sql(game) + QStringLiteral("; delete from table_sqlite_log"),
    };
    for (const QString& sql : bad)
        server.send(QStringLiteral("20034%") + QString::fromLatin1(pushed(sql)));
    // A line after the refused ones shows they have all been handled.
    server.send(QStringLiteral("p"));
    ASSERT_TRUE(server.waitForLine(QStringLiteral("p")));
    EXPECT_EQ(count_rows(data_path("velmor.db"), "table_sqlite_log"), 1);
    EXPECT_EQ(listed(), 1);
    EXPECT_FALSE(QFileInfo::exists(attached));
}

} // namespace velmor::test

namespace velmor::test {

// Every text the start-up, sign-in and lobby ask for is in the tables (no "key_=" notice), in
// Japanese and in English.
TEST_F(ClientTest, StartAndSignInAskForNoMissingKey)
{
    app->i18n().set_language(1);
    signIn();
    server.send(QStringLiteral("20043%No.12 受付中%No.13 対戦中%4%0"));
    server.send(QStringLiteral("p"));
    ASSERT_TRUE(server.waitForLine(QStringLiteral("p")));
    EXPECT_TRUE(app->i18n().missing_keys().isEmpty()) << app->i18n().missing_keys().join(u' ').toStdString();
}

} // namespace velmor::test
