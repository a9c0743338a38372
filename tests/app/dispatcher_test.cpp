#include "client_fixture.h"

#include "app/dispatcher.h"

#include <QStatusBar>

#include <stdexcept>

namespace velmor::test {
namespace {

struct RecordingTable : UnwiredTable {
    std::vector<std::pair<QStringList, QString>> lines;
    QStringList calls;
    void process_p(QStringList& sl, const QString& s) override { lines.emplace_back(sl, s); }
    void hdSitDown_p(const QStringList& f) override { calls << "66:" + f.join(u'|'); }
    void hdSetupError_p() override { calls << "setup"; }
    void stopMJ_p() override { calls << "stop"; }
    void set_myname_p(const QString& name) override { calls << "name:" + name; }
};

struct RecordingLobby : UnwiredLobby {
    QStringList calls;
    void hd_table_info2_p(const QStringList& f) override { calls << "20043:" + f.join(u'|'); }
    void hd_table_group_p(int group, const QStringList& f) override { calls << QString::number(group) + ":" + f.join(u'|'); }
    void hd_chat_p(const QStringList&) override { throw std::runtime_error("boom"); }
    void hdKansen_p(const QString& t) override { calls << "52:" + t; }
};

struct RecordingRecords : UnwiredRecords, UnwiredDownload {
    QStringList calls;
    void process_insert_p(const QByteArray& b) override { calls << "insert:" + QString::fromUtf8(b); }
    void before_round_start_p(const QString& l, const QString& k) override { calls << "round:" + l + "/" + k; }
    void set_log_id_tiles_p(const QString& id) override { calls << "tiles-log:" + id; }
    void set_kyoku_id_tiles_p(const QString& id) override { calls << "tiles-kyoku:" + id; }
    void start_download_tiles_data_p(const QString& l, const QString& k, const QString& f) override { calls << "tiles:" + l + "/" + k + "/" + f; }
    void set_log_id_password_p(const QString& id) override { calls << "pw-log:" + id; }
    void set_kyoku_id_password_p(const QString& id) override { calls << "pw-kyoku:" + id; }
    void start_download_tiles_password_p(const QString& l, const QString& k, const QString& f) override { calls << "pw:" + l + "/" + k + "/" + f; }
    void load_db_p() override { calls << "load"; }
};

class DispatcherTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        Dispatcher& d = form1()->dispatcher();
        d.setTableTarget(&table);
        d.setLobbyTarget(&lobby);
        d.setRecordsTarget(&records);
        d.setDownloadTarget(&records);
        d.setPump([this] { ++pumps; });
    }
    void TearDown() override
    {
        Dispatcher& d = form1()->dispatcher();
        d.setTableTarget(nullptr);
        d.setLobbyTarget(nullptr);
        d.setRecordsTarget(nullptr);
        d.setDownloadTarget(nullptr);
    }
    void line(const QString& s) { form1()->preprocess_p(s); }

    RecordingTable table;
    RecordingLobby lobby;
    RecordingRecords records;
    int pumps = 0;
};

TEST_F(DispatcherTest, TableMessagesReachTheInterpreterWithoutTheirPrefix)
{
    line(QStringLiteral("8%m%2%1%5"));
    line(QStringLiteral("m%2%1%5"));
    ASSERT_EQ(table.lines.size(), 2u);
    EXPECT_EQ(table.lines[0].first, (QStringList{"m", "2", "1", "5"}));
    EXPECT_EQ(table.lines[0].second, QStringLiteral("8%m%2%1%5"));
    EXPECT_EQ(table.lines[1].first, (QStringList{"m", "2", "1", "5"}));
    EXPECT_EQ(pumps, 1); // after "m" only: "8" returns without running the loop
}

TEST_F(DispatcherTest, MessageLoopRunsAfterMostCodesOnly)
{
    const std::pair<const char*, int> cases[] = {
        {"2%a", 0}, {"4%1", 0}, {"26%x", 0}, {"31", 0}, {"37", 0}, {"66%1%2%3%4%5", 0},
        {"36", 1}, {"21%x%y", 1}, {"unknown", 1}, {"3%0%1%0%0", 1},
    };
    for (const auto& [s, expected] : cases) {
        pumps = 0;
        line(QString::fromLatin1(s));
        EXPECT_EQ(pumps, expected) << s;
    }
}

TEST_F(DispatcherTest, RoutesByExactCodeAndKeepsGoingAfterAFailingHandler)
{
    line(QStringLiteral("20043%r1%r2%3%0"));
    line(QStringLiteral("7_%x$y"));
    line(QStringLiteral("21%boom%text")); // throws inside the lobby
    pumps = 0;
    line(QStringLiteral("52%17"));
    line(QStringLiteral("52")); // too short: the branch stops at the missing field
    line(QStringLiteral("21_%x")); // no such group
    EXPECT_EQ(lobby.calls, (QStringList{"20043:20043|r1|r2|3|0", "7:7_|x$y", "52:17"}));
    EXPECT_EQ(pumps, 3);
}

TEST_F(DispatcherTest, RecordAndDownloadCodesCallTheLogBrowserInOrder)
{
    line(QStringLiteral("2027%55%3"));
    line(QStringLiteral("2028%55%3"));
    line(QStringLiteral("2027%56")); // without its round id: nothing at all
    line(QStringLiteral("2028%57")); // stores the record id, then stops
    line(QStringLiteral("20034%SU5TRVJU"));
    EXPECT_EQ(records.calls, (QStringList{"round:55/3", "tiles-log:55", "tiles-kyoku:3", "tiles:55/3/tiles.zip",
                                          "pw-log:55", "pw-kyoku:3", "pw:55/3/password.zip", "pw-log:57",
                                          "insert:SU5TRVJU"}));
}

TEST_F(DispatcherTest, SettingsCountryComesFromTheServer)
{
    const std::pair<const char*, int> cases[] = {{"20018%5", 5}, {"20018%abc", 102}, {"20018%229", 229}};
    for (const auto& [s, expected] : cases) {
        line(QString::fromLatin1(s));
        EXPECT_EQ(form_setting()->country_id(), expected) << s;
    }
}

TEST_F(DispatcherTest, TableErrorsStopTheTableFirst)
{
    line(QStringLiteral("45"));
    line(QStringLiteral("66%1%2%3%4%5"));
    EXPECT_EQ(table.calls, (QStringList{"stop", "setup", "66:66|1|2|3|4|5"}));
}

TEST_F(DispatcherTest, CatalogueKnowsEveryCodeOnce)
{
    const Dispatcher& d = form1()->dispatcher();
    for (const char* code : {"11", "12", "13", "14", "16", "17", "18", "19", "20", "h", "p", "vser", "2026", "20002",
                             "20003", "20006", "20007", "20023", "20024", "20025", "20035", "20036", "20037", "2",
                             "3", "4", "5", "6", "7", "8", "9", "22", "24", "25", "26", "30", "3162", "31", "32",
                             "33", "34", "35", "36", "37", "38s", "45", "46", "47", "66", "m", "20008", "20038",
                             "20039", "20040", "20041", "20058", "20042", "20043", "20044", "20050", "20054",
                             "20055", "20056", "101", "102", "23", "21", "65", "61", "674", "611", "39", "40", "41",
                             "42", "38", "695", "52", "53", "624", "684", "75", "80", "95", "1_", "20_", "107", "sa",
                             "670", "672", "70", "616", "641", "659", "708", "105", "608", "687", "690", "2027",
                             "2028", "20034", "20057", "20018", "20048", "20049"})
        EXPECT_TRUE(d.knows(QString::fromLatin1(code))) << code;
    for (const char* code : {"P", "M", "0_", "21_", "617", "709", "38S", "", "1"})
        EXPECT_FALSE(d.knows(QString::fromLatin1(code))) << code;
}

TEST_F(DispatcherTest, ShortOrUnknownMessagesSendNothing)
{
    signIn();
    server.clearReceived();
    line(QStringLiteral("11"));
    line(QStringLiteral("nosuchcode%1"));
    line(QStringLiteral("12")); // without a name: stops after showing the lobby
    form1()->sendText_p(QStringLiteral("marker"));
    ASSERT_TRUE(server.waitForLine(QStringLiteral("marker")));
    EXPECT_EQ(server.received(), QStringList{"marker"});
}

} // namespace
} // namespace velmor::test
