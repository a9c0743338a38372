#include "fake_game_server.h"
#include "local_http_server.h"
#include "temp_data_folder.h"
#include "virtual_clock.h"

#include "base/data_folder.h"
#include "base/timer.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace velmor;
using namespace velmor::test;

TEST(FakeGameServer, AnswersByScriptAndRecordsLines)
{
    FakeGameServer server;
    server.on("a", {"11"});
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(server.waitForClient());
    client.write("a\r\nhal");
    client.flush();
    ASSERT_TRUE(server.waitForLine("a"));
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return client.canReadLine(); }));
    EXPECT_EQ(client.readLine(), QByteArray("11\r\n"));
    client.write("f\r\n");
    ASSERT_TRUE(server.waitForLine("half"));
    EXPECT_EQ(server.received(), QStringList({"a", "half"}));
}

TEST(LocalHttpServer, ServesRoutesAndRefuses)
{
    LocalHttpServer http;
    http.route("/update.ini", {200, {{"Content-Type", "text/plain"}}, "[INFORMATON]\nVERSION=1.07\n"});
    http.route("/gone", {.refuse = true});
    QNetworkAccessManager nam;
    auto fetch = [&](const QString& path) {
        std::unique_ptr<QNetworkReply> reply(nam.get(QNetworkRequest(QUrl(http.baseUrl() + path))));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return std::make_pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll());
    };
    auto [status, body] = fetch("/update.ini?x=1");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, QByteArray("[INFORMATON]\nVERSION=1.07\n"));
    EXPECT_EQ(fetch("/missing").first, 404);
    EXPECT_EQ(fetch("/gone").first, 0);
    ASSERT_GE(http.requests().size(), 3); // the network stack may retry the refused request
    EXPECT_EQ(http.requests()[0].path, QByteArray("/update.ini?x=1"));
}

TEST(TempDataFolder, RedirectsTheDataFolderAndRestoresIt)
{
    const QString before = data_folder();
    {
        TempDataFolder folder;
        EXPECT_EQ(data_folder(), folder.path());
        QFile f(data_path("probe.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(data_folder(), before);
}

TEST(VirtualClockScope, TimersCreatedInsideRunOnVirtualTime)
{
    VirtualClockScope clock;
    int fired = 0;
    Timer timer(100, [&] { ++fired; });
    timer.start();
    clock.advance(1000);
    EXPECT_EQ(fired, 10);
    EXPECT_EQ(clock.now(), 1000);
}
