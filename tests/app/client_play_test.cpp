// A seated client follows a hand the scripted server plays from the deal to its last discard:
// draws, discards of both kinds by every seat, a pon, a chii, the three kinds of kan and a riichi,
// at a four-player table, and the same kinds of play at a three-player table with its empty seat.
// After each step the scene holds what the table shows; nothing is sent but the keep-alive answers.

#include "client_table_fixture.h"
#include "deal_lines.h"

#include "base/tile_code.h"
#include "game/controllers/mahjong_engine.h"
#include "records/download_panel.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"
#include "vg/vg_effects.h"

#include <QPlainTextEdit>

namespace velmor::test {

namespace {

class ClientPlayTest : public ClientTableTest {
protected:
    void seat_and_deal(bool sanma)
    {
        sit_and_deal(deal_script(sanma), sanma ? QStringLiteral("66%1%7%1500%300%200") : QStringLiteral("66%1%12%1500%300%200"));
    }

    static QString codes(const TTiles136Logic::TileList& list)
    {
        QStringList out;
        for (const TTileObject* t : list)
            out << QString::number(t->pai_Integer);
        return out.join(u',');
    }
    QString hand() { return codes(scene().tile_tehai_of[kMe]); }
    QString melds(int seat) { return codes(scene().naki_list_of[seat]); }
    // The seat's discard record, and that its row shows exactly those tiles.
    QString discards(int seat)
    {
        QStringList out;
        const auto& record = scene().sutehaiArray_of[seat];
        for (int j = 0; j < scene().index_sutehaiArray_of[seat]; ++j)
            out << QString::number(record[static_cast<std::size_t>(j)]);
        QStringList shown;
        for (const TTileObject* t : scene().tile_sutehai_of[seat])
            shown << QString::number(t->pai_Integer + (t->pai_type != seat ? 100 : 0));
        EXPECT_EQ(shown, out) << "the row of seat " << seat << " shows its record";
        return out.join(u',');
    }
    std::vector<int> hand_sizes()
    {
        std::vector<int> out;
        for (const auto& row : scene().tile_tehai_of)
            out.push_back(static_cast<int>(row.size()));
        return out;
    }
    int dora_shown()
    {
        int n = 0;
        for (int k = 0; k < 5; ++k) {
            const TTileObject* t = scene().tile_dora[k];
            if (t && t->pai_image_2d && t->pai_image_2d->isVisible() && t->pai_Integer == mj().dora[k])
                ++n;
        }
        return n;
    }
};

TEST_F(ClientPlayTest, AFourPlayerHandFromTheDealToItsLastDiscard)
{
    seat_and_deal(false);
    app->settings().choices.bool_on_physics = true;
    Tform_download* downloads = form_download();
    ASSERT_TRUE(downloads);
    downloads->before_round_start_p(QStringLiteral("512"), QStringLiteral("7"));
    // Taro (server seat 0) sits at the bottom; Hana on the right, Ken opposite, Yui (East) left.
    ASSERT_EQ(hand(), "0,3,6,9,9,12,15,18,21,24,27,30,33");
    const int wall = mj().nokoriTumo;
    const auto round_started = [&] {
        return !downloads->data_list().empty() && !downloads->data_list()[0].round_start_date.isEmpty();
    };
    ASSERT_FALSE(round_started());

    // The dealer draws and discards from the hand: the first discard seen stamps the round.
    play({"m%1%3%20", "m%37%3%29%11"});
    EXPECT_TRUE(round_started());
    EXPECT_EQ(discards(kKami), "29");
    EXPECT_EQ(mj().trK.tehai, (std::vector<int>{2, 5, 8, 11, 14, 17, 20, 20, 20, 23, 26, 30, 33}));
    EXPECT_TRUE(mj().handK);
    EXPECT_TRUE(mj().kamiSuteTurn);
    EXPECT_EQ(scene().tedasi_index_of[kKami], 11);
    EXPECT_TRUE(form_table()->img_tedasi[kKami]->isVisible()) << "the hand-discard arrow";
    EXPECT_EQ(scene().tile_tumo.size(), 69u) << "the dealer's first draw was dealt";
    EXPECT_TRUE(form_table()->img_turn[kKami]->isVisible());
    // The golden glow lies on the wind picture of the seat to act.
    const vg::TvgEffect* glow = mj().refs.effect_glow_current_seat;
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->enabled());
    EXPECT_EQ(glow->parent(), form_table()->img_seat[kKami][static_cast<std::size_t>(mj().kaze_kami)]);

    // Own draw: the countdown armed with the first turn's 16; a hand discard from slot 0.
    play({"m%1%0%1"});
    EXPECT_EQ(mj().counter, 16);
    EXPECT_TRUE(scene().timer_limit_start.enabled());
    ASSERT_TRUE(scene().tile_current_tumo_of[kMe]);
    EXPECT_EQ(scene().tile_current_tumo_of[kMe]->pai_Integer, 1);
    EXPECT_TRUE(mj().canSute);
    play({"m%37%0%0%0"});
    EXPECT_EQ(hand(), "1,3,6,9,9,12,15,18,21,24,27,30,33");
    EXPECT_EQ(discards(kMe), "0");
    EXPECT_FALSE(scene().timer_limit_start.enabled()) << "a discard stops the countdown";
    EXPECT_TRUE(mj().client->bool_round_started);

    // Right seat: a plain hand discard without a slot; opposite: the drawn tile.
    play({"m%1%1%4", "m%2%1%8", "m%1%2%9", "m%3%2%9"});
    EXPECT_EQ(discards(kSimo), "8");
    EXPECT_EQ(discards(kToi), "9");
    EXPECT_FALSE(mj().handT);
    EXPECT_EQ(scene().tile_tumo.size(), 66u);

    // Own pon of the opposite discard, then a hand discard of the five-field kind.
    play({"m%4%0"});
    EXPECT_EQ(melds(kMe), "9,9,9");
    EXPECT_EQ(scene().naki_list_of[kMe][1]->pai_type, 1) << "called from opposite: the middle tile turned";
    EXPECT_EQ(scene().nakiArray_of[kMe][1], 109);
    EXPECT_TRUE(scene().sutehaiArrayD_of[kToi][0]) << "the called discard is marked";
    EXPECT_EQ(discards(kToi), "9") << "a called discard stays in its row";
    EXPECT_TRUE(mj().canSute);
    EXPECT_EQ(mj().counter, mj().interval);
    play({"m%2%0%3%1"});
    EXPECT_EQ(hand(), "1,6,12,15,18,21,24,27,30,33");
    EXPECT_EQ(discards(kMe), "0,3");

    // The right seat's chii of that discard: the called tile sideways at the left-hand end.
    play({"m%5%1%2%4", "m%37%1%12%2"});
    EXPECT_EQ(melds(kSimo), "4,2,3");
    EXPECT_EQ(scene().nakiArray_of[kSimo][2], 103);
    EXPECT_EQ(mj().trS.tehai, (std::vector<int>{5, 15, 18, 18, 21, 24, 27, 27, 30, 33}));
    EXPECT_EQ(hand_sizes(), (std::vector<int>{10, 10, 13, 13}));
    EXPECT_TRUE(scene().sutehaiArrayD_of[kMe][1]);

    // Opposite keeps three 11s; the left seat throws the fourth and the opposite seat kans it.
    play({"m%1%2%11", "m%37%2%17%7", "m%1%3%11", "m%3%3%11", "m%6%2"});
    EXPECT_EQ(melds(kToi), "11,11,11,11");
    EXPECT_EQ(scene().nakiArray_of[kToi][0], 111) << "called from the right: its right-hand end turned";
    EXPECT_EQ(scene().kanAll, 1);
    EXPECT_TRUE(mj().client->afterKan);
    EXPECT_EQ(dora_shown(), 1) << "the kan dora waits for the replacement draw";
    play({"m%1%2%32", "m%3%2%32"});
    EXPECT_EQ(dora_shown(), 2);
    EXPECT_FALSE(mj().client->afterKan);
    EXPECT_EQ(discards(kToi), "9,17,32");
    EXPECT_EQ(mj().trT.tehai, (std::vector<int>{2, 2, 5, 8, 14, 21, 24, 27, 30, 33}));

    // The left seat's closed kan with the drawn tile, its replacement draw, riichi and discard.
    play({"m%1%3%20", "m%7%3%20", "m%1%3%25", "m%9%3", "m%3%3%25"});
    EXPECT_EQ(melds(kKami), "34,20,20,34");
    EXPECT_EQ(mj().trK.tehai, (std::vector<int>{2, 5, 8, 11, 14, 17, 23, 26, 30, 33}));
    EXPECT_EQ(dora_shown(), 3);
    EXPECT_EQ(discards(kKami), "29,11,125");
    EXPECT_TRUE(mj().ritiK);
    ASSERT_TRUE(scene().ritibou_of[kKami]);
    EXPECT_EQ(scene().ritibou_of[kKami]->image_2d->mapToItem(form_table()->img_table, QPointF()), QPointF(334, 324))
        << "at its spot of the table picture";

    // Own added kan with the drawn nine, the replacement draw and its discard.
    play({"m%1%0%9", "m%8%0%9"});
    EXPECT_EQ(melds(kMe), "9,9,9,9");
    EXPECT_EQ(scene().nakiArray_of[kMe][3], 9);
    EXPECT_NEAR(scene().naki_list_of[kMe][3]->pai_image_2d->positionX(), 671 - 38, 1.0);
    EXPECT_FALSE(mj().canSute) << "the replacement tile comes first";
    EXPECT_EQ(hand(), "1,6,12,15,18,21,24,27,30,33");
    play({"m%1%0%26", "m%3%0%26"});
    EXPECT_EQ(dora_shown(), 4);
    EXPECT_EQ(discards(kMe), "0,3,26");
    EXPECT_FALSE(form_table()->img_tedasi[kMe]->isVisible()) << "a drawn-tile discard hides the arrow";

    // The right seat's last discard.
    play({"m%1%1%14", "m%3%1%14"});
    EXPECT_EQ(discards(kSimo), "8,12,14");
    EXPECT_EQ(scene().tile_tumo.size(), 61u);
    EXPECT_EQ(mj().nokoriTumo, wall - 12) << "twelve draws, three of them replacements";
    EXPECT_EQ(hand_sizes(), (std::vector<int>{10, 10, 10, 10}));
    EXPECT_EQ(sent(), QStringList()) << "following play sends nothing";
}

TEST_F(ClientPlayTest, AThreePlayerHandLeavesTheEmptySeatEmpty)
{
    seat_and_deal(true);
    // Taro holds West: Hana (East) on the right, Ken opposite, nobody on the left.
    ASSERT_EQ(hand(), "0,0,8,9,10,16,17,17,18,25,26,27,27");
    play({"m%1%1%30", "m%3%1%30", "m%1%2%0", "m%3%2%0"});
    EXPECT_EQ(discards(kSimo), "30");
    EXPECT_EQ(discards(kToi), "0");
    // Pon from the opposite seat and a discard; a pon from the right seat grows into an added kan.
    play({"m%4%0", "m%2%0%8"});
    EXPECT_EQ(melds(kMe), "0,0,0");
    EXPECT_EQ(hand(), "9,10,16,17,17,18,25,26,27,27");
    play({"m%1%1%17", "m%3%1%17", "m%4%0", "m%37%0%9%0"});
    EXPECT_EQ(scene().nakiArray_of[kMe][4], 117) << "called from the right";
    play({"m%1%0%17", "m%8%0%17"});
    EXPECT_EQ(melds(kMe), "0,0,0,17,17,17,17");
    EXPECT_EQ(dora_shown(), 1);
    play({"m%1%0%27", "m%37%0%27%5"});
    EXPECT_EQ(dora_shown(), 2);
    EXPECT_EQ(discards(kMe), "8,9,27");
    EXPECT_EQ(hand(), "10,16,18,25,26,27,27");
    // A move naming the empty seat's server seat 3 lays nothing anywhere.
    play({"m%1%3%5", "m%3%3%5"});
    EXPECT_TRUE(scene().tile_sutehai_of[kKami].empty());
    EXPECT_TRUE(scene().tile_tehai_of[kKami].empty());
    EXPECT_TRUE(scene().naki_list_of[kKami].empty());
    EXPECT_EQ(scene().tile_yama_of[kKami].size(), 0u);
    EXPECT_EQ(sent(), QStringList());
}

TEST_F(ClientPlayTest, HostileMovesAreRefusedAndTheTableStaysDrawable)
{
    seat_and_deal(false);
    const struct {
        const char* line;
        const char* diagnostic; // in the table's memo; empty: none
    } cases[] = {
        {"m%1%7%5", ""},                 // a seat outside the table
        {"m%37%0%99%0", ""},             // a tile not in the hand and no tile at all
        {"m%37%0%x%y", ""},              // fields that are no numbers
        {"m%2%0", ""},                   // a discard line of another length
        {"m%7%-1%4", ""},
        {"m%8%0%5", ""},                 // an added kan to no pon
        {"m%6", "errorAtMinkan"},        // a call without its seat
        {"m%5%1%x", ""},
        {"m%5%1%30%31", ""},             // a chii that fits no run and no hand
        {"m%79%3%99%x%7", "error"},      // ids outside the yaku list
    };
    for (const auto& c : cases) {
        form_table()->memo_table->clear();
        play({QString::fromLatin1(c.line)});
        const QString memo = form_table()->memo_table->toPlainText();
        if (*c.diagnostic) {
            EXPECT_TRUE(memo.split(u'\n').contains(QString::fromLatin1(c.diagnostic))) << c.line << ": " << memo.toStdString();
        }
    }
    EXPECT_TRUE(mj().client->bool_yaku_array[3] && mj().client->bool_yaku_array[7]);
    EXPECT_EQ(scene().tile_tehai_of[kMe].size(), 13u);
    // Calls past four melds still count and lay no record, and the next line is handled.
    for (int k = 0; k < 6; ++k)
        play({"m%1%2%9", "m%3%2%9", "m%4%0"});
    EXPECT_EQ(scene().nakiCt_of[kMe], 6);
    EXPECT_EQ(scene().naki_list_of[kMe].size(), 18u);
    play({"m%1%3%5", "m%3%3%5"});
    EXPECT_EQ(discards(kKami), "5");
    form_table()->grab(); // the table still paints
    EXPECT_EQ(sent(), QStringList());
}

} // namespace

} // namespace velmor::test
