// Under a real X server (tools/table_clicks.sh runs it under Xvfb): the pointer moved and clicked
// by xdotool on the running client's table, against the scripted server. Elsewhere it is skipped.

#include "client_table_fixture.h"
#include "deal_lines.h"

#include "base/tile_code.h"
#include "game/controllers/mahjong_engine.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

namespace velmor::test {

namespace {

class ClientMouseTest : public ClientTableTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X server";
        ClientTableTest::SetUp();
    }

    // The screen pixel of a point of the table picture.
    QPoint screenPoint(QPointF p)
    {
        return table().vgScene1->viewport()->mapToGlobal(table().vgScene1->mapFromScene(p));
    }
    void xdotool(const QStringList& args) { ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0); }
    void pointAt(const vg::TvgObject* item)
    {
        const QPoint at = screenPoint(item->sceneBoundingRect().center());
        xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    }
    int raisedTiles()
    {
        int n = 0;
        for (const TTileObject* t : scene().tile_tehai_of[kMe])
            n += t->bool_up ? 1 : 0;
        return n;
    }
    // The whole screen into the review folder, when one is given.
    void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("VELMOR_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QProcess::execute(QStringLiteral("import"), {"-window", "root", dir + u'/' + name + ".png"});
    }
};

TEST_F(ClientMouseTest, ARealClickOnAHandTileSendsItsDiscard)
{
    signIn();
    server.send(QStringLiteral("66%1%12%1500%300%200"));
    play(QStringList{QStringLiteral("9")} + deal_script(false).table_lines());
    ASSERT_TRUE(table().isVisible());
    table().move(0, 0);
    table().raise();
    table().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table()));
    const QString seat = QString::number(mj().myPos);

    // A discard on offer: the pon hovered raises the two tiles it would use.
    mj().tr.tehai = {0, 1, 3, 3, 6, 7, 13, 13, 22, 27, 27, 30, 31};
    mj().red[kMe] = {};
    mj().tr.sort_p();
    scene().tehai_p(false);
    mj().curSutehai = 27;
    play({QStringLiteral("8%1%0%1%10"), QStringLiteral("8%35")});
    mj().counter = 12;
    clock.advance(600 + 1000);
    pointAt(table().action_button[0]);
    EXPECT_TRUE(FakeGameServer::waitUntil([this] { return raisedTiles() == 2; }));
    shot(QStringLiteral("table-buttons-hovered-pon"));
    pointAt(table().img_center_front);
    EXPECT_TRUE(FakeGameServer::waitUntil([this] { return raisedTiles() == 0; }));
    // The server's pass move ends the offer.
    mj().hide_buttons_p();

    // The own turn after a draw: a click on the fourth hand tile discards it.
    scene().index_sutehaiArray_of[kMe] = 2;
    mj().curSutehai = kNoTile;
    mj().curTumohai = 9;
    mj().canSute = true;
    mj().start_own_countdown_p();
    clock.advance(600 + 1000);
    shot(QStringLiteral("table-countdown"));
    server.clearReceived();
    const TTileObject* tile = scene().tile_tehai_of[kMe].at(3);
    const QPoint at = screenPoint(tile->pai_image_2d->sceneBoundingRect().center());
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    EXPECT_TRUE(server.waitForLine("8%m%37%" + seat + "%3%3"));
}

} // namespace

} // namespace velmor::test
