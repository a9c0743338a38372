// The marks on discards and hand tiles that the replay asks for by name: the dora tests, the ron
// ring, the same-kind glow and the discard-count panel behind their switches, the hit check, and
// the developer drawings on the hidden background layer.

#include "scene_fixture.h"

#include "base/tile_code.h"
#include "media/tile_pictures.h"
#include "scene/play_geometry.h"
#include "vg/vg_effects.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

class DoraTests : public test::BothTables {};
VELMOR_BOTH_TABLES(DoraTests);
class DiscardGlows : public test::BothTables {};
VELMOR_BOTH_TABLES(DiscardGlows);
class HitCheck : public test::BothTables {};
VELMOR_BOTH_TABLES(HitCheck);
class DebugDrawing : public test::BothTables {};
VELMOR_BOTH_TABLES(DebugDrawing);

struct MarkScene : test::SceneFixture {
    explicit MarkScene(const SceneProfile& profile) : test::SceneFixture(profile)
    {
        scene->initKyoku_p();
        scene->items.effect_tile_glow_yellow = &yellow;
        scene->items.effect_tile_glow_blue = &blue;
    }
    vg::TvgGlowEffect yellow{QColor(0xFF, 0xD7, 0x00), 1.2, 0.9};
    vg::TvgGlowEffect blue{QColor(0x72, 0x8E, 0xE1), 1.2, 0.9};
};

TEST_P(DoraTests, TheHandTestReadsTheFirstIndicatorTheDiscardTestEveryOpenOne)
{
    MarkScene f(table());
    auto& s = *f.scene;
    // Four of circles shows five of circles, plain or red.
    f.state.dora = {12, 13, kNoTile, kNoTile, kNoTile};
    f.state.tr.tehai = {12, 13, 13, 14};
    f.state.red[kMe].haveRed5P = true;
    s.tehai_p(false);
    ASSERT_EQ(s.tile_tehai_of[kMe].size(), 4u);
    std::vector<int> codes;
    std::vector<bool> dora;
    for (int i = 0; i < 4; ++i) {
        codes.push_back(s.tile_tehai_of[kMe][static_cast<std::size_t>(i)]->pai_Integer);
        dora.push_back(s.bool_dora_f(kMe, i));
    }
    EXPECT_EQ(codes, (std::vector<int>{12, 36, 13, 14}));
    EXPECT_EQ(dora, (std::vector<bool>{false, true, true, false}));
    // The second indicator never counts for the hand, even once it is open.
    s.kanAll = 1;
    EXPECT_FALSE(s.bool_dora_f(kMe, 3));
    EXPECT_FALSE(s.bool_dora_f(kMe, 4)) << "past the hand";
    EXPECT_FALSE(s.bool_dora_f(4, 1)) << "no such seat";

    struct Row {
        int kanAll, curSutehai;
        bool dora;
    };
    const Row rows[] = {{0, 13, true}, {0, 14, false}, {1, 14, true}, {1, 15, false}, {7, 13, true}};
    for (const Row& r : rows) {
        s.kanAll = r.kanAll;
        f.state.curSutehai = r.curSutehai;
        EXPECT_EQ(s.bool_sutehai_dora_f(), r.dora) << r.kanAll << " " << r.curSutehai;
    }
}

TEST_P(DoraTests, TheDoraGlowsShowOnlyWhileTheirSwitchIsOn)
{
    for (const bool on : {false, true}) {
        MarkScene f(table());
        auto& s = *f.scene;
        vg::TvgGlowEffect pink(QColor(0xEB, 0x83, 0x9C), 1.2, 0.9);
        s.items.effect_glow_pink = &pink;
        s.bool_effect_on = on;
        f.state.dora = {12, kNoTile, kNoTile, kNoTile, kNoTile};
        f.state.tr.tehai = {12, 13, 13, 14};
        f.state.red[kMe].haveRed5P = true;
        s.tehai_p(false);
        s.effect_tehai_dora_p(kMe);
        s.effect_tehai_dora_p(kMe);
        EXPECT_EQ(s.effect_tehai_dora_list.size(), on ? 2u : 0u) << "the red and the plain five, once";
        s.sute_p(13, 1);
        ASSERT_TRUE(s.tile_current_sutehai_table);
        s.effect_on_current_dora_p();
        EXPECT_EQ(pink.parent(), on ? s.tile_current_sutehai_table->pai_image_2d.data() : nullptr);
        EXPECT_EQ(s.tile_current_sutehai_table->b_glow_on, on);
        s.effect_off_current_dora_p();
        EXPECT_FALSE(pink.parent());
        EXPECT_FALSE(s.tile_current_sutehai_table->b_glow_on);
    }
}

TEST_P(DiscardGlows, TheRonRingGoesOnTheCurrentDiscardOnlyAndComesOffOnce)
{
    MarkScene f(table());
    auto& s = *f.scene;
    s.effect_on_current_sutehai_ron_p();
    EXPECT_FALSE(f.blue.parent()) << "no discard yet";
    s.sute_p(13, 0);
    ASSERT_TRUE(s.tile_current_sutehai_table);
    s.bool_changing_position = true;
    s.effect_on_current_sutehai_ron_p();
    EXPECT_FALSE(f.blue.parent()) << "not while the seats are laid out again";
    s.bool_changing_position = false;
    s.effect_on_current_sutehai_ron_p();
    EXPECT_EQ(f.blue.parent(), s.tile_current_sutehai_table->pai_image_2d.data());
    EXPECT_FALSE(f.yellow.parent()) << "the current-discard glow is another";
    s.effect_off_current_sutehai_ron_p();
    EXPECT_FALSE(f.blue.parent());
    s.effect_off_current_sutehai_ron_p();
    EXPECT_FALSE(f.blue.parent());
}

TEST_P(DiscardGlows, SameKindGlowAndCountPanelShowOnlyWithTheirSwitches)
{
    for (const bool on : {false, true}) {
        MarkScene f(table());
        auto& s = *f.scene;
        vg::TvgImage panel(QPixmap(4, 4), f.table);
        panel.setVisible(false);
        s.items.panel_maisu[kToi] = &panel;
        f.state.replay.bool_sutehai_glow_on = on;
        f.state.replay.bool_show_maisu = on;
        f.choices.bool_on_physics = true;
        s.draw_sutehai_p(13, kMe, false, false);
        s.draw_sutehai_p(36, kSimo, false, false);
        s.draw_sutehai_p(14, kToi, false, false);
        s.draw_sutehai_p(13, kToi, false, false);
        // Both fives of circles, red or plain, and the newest; not the six.
        const std::size_t glows = on ? 3u : 0u;
        EXPECT_EQ(s.effect_sutehai_list.size(), glows) << on;
        EXPECT_EQ(s.tile_sutehai_of[kMe][0]->b_glow_on, on);
        EXPECT_EQ(s.tile_sutehai_of[kSimo][0]->b_glow_on, on);
        EXPECT_FALSE(s.tile_sutehai_of[kToi][0]->b_glow_on);
        // The count panel comes beside the settled newest discard.
        s.redraw_sutehai_p(kToi);
        EXPECT_EQ(panel.isVisible(), on);
        if (on) {
            const vg::TvgImage* last = s.tile_sutehai_of[kToi].back()->pai_image_2d;
            EXPECT_EQ(panel.position(), last->position() + QPointF(last->width() + 2, 0));
        }
    }
}

TEST_P(HitCheck, TheThrowCountsTheEarlierDiscardsItTurnedAndItsTimerRunsTheCheck)
{
    MarkScene f(table());
    auto& s = *f.scene;
    for (int code : {1, 2, 3})
        s.draw_sutehai_p(code, kSimo, false, false);
    s.prepare_sutehai_moved_p(kSimo);
    auto& row = s.tile_sutehai_of[kSimo];
    row[0]->pai_image_2d->setRotateAngle(0.5);
    row[1]->pai_image_2d->setRotateAngle(0.05);
    row[2]->pai_image_2d->setRotateAngle(5); // the thrown one itself
    f.host.calls.clear();
    s.check_sutehai_moved_p(kSimo);
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("sound sutehai 1")});
    s.prepare_sutehai_moved_p(kSimo);
    f.host.calls.clear();
    s.timer_sutehai_move[kSimo].start();
    f.clock.advance(50);
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("sound sutehai 0")}) << "a count of none sounds too";
    EXPECT_FALSE(s.timer_sutehai_move[kSimo].enabled());
    // A thrown discard saves the row's angles before it lands.
    f.choices.bool_on_physics = true;
    row[0]->pai_image_2d->setRotateAngle(30);
    s.draw_sutehai_p(4, kSimo, false, false);
    EXPECT_FLOAT_EQ(row[0]->last_angle, 30);
}

TEST_P(DebugDrawing, BackLayerTilesAreCountedAndTakenAwayTogether)
{
    MarkScene f(table());
    auto& s = *f.scene;
    vg::TvgImage back(QPixmap(4, 4), f.table);
    s.items.back = &back;
    TTileObject* a = s.drawPai2_f(5, kMe, where::kHandMe, 10, 20, 0);
    TTileObject* b = s.drawPai2_f(6, kMe, where::kHandMe, 160, 20, 0);
    TTileObject* hidden = s.drawPai2_invisible_f(7, kMe, where::kHandMe, 310, 20, 0);
    ASSERT_TRUE(a && b && hidden);
    EXPECT_EQ(a->pai_image_2d->parentObject(), &back);
    EXPECT_TRUE(a->pai_image_2d->isVisible());
    EXPECT_FALSE(hidden->pai_image_2d->isVisible());
    EXPECT_EQ(a->pai_image_2d->position(), QPointF(10, 20));
    EXPECT_EQ(s.images_back.size(), 3u);
    EXPECT_TRUE(f.diagnostics.contains(QStringLiteral("images_back=1")));
    EXPECT_TRUE(f.diagnostics.contains(QStringLiteral("images_back=2")));
    EXPECT_FALSE(f.diagnostics.contains(QStringLiteral("images_back=3"))) << "the hidden one is not counted";
    f.diagnostics.clear();
    EXPECT_FALSE(s.drawPai2_f(5, 9, where::kHandMe, 0, 0, 0)) << "no picture set 9";
    EXPECT_TRUE(f.diagnostics.contains(QStringLiteral("drawPai2_f img_ nil pai_number_=5")));
    s.clear_back_p();
    EXPECT_TRUE(s.images_back.empty());
    EXPECT_FALSE(a->pai_image_2d);
    EXPECT_FALSE(hidden->pai_image_2d);
    // A scene reset forgets them as it forgets every sprite.
    s.drawPai2_f(5, kMe, where::kHandMe, 10, 20, 0);
    s.clear_all_p();
    EXPECT_TRUE(s.images_back.empty());
}

TEST_P(DebugDrawing, TheHandTestLaysTheOwnHandLargeOrFaceDownForAHiddenSpectatorHand)
{
    for (const bool hidden : {false, true}) {
        MarkScene f(table());
        auto& s = *f.scene;
        f.state.tr.tehai = {0, 9, 18};
        f.state.audience = hidden;
        s.show_tehai_of[kMe] = false;
        const std::size_t before = s.paiset_2d.size();
        s.test_p();
        ASSERT_EQ(s.paiset_2d.size(), before + 3);
        const TPointD at = hidden ? s.haipai_of[kMe] : s.tehai_open;
        for (int i = 0; i < 3; ++i) {
            const TTileObject& t = *s.paiset_2d[before + static_cast<std::size_t>(i)];
            EXPECT_EQ(t.pai_Integer, hidden ? kTileTop : 9 * i);
            EXPECT_TRUE(t.pai_image_2d->isVisible());
            EXPECT_EQ(t.pai_image_2d->position(), QPointF(at.X + 150 * i, at.Y - 200)) << i;
        }
        EXPECT_TRUE(f.diagnostics.isEmpty());
    }
}

} // namespace

namespace {

// The change of viewpoint: the replay carries the hand-discard marks along, the live table the
// average-rank labels; both guard the pieces of the change one by one.
TEST(RotationOnEachTable, WhatMovesWithThePlayersAndHowFailuresAreReportedFollowTheProfile)
{
    for (const bool replay : {false, true}) {
        MarkScene f(replay ? replay_scene_profile() : live_scene_profile());
        auto& s = *f.scene;
        f.state.audience = true;
        std::array<std::unique_ptr<vg::TvgLabel>, 4> avg;
        for (int r = 0; r < 4; ++r) {
            avg[r] = std::make_unique<vg::TvgLabel>(f.table);
            avg[r]->setText(QString::number(r));
            s.items.label_avg[r] = avg[r].get();
        }
        s.isTedasi_of[kSimo] = true;
        f.state.trS.tehai = {5, 6};
        f.state.trT.tehai = {7};
        s.changePos_p(1);
        EXPECT_EQ(s.isTedasi_of[kMe], replay) << replay;
        EXPECT_EQ(s.isTedasi_of[kSimo], !replay) << replay;
        EXPECT_EQ(avg[kMe]->text(), replay ? "0" : "1") << replay;
        EXPECT_EQ(avg[kKami]->text(), replay ? "3" : "0") << replay;
        EXPECT_EQ(f.state.tr.tehai, (std::vector<int>{5, 6}));
        EXPECT_EQ(f.state.trS.tehai, (std::vector<int>{7}));
        EXPECT_EQ(f.state.trS.count, 1);

        // Both tables guard each piece of the change with its own text.
        const auto hands = [](int from, int to) {
            QStringList t;
            for (int n = from; n <= to; ++n)
                t << QStringLiteral("error at %1").arg(n);
            return t;
        };
        const QStringList four_head{"error at 1@", "error at 1@", "error at 2@"};
        EXPECT_EQ(s.rotation_piece_texts_f(1, 4), four_head + hands(1, 5) + QStringList{"error at 3@"});
        EXPECT_EQ(s.rotation_piece_texts_f(2, 4), four_head + hands(6, 11) + QStringList{"error at 3@"});
        EXPECT_EQ(s.rotation_piece_texts_f(3, 4), four_head + hands(12, 16) + QStringList{"error at 3@"});
        EXPECT_EQ(s.rotation_piece_texts_f(1, 3), hands(1, 4));
        EXPECT_EQ(s.rotation_piece_texts_f(2, 3), hands(5, 8));
        EXPECT_TRUE(s.rotation_piece_texts_f(4, 4).isEmpty());
    }
}

} // namespace

namespace {

// The live table marks every discard from the hand; the replay only a seat whose switch is on,
// which the viewer never sets.
TEST(HandDiscardMarkOnEachTable, TheReplaysArrowWaitsForItsSeatsSwitch)
{
    for (const bool replay : {false, true})
        for (const bool on : {false, true}) {
            MarkScene f(replay ? replay_scene_profile() : live_scene_profile());
            vg::TvgImage arrow(QPixmap(4, 4), f.table);
            arrow.setVisible(false);
            f.scene->items.img_tedasi[kToi] = &arrow;
            f.state.show_tedasi_mark_of[kToi] = on;
            f.scene->sute_of_p(kToi, 13, 2);
            EXPECT_EQ(arrow.isVisible(), !replay || on) << replay << on;
        }
}

} // namespace
