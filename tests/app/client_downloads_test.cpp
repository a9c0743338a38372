// Round files that the server announces, through the whole client: connection, dispatcher, log
// browser, download list, and the service's web site from mj.ini.

#include "client_fixture.h"
#include "local_http_server.h"
#include "records_test_util.h"

#include "base/data_folder.h"
#include "app/lobby.h"
#include "base/ini_file.h"
#include "records/download_panel.h"
#include "records/log_panel.h"
#include "table/form_table.h"

#include <QDirIterator>
#include <QFile>
#include <QToolButton>

namespace velmor::test {

namespace {

class ClientDownloadsTest : public ClientTest {
protected:
    void SetUp() override
    {
        useWebHost(http.baseUrl());
        ClientTest::SetUp();
        http.route("/download_tiles.php", {200, {}, tiles});
        http.route("/download_password.php", {200, {}, password});
    }

    QStringList downloadRequests() const
    {
        QStringList paths;
        for (const auto& r : http.requests())
            if (r.path.startsWith("/download_"))
                paths << QString::fromLatin1(r.path);
        return paths;
    }

    static QStringList filesUnder(const QString& relative)
    {
        QStringList out;
        QDirIterator it(data_path(relative), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next().mid(data_folder().size() + 1);
        out.sort();
        return out;
    }

    static QByteArray readFile(const QString& relative)
    {
        QFile f(data_path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    LocalHttpServer http;
    // Sized from the literals, so the NUL and the line break inside are part of the bytes.
    static constexpr char kTiles[] = "PK\x03\x04 tiles\0\r\n";
    static constexpr char kPassword[] = "PK\x03\x04 password";
    const QByteArray tiles{kTiles, sizeof kTiles - 1};
    const QByteArray password{kPassword, sizeof kPassword - 1};
};

} // namespace

TEST_F(ClientDownloadsTest, AnnouncedRoundFilesAreStoredStampedAndListed)
{
    signIn();
    server.send(QStringLiteral("2027%512%7"));
    server.send(QStringLiteral("2028%512%7"));
    Tform_download* list = form_download();
    ASSERT_TRUE(list);
    ASSERT_TRUE(FakeGameServer::waitUntil([list] {
        return list->data_list().size() == 1 && !list->data_list()[0].tiles_date.isEmpty() &&
               !list->data_list()[0].password_date.isEmpty();
    }));
    QStringList requested = downloadRequests();
    requested.sort();
    EXPECT_EQ(requested, (QStringList{"/download_password.php?id=7", "/download_tiles.php?id=7"}));
    EXPECT_EQ(readFile("data/tiles_data/512/7/tiles.zip"), tiles);
    EXPECT_EQ(readFile("data/tiles_password/512/7/password.zip"), password);
    EXPECT_EQ(count_rows(data_path("timestamps.db"), "table_sqlite_timestamps"), 1);
    EXPECT_EQ(form_log()->log_id_password, "512");
    const TDownloadData& row = list->data_list()[0];
    EXPECT_EQ(row.path_tiles, data_path("data/tiles_data/512/7/"));
    EXPECT_TRUE(row.tiles_str.startsWith(row.path_tiles + "tiles.zip (")) << row.tiles_str.toStdString();
    EXPECT_TRUE(row.password_str.startsWith(row.path_password + "password.zip (")) << row.password_str.toStdString();

    // The key buttons of the log browser and of the table show the list.
    form_log()->findChild<QToolButton*>("button_key")->click();
    EXPECT_TRUE(list->isVisible());
    list->hide();
    form_table()->findChild<QToolButton*>("button_key")->click();
    EXPECT_TRUE(list->isVisible());
    // A game starting hides it with the other secondary windows.
    lobby()->closeAll();
    EXPECT_FALSE(list->isVisible());
}

TEST_F(ClientDownloadsTest, HostileIdsMakeNoRequestWriteNothingAndTheClientGoesOn)
{
    signIn();
    const QString hostile[] = {"../x", "..", "1;2", "7 or 1=1", QString(300, u'9'), "12a", "-1", "1/2"};
    for (const QString& bad : hostile)
        for (const QString& code : {QStringLiteral("2027"), QStringLiteral("2028")}) {
            server.send(code + u'%' + bad + QStringLiteral("%7"));
            server.send(code + QStringLiteral("%512%") + bad);
        }
    server.send(QStringLiteral("2027%%7")); // the empty id is dropped with the split: too short
    server.send(QStringLiteral("2027%600%9"));
    ASSERT_TRUE(FakeGameServer::waitUntil([] {
        const auto& rows = form_download()->data_list();
        return !rows.empty() && !rows[0].tiles_date.isEmpty();
    }));
    EXPECT_EQ(downloadRequests(), QStringList{"/download_tiles.php?id=9"});
    EXPECT_EQ(filesUnder("data"), (QStringList{"data/tiles_data", "data/tiles_data/600", "data/tiles_data/600/9",
                                               "data/tiles_data/600/9/tiles.zip", "data/tiles_password"}));
    EXPECT_EQ(count_rows(data_path("timestamps.db"), "table_sqlite_timestamps"), 1);
    EXPECT_EQ(form_download()->data_list()[0].log_id, "600");
    // The connection is still up and answering.
    server.clearReceived();
    server.send(QStringLiteral("p"));
    EXPECT_TRUE(server.waitForLine(QStringLiteral("p")));
}

} // namespace velmor::test

namespace velmor::test {

namespace {

TEST_F(ClientDownloadsTest, ABurstOfAnnouncementsWithASlowHostKeepsTheConnectionAnswering)
{
    signIn();
    http.route("/download_tiles.php", {200, {}, tiles, 600000});
    http.route("/download_password.php", {200, {}, password, 600000});
    // 3,000 distinct rounds in one burst, then the keep-alive.
    QByteArray burst;
    for (int i = 1; i <= 1500; ++i)
        burst += "2027%900%" + QByteArray::number(i) + "\r\n2028%900%" + QByteArray::number(i) + "\r\n";
    server.clearReceived();
    server.sendRaw(burst);
    server.send(QStringLiteral("p"));
    EXPECT_TRUE(server.waitForLine(QStringLiteral("p")));
    const RoundFileDownloader& downloads = form_log()->downloads();
    EXPECT_EQ(downloads.running(), RoundFileDownloader::kMaxRunning);
    EXPECT_EQ(downloads.waiting(), RoundFileDownloader::kMaxWaiting);
    // Rows only for the tile files the queue took, each round once.
    EXPECT_LE(count_rows(data_path("timestamps.db"), "table_sqlite_timestamps"),
              RoundFileDownloader::kMaxRunning + RoundFileDownloader::kMaxWaiting);
    EXPECT_EQ(static_cast<int>(form_download()->data_list().size()),
              count_rows(data_path("timestamps.db"), "table_sqlite_timestamps"));
    EXPECT_LE(filesUnder("data").filter(".zip").size(), RoundFileDownloader::kMaxRunning);
}

} // namespace

} // namespace velmor::test
