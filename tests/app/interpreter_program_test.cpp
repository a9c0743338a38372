#include "client_fixture.h"

#include "app/form1.h"
#include "game/interpreter_host.h"
#include "game/mahjong_engine.h"
#include "table/form_table.h"

using namespace velmor;

namespace {

using InterpreterProgramTest = velmor::test::ClientTest;

// The started program hands the interpreter a host that reaches the real lobby and table windows.
TEST_F(InterpreterProgramTest, TheInterpreterReachesTheRealWindows)
{
    Tform_table* table = form_table();
    ASSERT_TRUE(table && table->mj && table->mj->client);
    InterpreterHost* program = table->mj->program;
    ASSERT_NE(program, nullptr);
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

    program->set_name_label_p(kToi, "代打君");
    EXPECT_EQ(table->label_name[kToi]->text(), "代打君");
    program->set_name_label_p(4, "nobody"); // a seat outside is ignored
    program->start_focusTimer_p();
    EXPECT_TRUE(table->focusTimer.enabled());

    program->add_yaku_p("Riichi");
    EXPECT_EQ(table->yaku_lines, QStringList{"Riichi"});
    program->clear_yaku_p();
    EXPECT_TRUE(table->yaku_lines.isEmpty());
    table->img_monitor_black->setVisible(true);
    program->show_yaku_p();
    EXPECT_FALSE(table->img_monitor_black->isVisible());
}

} // namespace
