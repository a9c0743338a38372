// The end of a game at a seated client: the final ranking and its sequence, the leave and
// rematch choices, what goes on the wire, and the point sticks put back into their box after a
// settlement, a penalty and a spectator's result.

#include "client_table_fixture.h"
#include "deal_lines.h"

#include "game/controllers/mahjong_engine.h"
#include "media/sound_player.h"
#include "media/sound_request.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

#include <QTest>

namespace velmor::test {

namespace {

class ClientFinalTest : public ClientTableTest {
protected:
    // The indexes of the action buttons shown.
    QList<int> shown_buttons()
    {
        QList<int> out;
        for (int i = 0; i < static_cast<int>(table().action_button.size()); ++i)
            if (const vg::TvgObject* b = table().action_button[static_cast<std::size_t>(i)]; b && b->isVisible())
                out << i;
        return out;
    }
    // The requests named with `prefix` that the action makes, with the virtual time after it at
    // which each played ("600 play_hako_in 3"), sampled every 50 ms over `span` ms.
    QStringList timed_sounds(const QString& prefix, int span, const std::function<void()>& action)
    {
        SoundPlayer& player = *table().sound_player();
        player.clearRequests();
        const qint64 start = clock.now();
        action();
        QStringList out;
        for (;;) {
            for (const QString& r : player.requests()) {
                const auto request = parse_sound_request(r);
                if (request && request->name.startsWith(prefix))
                    out << QStringLiteral("%1 %2 %3").arg(clock.now() - start).arg(request->name).arg(request->number.value_or(-1));
            }
            player.clearRequests();
            if (clock.now() - start >= span)
                return out;
            clock.advance(50);
        }
    }
    QStringList requests_named(const QString& prefix)
    {
        QStringList out;
        for (const QString& r : table().sound_player()->requests())
            if (const auto request = parse_sound_request(r); request && request->name.startsWith(prefix))
                out << request->name;
        return out;
    }
};

// The last hand ends, the server offers "next", and the click brings the final ranking: the
// labels 100 ms later with the table zoomed, the leave and rematch buttons 100 ms after that;
// nothing is sent until the server asks for the next-hand answer.
TEST_F(ClientFinalTest, TheLastHandEndsInTheFinalRankingAndItsChoices)
{
    struct Case {
        bool sanma;
        const char* draw;
        const char* gameover;
        const char* first;  // name on the first rank
        const char* points; // as the label shows them
        bool own_first;
    };
    const Case cases[] = {
        {false, "m%141%1500%-1500%1500%-1500%26500%23500%26500%23500%1%0%1%0", "m%13%21500%38500%24500%15500",
         "Hana", "38,500", false},
        {true, "m%141%2000%-1000%-1000%0%37000%34000%34000%0%1%0%0%0", "m%13%45000%31000%29000", "Taro", "45,000",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sanma ? "three players" : "four players");
        if (c.sanma)
            restart_client();
        sit_and_deal(deal_script(c.sanma));
        play({QString::fromLatin1(c.draw), QString::fromLatin1(c.gameover), "8%1%11"});
        ASSERT_TRUE(mj().gameover);
        ASSERT_EQ(shown_buttons(), QList<int>{11});
        table().sound_player()->clearRequests();

        click(table().action_button[11]);
        EXPECT_TRUE(mj().bool_game_end);
        EXPECT_TRUE(shown_buttons().isEmpty());
        EXPECT_EQ(table().label_name_final->text(), text("RANK_1") + "  " + c.first);
        EXPECT_EQ(table().label_point_final->text(), c.points);
        EXPECT_TRUE(table().label_url_log->text().isEmpty() && table().label_url_user->text().isEmpty());
        EXPECT_EQ(requests_named("play_win").size(), c.own_first ? 1 : 0);
        EXPECT_EQ(requests_named("play_gameover").size(), c.own_first ? 0 : 1);
        EXPECT_TRUE(table().yaku_lines.isEmpty());

        clock.advance(99);
        EXPECT_FALSE(table().label_name_final->isVisible());
        clock.advance(1);
        EXPECT_TRUE(table().label_name_final->isVisible() && table().label_point_final->isVisible());
        EXPECT_FALSE(table().label_url_log->isVisible() || table().label_url_user->isVisible());
        EXPECT_DOUBLE_EQ(table().img_table->scaleX(), 10.0);
        EXPECT_EQ(table().img_table->position(), QPointF(-415 * 9, -364 * 9));
        EXPECT_TRUE(shown_buttons().isEmpty());
        clock.advance(100);
        EXPECT_EQ(shown_buttons(), (QList<int>{12, 15}));
        EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();

        play({"8%11"});
        EXPECT_EQ(sent(), QStringList{"8%c%11"});
    }
}

// A key at the final offer skips the ranking: the leave and rematch buttons at once and "55";
// the finished game's record is written by the text log (its own tests cover this path).
TEST_F(ClientFinalTest, TheKeyAtTheFinalOfferSendsItsConfirmation)
{
    sit_and_deal(deal_script(false));
    play({"m%13%21500%38500%24500%15500", "8%1%11"});
    // A right click on the bare table, away from the centre display.
    QTest::mouseClick(table().vgScene1->viewport(), Qt::RightButton, {},
                      table().vgScene1->mapFromScene(table().img_table->mapToScene(QPointF(20, 20))));
    EXPECT_EQ(shown_buttons(), (QList<int>{12, 15}));
    EXPECT_EQ(sent(), QStringList{"55"});
    EXPECT_FALSE(mj().bool_game_end) << "no final ranking on this path";
}

// A three-player table counts no sticks on the empty fourth side, but clears them.
TEST_F(ClientFinalTest, AThreePlayerBoxLeavesTheEmptySideOutOfTheCount)
{
    sit_and_deal(deal_script(true));
    play({"m%141%0%0%0%0%35000%35000%35000%0%0%0%0%0", "8%1%11"});
    scene().drawTenbou_p(-1000, kKami);
    ASSERT_FALSE(scene().array_tenbou_of[kKami].empty());
    EXPECT_TRUE(timed_sounds("play_hako", 2000, [&] { click(table().action_button[11]); }).isEmpty());
    EXPECT_TRUE(scene().array_tenbou_of[kKami].empty());
}

// The draw pays in sticks; the next hand puts them back: lid, one sound per kind smallest first,
// 500 ms apart, lid 600 ms after the last; a table without sticks is cleared silently.
TEST_F(ClientFinalTest, TheNextHandPutsTheSticksBackIntoTheirBox)
{
    sit_and_deal(deal_script(false));
    play({"m%141%1500%-1500%1500%-1500%26500%23500%26500%23500%1%0%1%0", "8%1%11"});
    int lying[4] = {};
    for (const auto& seat : scene().array_tenbou_of)
        for (const TStickObject* s : seat)
            ++lying[s->stick_number == 100 ? 0 : s->stick_number == 1000 ? 1 : s->stick_number == 5000 ? 2 : 3];
    ASSERT_EQ(lying[0], 10) << "1500 paid twice: one 1000 and five 100 each";
    ASSERT_EQ(lying[1], 2);

    const QStringList sounds = timed_sounds("play_hako", 2000, [&] { click(table().action_button[11]); });
    EXPECT_EQ(sounds, (QStringList{"100 play_hako_open 0", "600 play_hako_in 10", "1100 play_hako_in 2",
                                   "1700 play_hako_open 0"}));
    for (const auto& seat : scene().array_tenbou_of)
        EXPECT_TRUE(seat.empty());
    EXPECT_EQ(sent(), QStringList{"8%c%11"});

    server.clearReceived();
    play({"8%1%11"});
    EXPECT_TRUE(timed_sounds("play_hako", 3000, [&] { click(table().action_button[11]); }).isEmpty());
    EXPECT_EQ(sent(), QStringList{"8%c%11"});
}

// After a penalty each other player's box is heard at random offsets, and leaving the table at
// once does not silence them.
TEST_F(ClientFinalTest, APenaltysBoxesPlayOncePerOtherPlayerEvenAfterLeaving)
{
    for (const bool sanma : {false, true}) {
        SCOPED_TRACE(sanma ? "three players" : "four players");
        if (sanma)
            restart_client();
        sit_and_deal(deal_script(sanma));
        play({sanma ? "m%143%-8000%4000%4000%27000%39000%39000%0%0%0%0%0%0" : "m%143%-8000%4000%2000%2000%17000%29000%27000%27000%0%0%0%0",
              "8%1%11"});
        ASSERT_TRUE(mj().client->afterTyonbo);
        // The sticks left lying from the settlement.
        scene().drawTenbou_p(-1000, kSimo);
        const int others = sanma ? 2 : 3;
        const QStringList sounds = timed_sounds("play_hako", 1200, [&] {
            click(table().action_button[11]);
            mj().all_timer_off_p(); // the player leaves at once
        });
        // Each box: open at R1 (0-100), in at R1 + R2 (R2 0-300), close at 2 R1 + 300 + R2.
        for (int n = 0; n < others; ++n) {
            const int open = mj().timer_hako_open_n[n].interval();
            const int in = mj().timer_hako_1000_in_n[n].interval();
            EXPECT_LE(open, 100);
            EXPECT_GE(in, open);
            EXPECT_LE(in - open, 300);
            EXPECT_EQ(mj().timer_hako_close_n[n].interval(), open + 300 + in);
        }
        EXPECT_EQ(sounds.filter("play_hako_in 1").size(), sounds.filter("play_hako_in").size()) << "one 1000 stick";
        EXPECT_LE(sounds.filter("play_hako_in").size(), others);
        EXPECT_GE(sounds.filter("play_hako_in").size(), others - 1) << "only a zero offset is silent";
        EXPECT_LE(sounds.filter("play_hako_open").size(), 2 * others);
        EXPECT_GE(sounds.filter("play_hako_open").size(), 2 * others - 1);
        EXPECT_FALSE(mj().timer_hako_open.enabled() || mj().timer_hako_close.enabled());
    }
}

// A spectator's win: the waits at 100 ms, the riichi winner's uradora at 200 ms, the sticks
// handed over at 400 ms, all after the points; nothing is sent.
TEST_F(ClientFinalTest, ASpectatorSeesTheWaitsTheUradoraAndTheSticksInSteps)
{
    sit_and_deal(deal_script(false));
    mj().audience = true;
    play({"m%1%3%20", "m%9%3", "m%3%3%20", "m%1%0%9", "m%3%0%9", "m%10%3"});
    ASSERT_TRUE(mj().ritiK);
    clock.advance(1000); // the riichi stick is laid
    ASSERT_NE(scene().ritibou_of[kKami], nullptr);
    table().sound_player()->clearRequests();
    play({"m%23%-6800%0%0%7800%18200%25000%25000%31800"});
    ASSERT_EQ(scene().open_pos, kKami);
    EXPECT_TRUE(mj().timer_matihai.enabled() && mj().timer_uradora.enabled() && mj().timer_tenbou.enabled());
    EXPECT_FALSE(mj().timer_dora.enabled());
    EXPECT_EQ(mj().timer_matihai.interval(), 100);
    EXPECT_EQ(mj().timer_uradora.interval(), 200);
    EXPECT_EQ(mj().timer_tenbou.interval(), 400);
    const auto sticks = [&] {
        std::size_t n = 0;
        for (const auto& seat : scene().array_tenbou_of)
            n += seat.size();
        return n;
    };
    clock.advance(399);
    EXPECT_EQ(sticks(), 0u);
    EXPECT_FALSE(scene().tile_uradora[0] == nullptr) << "the uradora are turned up";
    clock.advance(1);
    // The payer's sticks lie in front of it; the riichi stick has left the table.
    int paid = 0;
    for (const TStickObject* s : scene().array_tenbou_of[kMe])
        paid += s->stick_number;
    EXPECT_EQ(paid, 6800);
    EXPECT_EQ(sticks(), scene().array_tenbou_of[kMe].size());
    EXPECT_EQ(scene().ritibou_of[kKami], nullptr);
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();

    // A draw's delayed uradora and a negative delay show nothing.
    mj().stick_box.timers.stop_all();
    mj().show_uradora_delayed_p(200, true);
    mj().show_tenbou_delayed_p(-1);
    EXPECT_FALSE(mj().timer_uradora.enabled() || mj().timer_tenbou.enabled());
}

} // namespace

} // namespace velmor::test
