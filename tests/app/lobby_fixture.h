#pragma once

// A signed-in client in the lobby, with a table window that records what the lobby hands it.

#include "client_fixture.h"

#include "app/dispatch_unwired.h"
#include "app/lobby.h"

#include <QPlainTextEdit>

namespace velmor::test {

class RecordingTable : public UnwiredTable {
public:
    void debug_p(const QString& text) override { chat << text; }
    bool visible_f() const override { return visible; }
    void messageSoundPlay_p() override { ++sounds; }
    void set_audience_p(bool a) override { audience = a; }
    void start_kansen_p(const QString& n) override { kansen << n; }
    void set_myname_p(const QString& n) override { myname = n; }
    void set_rule_id_p(int id) override { rule_id = id; }

    QStringList chat;
    bool visible = false;
    int sounds = 0;
    bool audience = true;
    QStringList kansen;
    QString myname;
    int rule_id = -1;
};

class LobbyTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        signIn();
        // The sign-in's own requests are answered; from here on the test watches what the lobby sends.
        ASSERT_TRUE(server.waitForLine(QStringLiteral("20043%0%0")));
        form1()->dispatcher().setTableTarget(&table);
        server.clearReceived();
        form1()->output->clear();
    }
    void TearDown() override
    {
        if (form1())
            form1()->dispatcher().setTableTarget(nullptr);
    }

    // Sends lines and returns once the client has handled them all: a keep-alive sent after them
    // is answered only when the lines before it are done.
    void deliver(const QStringList& lines)
    {
        const int before = int(server.received().count(QStringLiteral("p")));
        for (const QString& line : lines)
            server.send(line);
        server.send(QStringLiteral("p"));
        ASSERT_TRUE(FakeGameServer::waitUntil(
            [&] { return server.received().count(QStringLiteral("p")) > before; }));
    }
    void deliver(const QString& line) { deliver(QStringList{line}); }

    // What the client sent since the received lines were last cleared, keep-alive answers left out.
    QStringList sent()
    {
        QStringList out = server.received();
        out.removeAll(QStringLiteral("p"));
        return out;
    }
    // Waits for the lines the client is sending now.
    bool waitSent(int count) { return FakeGameServer::waitUntil([&] { return sent().size() >= count; }); }

    QStringList chat() const
    {
        const QString t = form1()->output->toPlainText();
        return t.isEmpty() ? QStringList() : t.split(u'\n');
    }
    TLobby& lob() { return *lobby(); }

    RecordingTable table;
};

} // namespace velmor::test
