#pragma once

// A signed-in client whose live table the scripted server plays lines to.

#include "client_fixture.h"
#include "deal_lines.h"

#include "game/controllers/mahjong_engine.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace velmor::test {

class ClientTableTest : public ClientTest {
protected:
    Tform_table& table() { return *form_table(); }
    TMahjongEngine& mj() { return *form_table()->mj; }
    TTiles136Logic& scene() { return *form_table()->mj->tiles136; }

    // Visible tiles laid on the table, the walls' and the hands'.
    int visible_tiles()
    {
        int n = 0;
        for (const auto& tile : scene().paiset_2d)
            if (tile->pai_image_2d && tile->pai_image_2d->isVisible())
                ++n;
        return n;
    }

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

    // A fresh run of the client against the same server, for the next pass of a table of cases.
    void restart_client()
    {
        app.reset();
        server.clearReceived();
        startClient();
    }

    // Signs in, sits at the table of the server's seat reply `seat_line`, plays the deal's table
    // lines and forgets what the client sent until then.
    void sit_and_deal(const DealScript& deal, const QString& seat_line = QStringLiteral("66%1%12%1500%300%200"))
    {
        signIn();
        server.send(seat_line);
        play(QStringList{QStringLiteral("9")} + deal.table_lines());
        ASSERT_TRUE(table().isVisible());
        server.clearReceived();
    }

    // What the client sent since the last clear, without its connect line and keep-alive answers;
    // every line the server sent before has been handled.
    QStringList sent()
    {
        play({});
        return server.received().filter(QRegularExpression(QStringLiteral("^(?!p$|a$)")));
    }

    // A mouse click on the centre of a table item.
    void click(const vg::TvgObject* item, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(table().vgScene1->viewport(), button, {},
                          table().vgScene1->mapFromScene(item->sceneBoundingRect().center()));
    }
};

} // namespace velmor::test
