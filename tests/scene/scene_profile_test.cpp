#include "scene_fixture.h"

#include "base/random.h"
#include "base/tile_code.h"
#include "scene/deal_geometry.h"
#include "scene/play_geometry.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>

using namespace velmor;
using velmor::test::SceneFixture;

namespace {

// The largest offset and turn of many tiles laid at one point by the random placement.
struct Spread {
    double offset = 0, angle = 0;
};
Spread spread_of_random_tiles(TTiles136Logic& scene)
{
    seed_random(7);
    Spread s;
    for (int i = 0; i < 300; ++i) {
        TTileObject* t = scene.add_tile_with_physics_random(i % 34, 0, where::kDiscard, 400, 300, 3);
        s.offset = std::max({s.offset, std::abs(t->pai_image_2d->positionX() - 400),
                             std::abs(t->pai_image_2d->positionY() - 300)});
        s.angle = std::max(s.angle, std::abs(static_cast<double>(t->mybody->GetAngle())));
        t->hide_p();
    }
    return s;
}

TEST(SceneProfile, TheReplayTableDiffersOnlyWhereItsProfileSays)
{
    SceneFixture live;
    SceneFixture replay(replay_scene_profile());

    // Anchors: only the right-hand seat's hand row starts elsewhere.
    EXPECT_EQ(live.scene->haipai_of[1].X, 771);
    EXPECT_EQ(replay.scene->haipai_of[1].X, 776);
    EXPECT_EQ(replay.scene->haipai_of[1].Y, live.scene->haipai_of[1].Y);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(replay.scene->sute_base_of[s].X, live.scene->sute_base_of[s].X);
        EXPECT_EQ(replay.scene->naki1_of[s].Y, live.scene->naki1_of[s].Y);
        EXPECT_EQ(replay.scene->riti_loc_of[s], live.scene->riti_loc_of[s]);
    }

    // Jitter: live tiles land within 0.7 px (0.5, or 0.7 one time in twenty) turned up to 0.1 rad,
    // replay tiles within 0.5 px turned up to 0.05 rad.
    const Spread l = spread_of_random_tiles(*live.scene);
    const Spread r = spread_of_random_tiles(*replay.scene);
    EXPECT_LE(l.offset, 0.7);
    EXPECT_GT(l.offset, 0.5);
    EXPECT_LE(l.angle, 0.1);
    EXPECT_GT(l.angle, 0.05);
    EXPECT_LE(r.offset, 0.5);
    EXPECT_GT(r.offset, 0.3);
    EXPECT_LE(r.angle, 0.05);

    // Stopping all timers spares the replay's display tick.
    for (auto* f : {&live, &replay}) {
        for (const auto& [name, t] : f->scene->timers())
            t->start();
        f->scene->time_all_off_p();
    }
    EXPECT_FALSE(live.scene->timer_led.enabled());
    EXPECT_TRUE(replay.scene->timer_led.enabled());
    EXPECT_FALSE(replay.scene->timer_time_out.enabled());
    replay.scene->timer_led.stop();

    // The replay's tiles ignore the mouse and its factory texts name the code.
    TTileObject* hand = replay.scene->drawPai_f(3, 0, where::kHandMe, 31, 684, 5);
    EXPECT_TRUE(hand->bool_replay);
    EXPECT_FALSE(live.scene->drawPai_f(3, 0, where::kHandMe, 31, 684, 5)->bool_replay);
    replay.state.canSute = true;
    test::press(hand->pai_image_2d);
    EXPECT_TRUE(replay.host.calls.isEmpty());
    EXPECT_EQ(live.scene->drawPai_f(48, 0, 9, 0, 0, 2), nullptr);
    EXPECT_EQ(replay.scene->drawPai_f(48, 0, 9, 0, 0, 2), nullptr);
    EXPECT_EQ(live.diagnostics, QStringList{"img_ nil"});
    EXPECT_EQ(replay.diagnostics, QStringList{"drawPai_f img_ nil  pai_number_=48"});

    // A size class that keeps the size: the template's own (live) or the picture's last (replay).
    for (auto* f : {&live, &replay}) {
        f->scene->init_pool_p();
        f->scene->clear_all_p();
        for (int i = 0; i < 2; ++i) // both pooled pictures of the code get a size of their own
            f->scene->drawPai_f(42, 0, 9, 0, 0, 2);
        f->scene->clear_all_p();
    }
    const auto size_of = [](TTileObject* t) { return QSizeF(t->pai_image_2d->width(), t->pai_image_2d->height()); };
    EXPECT_EQ(size_of(live.scene->drawPai_f(42, 0, 9, 0, 0, 4)), QSizeF(52, 68)); // the test template
    EXPECT_EQ(size_of(replay.scene->drawPai_f(42, 0, 9, 0, 0, 4)), QSizeF(38, 27));

    // The scene reset frees the live tile objects; the replay keeps them, released, and the next
    // hand's tiles take them again from the first.
    const std::size_t kept_before = replay.scene->paiset_2d_physics.size();
    ASSERT_GT(kept_before, 0U);
    const TTileObject* first_kept = replay.scene->paiset_2d_physics.front().get();
    const TTileObject* retaken = nullptr;
    for (auto* f : {&live, &replay}) {
        f->scene->drawPai_f(5, 0, 9, 10, 10, 2);
        const TTileObject* t = f->scene->add_tile_with_physics(6, 0, 9, 10, 10, 2, 0, 0, 0, 0);
        if (f == &replay)
            retaken = t;
        f->scene->clear_all_p();
    }
    EXPECT_TRUE(live.scene->paiset_2d.empty());
    EXPECT_TRUE(live.scene->paiset_2d_physics.empty());
    ASSERT_FALSE(replay.scene->paiset_2d.empty());
    ASSERT_EQ(replay.scene->paiset_2d_physics.size(), kept_before);
    EXPECT_EQ(retaken, first_kept);
    for (const auto& t : replay.scene->paiset_2d)
        EXPECT_EQ(t->pai_image_2d, nullptr);
    EXPECT_EQ(replay.scene->paiset_2d_physics.back()->mybody, nullptr);
    EXPECT_EQ(replay.scene->physics()->dynamic_body_count(), 0);
    // Released pictures stay on both tables, hidden and free.
    for (auto* f : {&live, &replay}) {
        ASSERT_FALSE(f->table->childItems().isEmpty());
        for (QGraphicsItem* child : f->table->childItems()) {
            EXPECT_FALSE(child->isVisible());
            if (auto* pic = dynamic_cast<vg::TvgImage*>(child)) {
                EXPECT_FALSE(pic->bool_in_use);
            }
        }
    }
}

TEST(SceneProfile, AReleasedPictureStaysAHiddenChildOfTheTable)
{
    SceneFixture live;
    SceneFixture replay(replay_scene_profile());
    for (auto* f : {&live, &replay}) {
        TTileObject* tile = f->scene->drawPai_f(12, 1, where::kDiscard, 500, 400, 2);
        TStickObject* stick = f->scene->drawTenbou_f(1000, 0, 376, 432);
        QPointer<vg::TvgImage> tile_pic = tile->pai_image_2d;
        QPointer<vg::TvgImage> stick_pic = stick->image_2d;
        tile->hide_p();
        stick->hide_p();
        EXPECT_EQ(tile_pic->parentObject(), f->table);
        EXPECT_EQ(stick_pic->parentObject(), f->table);
        EXPECT_FALSE(tile_pic->isVisible());
        EXPECT_FALSE(tile_pic->bool_in_use);
        EXPECT_EQ(tile->pai_image_2d, nullptr);
        EXPECT_EQ(stick->image_2d, nullptr);
        // The pool hands the picture out again, back on the table.
        TTileObject* again = f->scene->drawPai_f(12, 1, where::kDiscard, 10, 10, 2);
        EXPECT_EQ(again->pai_image_2d, tile_pic.data());
        EXPECT_TRUE(tile_pic->isVisible());
        EXPECT_EQ(tile_pic->parentObject(), f->table);
    }
}

TEST(SceneProfile, TheReplaySceneHasEveryTimerButTheCountdownsStartDelay)
{
    SceneFixture live;
    SceneFixture replay(replay_scene_profile());
    QStringList live_names, replay_names;
    for (const auto& [name, t] : live.scene->timers())
        live_names << name;
    for (const auto& [name, t] : replay.scene->timers())
        replay_names << name;
    EXPECT_EQ(live_names.size(), 39);
    EXPECT_EQ(replay_names.size(), 38);
    live_names.removeOne(QStringLiteral("timer_limit_start"));
    EXPECT_EQ(replay_names, live_names);
    // The timer it lacks never fires.
    EXPECT_EQ(replay.scene->timer_limit_start.interval(), 0);
    EXPECT_EQ(live.scene->timer_limit_start.interval(), 3000);
}

TEST(SceneTimers, TheCountdownAndTheDisplayTickRepeatTheOthersActOnce)
{
    SceneFixture f;
    f.scene->timer_time_out.start();
    // The display tick repeats until its count is reached (70 of 100 here).
    f.scene->sound_led_p(50, 100);
    f.scene->timer_limit_start.start();
    f.scene->timer_riti_oku.start();
    f.clock.advance(3500);
    EXPECT_TRUE(f.scene->timer_time_out.enabled());
    EXPECT_TRUE(f.scene->timer_led.enabled());
    EXPECT_FALSE(f.scene->timer_limit_start.enabled());
    EXPECT_FALSE(f.scene->timer_riti_oku.enabled());
}

TEST(SceneReset, SceneResetParksTheMarksAndFreesTheEffectStores)
{
    // The window's effects outlive the scene that marks tiles with them, as in the window.
    vg::TvgGlowEffect yellow, blue(QColor("#FF728EE1"));
    vg::TvgInnerGlowEffect gray(QColor("#FF091C43")), tedasi(QColor("#FF0F36F1"), 3, 0.5);
    vg::TvgShadowEffect shadow;
    QPixmap pix(4, 4);
    vg::TvgImage holder(pix), shadow_holder(pix);
    SceneFixture f;
    auto& items = f.scene->items;
    items.effect_tile_glow_yellow = &yellow;
    items.effect_tile_glow_blue = &blue;
    items.effect_tile_inner_glow_gray = &gray;
    items.effect_tedasi[kToi] = &tedasi;
    items.img_tedasi_tmp[kToi] = &holder;
    items.effect_tedasi_sutehai[kMe] = &shadow;
    items.img_tedasi_sutehai_tmp[kMe] = &shadow_holder;

    TTileObject* discard = f.scene->drawPai_f(7, 0, where::kDiscard, 340, 450, 3);
    TTileObject* hand = f.scene->drawPai_f(8, 2, where::kHandMe + 2, 300, 30, 3);
    f.scene->tile_current_sutehai_table = discard;
    f.scene->tile_sutehai_of[0].push_back(discard);
    blue.setParent(discard->pai_image_2d);
    tedasi.setParent(hand->pai_image_2d);
    shadow.setParent(discard->pai_image_2d);
    f.scene->effect_naki_list.push_back(gray.clone());
    f.scene->effect_naki_list.back()->setParent(discard->pai_image_2d);
    f.scene->effect_tehai_dora_list.push_back(blue.clone());
    f.scene->effect_tehai_dora_list.back()->setParent(hand->pai_image_2d);
    f.scene->effect_sutehai_list.push_back(yellow.clone());
    discard->b_glow_on = true;
    f.scene->bou1000_count_shown = 3;
    f.scene->ritibou_of[2] = f.scene->drawTenbou_f(1000, 0, 376, 285);

    f.scene->clear_all_p();

    EXPECT_EQ(blue.parent(), nullptr);
    EXPECT_EQ(tedasi.parent(), &holder);
    EXPECT_EQ(shadow.parent(), &shadow_holder);
    EXPECT_TRUE(f.scene->effect_naki_list.empty());
    EXPECT_TRUE(f.scene->effect_tehai_dora_list.empty());
    EXPECT_TRUE(f.scene->effect_sutehai_list.empty());
    EXPECT_EQ(f.scene->bou1000_count_shown, 0);
    EXPECT_EQ(f.scene->ritibou_of[2], nullptr);
    EXPECT_TRUE(f.scene->stick_2d_physics.empty());
    EXPECT_TRUE(f.diagnostics.isEmpty()) << f.diagnostics.join('|').toStdString();
}

TEST(SceneTiles, OwnHandRedTestsNeedTheOnlyTileOfTheKindToBeRed)
{
    SceneFixture f;
    struct Case {
        int kind;
        int count;
        bool have;
        bool expected;
    };
    using Test = bool (TTiles136Logic::*)() const;
    struct Kind {
        Test test;
        int kind;
        bool TableState::RedHoldings::*flag;
    };
    const Kind kinds[] = {{&TTiles136Logic::bool_one_red_m3_f, 2, &TableState::RedHoldings::haveRed3M},
                          {&TTiles136Logic::bool_one_red_p3_f, 11, &TableState::RedHoldings::haveRed3P},
                          {&TTiles136Logic::bool_one_red_s3_f, 20, &TableState::RedHoldings::haveRed3S},
                          {&TTiles136Logic::bool_one_red_m5_f, 4, &TableState::RedHoldings::haveRed5M},
                          {&TTiles136Logic::bool_one_red_p5_f, 13, &TableState::RedHoldings::haveRed5P},
                          {&TTiles136Logic::bool_one_red_s5_f, 22, &TableState::RedHoldings::haveRed5S}};
    const Case cases[] = {{0, 1, true, true}, {0, 2, true, false}, {0, 1, false, false}, {0, 0, true, false}};
    for (const Kind& k : kinds) {
        for (const Case& c : cases) {
            f.state.red = {};
            f.state.red[kMe].*k.flag = c.have;
            f.state.red[kSimo].*k.flag = true; // another seat's red tile does not count
            f.state.tr.tehai.assign(13, 33);
            for (int i = 0; i < c.count; ++i)
                f.state.tr.tehai[i] = k.kind;
            f.state.tr.sort_p();
            EXPECT_EQ((f.scene.get()->*k.test)(), c.expected) << "kind " << k.kind << " count " << c.count;
        }
    }
}

TEST(SceneTeardown, DestructionRunsNoPendingEvent)
{
    bool ran = false;
    {
        SceneFixture f;
        f.scene->drawPai_f(5, 0, where::kDiscard, 340, 450, 2);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
        f.scene.reset();
        EXPECT_FALSE(ran) << "the teardown ran the event loop";
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

} // namespace

namespace {

// One table, then one play through each profile: where the walls, rows, melds and zooms differ.
TEST(SceneProfile, WallsRowsMeldsAndZoomsFollowTheProfile)
{
    struct Row {
        const char* what;
        double live, replay;
    };
    const SceneAnchors& la = live_scene_profile().anchors;
    const SceneAnchors& ra = replay_scene_profile().anchors;
    const auto own_up = [](const SceneAnchors& a) { return hand_row_layout(a, kMe, true, false, 2).start.x(); };
    const auto own_down_size = [](const SceneAnchors& a) { return hand_row_layout(a, kMe, false, false, 2).pai_size; };
    const auto simo_down_step = [](const SceneAnchors& a) { return hand_row_layout(a, kSimo, false, false, 2).step.y(); };
    const auto simo_up_y = [](const SceneAnchors& a) { return hand_row_layout(a, kSimo, true, false, 2).start.y(); };
    const auto drawn_x = [](const SceneAnchors& a) { return drawn_tile_place(a, kMe, 13, true, false, 2).at.x(); };
    const auto drawn_down_size = [](const SceneAnchors& a) { return drawn_tile_place(a, kToi, 13, false, false, 2).pai_size; };
    const MeldZoom& lz = live_scene_profile().meld_zoom;
    const MeldZoom& rz = replay_scene_profile().meld_zoom;
    const Row rows[] = {
        {"own face-up row start", own_up(la), own_up(ra)},
        {"own face-down row size", double(own_down_size(la)), double(own_down_size(ra))},
        {"right face-down row step", simo_down_step(la), simo_down_step(ra)},
        {"right face-up row start", simo_up_y(la), simo_up_y(ra)},
        {"own drawn tile", drawn_x(la), drawn_x(ra)},
        {"opposite face-down drawn size", double(drawn_down_size(la)), double(drawn_down_size(ra))},
        {"own meld zoom y", double(meld_zoom_point(kMe, 600, 688, lz).y()), double(meld_zoom_point(kMe, 600, 688, rz).y())},
        {"left meld zoom x", double(meld_zoom_point(kKami, 31, 400, lz).x()), double(meld_zoom_point(kKami, 31, 400, rz).x())},
        {"right closed kan zoom y", double(closed_kan_zoom_point(kSimo, 100, lz).y()),
         double(closed_kan_zoom_point(kSimo, 100, rz).y())},
    };
    const Row want[] = {
        {"", 31 + 80, 31 + 50}, {"", 5, 2},  {"", -39, -34}, {"", 610, 607}, {"", 31 + 80 + 41 * 13 + 8, 31 + 50 + 41 * 13 + 8},
        {"", 2, 3},             {"", 748, 768}, {"", 20, 0},  {"", 166, 34},
    };
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        EXPECT_EQ(rows[k].live, want[k].live) << rows[k].what;
        EXPECT_EQ(rows[k].replay, want[k].replay) << rows[k].what;
    }

    for (const bool replay : {false, true}) {
        SceneFixture f(replay ? replay_scene_profile() : live_scene_profile());
        auto& s = *f.scene;
        // A three-player table: the opposite wall's size class.
        f.state.sanma_c = true;
        s.draw_yama_sanma_p();
        EXPECT_EQ(s.tile_yama_of[kToi].front()->pai_image_2d->width(), replay ? 33 : 30);
        EXPECT_EQ(s.tile_yama_of[kMe].front()->pai_image_2d->width(), 30);
        f.state.sanma_c = false;

        // A chii from the left: the live table turns the called tile, the replay lays the called
        // tile last and turns the caller's second tile.
        s.initKyoku_p();
        f.state.tr.tehai = {0, 1, 9, 9};
        f.state.kamiSuteTurn = true;
        f.state.curSutehai = 2;
        s.ti_of_p(kMe, 0, 1);
        QList<int> codes, sets;
        for (const TTileObject* t : s.naki_list_of[kMe])
            codes << t->pai_Integer, sets << t->pai_type;
        EXPECT_EQ(codes, replay ? (QList<int>{2, 0, 1}) : (QList<int>{1, 0, 2})) << replay;
        EXPECT_EQ(sets, (QList<int>{0, 0, 1})) << replay;
    }
}

TEST(SceneProfile, TheExtraIndicatorRuleOpensTheSecondIndicatorAtTheStart)
{
    for (const bool rule : {false, true}) {
        SceneFixture f(replay_scene_profile());
        f.state.replay.warepon_taku = rule;
        f.state.dora = {3, 8, 16, 25, 29};
        f.state.saikoro1_me1 = 3, f.state.saikoro1_me2 = 4;
        f.scene->start_p();
        EXPECT_EQ(f.scene->kanAll, rule ? 1 : 0);
        EXPECT_EQ(f.scene->tile_dora[0]->pai_Integer, 3);
        EXPECT_EQ(f.scene->tile_dora[1]->pai_Integer, rule ? 8 : kBackFace);
    }
}

} // namespace

namespace {

TEST(SceneProfile, OnlyTheLiveTablesIndicatorsAfterAWinShowTheMonitor)
{
    for (const bool replay : {false, true}) {
        SceneFixture f(replay ? replay_scene_profile() : live_scene_profile());
        QPixmap pix(4, 4);
        vg::TvgImage monitor(pix);
        monitor.setVisible(false);
        f.scene->items.img_monitor_black = &monitor;
        f.scene->showDora_p(kMe, false);
        EXPECT_EQ(monitor.isVisible(), !replay) << replay;
        f.scene->on_destroy_p();
    }
}

TEST(SceneProfile, TheLiveRiichiStickLiesOverTheMonitorTheReplaysOnTheTable)
{
    for (const bool replay : {false, true}) {
        SceneFixture f(replay ? replay_scene_profile() : live_scene_profile());
        // The centre display lies on the table picture, with its monitor and the seats' score rows.
        QPixmap pix(172, 170);
        vg::TvgImage centre(pix, f.table);
        centre.setPosition(330, 280);
        vg::TvgImage monitor(QPixmap(89, 83), &centre);
        monitor.setPosition(44, 45);
        f.scene->items.img_monitor_black = &monitor;
        std::array<std::unique_ptr<vg::TvgImage>, 4> rows;
        for (int s = 0; s < 4; ++s)
            rows[s] = std::make_unique<vg::TvgImage>(QPixmap(72, 20), &centre);
        monitor.bringToFront();
        f.scene->draw_ritiT_p();
        const TStickObject* stick = f.scene->ritibou_of[kToi];
        ASSERT_TRUE(stick && stick->image_2d);
        const vg::TvgImage& pic = *stick->image_2d;
        // The stick lies at its spot of the table picture and zooms with it either way.
        EXPECT_EQ(pic.mapToItem(f.table, QPointF()), QPointF(f.scene->riti_loc_of[kToi])) << replay;
        EXPECT_TRUE(f.table->isAncestorOf(&pic)) << replay;
        if (replay) {
            EXPECT_EQ(pic.parentObject(), f.table);
        } else {
            // Over everything on the display: nothing there hides it.
            EXPECT_EQ(pic.parentObject(), &centre);
            EXPECT_GT(pic.zValue(), monitor.zValue());
            for (const auto& row : rows)
                EXPECT_LT(row->zValue(), pic.zValue());
        }
        f.scene->on_destroy_p();
    }
}

TEST(SceneProfile, TheReplaysHintSwitchReachesItsTilesSeatWindsAndNewSticksOnly)
{
    for (const bool replay : {false, true}) {
        SceneFixture f(replay ? replay_scene_profile() : live_scene_profile());
        f.state.bool_hint_on = true;
        EXPECT_EQ(f.scene->drawTenbou_f(1000, 0, 10, 10)->image_2d->showHint(), replay) << replay;
    }
    SceneFixture f(replay_scene_profile());
    auto& s = *f.scene;
    QPixmap pix(4, 4);
    vg::TvgImage wind(pix);
    s.items.img_seat_wind[kToi][2] = &wind;
    TTileObject* hand = s.drawPai_f(3, 0, where::kHandMe, 31, 684, 5);
    TTileObject* wall = s.drawPai_f(kBackFace, 0, 30, 500, 600, 4);
    TTileObject* drawn = s.drawPai_f(5, 0, where::kDrawnMe, 600, 684, 5);
    s.tile_tehai_of[kMe].push_back(hand);
    s.tile_yama_of[kMe].push_back(wall);
    s.tile_current_tumo_of[kMe] = drawn;
    f.state.bool_hint_on = true;
    s.update_hint_on_p();
    EXPECT_TRUE(hand->pai_image_2d->showHint());
    EXPECT_TRUE(wind.showHint());
    EXPECT_FALSE(wall->pai_image_2d->showHint()) << "the walls keep theirs";
    EXPECT_FALSE(drawn->pai_image_2d->showHint()) << "so does the drawn tile";
    f.state.bool_hint_on = false;
    s.update_hint_on_p();
    EXPECT_FALSE(hand->pai_image_2d->showHint());
}

} // namespace

namespace {

TEST(SceneFlags, EachSeatCachesItsFlagsAndShowsThemWhereItsProfileSays)
{
    for (const bool replay : {false, true}) {
        SceneFixture f(replay ? replay_scene_profile() : live_scene_profile());
        auto& s = *f.scene;
        QPixmap pix(22, 18);
        vg::TvgImage flag_picture(pix);
        flag_picture.setSize(22, 18);
        const TemplateLookup tiles = s.tile_templates;
        s.tile_templates = [&](const QString& name) -> const vg::TvgImage* {
            return name.startsWith(QLatin1String("flag_")) ? &flag_picture : tiles(name);
        };
        std::array<vg::TvgImage, 4> panels{vg::TvgImage(pix), vg::TvgImage(pix), vg::TvgImage(pix), vg::TvgImage(pix)};
        for (int seat = 0; seat < 4; ++seat)
            s.items.panel_seat[seat] = &panels[seat];
        const std::string which = replay ? "replay" : "live";

        f.state.country_me = f.state.country_simo = 102;
        s.show_flag_p(kMe);
        s.show_flag_p(kSimo);
        ASSERT_TRUE(s.img_flag_of[kMe] && s.img_flag_of[kSimo]);
        EXPECT_NE(s.img_flag_of[kMe], s.img_flag_of[kSimo]) << "one sprite per seat";
        vg::TvgImage* simo = s.img_flag_of[kSimo];
        s.show_flag_p(kSimo);
        EXPECT_EQ(s.img_flag_of[kSimo], simo) << "the seat's cache serves it again";
        EXPECT_EQ(s.cache_flag_of[kSimo].size(), 1u);
        EXPECT_EQ(simo->parentObject(), &panels[kSimo]);
        EXPECT_TRUE(simo->isVisible());
        EXPECT_EQ(simo->position(), replay ? QPointF(4, 4) : QPointF(1, 2)) << which;
        EXPECT_EQ(QSizeF(simo->width(), simo->height()), replay ? QSizeF(22, 18) : QSizeF(17, 14)) << which;

        s.show_flag_p(4);
        s.hide_flag_p(-1);
        f.state.country_toi = 232;
        s.show_flag_p(kToi);
        EXPECT_EQ(s.img_flag_of[kToi], nullptr);
        s.hide_flag_p(kKami);
        s.hide_flag_p(kSimo);
        EXPECT_FALSE(simo->isVisible());
        EXPECT_EQ(simo->parentObject(), &panels[kSimo]) << "a hidden flag stays in its panel";
        EXPECT_TRUE(f.diagnostics.isEmpty()) << which;
        s.on_destroy_p(); // before the panels go
    }
}

} // namespace
