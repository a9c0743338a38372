// The table codes that reach the live table window through the whole client.

#include "client_fixture.h"

#include "game/mahjong_engine.h"
#include "media/sound_player.h"
#include "scene/template_store.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace velmor::test {

TEST_F(ClientTest, WatchingATableStopsThePhysicsAndResetsTheControllerForIt)
{
    signIn();
    Tform_table* table = form_table();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->mj && table->mj->tiles136);
    table->mj->tiles136->timer_physics.start();
    table->mj->log_id = 99; // left from an earlier game
    table->memo_table->appendPlainText(QStringLiteral("old line"));
    table->edit_chat_input->setText(QStringLiteral("typed"));

    server.send(QStringLiteral("52%12"));
    server.send(QStringLiteral("p"));
    ASSERT_TRUE(server.waitForLine(QStringLiteral("p")));
    EXPECT_FALSE(table->mj->tiles136->timer_physics.enabled());
    EXPECT_EQ(table->mj->tableNum, QStringLiteral("12"));
    EXPECT_EQ(table->mj->tableN, QStringLiteral("12"));
    EXPECT_EQ(table->mj->log_id, 0);
    EXPECT_TRUE(table->memo_table->toPlainText().isEmpty());
    EXPECT_TRUE(table->edit_chat_input->text().isEmpty());
}

// The program makes the template store before the live table, which clones from it.
TEST_F(ClientTest, TheLiveTableClonesTheProgramsTemplates)
{
    Tform_table* table = form_table();
    ASSERT_TRUE(table && table->mj && table->mj->tiles136);
    const TemplateStore& store = app->templates();
    EXPECT_EQ(table->mj->tile_templates(QStringLiteral("img_digit_0_yellow")), store.digit(0, 0));
    EXPECT_EQ(table->mj->tiles136->tile_templates(QStringLiteral("img_ura_kami")), store.tile(34, 3));
}

TEST_F(ClientTest, LobbyCodesReachTheLiveTableThroughTheRealWiring)
{
    signIn();
    Tform_table* table = form_table();
    ASSERT_TRUE(table && table->mj);
    TMahjongEngine& mj = *table->mj;
    table->show();
    mj.audience = true;
    const auto deliver = [this](const QString& line) {
        server.clearReceived();
        server.send(line);
        server.send(QStringLiteral("p"));
        ASSERT_TRUE(server.waitForLine(QStringLiteral("p")));
    };

    deliver(QStringLiteral("20038%204"));
    EXPECT_EQ(mj.rule_id, 204);
    deliver(QStringLiteral("20038%x")); // no number: unchanged
    EXPECT_EQ(mj.rule_id, 204);
    deliver(QStringLiteral("95%Jiro"));
    EXPECT_EQ(mj.myname, QStringLiteral("Jiro"));
    deliver(QStringLiteral("39%17"));
    EXPECT_FALSE(mj.audience);
    // The table chat of the shown table window.
    deliver(QStringLiteral("20055%10.0.0.1"));
    deliver(QStringLiteral("61%お知らせ"));
    EXPECT_EQ(table->memo_table->toPlainText().split(u'\n').mid(0, 2),
              (QStringList{text("MSG_IP_INFO") + QStringLiteral(" [10.0.0.1]"), QStringLiteral("お知らせ")}));
    // The message sound of the table window's sound set.
    table->sound_player()->clearRequests();
    deliver(QStringLiteral("65%運営%お知らせ"));
    EXPECT_EQ(table->sound_player()->requests().size(), 1);
}

} // namespace velmor::test
