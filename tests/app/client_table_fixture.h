#pragma once

// A signed-in client whose live table the scripted server plays lines to.

#include "client_fixture.h"

#include "game/mahjong_engine.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

#include <QStringList>

namespace velmor::test {

class ClientTableTest : public ClientTest {
protected:
    Tform_table& table() { return *form_table(); }
    TMahjongEngine& mj() { return *form_table()->mj; }
    TTiles136Logic& scene() { return *form_table()->mj->tiles136; }

    // Sends the lines, then a keep-alive, and waits until the client has answered it: every line
    // before it has been handled.
    void play(const QStringList& lines)
    {
        for (const QString& l : lines)
            server.send(l);
        const qsizetype before = server.received().count(QStringLiteral("p"));
        server.send(QStringLiteral("p"));
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return server.received().count(QStringLiteral("p")) > before; }));
    }
};

} // namespace velmor::test
