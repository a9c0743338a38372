// A full disk under the whole client: a pushed record, an announced round's file and its arrival
// stamp that cannot be stored are told to the player in their language in the status bar of the
// window they belong to, with the technical text in that window's memo.

#include "client_fixture.h"
#include "local_http_server.h"
#include "records_test_util.h"

#include "base/data_folder.h"
#include "base/ini_file.h"
#include "records/download_panel.h"
#include "records/log_panel.h"
#include "records/record_lists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

#include <sys/resource.h>

#include <csignal>

namespace velmor::test {

namespace {

// No file of the process may grow past `bytes` while it lives: writes beyond fail as on a full
// disk (the signal that would end the process is ignored, so the write only fails).
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ok_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        rlimit small = saved_;
        small.rlim_cur = static_cast<rlim_t>(bytes);
        ok_ = ok_ && setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    bool ok_ = false;
};

class ClientFullDiskTest : public ClientTest {
protected:
    void SetUp() override
    {
        useWebHost(http.baseUrl());
        ClientTest::SetUp();
        http.route("/download_tiles.php", {200, {}, QByteArray("PK\x03\x04 tiles")});
        http.route("/download_password.php", {200, {}, QByteArray(4096, 'p')});
    }

    static QString status(const std::array<QLabel*, 3>& panels) { return panels[2]->text(); }

    // The window as the player sees it, for review.
    static void shoot(QWidget& window, const char* name)
    {
        const QString folder = QStringLiteral(VELMOR_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        window.grab().save(folder + u'/' + QLatin1String(name) + QStringLiteral(".png"));
    }

    LocalHttpServer http;
};

} // namespace

TEST_F(ClientFullDiskTest, ARecordThatCannotBeStoredIsToldInTheLogBrowsersStatusBar)
{
    signIn();
    Tform_log& log = *form_log();
    const QString message = text("LOG_MSG_RECORD_NOT_STORED");
    ASSERT_NE(message, QStringLiteral("LOG_MSG_RECORD_NOT_STORED"));
    ASSERT_TRUE(status(log.status_panels).isEmpty());
    {
        // No file may grow past 1 KB: the record's journal and its pages do not fit.
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.ok());
        GameRow game;
        game.log_id = 4711;
        server.send(push_line(game));
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return status(log.status_panels) == message; }));
    }
    log.show();
    shoot(log, "full_disk_log_browser");
    EXPECT_EQ(log.lists().count(RecordLists::All), 0);
    EXPECT_EQ(count_rows(data_path("velmor.db"), "table_sqlite_log"), 0);
    EXPECT_TRUE(log.Memo1.toPlainText().contains(QLatin1String("ESQLiteException"))) << log.Memo1.toPlainText().toStdString();
    // The next record, with room again, is stored and the message goes in time.
    GameRow next;
    next.log_id = 4712;
    server.send(push_line(next));
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return log.lists().count(RecordLists::All) == 1; }));
    clock.advance(10000);
    EXPECT_TRUE(status(log.status_panels).isEmpty());
}

TEST_F(ClientFullDiskTest, ARoundFileOrStampThatCannotBeStoredIsToldInTheDownloadListsStatusBar)
{
    signIn();
    Tform_download& list = *form_download();
    const QString message = text("DOWNLOAD_MSG_NOT_STORED");
    ASSERT_NE(message, QStringLiteral("DOWNLOAD_MSG_NOT_STORED"));
    // The round is announced and its tiles file arrives while there is room.
    server.send(QStringLiteral("2027%512%7"));
    ASSERT_TRUE(FakeGameServer::waitUntil(
        [&] { return list.data_list().size() == 1 && !list.data_list()[0].tiles_date.isEmpty(); }));
    ASSERT_TRUE(status(list.status_panels).isEmpty());
    {
        // The password file is larger than any file may grow now.
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.ok());
        server.send(QStringLiteral("2028%512%7"));
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return status(list.status_panels) == message; }));
    }
    list.show();
    shoot(list, "full_disk_download_list");
    // Nothing under the file's name: not the part the disk took either.
    EXPECT_FALSE(QFile::exists(data_path("data/tiles_password/512/7/password.zip")));
    EXPECT_TRUE(list.data_list()[0].password_date.isEmpty());
    EXPECT_TRUE(list.Memo1.toPlainText().contains(QLatin1String("round file not stored: ")))
        << list.Memo1.toPlainText().toStdString();
    clock.advance(10000);
    EXPECT_TRUE(status(list.status_panels).isEmpty());

    // A round's stamp that the timestamp file cannot take: no file may grow at all.
    {
        FileSizeLimit limit(0);
        ASSERT_TRUE(limit.ok());
        list.before_round_start_p(QStringLiteral("513"), QStringLiteral("8"));
    }
    EXPECT_EQ(status(list.status_panels), message);
    EXPECT_EQ(list.data_list().size(), 1U);
    EXPECT_TRUE(list.Memo1.toPlainText().contains(QLatin1String("ESQLiteException")))
        << list.Memo1.toPlainText().toStdString();
}

} // namespace velmor::test
