#include "net/server_connection.h"

#include "base/split.h"
#include "fake_game_server.h"
#include "log_capture.h"
#include "virtual_clock.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMetaObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using velmor::ServerConnection;
using velmor::split_fields;
using velmor::test::FakeGameServer;
using velmor::test::LogCapture;
using velmor::test::VirtualClockScope;

namespace {

// Records what the dispatcher would get: the field lists of the lines that yield fields.
struct Recorder {
    std::vector<QStringList> lines;
    int depth = 0;
    int maxDepth = 0;
    std::function<void(const QString&)> also;

    void attach(ServerConnection& c)
    {
        c.setLineHandler([this](const QString& line) {
            ++depth;
            maxDepth = std::max(maxDepth, depth);
            const QStringList f = split_fields(line);
            if (!f.isEmpty())
                lines.push_back(f);
            if (also)
                also(line);
            --depth;
        });
    }
};

struct FramingCase {
    const char* name;
    std::vector<QByteArray> reads;
    std::vector<QStringList> expected;
};

void PrintTo(const FramingCase& c, std::ostream* os) { *os << c.name; }

class Framing : public ::testing::TestWithParam<FramingCase> {};

TEST_P(Framing, DispatchesWhatTheReadsAddUpTo)
{
    ServerConnection connection;
    Recorder recorder;
    recorder.attach(connection);
    for (const QByteArray& read : GetParam().reads)
        connection.receive_p(read);
    EXPECT_EQ(recorder.lines, GetParam().expected);
}

const QByteArray kKanji = QString::fromUtf8("漢字").toUtf8(); // 6 bytes

INSTANTIATE_TEST_SUITE_P(
    Cases, Framing,
    ::testing::Values(
        FramingCase{"TwoLinesInOneRead", {"21%a%b\r\n23%x\r\n"}, {{"21", "a", "b"}, {"23", "x"}}},
        FramingCase{"OneLineOverThreeReads", {"20%", "43%1", "%0\r\n"}, {{"20", "43", "1", "0"}}},
        FramingCase{"NothingUntilTheLineEnds", {"21%a", "%b"}, {}},
        FramingCase{"MultiByteCharacterSplitBetweenReads",
                    {QByteArray("21%") + kKanji.left(2), kKanji.mid(2) + "\r\n"},
                    {{"21", QString::fromUtf8("漢字")}}},
        FramingCase{"CrAndLfInDifferentReads", {"p\r", "\np\r\n"}, {{"p"}, {"p"}}},
        FramingCase{"TwoLineEndsInARowDispatchNothing", {"\r\n\r\n"}, {}},
        FramingCase{"EmptyFieldsAreDropped", {"a%%b%\r\n"}, {{"a", "b"}}},
        FramingCase{"SeparatorsOnlyDispatchNothing", {"%%%\r\n"}, {}},
        FramingCase{"LoneLfStaysInTheLine", {"21%a\nb\r\n"}, {{"21", "a\nb"}}},
        FramingCase{"LoneCrStaysInTheLine", {"21%a\rb\r\n"}, {{"21", "a\rb"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServerConnection, BytesOfferedWhileALineIsHandledFollowIt)
{
    ServerConnection connection;
    Recorder recorder;
    recorder.attach(connection);
    bool fed = false;
    recorder.also = [&](const QString& line) {
        if (line == QLatin1String("first") && !fed) {
            fed = true;
            connection.receive_p("third\r\nfou");
            connection.receive_p("rth\r\n");
        }
    };
    connection.receive_p("first\r\nsecond\r\n");
    EXPECT_EQ(recorder.lines, (std::vector<QStringList>{{"first"}, {"second"}, {"third"}, {"fourth"}}));
    EXPECT_EQ(recorder.maxDepth, 1);
}

TEST(ServerConnection, WhatALinesHandlingThrowsIsLoggedUnderItsCodeAndTheNextLineIsHandled)
{
    struct Case {
        const char* what;
        QByteArray line;
        std::function<void()> failure;
        QString logged;
    };
    const Case cases[] = {
        {"a standard failure", "20024%7%hunter2\r\n", [] { throw std::runtime_error("bad field"); },
         "velmor.connection handling line 20024 failed: bad field"},
        {"any other failure", "39%12\r\n", [] { throw 3; }, "velmor.connection handling line 39 failed: unknown"},
        {"a long code is cut", "abcdefghijklmnopqrstuvwxyz%1\r\n", [] { throw 3; },
         "velmor.connection handling line abcdefghijklmnop failed: unknown"},
        {"control and non-ASCII bytes are masked", "\x1b[2J\xe6\xbc\xa2%1\r\n", [] { throw 3; },
         "velmor.connection handling line ?[2J??? failed: unknown"},
    };
    for (const Case& c : cases) {
        ServerConnection connection;
        QStringList handled;
        connection.setLineHandler([&](const QString& line) {
            handled << line;
            if (handled.size() == 1)
                c.failure();
        });
        LogCapture log;
        connection.receive_p(c.line + "23%x\r\n");
        EXPECT_EQ(log.lines, QStringList{c.logged}) << c.what;
        EXPECT_EQ(handled.value(1), QStringLiteral("23%x")) << c.what;
        // The rest of a line may hold an account's details: only its code is named.
        EXPECT_FALSE(log.has(QStringLiteral("hunter2"))) << c.what;
    }
}

TEST(ServerConnection, EncodesOneLineForTheServer)
{
    struct Case {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"21%hello", "21%hello\r\n"},
        {"21%two\r\nlines\n", "21%twolines\r\n"},
        {QString::fromUtf8("21%東南西北①"), QString::fromUtf8("21%東南西北①\r\n").toUtf8()},
        {QString::fromUtf8("21%a😀b"), "21%a?b\r\n"},
        {QString::fromUtf8("21%한"), "21%?\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServerConnection::encode_line(c.text), c.bytes) << c.text.toStdString();
}

class Connected : public ::testing::Test {
protected:
    void connectClient()
    {
        connection->setServer(QStringLiteral("127.0.0.1"), server.port());
        QSignalSpy connected(connection.get(), &ServerConnection::sessionConnected);
        connection->connect_p();
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return connected.count() > 0 && server.hasClient(); }));
    }

    VirtualClockScope clock; // before the connection, so that its timers run on it
    FakeGameServer server;
    std::unique_ptr<ServerConnection> connection = std::make_unique<ServerConnection>();
    Recorder recorder;
};

TEST_F(Connected, LinesSentBeforeTheConnectionIsUpAreDropped)
{
    connection->setServer(QStringLiteral("127.0.0.1"), server.port());
    QSignalSpy connected(connection.get(), &ServerConnection::sessionConnected);
    connection->connect_p();
    connection->sendText_p(QStringLiteral("20001%early"));
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return connected.count() > 0; }));
    connection->sendText_p(QStringLiteral("a"));
    ASSERT_TRUE(server.waitForLine(QStringLiteral("a")));
    EXPECT_EQ(server.received(), QStringList{"a"});
}

TEST_F(Connected, KeepAliveEvery25SecondsWhileConnected)
{
    connection->pingTimer.stop();
    connection->pingTimer.start();
    clock.advance(25000); // not connected yet: nothing to say
    connectClient();
    clock.advance(24999);
    clock.advance(1);
    ASSERT_TRUE(server.waitForLineCount(1));
    clock.advance(25000);
    ASSERT_TRUE(server.waitForLineCount(2));
    EXPECT_EQ(server.received(), (QStringList{"a", "a"}));
}

TEST_F(Connected, LinesArrivingDuringAModalDialogAreHandledAfterIt)
{
    recorder.attach(*connection);
    connectClient();
    recorder.also = [&](const QString& line) {
        if (line != QLatin1String("open"))
            return;
        QDialog dialog;
        server.send(QStringLiteral("after1"));
        server.send(QStringLiteral("after2"));
        // Closes the dialog once the two lines wait in the socket; runs inside its event loop.
        std::function<void()> poll = [&] {
            if (connection->socket().bytesAvailable() >= qint64(sizeof("after1\r\nafter2\r\n") - 1))
                dialog.reject();
            else
                QMetaObject::invokeMethod(&dialog, poll, Qt::QueuedConnection);
        };
        QMetaObject::invokeMethod(&dialog, poll, Qt::QueuedConnection);
        dialog.exec();
        recorder.lines.push_back({"closed"});
    };
    server.send(QStringLiteral("open"));
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return recorder.lines.size() >= 4; }));
    EXPECT_EQ(recorder.lines, (std::vector<QStringList>{{"open"}, {"closed"}, {"after1"}, {"after2"}}));
    EXPECT_EQ(recorder.maxDepth, 1);
}

TEST_F(Connected, LinesAfterOneThatClosedTheConnectionAreStillHandled)
{
    recorder.attach(*connection);
    connectClient();
    recorder.also = [&](const QString& line) {
        if (line == QLatin1String("13"))
            connection->disconnect_p();
    };
    server.sendRaw("13\r\n16\r\nh\r\n");
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return recorder.lines.size() >= 3; }));
    EXPECT_EQ(recorder.lines, (std::vector<QStringList>{{"13"}, {"16"}, {"h"}}));
    EXPECT_FALSE(connection->socketConnected());
    ASSERT_TRUE(server.waitForLine(QStringLiteral("59")));
}

TEST_F(Connected, ASecondConnectionStartsWithAnEmptyBuffer)
{
    recorder.attach(*connection);
    connectClient();
    server.sendRaw("21%cut sh");
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return !connection->PartialLine_utf8().isEmpty(); }));
    QSignalSpy closed(connection.get(), &ServerConnection::sessionClosed);
    server.dropClient();
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return closed.count() > 0; }));
    connectClient();
    server.send(QStringLiteral("12%1%name"));
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return !recorder.lines.empty(); }));
    EXPECT_EQ(recorder.lines, (std::vector<QStringList>{{"12", "1", "name"}}));
}

TEST_F(Connected, ALineThatNeverEndsClosesTheConnectionAtTheCap)
{
    recorder.attach(*connection);
    connectClient();
    connection->receive_p(QByteArray(velmor::LineFramer::kDefaultCap, 'x'));
    EXPECT_TRUE(connection->socketConnected());
    connection->receive_p("x");
    EXPECT_FALSE(connection->socketConnected());
    EXPECT_TRUE(connection->PartialLine_utf8().isEmpty());
    EXPECT_TRUE(recorder.lines.empty());
}

TEST_F(Connected, WatchdogBeepsFromTick31AndQuitsAtTick61)
{
    int beeps = 0;
    int quits = 0;
    connection->setBeep([&] { ++beeps; });
    connection->setQuit([&] { ++quits; });
    connection->playingMJ = true;
    connection->start_next_timer_p();
    clock.advance(30000);
    EXPECT_EQ(beeps, 0);
    clock.advance(1000);
    EXPECT_EQ(beeps, 1);
    clock.advance(29000);
    EXPECT_EQ(beeps, 30);
    EXPECT_EQ(quits, 0);
    clock.advance(1000);
    EXPECT_EQ(beeps, 31);
    EXPECT_EQ(quits, 1);
    clock.advance(10000);
    EXPECT_EQ(quits, 1);
}

TEST_F(Connected, WatchdogCountsOnlyWhilePlaying)
{
    int beeps = 0;
    connection->setBeep([&] { ++beeps; });
    connection->start_next_timer_p();
    connection->playingMJ = true;
    clock.advance(20000);
    connection->playingMJ = false; // left the game
    clock.advance(60000);
    EXPECT_EQ(connection->nextTimeoutTick, 20);
    EXPECT_EQ(beeps, 0);
    connection->playingMJ = true;
    connection->stop_next_timer_p(); // a new deal
    clock.advance(60000);
    EXPECT_EQ(connection->nextTimeoutTick, 0);
}

} // namespace
