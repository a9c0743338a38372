#include "client_fixture.h"

#include "app/form1.h"
#include "game/controllers/interpreter_host.h"
#include "game/controllers/mahjong_engine.h"
#include "table/form_table.h"

using namespace velmor;

namespace {

using InterpreterProgramTest = velmor::test::ClientTest;

// The started program hands the interpreter a session that reaches the real lobby window and the
// table window's own interface.
TEST_F(InterpreterProgramTest, TheInterpreterReachesTheRealWindows)
{
    Tform_table* table = form_table();
    ASSERT_TRUE(table && table->mj && table->mj->client);
    InterpreterHost* program = table->mj->program;
    ASSERT_NE(program, nullptr);
    // The interpreter and the controller reach the window through the one interface, which the
    // window itself implements.
    TableWindowLink* window = table->mj->window;
    ASSERT_EQ(window, static_cast<TableWindowLink*>(table));
    ServerConnection& c = form1()->clsock();

    program->set_playingMJ(true);
    program->set_clientStarting(true);
    EXPECT_TRUE(c.playingMJ && program->playingMJ());
    EXPECT_TRUE(c.clientStarting && program->clientStarting());
    EXPECT_EQ(program->log(), form1()->log);
    EXPECT_EQ(program->key_select(), form1()->key_select);

    c.nextTimeoutTick = 9;
    program->start_nextTimer_p();
    EXPECT_TRUE(c.nextTimer.enabled());
    EXPECT_EQ(c.nextTimeoutTick, 0);
    c.nextTimeoutTick = 4;
    program->stop_nextTimer_p();
    EXPECT_FALSE(c.nextTimer.enabled());
    EXPECT_EQ(c.nextTimeoutTick, 0);

    window->set_name_label_p(kToi, "代打君");
    EXPECT_EQ(table->label_name[kToi]->text(), "代打君");
    window->set_name_label_p(4, "nobody"); // a seat outside is ignored
    window->start_focusTimer_p();
    EXPECT_TRUE(table->focusTimer.enabled());

    window->add_yaku_p("Riichi");
    EXPECT_EQ(table->yaku_lines, QStringList{"Riichi"});
    window->clear_yaku_p();
    EXPECT_TRUE(table->yaku_lines.isEmpty());
    table->img_monitor_black->setVisible(true);
    window->show_yaku_p();
    EXPECT_FALSE(table->img_monitor_black->isVisible());
}

} // namespace
