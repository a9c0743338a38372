// Walls, the wall break, the deal, hand rows and the dora indicator, read as layout data and laid
// on a scene.

#include "scene_fixture.h"

#include "base/tile_code.h"
#include "scene/deal_geometry.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

class DealGeometry : public test::BothTables {};
VELMOR_BOTH_TABLES(DealGeometry);
class Deal : public test::BothTables {};
VELMOR_BOTH_TABLES(Deal);
class Dora : public test::BothTables {};
VELMOR_BOTH_TABLES(Dora);

TEST_P(DealGeometry, FourPlayerWallsRunWhereTheTableExpectsThem)
{
    const SceneAnchors& a = live_scene_profile().anchors;
    const auto walls = wall_layouts(false);
    ASSERT_EQ(walls.size(), 4u);
    const struct {
        int seat;
        QPointF first, last;
    } rows[] = {
        {kMe, {588, 609}, {108, 609}},
        {kSimo, {680, 134}, {680, 614}},
        {kToi, {205, 84}, {685, 84}},
        {kKami, {107, 561}, {107, 81}},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(wall_stack_at(a.yama[r.seat], walls[r.seat], 0), r.first) << r.seat;
        EXPECT_EQ(wall_stack_at(a.yama[r.seat], walls[r.seat], kStacksFour - 1), r.last) << r.seat;
    }
    EXPECT_EQ(walls[kToi].pai_type, 0) << "the opposite wall shows upright pictures";
    EXPECT_EQ(wall_layouts(true).size(), 3u);
}

TEST_P(DealGeometry, TheBreakSetsTheDrawOrderAndTheDeadWall)
{
    // Dice 1 + 1, own seat dealing: the right wall breaks two stacks from its end.
    const auto order = deal_draw_order(1, 2, false);
    ASSERT_EQ(order.size(), 136u);
    EXPECT_EQ(order[0].seat, kSimo);
    EXPECT_EQ(order[0].entry, kStacksFour + 2) << "upper tile of stack 2 first";
    EXPECT_EQ(order[1].entry, 2);
    // Then own, left, opposite, and the right wall's first two stacks last.
    EXPECT_EQ(order[30].seat, kMe);
    EXPECT_EQ(order[64].seat, kKami);
    EXPECT_EQ(order[98].seat, kToi);
    const std::vector<WallSlot> dead(order.end() - kDeadWallTiles, order.end());
    EXPECT_EQ(dead[0].seat, kToi);
    EXPECT_EQ(dead[0].entry, kStacksFour + 12);
    EXPECT_EQ(dead[10].seat, kSimo);
    EXPECT_EQ(dead[13].entry, 1);
    EXPECT_EQ(deal_draw_order(0, 5, true).size(), 108u);
}

TEST_P(DealGeometry, DealtTilesGoOutInBlocksThenSinglesThenTheDealersFourteenth)
{
    const struct {
        int e;
        bool sanma;
        DealtSlot slot;
    } rows[] = {
        {0, false, {0, 0, 3}}, {1, false, {0, 0, 1}}, {3, false, {0, 0, 0}}, {4, false, {1, 0, 3}},
        {47, false, {3, 2, 0}}, {48, false, {0, 3, 0}}, {51, false, {3, 3, 0}}, {52, false, {0, 3, 1}},
        {35, true, {2, 2, 0}}, {38, true, {2, 3, 0}}, {39, true, {0, 3, 1}},
    };
    for (const auto& r : rows) {
        const DealtSlot d = dealt_slot(r.e, r.sanma);
        EXPECT_EQ(std::tie(d.player, d.pass, d.slot), std::tie(r.slot.player, r.slot.pass, r.slot.slot)) << r.e;
    }
}

TEST_P(DealGeometry, HandRowsFollowTheSeatTheSizeAndTheFace)
{
    const SceneAnchors& a = live_scene_profile().anchors;
    const struct {
        int seat;
        bool up, big;
        int other;
        HandRowLayout row;
    } rows[] = {
        {kMe, true, false, 2, {5, {111, 684}, {41, 0}}},
        {kMe, true, true, 2, {1, {31, 670}, {53, 0}}},
        {kMe, false, true, 2, {2, {31, 703}, {39, 0}}},
        {kSimo, false, false, 2, {2, {771, 610}, {0, -39}}},
        {kSimo, true, false, 3, {3, {749, 610}, {0, -34}}},
        {kToi, true, false, 0, {2, {686, 30}, {-39, 0}}},
        {kKami, false, false, 4, {2, {30, 30}, {0, 39}}},
    };
    for (const auto& r : rows) {
        const HandRowLayout h = hand_row_layout(a, r.seat, r.up, r.big, r.other);
        EXPECT_EQ(h.pai_size, r.row.pai_size) << r.seat;
        EXPECT_EQ(h.start, r.row.start) << r.seat;
        EXPECT_EQ(h.step, r.row.step) << r.seat;
    }
}

struct DealtScene : test::SceneFixture {
    DealtScene(const SceneProfile& profile, bool sanma, int dice1, int dice2) : test::SceneFixture(profile)
    {
        state.sanma_c = sanma;
        state.dora = {5, 3, 20, 30, 33};
        for (TTehaiRecognizer* r : {&state.tr, &state.trS, &state.trT, &state.trK})
            r->tehai = {0, 1, 2, 3, 4, 4, 13, 13, 20, 22, 27, 31, 33};
        state.red[kMe].haveRed5P = true;
        state.saikoro1_me1 = dice1;
        state.saikoro1_me2 = dice2;
        scene->start_p();
    }
};

TEST_P(Deal, TheDealLaysWallsHandsAndTheFirstIndicatorAndThenEachDrawTakesTheWallsHead)
{
    DealtScene f(table(), false, 1, 1);
    auto& s = *f.scene;
    EXPECT_EQ(f.state.wareme_pos, 1) << "no east seat found: the right wall breaks";
    EXPECT_EQ(s.tile_tumo.size(), 69u);
    ASSERT_TRUE(s.tile_dora[0]);
    EXPECT_EQ(s.tile_dora[0]->pai_Integer, 5);
    EXPECT_EQ(s.tile_dora[0]->where, where::kDeadWallUpper);
    EXPECT_EQ(s.tile_wanpai[8], s.tile_dora[0]);
    // The own row shows one red five of circles, first of its kind; the counter keeps plain codes.
    QList<int> own;
    for (const TTileObject* t : s.tile_tehai_of[kMe])
        own << t->pai_Integer;
    EXPECT_EQ(own, (QList<int>{0, 1, 2, 3, 4, 4, 36, 13, 20, 22, 27, 31, 33}));
    EXPECT_EQ(f.state.tr.tehai[6], 13);
    for (int seat = kSimo; seat <= kKami; ++seat)
        EXPECT_EQ(s.tile_tehai_of[seat].front()->pai_Integer, kTileTop);

    // The first draw takes nothing; later ones the head; a replacement draw the kan's tile.
    TTileObject* head = s.tile_tumo.front();
    s.get_tumo_p(false);
    EXPECT_EQ(s.tile_tumo.front(), head);
    s.get_tumo_p(false);
    EXPECT_EQ(s.tile_tumo.size(), 68u);
    EXPECT_FALSE(head->pai_image_2d);
    s.kanAll = 3;
    TTileObject* rinsyan = s.tile_wanpai[10];
    s.get_tumo_p(true);
    EXPECT_FALSE(rinsyan->pai_image_2d);

    // A kan turns up the next indicator in place, and its sound follows 800 ms later.
    s.kanAll = 2;
    TTileObject* face_down = s.tile_dora[2];
    const QPointF at = face_down->pai_image_2d->position();
    f.host.calls.clear();
    s.open_dora_p();
    EXPECT_EQ(s.tile_wanpai[4], s.tile_dora[2]);
    EXPECT_EQ(s.tile_dora[2]->pai_Integer, 20);
    EXPECT_EQ(s.tile_dora[2]->where, 20);
    EXPECT_EQ(s.tile_dora[2]->pai_image_2d->position(), at);
    f.clock.advance(799);
    EXPECT_FALSE(f.host.calls.contains("sound dora"));
    f.clock.advance(1);
    EXPECT_EQ(f.host.calls.count("sound dora"), 1);
}

TEST_P(Deal, AThreePlayerTableBuildsThreeWallsAndNoLeftHand)
{
    DealtScene f(table(), true, 6, 6);
    auto& s = *f.scene;
    EXPECT_TRUE(s.tile_yama_of[kKami].empty());
    EXPECT_TRUE(s.tile_tehai_of[kKami].empty());
    EXPECT_EQ(s.tile_yama_of[kMe].size(), 36u);
    EXPECT_EQ(s.tile_tumo.size(), 54u);
    EXPECT_EQ(s.tile_wanpai.size(), 14u);
}

TEST_P(Dora, TheDoraFollowsItsIndicatorAndTheKanDoraGlowsOnceInTheHands)
{
    // The window's effect outlives the scene that marks tiles with it, as in the window.
    vg::TvgGlowEffect blue(QColor(0x72, 0x8E, 0xE1), 1.2, 0.9);
    test::SceneFixture f(table());
    auto& s = *f.scene;
    const std::pair<int, int> rows[] = {{30, 27}, {33, 31}, {8, 0}, {0, 1}, {38, 3}, {41, 32}, {36, 14}, {26, 18}};
    for (const auto& [indicator, dora] : rows)
        EXPECT_EQ(s.getDoraFromDorahyouji_f(indicator), dora) << indicator;
    f.state.sanma_c = true;
    EXPECT_EQ(s.getDoraFromDorahyouji_f(0), 8);
    f.state.sanma_c = false;

    s.items.effect_tile_glow_blue = &blue;
    f.state.tr.tehai = {4, 4, 9};
    f.state.red[kMe].haveRed5M = true;
    s.tehai_p(false);
    s.kanAll = 1;
    f.state.dora[1] = 3;
    // The replay marks no kan dora in the hands.
    const std::size_t glows = table().kan_dora_glows ? 2u : 0u;
    s.effect_tehai_kandora_p(kMe);
    EXPECT_EQ(s.effect_tehai_dora_list.size(), glows) << "the plain and the red five of characters";
    s.effect_tehai_kandora_p(kMe);
    EXPECT_EQ(s.effect_tehai_dora_list.size(), glows);
    s.kanAll = 0;
    EXPECT_FALSE(s.bool_kandora_f(kMe, 0));
}

} // namespace

namespace {

TEST_P(Dora, AWonHandLaysTheIndicatorsInTheWinnersCornerAndTurnsTheUradoraOneByOne)
{
    {
        DealtScene f(table(), false, 3, 4);
        f.host.calls.clear();
        f.scene->showDora_p(kMe, false);
        for (const auto& wall : f.scene->tile_yama_of)
            for (const TTileObject* t : wall)
                EXPECT_FALSE(t->pai_image_2d) << "the walls vanish";
        EXPECT_EQ(f.scene->final_dora_pos_[0].X, 197);
        EXPECT_EQ(f.scene->final_dora_pos_[0].Y, 550);
        ASSERT_TRUE(f.scene->tile_dora[0]);
        EXPECT_EQ(f.scene->tile_dora[0]->pai_Integer, 5);
        EXPECT_NEAR(f.scene->tile_dora[0]->pai_image_2d->position().x(), 197, 1);
        EXPECT_EQ(f.host.calls.count("sound uradora"), 1);
    }
    DealtScene f(table(), false, 3, 4);
    f.state.uradora = {7, 8, 9, 10, 11};
    f.scene->kanAll = 2;
    f.host.calls.clear();
    f.scene->showUradora_p(kSimo, false);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(f.scene->final_dora_pos_[n].X, 646);
        EXPECT_EQ(f.scene->final_dora_pos_[n].Y, 584 - 41 * n);
        EXPECT_EQ(f.scene->final_uradora_pos_[n].X, 702);
        EXPECT_EQ(f.scene->tile_uradora[n]->pai_Integer, kBackFace);
    }
    f.clock.advance(100);
    EXPECT_EQ(f.scene->tile_uradora[0]->pai_Integer, 7);
    EXPECT_EQ(f.scene->tile_uradora[1]->pai_Integer, kBackFace);
    f.clock.advance(400);
    EXPECT_EQ(f.scene->tile_uradora[2]->pai_Integer, 9);
    EXPECT_EQ(f.host.calls.count("sound uradora"), 3);
    // A drawn hand changes nothing.
    DealtScene g(table(), false, 3, 4);
    g.scene->showDora_p(kMe, true);
    EXPECT_TRUE(g.scene->tile_yama_of[kToi].front()->pai_image_2d);
}

} // namespace

namespace {

TEST_P(Deal, DiceThatFitNoWallStillDealFromTheDefaultBreak)
{
    for (const auto& [d1, d2] : {std::pair{99, 99}, std::pair{-7, 1}, std::pair{0, 0}}) {
        DealtScene f(table(), false, d1, d2);
        EXPECT_EQ(f.state.wareme_pos, 1);
        EXPECT_EQ(f.scene->tile_tumo.size(), 69u) << d1 << d2;
        EXPECT_EQ(f.scene->tile_wanpai.size(), 14u);
        EXPECT_EQ(f.scene->tile_tehai_of[kMe].size(), 13u);
    }
}

} // namespace
