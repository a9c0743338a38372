// A signed-in client is seated, or comes back to its seat, and is dealt a hand by the scripted
// server: the lines it answers with, and the table it then shows.

#include "client_table_fixture.h"
#include "deal_lines.h"

#include "app/lobby.h"
#include "game/controllers/mahjong_engine.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

#include <QPlainTextEdit>

namespace velmor::test {

namespace {

class ClientDealTest : public ClientTableTest {
protected:
    QStringList hand_codes(int seat)
    {
        QStringList codes;
        for (const TTileObject* t : scene().tile_tehai_of[seat])
            codes << QString::number(t->pai_Integer);
        return codes;
    }

    // What a player sees of the dealt table, as text, to compare two ways of reaching it.
    QStringList table_picture()
    {
        QStringList out;
        for (int s = 0; s < 4; ++s) {
            out << hand_codes(s).join(u',');
            out << QString::number(scene().tile_yama_of[s].size());
            out << table().label_name[s]->text();
            for (int w = 0; w < 4; ++w)
                out << QString::number(table().img_seat[s][w]->isVisible());
        }
        out << QString::number(scene().tile_tumo.size()) << QString::number(scene().tile_wanpai.size());
        out << QString::number(scene().tile_dora[0] ? scene().tile_dora[0]->pai_Integer : -1);
        out << QString::number(mj().pointME) << QString::number(mj().pointSIMO) << mj().player_nameT;
        out << table().label_round_info->text() << QString::number(table().isVisible());
        return out;
    }
};

TEST_F(ClientDealTest, SeatedAtAFourPlayerTableTheClientConfirmsAndShowsTheDealtTable)
{
    signIn();
    server.clearReceived();
    const DealScript deal = deal_script(false);
    server.send(QStringLiteral("66%1%12%1500%300%200"));
    play(QStringList{QStringLiteral("9")} + deal.table_lines());
    EXPECT_EQ(server.received(), (QStringList{"8%c%41%Taro", "p", "8%c%4", "8%c%13", "p"}));

    EXPECT_TRUE(table().isVisible());
    EXPECT_FALSE(form1()->isVisible());
    EXPECT_TRUE(form1()->clsock().playingMJ);
    EXPECT_EQ(mj().tableNum, "12");
    EXPECT_EQ(mj().mysiai, 300);
    // Taro holds South: West sits on the right, North opposite, East (the dealer) on the left.
    EXPECT_EQ((QStringList{table().label_name[kMe]->text(), table().label_name[kSimo]->text(),
                           table().label_name[kToi]->text(), table().label_name[kKami]->text()}),
              (QStringList{"Taro", "Hana", "Ken", "Yui"}));
    EXPECT_EQ(mj().pointME, 25000);
    EXPECT_TRUE(table().img_seat[kMe][1]->isVisible());
    EXPECT_TRUE(table().img_seat[kKami][0]->isVisible());
    EXPECT_TRUE(table().img_round[kKami][0]->isVisible()) << "the first dealer's marker";
    EXPECT_EQ(table().label_round_info->text(), text("ROUND_TON_1"));
    EXPECT_EQ(table().label_name_start[kMe]->text(), "Taro");
    EXPECT_TRUE(table().panel_start[kKami]->isVisible());

    // Thirteen tiles for every seat, the own hand face up with its red five, the others' backs.
    QStringList own;
    for (int code : deal.hands[0])
        own << QString::number(code);
    EXPECT_EQ(hand_codes(kMe), own);
    for (int s = kSimo; s <= kKami; ++s)
        EXPECT_EQ(hand_codes(s), QStringList(13, QString::number(kTileTop))) << s;
    EXPECT_EQ(mj().tr.tehai.size(), 13u);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(scene().tile_yama_of[s].size(), 34u);
    EXPECT_EQ(scene().tile_tumo.size(), 69u);
    ASSERT_EQ(scene().tile_wanpai.size(), 14u);
    ASSERT_TRUE(scene().tile_dora[0]);
    EXPECT_EQ(scene().tile_dora[0]->pai_Integer, deal.dora[0]);
    EXPECT_TRUE(scene().tile_dora[0]->pai_image_2d->isVisible());
    EXPECT_EQ(scene().tile_wanpai[8], scene().tile_dora[0]);
    // 136 wall tiles less the 53 dealt, plus four hands of 13.
    EXPECT_EQ(visible_tiles(), 136 - 53 + 4 * 13);
    EXPECT_TRUE(scene().timer_physics.enabled());
}

// A game starting at the shown table keeps it on the screen: the windows closed for the game do not
// take it along for a moment.
TEST_F(ClientDealTest, AGameStartingAtTheShownTableKeepsItOnTheScreen)
{
    struct HideCount : QObject {
        int hides = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            hides += event->type() == QEvent::Hide;
            return false;
        }
    } count;
    signIn();
    server.send(QStringLiteral("66%1%12%1500%300%200"));
    play({QStringLiteral("9")});
    table().show();
    table().installEventFilter(&count);
    play(deal_script(false).table_lines());
    table().removeEventFilter(&count);
    EXPECT_TRUE(form1()->clsock().playingMJ);
    EXPECT_TRUE(table().isVisible());
    EXPECT_EQ(count.hides, 0);
}

TEST_F(ClientDealTest, SeatedAtAThreePlayerTableTheLeftSeatStaysEmpty)
{
    signIn();
    server.clearReceived();
    const DealScript deal = deal_script(true);
    server.send(QStringLiteral("66%1%7%1500%300%200"));
    play(QStringList{QStringLiteral("9")} + deal.table_lines());
    EXPECT_EQ(server.received(), (QStringList{"8%c%41%Taro", "p", "8%c%4", "8%c%13", "p"}));

    ASSERT_TRUE(lobby()->sanma_c);
    // Taro holds West: East (the dealer) sits on the right, South opposite.
    EXPECT_EQ(mj().player_nameS, "Hana");
    EXPECT_EQ(mj().player_nameT, "Ken");
    EXPECT_TRUE(table().img_seat[kMe][2]->isVisible());
    EXPECT_FALSE(table().panel_seat[kKami]->isVisible());
    EXPECT_EQ(mj().pointME, 35000);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(scene().tile_tehai_of[s].size(), 13u) << s;
        EXPECT_EQ(scene().tile_yama_of[s].size(), 36u) << s;
    }
    EXPECT_TRUE(scene().tile_tehai_of[kKami].empty());
    EXPECT_TRUE(scene().tile_yama_of[kKami].empty());
    EXPECT_EQ(scene().tile_tumo.size(), 54u);
    ASSERT_TRUE(scene().tile_dora[0]);
    EXPECT_EQ(scene().tile_dora[0]->pai_Integer, deal.dora[0]);
    EXPECT_EQ(visible_tiles(), 108 - 40 + 3 * 13);
}

TEST_F(ClientDealTest, ComingBackTheServerReplaysTheGameAndTheTableEndsAsIfWatchedLive)
{
    signIn();
    const DealScript deal = deal_script(false);
    // Live: seated, then the start of the game as it happens.
    server.send(QStringLiteral("66%1%12%1500%300%200"));
    play(QStringList{QStringLiteral("9")} + deal.table_lines());
    const QStringList live = table_picture();
    ASSERT_TRUE(table().isVisible());

    // The connection came back: the client returns to its seat and is replayed the same lines.
    table().hide();
    server.clearReceived();
    server.send(QStringLiteral("5%1500%300%200%12"));
    play({QStringLiteral("8%41")});
    EXPECT_EQ(server.received(), (QStringList{"5", "8%c%41%Taro", "p"}));
    EXPECT_TRUE(mj().client->recovering);
    play(deal.table_lines());
    // Nothing is confirmed and nothing shows while the game is being caught up.
    EXPECT_EQ(server.received(), (QStringList{"5", "8%c%41%Taro", "p", "p"}));
    EXPECT_FALSE(table().isVisible());
    EXPECT_FALSE(mj().timer_taku_mazeru.enabled());
    play({QStringLiteral("8%42%0%Taro")});
    EXPECT_FALSE(mj().client->recovering);
    EXPECT_TRUE(form1()->clsock().playingMJ);
    EXPECT_EQ(table_picture(), live);
}

TEST_F(ClientDealTest, ARecoveredHandOfDrawsAndDiscardsEndsWithTheRowsAndDiscardsSeenLive)
{
    signIn();
    const DealScript deal = deal_script(false);
    // Each seat in turn draws a tile and throws one from its hand, twice round the table.
    QStringList moves;
    for (int turn = 0; turn < 8; ++turn) {
        const int seat = (turn + 1) % 4;
        const int drawn = 9 + turn;
        moves << QStringLiteral("m%1%") + QString::number(seat) + u'%' + QString::number(drawn);
        moves << QStringLiteral("m%2%") + QString::number(seat) + u'%' +
                     QString::number(deal.hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(turn / 4)]);
    }
    const auto picture = [&] {
        QStringList out = table_picture();
        for (int s = 0; s < 4; ++s)
            out << QString::number(scene().tile_sutehai_of[s].size()) << QString::number(mj().counter_of(s)->count);
        // No row laid while catching up is left showing.
        out << QString::number(visible_tiles());
        return out;
    };
    server.send(QStringLiteral("66%1%12%1500%300%200"));
    play(QStringList{QStringLiteral("9")} + deal.table_lines() + moves);
    const QStringList live = picture();

    table().hide();
    server.send(QStringLiteral("5%1500%300%200%12"));
    play(QStringList{QStringLiteral("8%41")} + deal.table_lines() + moves + QStringList{QStringLiteral("8%42%0%Taro")});
    EXPECT_FALSE(mj().client->recovering);
    EXPECT_EQ(picture(), live);
}

} // namespace

} // namespace velmor::test
