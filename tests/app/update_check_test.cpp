#include "app/update_check.h"
#include "app/updater_dialog.h"

#include "fake_game_server.h"
#include "local_http_server.h"
#include "recording_opener.h"
#include "temp_data_folder.h"

#include "base/url_opener.h"
#include "i18n/i18n.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::FakeGameServer;

namespace {

using velmor::test::RecordingOpener;

QByteArray update_ini(const QByteArray& version, const QByteArray& base, const QByteArray& file = "velmor-setup.bin")
{
    return "[INFORMATON]\r\nINFO=New tiles and faster tables\r\nVERSION=" + version + "\r\nURL=" + base +
           "/files/setup.bin\r\nFILE=" + file + "\r\nJUMP=" + base + "/update.html\r\n";
}

struct Fixture {
    test::TempDataFolder folder;
    test::LocalHttpServer http;
    QNetworkAccessManager network;
    RecordingOpener opener;
    UpdateCheck check{network, QUrl(http.baseUrl() + "/update.ini")};
};

} // namespace

TEST(UpdateVersion, OnlyAHigherNumberIsNewer)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.07", "1.06", true}, {"1.1", "1.06", true}, {"2", "1.06", true}, {"1.06", "1.06", false},
        {"1.060", "1.06", false}, {"1.05", "1.06", false}, {"", "1.06", false}, {"new", "1.06", false},
        {" 1.07 ", "1.06", true},
    };
    for (const auto& [offered, current, newer] : cases)
        EXPECT_EQ(is_newer_version(offered, current), newer) << offered;
}

TEST(UpdateCheck, HigherVersionOffersTheDownloadAndStoresTheInformation)
{
    Fixture f;
    f.http.route("/update.ini", {200, {}, update_ini("1.07", f.http.baseUrl().toUtf8())});
    QSignalSpy offered(&f.check, &UpdateCheck::updateOffered);
    QSignalSpy upToDate(&f.check, &UpdateCheck::upToDate);
    f.check.check();
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return offered.size() + upToDate.size() > 0; }));
    ASSERT_EQ(offered.size(), 1);
    const auto info = offered[0][0].value<UpdateInfo>();
    EXPECT_EQ(info.version, QString("1.07"));
    EXPECT_EQ(info.info, QString("New tiles and faster tables"));
    EXPECT_EQ(info.file, QString("velmor-setup.bin"));
    EXPECT_TRUE(QFileInfo::exists(f.folder.file("download/update.ini")));
}

TEST(UpdateCheck, LowerOrEqualVersionOrBrokenInformationOffersNothing)
{
    for (const QByteArray& body : {update_ini("1.06", "http://127.0.0.1"), update_ini("1.05", "http://127.0.0.1"),
                                   QByteArray("[OTHER]\nVERSION=9\n"), QByteArray("not an ini")}) {
        Fixture f;
        f.http.route("/update.ini", {200, {}, body});
        QSignalSpy offered(&f.check, &UpdateCheck::updateOffered);
        QSignalSpy upToDate(&f.check, &UpdateCheck::upToDate);
        f.check.check();
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return offered.size() + upToDate.size() > 0; }));
        EXPECT_EQ(offered.size(), 0) << body.constData();
    }
    Fixture f;
    f.http.route("/update.ini", {.status = 500, .headers = {}, .body = {}});
    QSignalSpy failed(&f.check, &UpdateCheck::checkFailed);
    f.check.check();
    EXPECT_TRUE(FakeGameServer::waitUntil([&] { return failed.size() > 0; }));
}

TEST(UpdateCheck, DownloadSavesTheInstallerAndOpensFolderAndPageButNeverRunsIt)
{
    Fixture f;
    const QByteArray installer = "#!/bin/sh\ntouch \"$HOME/ran\"\n";
    f.http.route("/files/setup.bin", {200, {}, installer});
    TI18n i18n;
    Tupdater dialog(i18n, f.check);
    UpdateInfo info{"msg", "1.07", QUrl(f.http.baseUrl() + "/files/setup.bin"), "velmor-setup.bin",
                    QUrl(f.http.baseUrl() + "/update.html")};
    dialog.offer(info);
    QSignalSpy done(&f.check, &UpdateCheck::downloaded);
    dialog.downloadButton()->click();
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return done.size() > 0; }));
    const QString saved = f.folder.file("download/velmor-setup.bin");
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), installer);
    EXPECT_FALSE(QFileInfo(saved).isExecutable());
    ASSERT_EQ(f.opener.opened.size(), 2);
    EXPECT_EQ(f.opener.opened[0], QUrl::fromLocalFile(f.folder.file("download")));
    EXPECT_EQ(f.opener.opened[1], info.jump);
}

TEST(UpdateCheck, RefusesFileNamesThatLeaveTheDownloadFolder)
{
    for (const char* name : {"../evil.sh", "a/b.bin", "", "..", "..\\x"}) {
        Fixture f;
        QSignalSpy failed(&f.check, &UpdateCheck::downloadFailed);
        f.check.download({"", "9", QUrl(f.http.baseUrl() + "/x"), name, QUrl()});
        EXPECT_EQ(failed.size(), 1) << name;
        EXPECT_TRUE(f.http.requests().isEmpty());
    }
    Fixture f;
    QSignalSpy failed(&f.check, &UpdateCheck::downloadFailed);
    f.check.download({"", "9", QUrl("file:///etc/passwd"), "x.bin", QUrl()});
    EXPECT_EQ(failed.size(), 1);
}
