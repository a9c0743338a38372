#include "records/download_panel.h"
#include "records/log_panel.h"
#include "records/round_downloads.h"
#include "records/round_files_link.h"

#include "base/data_folder.h"
#include "fake_game_server.h"
#include "i18n/i18n.h"
#include "local_http_server.h"
#include "records_test_util.h"
#include "temp_data_folder.h"
#include "virtual_clock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::FakeGameServer;
using velmor::test::LocalHttpServer;

namespace {

QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Every file under the data folder's download folders.
QStringList files_under(const QString& relative)
{
    QStringList out;
    QDirIterator it(data_path(relative), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

class RoundFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        log->download_host = http.baseUrl() + "/";
        link_round_files(*log, list);
    }
    bool settle()
    {
        return FakeGameServer::waitUntil([this] { return log->downloads().running() == 0; });
    }
    const TDownloadData* row(const QString& kyoku) const
    {
        for (const TDownloadData& d : list.data_list())
            if (d.kyoku_id == kyoku)
                return &d;
        return nullptr;
    }

    test::TempDataFolder folder;
    test::VirtualClockScope clock;
    TI18n i18n;
    LocalHttpServer http;
    std::unique_ptr<Tform_log> log = std::make_unique<Tform_log>(i18n);
    Tform_download list{i18n};
};

} // namespace

TEST_F(RoundFiles, AreFetchedIntoTheRoundsFoldersAsTheyArriveAndStamped)
{
    // A gzip-encoded body is kept as the bytes that came, not unpacked.
    const QByteArray tiles = QByteArray::fromHex("1f8b08000000000002ff2bc9cc492d56c84f5328ca2fcd4b513007000bf9864f10000000");
    const QByteArray password("PK\x03\x04\0\r\n\xff\x1a password", 19);
    http.route("/download_tiles.php", {200, {{"Content-Encoding", "gzip"}}, tiles});
    http.route("/download_password.php", {200, {}, password});
    list.before_round_start_p("512", "7");
    log->start_download_tiles_data_p("512", "7", "tiles.zip");
    log->start_download_tiles_password_p("512", "7", "password.zip");
    ASSERT_TRUE(settle());

    QStringList paths;
    for (const auto& r : http.requests()) {
        paths << QString::fromLatin1(r.path);
        EXPECT_EQ(r.headers.value("user-agent"), "Mozilla/4.0 (compatible; ICS)");
        EXPECT_EQ(r.headers.value("pragma"), "no-cache");
    }
    paths.sort();
    EXPECT_EQ(paths, (QStringList{"/download_password.php?id=7", "/download_tiles.php?id=7"}));
    EXPECT_EQ(read_file(data_path("data/tiles_data/512/7/tiles.zip")), tiles);
    EXPECT_EQ(read_file(data_path("data/tiles_password/512/7/password.zip")), password);
    EXPECT_EQ(files_under("data").size(), 2);
    const TDownloadData* r = row("7");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->path_tiles, data_path("data/tiles_data/512/7/"));
    EXPECT_EQ(r->path_password, data_path("data/tiles_password/512/7/"));
    EXPECT_FALSE(r->tiles_date.isEmpty());
    EXPECT_FALSE(r->password_date.isEmpty());
    EXPECT_EQ(list.ListView_all->model()->index(0, 0).data().toString(), r->tiles_str);

    // Announced again, the file is fetched again and replaced.
    http.route("/download_tiles.php", {200, {}, "second copy"});
    log->start_download_tiles_data_p("512", "7", "tiles.zip");
    ASSERT_TRUE(settle());
    EXPECT_EQ(read_file(data_path("data/tiles_data/512/7/tiles.zip")), "second copy");
}

TEST_F(RoundFiles, AFailedDownloadLeavesNoFileAndNoArrival)
{
    const QByteArray body(100, 'z');
    const std::pair<const char*, LocalHttpServer::Response> cases[] = {
        {"not found", {404, {}, "<html>no such round</html>"}},
        {"server error", {500, {}, "oops"}},
        {"refused", {200, {}, body, 0, true}},
        {"cut short", {200, {}, body, 0, false, 10}},
    };
    int kyoku = 10;
    for (const auto& [what, response] : cases) {
        const QString id = QString::number(++kyoku);
        http.route("/download_tiles.php", response);
        http.route("/download_password.php", response);
        list.before_round_start_p("600", id);
        log->Memo1.clear();
        log->start_download_tiles_data_p("600", id, "tiles.zip");
        log->start_download_tiles_password_p("600", id, "password.zip");
        ASSERT_TRUE(settle()) << what;
        EXPECT_EQ(files_under("data"), QStringList()) << what;
        const TDownloadData* r = row(id);
        ASSERT_TRUE(r) << what;
        EXPECT_EQ(r->path_tiles, "") << what;
        EXPECT_EQ(r->tiles_date, "") << what;
        EXPECT_EQ(r->path_password, "") << what;
        EXPECT_EQ(log->Memo1.toPlainText().count("download failed, nothing stored"), 2) << what;
    }
    EXPECT_TRUE(QFileInfo(data_path("data/tiles_data/600/11")).isDir()); // the folders are made first
}

TEST_F(RoundFiles, ASlowDownloadHasNoFileUntilItEndsAndNoneWhenTheProgramEnds)
{
    http.route("/download_tiles.php", {200, {}, "late", 600000});
    list.before_round_start_p("512", "7");
    log->start_download_tiles_data_p("512", "7", "tiles.zip");
    ASSERT_TRUE(FakeGameServer::waitUntil([this] { return http.requests().size() == 1; }));
    EXPECT_EQ(log->downloads().running(), 1);
    EXPECT_FALSE(QFileInfo::exists(data_path("data/tiles_data/512/7/tiles.zip")));
    log.reset();
    EXPECT_EQ(files_under("data"), QStringList());
    EXPECT_EQ(row("7")->tiles_date, "");
}

TEST_F(RoundFiles, EachWindowsButtonShowsTheOtherAndTheListOutlivesTheBrowser)
{
    list.button_haihu->click();
    EXPECT_TRUE(log->isVisible());
    log->findChild<QToolButton*>("button_key")->click();
    EXPECT_TRUE(list.isVisible());
    log.reset();
    list.button_haihu->click();
    // Without the browser's queue to ask, an announced round gets its row.
    list.before_round_start_p("512", "7");
    EXPECT_TRUE(row("7"));
}

TEST(RoundFileDownloader, ABodyPastTheLimitIsAFailedDownload)
{
    test::TempDataFolder folder;
    LocalHttpServer http;
    RoundFileDownloader downloader(1000);
    QStringList stored, failed;
    downloader.on_stored = [&](const RoundFileRequest& r) { stored << r.file; };
    downloader.on_failed = [&](const RoundFileRequest& r, const QString&) { failed << r.file; };
    http.route("/fits", {200, {}, QByteArray(1000, 'a')});
    http.route("/past", {200, {}, QByteArray(1001, 'b')});
    for (const char* name : {"fits", "past"}) {
        RoundFileRequest r;
        r.file = folder.file(name);
        r.url = QUrl(http.baseUrl() + '/' + name);
        ASSERT_EQ(downloader.enqueue(r), RoundFileDownloader::Admission::Taken);
    }
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return downloader.running() == 0; }));
    EXPECT_EQ(stored, QStringList{folder.file("fits")});
    EXPECT_EQ(failed, QStringList{folder.file("past")});
    EXPECT_FALSE(QFileInfo::exists(folder.file("past")));
}

TEST_F(RoundFiles, IdsThatAreNoNumbersMakeNoRequestAndWriteNothing)
{
    http.route("/download_tiles.php", {200, {}, "tiles"});
    http.route("/download_password.php", {200, {}, "password"});
    const QString hostile[] = {"../x", "..", "1;2", "", "1234567890123456789", "12a", "-1", " 1", "1/2",
                               QString::fromUtf8("１２")};
    for (const QString& bad : hostile) {
        log->start_download_tiles_data_p(bad, "7", "tiles.zip");
        log->start_download_tiles_data_p("512", bad, "tiles.zip");
        log->start_download_tiles_password_p(bad, "7", "password.zip");
        log->start_download_tiles_password_p("512", bad, "password.zip");
        log->open_tiles_folder_p(bad, "7");
    }
    // Without a download host nothing is asked for either.
    log->download_host.clear();
    log->start_download_tiles_data_p("512", "7", "tiles.zip");
    EXPECT_EQ(log->downloads().running(), 0);
    EXPECT_FALSE(QFileInfo::exists(data_path("data")));
    EXPECT_TRUE(log->log_id_download_tiles.isEmpty());
    EXPECT_TRUE(log->Memo1.toPlainText().contains("ignored round ids that are not 1-18 digits"));
    EXPECT_TRUE(log->Memo1.toPlainText().contains("no download host"));
    EXPECT_EQ(QDir(data_folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"timestamps.db", "velmor.db"}));
}

TEST_F(RoundFiles, TheRoundMenuOpensTheSelectedRoundsFolders)
{
    QStringList opened;
    log->open_folder = [&](const QString& path) { opened << path; };
    test::GameRow game;
    game.log_id = 1001;
    game.xml = test::fixture("four_player.xml");
    log->process_insert_p(test::pushed(test::insert_sql(game)));
    log->select_haihu_p(0);
    ASSERT_EQ(log->round_data_list().size(), 2u);
    ASSERT_TRUE(ensure_data_subfolder("data/tiles_data/1001/502"));
    QAction* tilesItem = log->PopupMenu_round->actions().at(0);
    QAction* passwordItem = log->PopupMenu_round->actions().at(1);

    tilesItem->trigger(); // no round selected
    log->ListView2->selectRow(1);
    tilesItem->trigger();
    EXPECT_EQ(opened, QStringList{data_path("data/tiles_data/1001/502")});
    EXPECT_EQ(log->status_panels[2]->text(), "");

    passwordItem->trigger(); // never downloaded
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(log->status_panels[2]->text(), i18n.translate_f("APP_MSG_FOLDER_NOT_FOUND"));
    clock.advance(2999);
    EXPECT_FALSE(log->status_panels[2]->text().isEmpty());
    clock.advance(1);
    EXPECT_EQ(log->status_panels[2]->text(), "");
}

TEST_F(RoundFiles, AFewTransfersRunTheRestWaitInABoundedQueueAndRepeatsAreMerged)
{
    // A host that answers only much later: nothing finishes while the announcements come.
    http.route("/download_tiles.php", {200, {}, "tiles", 600000});
    constexpr int kRounds = 100;
    for (int i = 1; i <= kRounds; ++i) {
        const QString id = QString::number(i);
        list.before_round_start_p("700", id);
        log->start_download_tiles_data_p("700", id, "tiles.zip");
        list.before_round_start_p("700", id); // a repeat of a round under way or waiting
        log->start_download_tiles_data_p("700", id, "tiles.zip");
    }
    const int taken = RoundFileDownloader::kMaxRunning + RoundFileDownloader::kMaxWaiting;
    EXPECT_EQ(log->downloads().running(), RoundFileDownloader::kMaxRunning);
    EXPECT_EQ(log->downloads().waiting(), RoundFileDownloader::kMaxWaiting);
    // Only the running transfers hold a file; the rest have opened nothing yet, and the rounds the
    // queue had no room for have no folder.
    EXPECT_EQ(QDir(data_path("data/tiles_data/700")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), taken);
    EXPECT_LE(files_under("data").size(), RoundFileDownloader::kMaxRunning);
    // One row per queued round, none for the rounds the queue had no room for.
    EXPECT_EQ(list.data_list().size(), static_cast<std::size_t>(taken));
    EXPECT_EQ(test::count_rows(data_path("timestamps.db"), "table_sqlite_timestamps"), taken);
    const QString memo = log->Memo1.toPlainText();
    EXPECT_TRUE(memo.contains("download already under way, not queued again"));
    EXPECT_TRUE(memo.contains("download queue full, not queued"));
    EXPECT_TRUE(list.Memo1.toPlainText().contains("the download queue is full, no row for 700/"));
    ASSERT_TRUE(FakeGameServer::waitUntil([this] { return http.requests().size() == RoundFileDownloader::kMaxRunning; }));
}

TEST_F(RoundFiles, WaitingFilesStartAsOthersEndAndEachIsStored)
{
    http.route("/download_tiles.php", {200, {}, "tiles"});
    http.route("/download_password.php", {200, {}, "password"});
    for (int i = 1; i <= 8; ++i) {
        const QString id = QString::number(i);
        list.before_round_start_p("800", id);
        log->start_download_tiles_data_p("800", id, "tiles.zip");
        log->start_download_tiles_password_p("800", id, "password.zip");
    }
    EXPECT_EQ(log->downloads().running(), RoundFileDownloader::kMaxRunning);
    ASSERT_TRUE(FakeGameServer::waitUntil([this] { return log->downloads().running() + log->downloads().waiting() == 0; }));
    EXPECT_EQ(http.requests().size(), 16);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(read_file(data_path(QString("data/tiles_data/800/%1/tiles.zip").arg(i))), "tiles");
        EXPECT_EQ(read_file(data_path(QString("data/tiles_password/800/%1/password.zip").arg(i))), "password");
        const TDownloadData* r = row(QString::number(i));
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->tiles_date.isEmpty());
        EXPECT_FALSE(r->password_date.isEmpty());
        EXPECT_EQ(QFileInfo(data_path(QString("data/tiles_data/800/%1/tiles.zip").arg(i))).permissions() & 0x0077, 0);
    }
}

TEST_F(RoundFiles, ALinkAtARoundFilesNameOrFolderIsNotWrittenThrough)
{
    http.route("/download_tiles.php", {200, {}, "from the host"});
    http.route("/download_password.php", {200, {}, "from the host"});
    const QString victim = folder.file("victim.txt");
    {
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("keep me");
    }
    ASSERT_TRUE(ensure_data_subfolder("data/tiles_data/512/7"));
    ASSERT_TRUE(QFile::link(victim, data_path("data/tiles_data/512/7/tiles.zip")));
    // A linked round folder elsewhere: nothing is made or written in it, and its mode stays.
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::setPermissions(outside.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
    ASSERT_TRUE(QDir(outside.path()).mkdir("7"));
    ASSERT_TRUE(ensure_data_subfolder("data/tiles_password"));
    ASSERT_TRUE(QFile::link(outside.path(), data_path("data/tiles_password/512")));
    list.before_round_start_p("512", "7");
    log->start_download_tiles_data_p("512", "7", "tiles.zip");
    log->start_download_tiles_password_p("512", "7", "password.zip");
    ASSERT_TRUE(settle());
    EXPECT_EQ(read_file(victim), "keep me");
    EXPECT_TRUE(QFileInfo(data_path("data/tiles_data/512/7/tiles.zip")).isSymLink());
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"7"});
    EXPECT_EQ(QDir(outside.path() + "/7").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_TRUE(QFileInfo(outside.path()).permissions() & QFile::ReadOther);
    EXPECT_TRUE(log->Memo1.toPlainText().contains("symbolic link")) << log->Memo1.toPlainText().toStdString();
    EXPECT_EQ(row("7")->tiles_date, "");
    EXPECT_EQ(row("7")->password_date, "");
}
