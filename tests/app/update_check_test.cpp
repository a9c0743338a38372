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
using velmor::test::LocalHttpServer;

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

TEST(UpdateCheck, UpdateInformationPastItsCapIsRefusedAsItArrives)
{
    const QByteArray real = update_ini("1.07", "http://127.0.0.1");
    // Padded to just the cap it is still taken; one byte more is not, announced or not.
    const QByteArray atCap = real + QByteArray(UpdateCheck::kMaxInfoBytes - real.size(), ';');
    const std::tuple<const char*, LocalHttpServer::Response, bool> cases[] = {
        {"at the cap", {200, {}, atCap}, true},
        {"at the cap, in chunks", {.status = 200, .headers = {}, .body = atCap, .chunked = true}, true},
        {"announced past the cap", {200, {}, atCap + ';'}, false},
        {"past the cap, in chunks", {.status = 200, .headers = {}, .body = atCap + ';', .chunked = true}, false},
        {"a large body in chunks", {.status = 200, .headers = {}, .body = QByteArray(4 << 20, 'x'), .chunked = true},
         false},
    };
    for (const auto& [name, response, taken] : cases) {
        SCOPED_TRACE(name);
        Fixture f;
        f.http.route("/update.ini", response);
        QSignalSpy offered(&f.check, &UpdateCheck::updateOffered);
        QSignalSpy failed(&f.check, &UpdateCheck::checkFailed);
        f.check.check();
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return offered.size() + failed.size() > 0; }));
        EXPECT_EQ(offered.size(), taken ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(f.folder.file("download/update.ini")), taken);
        ASSERT_EQ(failed.size(), taken ? 0 : 1);
        if (!taken) {
            EXPECT_TRUE(failed[0][0].toString().contains("longer than 65536 bytes"));
        }
        // The stored copy is private.
        if (taken) {
            EXPECT_EQ(QFileInfo(f.folder.file("download/update.ini")).permissions() & 0x0077, 0);
        }
    }
}

TEST(UpdateCheck, AnInstallerOfRealSizeIsStreamedToItsFileAndOneTooLargeIsNotKept)
{
    const QByteArray installer = QByteArray(24 << 20, 'i') + "end";
    for (const bool chunked : {false, true}) {
        SCOPED_TRACE(chunked ? "chunked" : "with its length");
        Fixture f;
        f.http.route("/files/setup.bin", {.status = 200, .headers = {}, .body = installer, .chunked = chunked});
        QSignalSpy done(&f.check, &UpdateCheck::downloaded);
        QSignalSpy failed(&f.check, &UpdateCheck::downloadFailed);
        const UpdateInfo info{"msg", "1.07", QUrl(f.http.baseUrl() + "/files/setup.bin"), "velmor-1.07_setup.bin",
                              QUrl(f.http.baseUrl() + "/update.html")};
        f.check.download(info);
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return done.size() + failed.size() > 0; }, 20000));
        ASSERT_EQ(done.size(), 1);
        QFile file(f.folder.file("download/velmor-1.07_setup.bin"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.size(), installer.size());
        EXPECT_TRUE(file.readAll() == installer);
        EXPECT_EQ(file.permissions() & 0x0077, 0);

        // The same download with a cap below its size: nothing under the name, nothing opened.
        Fixture small;
        small.check.setMaxInstallerBytes(1 << 20);
        small.http.route("/files/setup.bin", {.status = 200, .headers = {}, .body = installer, .chunked = chunked});
        QSignalSpy smallDone(&small.check, &UpdateCheck::downloaded);
        QSignalSpy smallFailed(&small.check, &UpdateCheck::downloadFailed);
        small.check.download({"msg", "1.07", QUrl(small.http.baseUrl() + "/files/setup.bin"), "setup.bin",
                              QUrl(small.http.baseUrl() + "/update.html")});
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return smallDone.size() + smallFailed.size() > 0; }, 20000));
        EXPECT_EQ(smallDone.size(), 0);
        ASSERT_EQ(smallFailed.size(), 1);
        EXPECT_TRUE(smallFailed[0][0].toString().contains("longer than 1048576 bytes"));
        EXPECT_EQ(QDir(small.folder.file("download")).entryList(QDir::Files | QDir::Hidden), QStringList());
        EXPECT_TRUE(small.opener.opened.isEmpty());
    }
}

TEST(UpdateCheck, TheUpdatePageOpensOnlyOnTheWebSite)
{
    const std::pair<const char*, bool> pages[] = {
        {"http://evil.example/page", false},
        {"https://127.0.0.1.evil.example/page", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://127.0.0.1/update.html", true},
        {"https://127.0.0.1/news/update.html", true},
    };
    for (const auto& [page, opened] : pages) {
        SCOPED_TRACE(page);
        Fixture f;
        f.http.route("/files/setup.bin", {200, {}, "installer"});
        QSignalSpy done(&f.check, &UpdateCheck::downloaded);
        f.check.download({"msg", "1.07", QUrl(f.http.baseUrl() + "/files/setup.bin"), "setup.bin", QUrl(page)});
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return done.size() > 0; }));
        // The folder always; the page only on the web site's host.
        ASSERT_EQ(f.opener.opened.size(), opened ? 2 : 1);
        EXPECT_EQ(f.opener.opened[0], QUrl::fromLocalFile(f.folder.file("download")));
    }
}

TEST(UpdateCheck, TheInstallersNameIsAPlainNameAndNoLinkIsWrittenThrough)
{
    const QString bad[] = {QString::fromUtf8("setup\u202egnp.exe"), "setup\n.bin", "setup bin", "set:up.bin",
                           QString::fromUtf8("セットアップ.bin"), QString(129, u'a'), "a$b.bin", "setup.bin\t"};
    for (const QString& name : bad) {
        EXPECT_FALSE(is_plain_file_name(name)) << name.toStdString();
        Fixture f;
        QSignalSpy failed(&f.check, &UpdateCheck::downloadFailed);
        f.check.download({"", "9", QUrl(f.http.baseUrl() + "/x"), name, QUrl()});
        EXPECT_EQ(failed.size(), 1);
        EXPECT_TRUE(f.http.requests().isEmpty());
    }
    for (const char* good : {"velmor-setup.bin", "Setup_1.07.exe", "a"})
        EXPECT_TRUE(is_plain_file_name(good)) << good;

    // A link planted at the installer's name: refused, and what it points to is untouched.
    Fixture f;
    f.http.route("/files/setup.bin", {200, {}, "installer"});
    ASSERT_TRUE(QDir(f.folder.path()).mkpath("download"));
    const QString victim = f.folder.file("victim.txt");
    {
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("keep me");
    }
    ASSERT_TRUE(QFile::link(victim, f.folder.file("download/setup.bin")));
    QSignalSpy failed(&f.check, &UpdateCheck::downloadFailed);
    f.check.download({"", "9", QUrl(f.http.baseUrl() + "/files/setup.bin"), "setup.bin", QUrl()});
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0][0].toString().contains("symbolic link"));
    EXPECT_TRUE(f.http.requests().isEmpty());
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), QByteArray("keep me"));
}
