// The play of a hand on a scene: discard rows, thrown and settled discards, melds of every kind
// from every seat, the added kan, point and riichi sticks, and the spectator's rotation, read as
// layout data and as the sprites laid.

#include "scene_fixture.h"

#include "base/tile_code.h"
#include "scene/play_geometry.h"
#include "vg/vg_effects.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

class MeldLayout : public test::BothTables {};
VELMOR_BOTH_TABLES(MeldLayout);
class AddedKan : public test::BothTables {};
VELMOR_BOTH_TABLES(AddedKan);
class DiscardRows : public test::BothTables {};
VELMOR_BOTH_TABLES(DiscardRows);
class StickPayment : public test::BothTables {};
VELMOR_BOTH_TABLES(StickPayment);
class RiichiSticks : public test::BothTables {};
VELMOR_BOTH_TABLES(RiichiSticks);
class Rotation : public test::BothTables {};
VELMOR_BOTH_TABLES(Rotation);

// Sprites land within the small random offset of their place.
constexpr double kJitter = 1.0;

struct Laid {
    int code;
    int pai_type;
    double x, y;
};

std::vector<Laid> laid(const TTiles136Logic::TileList& list)
{
    std::vector<Laid> out;
    for (const TTileObject* t : list)
        out.push_back({t->pai_Integer, t->pai_type, t->pai_image_2d ? t->pai_image_2d->positionX() : -999,
                       t->pai_image_2d ? t->pai_image_2d->positionY() : -999});
    return out;
}

void expect_laid(const std::vector<Laid>& got, const std::vector<Laid>& want, const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(got[k].code, want[k].code) << what << " tile " << k;
        EXPECT_EQ(got[k].pai_type, want[k].pai_type) << what << " tile " << k;
        EXPECT_NEAR(got[k].x, want[k].x, kJitter) << what << " tile " << k;
        EXPECT_NEAR(got[k].y, want[k].y, kJitter) << what << " tile " << k;
    }
}

struct PlayScene : test::SceneFixture {
    explicit PlayScene(const SceneProfile& profile) : test::SceneFixture(profile)
    {
        scene->initKyoku_p();
        for (TTehaiRecognizer* r : {&state.tr, &state.trS, &state.trT, &state.trK}) {
            r->tehai = {0, 1, 2, 4, 4, 4, 13, 13, 13, 20, 21, 22, 31};
            r->count = 13;
        }
    }
    // The discarding seat's turn flag, as the discard before a call leaves it.
    void discarded_by(int seat)
    {
        for (int s = 0; s < 4; ++s)
            *state.sute_turn_of(s) = s == seat;
    }
};

TEST_P(MeldLayout, EveryCallFromEverySeatLiesWithItsCalledTileTurned)
{
    // Caller, discarder, call, tiles: each seat's first meld, the called tile in the sideways set.
    enum Call { Pon, Chii, OpenKan };
    const struct {
        int caller, discarder;
        Call call;
        std::vector<Laid> want;
    } cases[] = {
        {kMe, kSimo, Pon, {{13, 1, 747, 697}, {13, 0, 709, 688}, {13, 0, 671, 688}}},
        {kMe, kToi, Pon, {{13, 0, 759, 688}, {13, 1, 709, 700}, {13, 0, 671, 688}}},
        {kMe, kKami, Pon, {{13, 0, 759, 688}, {13, 0, 721, 688}, {13, 1, 671, 700}}},
        {kMe, kKami, Chii, {{21, 0, 759, 688}, {20, 0, 721, 688}, {22, 1, 671, 700}}},
        {kMe, kToi, OpenKan, {{4, 0, 759, 688}, {4, 1, 709, 700}, {4, 0, 671, 688}, {4, 0, 633, 688}}},
        {kMe, kKami, OpenKan, {{4, 0, 759, 688}, {4, 0, 721, 688}, {4, 0, 683, 688}, {4, 1, 633, 700}}},
        {kSimo, kToi, Pon, {{13, 2, 766, 30}, {13, 1, 755, 74}, {13, 1, 755, 107}}},
        {kSimo, kKami, Pon, {{13, 1, 755, 30}, {13, 2, 766, 63}, {13, 1, 755, 107}}},
        {kSimo, kMe, Chii, {{21, 1, 755, 30}, {20, 1, 755, 63}, {22, 2, 766, 96}}},
        {kToi, kKami, Pon, {{13, 3, 103, 30}, {13, 2, 147, 30}, {13, 2, 180, 30}}},
        {kToi, kSimo, Chii, {{21, 2, 103, 30}, {20, 2, 136, 30}, {22, 3, 169, 30}}},
        {kToi, kMe, OpenKan, {{4, 2, 103, 30}, {4, 3, 136, 30}, {4, 2, 180, 30}, {4, 2, 213, 30}}},
        {kKami, kMe, Pon, {{13, 0, 31, 582}, {13, 3, 31, 549}, {13, 3, 31, 516}}},
        {kKami, kToi, Chii, {{21, 3, 31, 593}, {20, 3, 31, 560}, {22, 0, 31, 516}}},
        {kKami, kSimo, OpenKan, {{4, 3, 31, 593}, {4, 0, 31, 549}, {4, 3, 31, 516}, {4, 3, 31, 483}}},
    };
    for (const auto& c : cases) {
        PlayScene f(table());
        f.discarded_by(c.discarder);
        f.state.curSutehai = c.call == Chii ? 22 : c.call == Pon ? 13 : 4;
        switch (c.call) {
        case Pon: f.scene->pon_of_p(c.caller, 13); break;
        case Chii: f.scene->ti_of_p(c.caller, 20, 21); break;
        case OpenKan: f.scene->minkan_of_p(c.caller, 4); break;
        }
        const std::string what = "caller " + std::to_string(c.caller) + " discarder " + std::to_string(c.discarder);
        std::vector<Laid> want = c.want;
        // The replay's opposite seat starts its first meld at its anchor's X, 10 pixels before
        // the live table's (its own test).
        if (c.caller == kToi && table().melds.opposite_first_meld_at_anchor)
            for (Laid& l : want)
                l.x -= 10;
        // The replay's chii lays the called tile last: at the row's start, upright; the caller's
        // second tile lies sideways in its place.
        if (c.call == Chii && table().chi_called_tile_last)
            std::swap(want.front().code, want.back().code);
        expect_laid(laid(f.scene->naki_list_of[c.caller]), want, what);
        EXPECT_EQ(f.scene->nakiCt_of[c.caller], 1) << what;
        // The record names the tiles in lay order, the sideways one plus 100.
        std::vector<int> record;
        for (const Laid& l : want)
            record.push_back(l.code + (l.pai_type != c.caller ? 100 : 0));
        // The replay records an own or right-seat kan from the opposite seat with its third tile
        // sideways (its own rows test).
        const bool from_opposite = (c.discarder - c.caller + 4) % 4 == 2;
        if (table().melds.opposite_kan_records_third_sideways && c.call == OpenKan && from_opposite &&
            (c.caller == kMe || c.caller == kSimo))
            record[1] -= 100, record[2] += 100;
        for (std::size_t k = 0; k < record.size(); ++k)
            EXPECT_EQ(f.scene->nakiArray_of[c.caller][k], record[k]) << what;
        EXPECT_EQ(f.scene->nakiArray_of[c.caller][3], c.want.size() == 3 ? -1 : f.scene->nakiArray_of[c.caller][3]);
        EXPECT_EQ(f.state.counter_of(c.caller)->count, c.call == Chii ? 11 : c.call == Pon ? 11 : 10) << what;
    }
}

TEST_P(MeldLayout, RedFivesGoToTheCalledTileOrToOneHandTile)
{
    const struct {
        const char* what;
        int discarder;    // the caller is the own seat
        bool red_discard; // the called five is the red one
        bool use_red;     // the pon line showed a red tile from the hand
        bool open_kan;
        std::vector<int> codes;
    } cases[] = {
        {"pon of a red discard from the right", kSimo, true, false, false, {36, 13, 13}},
        {"pon with the red from the hand, from opposite", kToi, false, true, false, {13, 13, 36}},
        {"pon with the red from the hand, from the left", kKami, false, true, false, {36, 13, 13}},
        {"plain pon", kToi, false, false, false, {13, 13, 13}},
        {"open kan of a red discard", kSimo, true, false, true, {36, 13, 13, 13}},
        {"open kan of a plain discard holds the hand's red", kSimo, false, false, true, {13, 36, 13, 13}},
    };
    for (const auto& c : cases) {
        PlayScene f(table());
        InterpreterState client;
        client.useRed = c.use_red;
        f.scene->client = &client;
        f.state.red_c = true;
        f.state.red[kMe].haveRed5P = c.use_red;
        f.discarded_by(c.discarder);
        f.state.curSutehai = 13;
        f.state.curSutehaiIsRed5P = c.red_discard;
        if (c.open_kan)
            f.scene->minkan_of_p(kMe, 13);
        else
            f.scene->pon_of_p(kMe, 13);
        std::vector<int> codes;
        for (const TTileObject* t : f.scene->naki_list_of[kMe])
            codes.push_back(t->pai_Integer);
        EXPECT_EQ(codes, c.codes) << c.what;
        EXPECT_EQ(f.scene->usedRed5_of[kMe][0], c.red_discard || c.use_red || c.open_kan) << c.what;
        EXPECT_FALSE(f.state.red[kMe].haveRed5P) << c.what << ": the red five left the hand";
    }
    // A chii shows a red hand tile by its own code and clears the seat's holding.
    PlayScene f(table());
    f.state.red[kMe].haveRed5S = true;
    f.discarded_by(kKami);
    f.state.curSutehai = 20;
    f.scene->ti_of_p(kMe, 21, 37);
    const bool called_last = table().chi_called_tile_last;
    EXPECT_EQ(f.scene->naki_list_of[kMe].back()->pai_Integer, called_last ? 37 : 20);
    EXPECT_EQ(f.scene->naki_list_of[kMe].front()->pai_Integer, called_last ? 20 : 37);
    EXPECT_FALSE(f.state.red[kMe].haveRed5S);
}

TEST_P(MeldLayout, LaterMeldsFollowOnAndTheRightSeatShiftsAfterOneCalledFromItsLeft)
{
    PlayScene f(table());
    f.discarded_by(kMe);
    f.scene->pon_of_p(kSimo, 13);
    ASSERT_TRUE(f.scene->bool_adjust_naki_simo);
    // A closed kan between them leaves the shift alone.
    f.state.curTumohai = 4;
    f.scene->ankan_of_p(kSimo, 4);
    const auto kan = laid(f.scene->naki_list_of[kSimo]);
    ASSERT_EQ(kan.size(), 7u);
    EXPECT_EQ(kan[3].code, kBackFace);
    EXPECT_EQ(kan[4].code, 4);
    EXPECT_EQ(kan[6].code, kBackFace);
    EXPECT_NEAR(kan[3].y, 107 + 33, kJitter) << "the kan starts one upright tile after the pon";
    EXPECT_TRUE(f.scene->bool_adjust_naki_simo);
    f.discarded_by(kMe);
    f.state.curSutehai = 22;
    f.scene->ti_of_p(kSimo, 20, 21);
    const auto all = laid(f.scene->naki_list_of[kSimo]);
    ASSERT_EQ(all.size(), 10u);
    EXPECT_NEAR(all[7].y, kan[6].y + 33 + kAdjustNaki, kJitter);
    EXPECT_TRUE(f.scene->bool_adjust_naki_simo) << "a chii ends with its called tile at the left-hand end";
    EXPECT_EQ(f.scene->nakiCt_of[kSimo], 3);
    // Own seat: a second meld starts at the first's left-hand end.
    f.discarded_by(kToi);
    f.scene->pon_of_p(kMe, 13);
    f.scene->pon_of_p(kMe, 4);
    const auto own = laid(f.scene->naki_list_of[kMe]);
    EXPECT_NEAR(own[3].x, own[2].x - 38, kJitter);
}

TEST_P(MeldLayout, ADirectionOfNoSeatOrAFifthMeldLaysNothingButCounts)
{
    PlayScene f(table());
    // No seat on its discard turn: the pon lays no tile, writes no record, still sounds and counts.
    f.scene->pon_of_p(kMe, 13);
    EXPECT_TRUE(f.scene->naki_list_of[kMe].empty());
    EXPECT_EQ(f.scene->nakiArray_of[kMe][0], -1);
    EXPECT_EQ(f.scene->nakiCt_of[kMe], 1);
    EXPECT_TRUE(f.host.calls.contains(QStringLiteral("sound naki")));
    // Past four melds no record entry and no pon slot is written, nothing is out of bounds.
    f.discarded_by(kToi);
    for (int k = 0; k < 5; ++k) {
        f.state.tr.tehai = {13, 13, 13, 13};
        f.scene->pon_of_p(kMe, 13);
    }
    EXPECT_EQ(f.scene->nakiCt_of[kMe], 6);
    EXPECT_EQ(f.scene->naki_list_of[kMe].size(), 15u);
    // A seat outside the table changes nothing.
    f.scene->pon_of_p(7, 13);
    f.scene->kakan_of_p(-1, 13);
    f.scene->sute_of_p(4, 13, 0);
    EXPECT_TRUE(f.diagnostics.isEmpty()) << f.diagnostics.join(u'\n').toStdString();
}

TEST_P(AddedKan, TheFourthTileGoesBesideItsPonAndLaterMeldsMoveOn)
{
    PlayScene f(table());
    f.state.red_c = true;
    f.discarded_by(kToi);
    f.state.curSutehai = 13;
    f.scene->pon_of_p(kMe, 13); // 759, 709 (sideways), 671
    f.state.curSutehai = 27;
    f.scene->pon_of_p(kMe, 27);
    const double later_x = f.scene->naki_list_of[kMe][3]->pai_image_2d->positionX();
    // The fourth five of circles comes from the hand; the drawn red five joins the hand.
    f.state.curTumohai = 22;
    f.state.curTumohaiIsRed5S = true;
    f.state.tr.tehai = {1, 2, 13, 22};
    f.scene->kakan_of_p(kMe, 13);
    const auto tiles = laid(f.scene->naki_list_of[kMe]);
    ASSERT_EQ(tiles.size(), 7u);
    EXPECT_EQ(tiles[3].code, 36) << "a pon without its red five grows by the red five";
    EXPECT_EQ(tiles[3].pai_type, 0);
    EXPECT_NEAR(tiles[3].x, 671 - 38, kJitter);
    EXPECT_EQ(f.scene->nakiArray_of[kMe][3], 13);
    // The shift moves the bodies; the next physics step brings the pictures along.
    f.scene->update_box2d_p();
    EXPECT_NEAR(f.scene->naki_list_of[kMe][4]->pai_image_2d->positionX(), later_x - 38, kJitter);
    EXPECT_EQ(f.state.tr.tehai, (std::vector<int>{1, 2, 22, 22}));
    EXPECT_TRUE(f.state.red[kMe].haveRed5S);
    // The live table's added kan leaves no current tile and no discard to make; the replay's
    // keeps the drawn tile that took the added tile's place (its own test).
    if (table().melds.added_kan_clears_current_tiles) {
        EXPECT_EQ(f.state.curTumohai, kNoTile);
        EXPECT_FALSE(f.state.canSute);
    }

    // A kind no pon holds adds nothing and leaves the list.
    f.scene->kakan_of_p(kMe, 5);
    EXPECT_EQ(f.scene->naki_list_of[kMe].size(), 7u);
    // A pon that already shows the red five grows by a plain five.
    PlayScene g(table());
    g.state.red_c = true;
    g.discarded_by(kMe);
    g.state.curSutehaiIsRed5P = true;
    g.scene->pon_of_p(kToi, 13);
    g.state.curTumohai = 13;
    g.scene->kakan_of_p(kToi, 36);
    EXPECT_EQ(g.scene->naki_list_of[kToi].back()->pai_Integer, 13);
    EXPECT_EQ(g.scene->nakiArray_of[kToi][3], 13);
}

TEST_P(DiscardRows, SixAndSixThenTheThirdRowRunsOnAndARiichiTileLiesSideways)
{
    PlayScene f(table());
    // Origins and the row steps of every seat: the first, second and seventh discard.
    const struct {
        int seat;
        QPointF first, second, seventh;
    } rows[] = {
        {kMe, {332, 450}, {372, 450}, {332, 502}},
        {kSimo, {502, 406}, {502, 366}, {554, 406}},
        {kToi, {461, 230}, {421, 230}, {461, 178}},
        {kKami, {279, 287}, {279, 327}, {227, 287}},
    };
    for (const auto& r : rows) {
        for (int k = 0; k < 20; ++k)
            f.scene->tumogiri_of_p(r.seat, k % 9);
        const auto row = laid(f.scene->tile_sutehai_of[r.seat]);
        ASSERT_EQ(row.size(), 20u);
        EXPECT_EQ(QPointF(row[0].x, row[0].y), r.first) << r.seat;
        EXPECT_EQ(QPointF(row[1].x, row[1].y), r.second) << r.seat;
        EXPECT_EQ(QPointF(row[6].x, row[6].y), r.seventh) << r.seat;
        EXPECT_EQ(row[0].pai_type, r.seat);
        // The 19th and 20th stay in the third row.
        EXPECT_EQ(r.seat % 2 == 0 ? row[19].y : row[19].x, r.seat % 2 == 0 ? row[12].y : row[12].x) << r.seat;
        EXPECT_EQ(f.scene->index_sutehaiArray_of[r.seat], 20);
    }
    // A riichi discard as the sixth: sideways, offset, and the seventh still starts row two.
    PlayScene g(table());
    for (int k = 0; k < 5; ++k)
        g.scene->tumogiri_of_p(kMe, 1);
    g.scene->ritiSengen_of[kMe] = true;
    g.scene->tumogiri_of_p(kMe, 36);
    g.scene->ritiSengen_of[kMe] = false;
    g.scene->tumogiri_of_p(kMe, 2);
    const auto row = laid(g.scene->tile_sutehai_of[kMe]);
    EXPECT_EQ(row[5].pai_type, 1);
    EXPECT_EQ(QPointF(row[5].x, row[5].y), QPointF(532, 456));
    EXPECT_EQ(QPointF(row[6].x, row[6].y), QPointF(332, 502));
    EXPECT_EQ(g.scene->sutehaiArray_of[kMe][5], 136) << "a red riichi discard keeps its red code";
    EXPECT_TRUE(g.state.riti);
    // A full record drops the later discards without a word.
    for (int k = 0; k < 30; ++k)
        g.scene->tumogiri_of_p(kMe, 3);
    EXPECT_EQ(g.scene->index_sutehaiArray_of[kMe], 30);
    EXPECT_EQ(g.scene->tile_sutehai_of[kMe].size(), 37u);
}

TEST_P(DiscardRows, AThrownDiscardStartsInFrontAndSettlesAtTheNextDrawButNotAfterAKan)
{
    PlayScene f(table());
    InterpreterState client;
    f.scene->client = &client;
    f.choices.bool_on_physics = true;
    f.scene->tumogiri_of_p(kToi, 5);
    f.scene->tumogiri_of_p(kToi, 6);
    TTileObject* thrown = f.scene->tile_current_sute_of[kToi];
    // The opposite seat's second discard starts (-57/2, -250/3) from its slot.
    const QPointF start = QPointF(-57. / 2, -250. / 3) + QPointF(421, 230);
    EXPECT_NEAR(thrown->pai_image_2d->positionX(), start.x(), kJitter);
    EXPECT_NEAR(thrown->pai_image_2d->positionY(), start.y(), kJitter);
    // Not the first of its row: it settles 4-8 px back along the row.
    EXPECT_GE(thrown->target_x, 421 + 4);
    EXPECT_LT(thrown->target_x, 421 + 8);
    client.afterKan = true;
    f.scene->tumo_of_p(kKami, 7);
    EXPECT_EQ(f.scene->tile_current_sute_of[kToi], thrown) << "the replacement draw does not settle";
    client.afterKan = false;
    f.scene->tumo_of_p(kKami, 8);
    TTileObject* settled = f.scene->tile_current_sute_of[kToi];
    ASSERT_NE(settled, thrown);
    EXPECT_EQ(f.scene->tile_sutehai_of[kToi].size(), 2u);
    EXPECT_NEAR(settled->pai_image_2d->positionX(), thrown->target_x, kJitter);
    EXPECT_NEAR(settled->pai_image_2d->positionY(), 230, kJitter);
    EXPECT_TRUE(f.host.calls.contains(QStringLiteral("sound sutehai 5"))) << "two in the row: the hit";
    EXPECT_TRUE(f.state.kamiTumoTurn);
    EXPECT_EQ(f.state.curTumohai, 8);
}

TEST_P(DiscardRows, AHandDiscardExchangesTheDrawnTileAndMarksTheSlot)
{
    PlayScene f(table());
    f.scene->tumo_of_p(kMe, 36);
    EXPECT_EQ(f.state.curTumohai, 13);
    EXPECT_TRUE(f.state.curTumohaiIsRed5P);
    ASSERT_TRUE(f.scene->tile_current_tumo_of[kMe]);
    EXPECT_EQ(f.scene->tile_current_tumo_of[kMe]->pai_Integer, 36);
    f.scene->sute_of_p(kMe, 0, 0);
    EXPECT_EQ(f.state.tr.tehai, (std::vector<int>{1, 2, 4, 4, 4, 13, 13, 13, 13, 20, 21, 22, 31}));
    EXPECT_TRUE(f.state.red[kMe].haveRed5P) << "the drawn red five joined the hand";
    EXPECT_EQ(f.state.curTumohai, kNoTile);
    EXPECT_TRUE(f.state.mySuteTurn);
    EXPECT_EQ(f.scene->tile_current_tumo_of[kMe], nullptr);
    // A discard after a call takes the tile out instead: the hand shortens.
    f.scene->sute_of_p(kSimo, 4, 3);
    EXPECT_EQ(f.state.trS.tehai.size(), 12u);
    EXPECT_EQ(f.scene->tedasi_index_of[kSimo], 3);
    EXPECT_EQ(f.scene->tile_tehai_of[kSimo].size(), 12u);
    // A slot given as negative keeps the last one.
    f.scene->sute_of_p(kSimo, 4, -1);
    EXPECT_EQ(f.scene->tedasi_index_of[kSimo], 3);
    f.scene->tumogiri_of_p(kSimo, 9);
    EXPECT_EQ(f.scene->tedasi_index_of[kSimo], -1);
}

TEST_P(StickPayment, PaymentsSplitLargestFirstFromAFiniteStock)
{
    const struct {
        int ten;
        bool sanma;
        int tens_shown_before;
        int hundreds_shown_before;
        StickSplit want;
    } cases[] = {
        {-300, false, 0, 0, {3, 0, 0, 0}},
        {-1500, false, 0, 0, {5, 1, 0, 0}},
        {-5000, false, 0, 0, {0, 5, 0, 0}},
        {-5100, false, 0, 0, {1, 0, 1, 0}},
        {-8000, false, 0, 0, {0, 3, 1, 0}},
        {-12000, false, 0, 0, {0, 2, 0, 1}},
        {-25000, false, 0, 0, {0, 5, 0, 2}},
        {-10000, true, 3, 0, {0, 5, 1, 0}},       // the three-player stock holds three 10000s
        {-300, false, 0, 40, {3, 0, 0, 0}},       // small payments never touch the stock
        {-1500, false, 0, 40, {0, 1, 0, 0}},      // no 100s left: the rest is not shown
        {0, false, 0, 0, {}},
        {2000, false, 0, 0, {}},
        {-2000000000, false, 0, 0, {40, 16, 8, 4}}, // a huge payment ends with the stock
    };
    for (const auto& c : cases) {
        test::SceneFixture f(table());
        f.scene->initKyoku_p();
        f.state.sanma_c = c.sanma;
        f.scene->bou10000_count_shown = c.tens_shown_before;
        f.scene->bou100_count_shown = c.hundreds_shown_before;
        const StickSplit got = split_payment(c.ten, [&](int v) {
            switch (v) {
            case 10000: return f.scene->get_bou10000_f();
            case 5000: return f.scene->get_bou5000_f();
            case 1000: return f.scene->get_bou1000_f();
            default: return f.scene->get_bou100_f();
            }
        });
        EXPECT_EQ(got, c.want) << c.ten;
    }
    EXPECT_EQ(get_num_tenbou_f(25000), 7);
    EXPECT_EQ(get_num_tenbou_f(-1), 0);
}

TEST_P(StickPayment, SticksLieInTheSeatsAreaEachNearerTheCentre)
{
    const struct {
        int seat;
        QPointF first, step;
        bool vertical;
    } seats[] = {
        {kMe, {222, 577}, {0, -5}, false},
        {kSimo, {652, 466}, {-5, 0}, true},
        {kToi, {531, 142}, {0, 5}, false},
        {kKami, {160, 182}, {5, 0}, true},
    };
    for (const auto& s : seats) {
        test::SceneFixture f(table());
        f.scene->drawTenbou_p(-12300, s.seat);
        const auto& sticks = f.scene->array_tenbou_of[s.seat];
        ASSERT_EQ(sticks.size(), 6u) << s.seat;
        const int values[] = {10000, 1000, 1000, 100, 100, 100};
        for (std::size_t i = 0; i < sticks.size(); ++i) {
            EXPECT_EQ(sticks[i]->stick_number, values[i]);
            EXPECT_EQ(sticks[i]->pos, s.seat);
            const QPointF at = s.first + s.step * static_cast<double>(i);
            EXPECT_NEAR(sticks[i]->image_2d->positionX(), at.x(), 3) << s.seat << " " << i;
            EXPECT_NEAR(sticks[i]->image_2d->positionY(), at.y(), 3) << s.seat << " " << i;
            EXPECT_EQ(sticks[i]->image_2d->height() > sticks[i]->image_2d->width(), s.vertical);
        }
        EXPECT_TRUE(f.host.calls.contains(QStringLiteral("sound tenbou 6")));
    }
}

TEST_P(RiichiSticks, OneStickPerSeatAtItsSpotAndTheSoundOnlyOutsideARedraw)
{
    test::SceneFixture f(table());
    f.scene->draw_riti_of_p(kSimo);
    f.scene->draw_riti_of_p(kSimo);
    ASSERT_TRUE(f.scene->ritibou_of[kSimo]);
    EXPECT_EQ(f.scene->ritibou_of[kSimo]->image_2d->position(), QPointF(484, 327));
    EXPECT_GT(f.scene->ritibou_of[kSimo]->image_2d->height(), f.scene->ritibou_of[kSimo]->image_2d->width());
    int shown = 0;
    for (const auto& stick : f.scene->stick_2d_physics)
        shown += stick->image_2d && stick->image_2d->isVisible();
    EXPECT_EQ(shown, 1) << "laid twice, one stick";
    f.clock.advance(1200);
    EXPECT_EQ(f.host.calls.count(QStringLiteral("sound riti_oku")), 1);
    f.scene->bool_changing_position = true;
    f.scene->draw_riti_of_p(kMe);
    EXPECT_FALSE(f.scene->timer_riti_oku.enabled());
    f.scene->bool_changing_position = false;
    f.scene->sound_ok_f = [] { return false; };
    f.scene->draw_riti_of_p(kToi);
    EXPECT_FALSE(f.scene->timer_riti_oku.enabled());
    EXPECT_EQ(f.scene->ritibou_of[kToi]->image_2d->position(), QPointF(376, 285));
}

TEST_P(Rotation, TurningTheViewMovesTheRecordsAndRebuildsTheTable)
{
    PlayScene f(table());
    vg::TvgInnerGlowEffect gray;
    f.scene->items.effect_tile_inner_glow_gray = &gray;
    f.state.audience = true;
    f.state.player_name = "A", f.state.player_nameS = "B", f.state.player_nameT = "C", f.state.player_nameK = "D";
    f.scene->tumogiri_of_p(kSimo, 7);
    f.scene->ritiSengen_of[kSimo] = true;
    f.scene->tumogiri_of_p(kSimo, 8);
    f.scene->ritiSengen_of[kSimo] = false;
    f.discarded_by(kSimo);
    f.state.curSutehai = 8;
    f.scene->pon_of_p(kKami, 8);
    f.state.trS.tehai = {5, 6, 7};
    f.scene->daida_of[kToi] = true;
    f.discarded_by(kSimo);

    f.scene->changePos_p(1);
    // What was the right seat's is now at the bottom; the left seat's moved to the opposite.
    EXPECT_EQ(f.scene->sutehaiArray_of[kMe][0], 7);
    EXPECT_EQ(f.scene->sutehaiArray_of[kMe][1], 108);
    EXPECT_TRUE(f.scene->sutehaiArrayD_of[kMe][1]);
    EXPECT_EQ(f.scene->nakiCt_of[kToi], 1);
    EXPECT_TRUE(f.state.riti) << "the riichi flag moved with its seat";
    EXPECT_EQ(f.state.tr.tehai, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(f.state.tr.count, 3);
    EXPECT_TRUE(f.state.mySuteTurn);
    EXPECT_FALSE(f.state.simoSuteTurn);
    EXPECT_EQ(f.state.frontName, "B");
    EXPECT_TRUE(f.scene->daida_of[kSimo]);
    EXPECT_FALSE(f.scene->bool_changing_position);
    // Rebuilt: the bottom row holds its two discards, the riichi one sideways and greyed.
    const auto row = laid(f.scene->tile_sutehai_of[kMe]);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(QPointF(row[0].x, row[0].y), QPointF(332, 450));
    EXPECT_EQ(row[1].pai_type, 1);
    ASSERT_EQ(f.scene->effect_naki_list.size(), 1u);
    EXPECT_EQ(f.scene->effect_naki_list[0]->parent(), f.scene->tile_sutehai_of[kMe][1]->pai_image_2d);
    const auto melds = laid(f.scene->naki_list_of[kToi]);
    ASSERT_EQ(melds.size(), 3u);
    EXPECT_EQ(melds[0].code, 8);
    EXPECT_EQ(melds[0].pai_type, 2);
    EXPECT_EQ(melds[1].pai_type, 3) << "called from the left of its old seat: the middle tile sideways";
    EXPECT_NEAR(melds[0].x, 108, kJitter);
    EXPECT_EQ(f.scene->tile_tehai_of[kMe].size(), 3u);
    ASSERT_TRUE(f.scene->ritibou_of[kMe]);
    EXPECT_EQ(f.scene->tile_yama_of[kMe].size(), 34u) << "the walls stand as after the deal";

    // Turning on by 3 brings everything back.
    f.scene->changePos_p(3);
    EXPECT_EQ(f.scene->sutehaiArray_of[kSimo][1], 108);
    EXPECT_EQ(f.scene->nakiCt_of[kKami], 1);
    EXPECT_TRUE(f.state.ritiS);
    EXPECT_TRUE(f.state.simoSuteTurn);
    EXPECT_EQ(f.state.frontName, "A");
    EXPECT_EQ(f.scene->tile_sutehai_of[kSimo].size(), 2u);
}

TEST_P(Rotation, APlayerAtTheTableIsNeverTurnedAndAThreePlayerTableTurnsThreeSeats)
{
    PlayScene f(table());
    f.scene->tumogiri_of_p(kSimo, 7);
    f.scene->changePos_p(1);
    EXPECT_EQ(f.scene->sutehaiArray_of[kSimo][0], 7);
    EXPECT_EQ(f.scene->tile_sutehai_of[kSimo].size(), 1u) << "nothing released";

    PlayScene g(table());
    g.state.audience = true;
    g.state.sanma_c = true;
    g.scene->tumogiri_of_p(kToi, 9);
    g.scene->sutehaiArray_of[kKami][0] = 33;
    g.scene->changePos_sanma_p(2);
    EXPECT_EQ(g.scene->sutehaiArray_of[kMe][0], 9);
    EXPECT_EQ(g.scene->sutehaiArray_of[kKami][0], 33) << "the empty seat keeps its records";
    EXPECT_TRUE(g.scene->tile_sutehai_of[kKami].empty());
    EXPECT_TRUE(g.scene->tile_yama_of[kKami].empty());
    // An out-of-range turn moves nothing and still rebuilds.
    g.scene->changePos_sanma_p(3);
    EXPECT_EQ(g.scene->sutehaiArray_of[kMe][0], 9);
    EXPECT_EQ(g.scene->tile_sutehai_of[kMe].size(), 1u);
}

} // namespace

namespace {

// The replay's meld rows mark the red called tile and the sideways record entry elsewhere.
TEST(MeldLayoutOnTheReplay, RedCalledTilesAndTheOppositeKansRecordFollowItsRules)
{
    enum Call { Pon, OpenKan };
    const struct {
        const char* what;
        int caller, discarder;
        Call call;
        std::vector<int> live, replay; // codes in row order, or the record
        bool record;
    } cases[] = {
        {"right seat's pon of a red five from its opposite", kSimo, kKami, Pon, {13, 36, 13}, {36, 13, 13}, false},
        {"opposite seat's pon of a red five from its opposite", kToi, kMe, Pon, {13, 36, 13}, {36, 13, 13}, false},
        {"left seat's kan of a red five from its left", kKami, kToi, OpenKan, {13, 13, 13, 36}, {13, 13, 36, 13}, false},
        {"own pon of a red five from the opposite seat", kMe, kToi, Pon, {13, 36, 13}, {13, 36, 13}, false},
        {"own kan from the opposite seat, its record", kMe, kToi, OpenKan, {13, 113, 13, 13}, {13, 13, 113, 13}, true},
        {"right seat's kan from its opposite, its record", kSimo, kKami, OpenKan, {13, 113, 13, 13}, {13, 13, 113, 13}, true},
        {"opposite seat's kan from its opposite, its record", kToi, kMe, OpenKan, {13, 113, 13, 13}, {13, 113, 13, 13}, true},
    };
    for (const bool replay : {false, true})
        for (const auto& c : cases) {
            PlayScene f(replay ? replay_scene_profile() : live_scene_profile());
            f.discarded_by(c.discarder);
            f.state.curSutehai = 13;
            f.state.curSutehaiIsRed5P = !c.record;
            if (c.call == Pon)
                f.scene->pon_of_p(c.caller, 13);
            else
                f.scene->minkan_of_p(c.caller, 13);
            std::vector<int> got;
            if (c.record)
                got.assign(f.scene->nakiArray_of[c.caller].begin(), f.scene->nakiArray_of[c.caller].begin() + 4);
            else
                for (const TTileObject* t : f.scene->naki_list_of[c.caller])
                    got.push_back(t->pai_Integer);
            EXPECT_EQ(got, replay ? c.replay : c.live) << c.what << (replay ? " (replay)" : " (live)");
        }
}

} // namespace

namespace {

// Both tables make a meld's tiles from its far end inward and list them nearest first, so the
// next meld starts from the farthest.
TEST(MeldLayoutOrder, AMeldIsMadeFarthestFirstAndListedNearestFirst)
{
    for (const bool replay : {false, true}) {
        PlayScene f(replay ? replay_scene_profile() : live_scene_profile());
        f.discarded_by(kKami);
        f.state.curSutehai = 13;
        f.scene->pon_of_p(kMe, 13);
        const auto& list = f.scene->naki_list_of[kMe];
        ASSERT_EQ(list.size(), 3u);
        EXPECT_GT(list[0]->pai_image_2d->positionX(), list[1]->pai_image_2d->positionX());
        EXPECT_GT(list[1]->pai_image_2d->positionX(), list[2]->pai_image_2d->positionX());
        const auto& store = f.scene->paiset_2d_physics;
        ASSERT_GE(store.size(), 3u);
        std::vector<const TTileObject*> made;
        for (std::size_t k = store.size() - 3; k < store.size(); ++k)
            made.push_back(store[k].get());
        const std::vector<const TTileObject*> farthest_first(list.rbegin(), list.rend());
        EXPECT_EQ(made, farthest_first) << replay;
    }
}

// With the zoom option on, the live table zooms next to the meld's end at the caller's right:
// the tile made last.
TEST(MeldLayoutOrder, TheLiveZoomGoesNextToTheMeldsRightHandEnd)
{
    const struct {
        int caller, discarder;
        int x, y;
    } cases[] = {
        // Own seat from the right: the sideways tile at 797 - 50 = 747; (747 + 38, 748).
        {kMe, kSimo, 785, 748},
        // From the opposite seat: upright at 797 - 38 = 759.
        {kMe, kToi, 797, 748},
        // Right seat from the opposite: upright at y 30; (810, 30 - 33).
        {kSimo, kKami, 810, -3},
        // Opposite seat from the opposite: upright at 70 + 33 = 103; (103 - 33, 20).
        {kToi, kMe, 70, 20},
        // Left seat from the opposite: upright at 626 - 33 = 593; (20, 593 + 33).
        {kKami, kSimo, 20, 626},
    };
    for (const auto& c : cases) {
        PlayScene f(live_scene_profile());
        f.choices.bool_on_scale_naki = true;
        f.discarded_by(c.discarder);
        f.state.curSutehai = 13;
        f.host.calls.clear();
        f.scene->pon_of_p(c.caller, 13);
        const QStringList zooms = f.host.calls.filter(QStringLiteral("action_scale_to"));
        ASSERT_EQ(zooms.size(), 1) << c.caller;
        // "action_scale_to x y delay scale"; the tile's small random offset may move x or y by one.
        const QStringList z = zooms.first().split(u' ');
        ASSERT_EQ(z.size(), 5);
        EXPECT_NEAR(z[1].toInt(), c.x, 1) << c.caller;
        EXPECT_NEAR(z[2].toInt(), c.y, 1) << c.caller;
        EXPECT_EQ(z[3], "900");
        EXPECT_EQ(z[4], "4");
    }
}

// The opposite seat's melds start from its own row alone: a meld of the right seat moves nothing.
TEST_P(MeldLayout, TheOppositeSeatsMeldsDoNotDependOnTheRightSeats)
{
    std::array<std::vector<Laid>, 2> rows;
    for (const bool right_melded : {false, true}) {
        PlayScene f(table());
        if (right_melded) {
            f.discarded_by(kMe);
            f.state.curSutehai = 4;
            f.scene->pon_of_p(kSimo, 4);
        }
        for (int k = 0; k < 2; ++k) {
            f.discarded_by(kKami);
            f.state.curSutehai = 13;
            f.scene->pon_of_p(kToi, 13);
        }
        rows[right_melded] = laid(f.scene->naki_list_of[kToi]);
    }
    // Each meld starts from the previous one's jittered farthest tile: the jitter adds up.
    constexpr double kCarried = 3 * kJitter;
    ASSERT_EQ(rows[0].size(), 6u);
    ASSERT_EQ(rows[1].size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(rows[1][k].x, rows[0][k].x, kCarried) << k;
        EXPECT_NEAR(rows[1][k].y, rows[0][k].y, kCarried) << k;
    }
    // Called from the next seat: the second meld's nearest tile touches the first meld's farthest.
    EXPECT_NEAR(rows[0][3].x, rows[0][2].x + 33, kCarried);
}

} // namespace

namespace {

// What the replay's scene does otherwise than the live one, each by the replay's own number.
// The opposite seat's first meld starts at its meld anchor's X: 60 in the replay, 70 at the live
// table; a pon from its left lies at s + 33 (sideways), s + 77 and s + 110.
TEST(ReplayScene, TheOppositeSeatsFirstMeldStartsAtItsAnchor)
{
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "live");
        PlayScene f(replay ? replay_scene_profile() : live_scene_profile());
        const double s = replay ? 60 : 70;
        f.discarded_by(kKami);
        f.state.curSutehai = 13;
        f.scene->pon_of_p(kToi, 13);
        expect_laid(laid(f.scene->naki_list_of[kToi]), {{13, 3, s + 33, 30}, {13, 2, s + 77, 30}, {13, 2, s + 110, 30}},
                    "toi pon from kami");
    }
}

// The replay's added kan of a hand tile keeps the drawn tile current (it took the added tile's
// place in the hand); of the drawn tile itself there is no drawn tile left. The current discard
// and the discard permission are not its business.
TEST(ReplayScene, TheAddedKanKeepsTheDrawnTileThatTookItsPlace)
{
    const struct {
        const char* what;
        int drawn;
        int curTumohai_after;
    } cases[] = {
        {"a five of circles from the hand", 22, 22},
        {"the drawn five of circles", 13, kNoTile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayScene f(replay_scene_profile());
        f.discarded_by(kToi);
        f.state.curSutehai = 13;
        f.scene->pon_of_p(kMe, 13);
        f.state.curSutehai = 7;
        f.state.canSute = true;
        f.state.curTumohai = c.drawn;
        f.state.tr.tehai = {1, 2, 13, 20};
        f.scene->kakan_of_p(kMe, 13);
        EXPECT_EQ(f.state.curTumohai, c.curTumohai_after);
        EXPECT_EQ(f.state.curSutehai, 7);
        EXPECT_TRUE(f.state.canSute);
        EXPECT_EQ(f.scene->naki_list_of[kMe].size(), 4u);
        EXPECT_EQ(f.scene->nakiArray_of[kMe][3], 13);
    }
}

// The replay's opposite seat lands a riichi discard from its place by (-10.5, 0), (-85.5, 0),
// (-85.5, 0), (-85.5, 0), (-4.25, -4.17), (-85.5, -4.17) for a row holding 0, 1-5, 6, 7-11, 12
// or 13 and more discards; the other seats and the upright discards land as at the live table.
TEST(ReplayScene, TheOppositeSeatsRiichiDiscardsLandByTheReplaysOwnTable)
{
    const struct {
        int n;
        QPointF want;
    } cases[] = {{0, {-10.5, 0}},   {1, {-85.5, 0}},      {5, {-85.5, 0}},      {6, {-85.5, 0}}, {7, {-85.5, 0}},
                 {11, {-85.5, 0}}, {12, {-4.25, -4.17}}, {13, {-85.5, -4.17}}, {20, {-85.5, -4.17}}};
    const SceneProfile& replay = replay_scene_profile();
    for (const auto& c : cases) {
        const QPointF got = discard_start_offset(kToi, c.n, true, replay);
        EXPECT_NEAR(got.x(), c.want.x(), 0.005) << c.n;
        EXPECT_NEAR(got.y(), c.want.y(), 0.005) << c.n;
        for (int seat = kMe; seat <= kKami; ++seat) {
            EXPECT_EQ(discard_start_offset(seat, c.n, false, replay), discard_start_offset(seat, c.n, false)) << c.n;
            if (seat != kToi) {
                EXPECT_EQ(discard_start_offset(seat, c.n, true, replay), discard_start_offset(seat, c.n, true)) << c.n;
            }
        }
    }
    // Thrown on the table: the first riichi discard rests at its place moved by the sideways
    // shift, (461 - 12, 230 + 6), and is made at (-10.5, 0) from there.
    PlayScene f(replay);
    f.choices.bool_on_physics = true;
    f.scene->draw_sutehai_p(5, kToi, true, false);
    const TTileObject* thrown = f.scene->tile_current_sute_of[kToi];
    ASSERT_NE(thrown, nullptr);
    EXPECT_DOUBLE_EQ(thrown->target_x, 449);
    EXPECT_DOUBLE_EQ(thrown->target_y, 236);
    EXPECT_NEAR(thrown->pai_image_2d->positionX(), 449 - 10.5, kJitter);
    EXPECT_NEAR(thrown->pai_image_2d->positionY(), 236, kJitter);
}

// Filling the replay's pools starts the splash bar again at 0 with the maximum 24, then raises it
// once per picture list: 192 lists; the live scene's filling only raises it.
TEST(ReplayScene, FillingThePoolsRestartsTheSplashBarAtTwentyFour)
{
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "live");
        test::VirtualClockScope clock;
        test::TestTemplates templates;
        vg::TvgStage graphics;
        auto* table = new vg::TvgImage(QPixmap(8, 8), graphics.root());
        TableState state;
        test::RecordingHost host;
        TTiles136Logic scene(state, host, replay ? replay_scene_profile() : live_scene_profile());
        scene.img_table = table;
        scene.tile_templates = templates.lookup();
        templates.give_sticks(scene);
        QStringList bar;
        int steps = 0;
        scene.on_pool_progress = [&] { ++steps; };
        scene.on_pool_progress_restart = [&](int maximum) { bar << QStringLiteral("restart %1 after %2").arg(maximum).arg(steps); };
        scene.on_create_p();
        EXPECT_EQ(bar, replay ? QStringList{QStringLiteral("restart 24 after 0")} : QStringList{});
        EXPECT_EQ(steps, 192);
    }
}

} // namespace

namespace {

// A thrown discard's start offset from its slot, by the number of discards in its row, for a
// normal and a riichi discard, seat by seat (me, simo, toi, kami).
TEST(DiscardStartOffsets, FollowTheRowsFill)
{
    using Row = std::array<QPointF, 4>;
    const Row first{{{19. / 4, 200. / 3}, {200. / 3, -19. / 4}, {-19. / 4, -200. / 3}, {-200. / 3, 19. / 4}}};
    const Row one_to_five{{{57. / 2, 250. / 3}, {50, -57. / 2}, {-57. / 2, -250. / 3}, {-250. / 3, 57. / 2}}};
    const Row seven_to_eleven{{{57. / 2, 50}, {50, -57. / 2}, {-57. / 2, -50}, {-50, 57. / 2}}};
    const Row twelve{{{38. / 5, 25. / 6}, {25. / 6, -38. / 5}, {-38. / 5, -25. / 6}, {-25. / 6, 38. / 5}}};
    const Row later{{{152. / 3, 25. / 6}, {25. / 6, -57. / 2}, {-152. / 3, -25. / 6}, {-25. / 6, 57. / 2}}};
    const Row r_first{{{25. / 2, 0}, {0, -19. / 2}, {-25. / 2, 2}, {0, 25. / 2}}};
    const Row r_run{{{175. / 2, 0}, {0, -169. / 2}, {-175. / 2, 2}, {0, 175. / 2}}};
    const Row r_six{{{100. / 3, 0}, {0, -169. / 2}, {-175. / 2, 2}, {0, 100. / 3}}};
    const Row r_twelve{{{25. / 4, 25. / 6}, {25. / 6, -13. / 4}, {-25. / 4, -13. / 6}, {-25. / 6, 25. / 4}}};
    const Row r_later{{{100. / 3, 25. / 6}, {25. / 6, -69. / 2}, {-175. / 2, -13. / 6}, {-25. / 6, 75. / 2}}};
    const struct {
        int n;
        bool riti;
        const Row& want;
    } cases[] = {
        {0, false, first},   {6, false, first},  {1, false, one_to_five}, {5, false, one_to_five},
        {7, false, seven_to_eleven}, {11, false, seven_to_eleven}, {12, false, twelve}, {13, false, later},
        {20, false, later},  {0, true, r_first}, {1, true, r_run}, {5, true, r_run}, {6, true, r_six},
        {7, true, r_run},    {11, true, r_run},  {12, true, r_twelve}, {13, true, r_later}, {25, true, r_later},
    };
    for (const auto& c : cases)
        for (int seat = kMe; seat <= kKami; ++seat) {
            const QPointF got = discard_start_offset(seat, c.n, c.riti);
            EXPECT_DOUBLE_EQ(got.x(), c.want[seat].x()) << c.n << (c.riti ? " riichi" : "") << " seat " << seat;
            EXPECT_DOUBLE_EQ(got.y(), c.want[seat].y()) << c.n << (c.riti ? " riichi" : "") << " seat " << seat;
        }
}

} // namespace
