#include "scene_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace velmor;
using velmor::test::SceneFixture;

namespace {

class SceneLifecycle : public test::BothTables {};
VELMOR_BOTH_TABLES(SceneLifecycle);

int pooled_pictures(const TTiles136Logic& scene, bool free_only)
{
    int n = 0;
    for (const auto& pool : scene.array_of_pool)
        for (const auto& list : pool)
            for (const auto& pic : list)
                if (pic && (!free_only || !pic->bool_in_use))
                    ++n;
    return n;
}

TEST_P(SceneLifecycle, CreationLeavesEveryTimerStoppedAtItsInterval)
{
    SceneFixture f(table());
    const std::map<QString, int> expected = {
        {"timer_sutehai_move_me", 50}, {"timer_sutehai_move_kami", 50}, {"timer_physics", 40},
        {"timer_tehai_open_me", 200}, {"timer_tehai_open_tumo_toi", 200}, {"timer2_tehai_open_tumo_simo", 200},
        {"timer_tehai_ryukyoku_kami", 200}, {"timer_riti_oku", 1200}, {"timer_open_dora", 800},
        {"timer_uradora1", 100}, {"timer_uradora3", 500}, {"timer_uradora5", 900}, {"timer_freeze_me", 500},
        {"timer_time_out", 1000}, {"timer_limit_start", 3000}, {"timer_led", 50}, {"timer_select_ankan", 1000},
        {"timer_sute", 1000}};
    const auto& timers = f.scene->timers();
    const std::size_t count = 39 - static_cast<std::size_t>(table().timers_left_out.size());
    ASSERT_EQ(timers.size(), count);
    std::map<QString, int> seen;
    for (const auto& [name, t] : timers) {
        EXPECT_FALSE(t->enabled()) << name.toStdString();
        seen[name] = t->interval();
    }
    EXPECT_EQ(seen.size(), count) << "timer names are unique";
    for (const auto& [name, interval] : expected) {
        if (!table().timers_left_out.contains(name)) {
            EXPECT_EQ(seen[name], interval) << name.toStdString();
        }
    }

    // Two pictures of every code in every set, all free; the world has only its walls.
    EXPECT_EQ(pooled_pictures(*f.scene, true), 384);
    EXPECT_EQ(f.scene->physics()->dynamic_body_count(), 0);
    EXPECT_EQ(f.scene->bou100_count, 10);
    EXPECT_EQ(f.scene->bou10000_count, 1);
    EXPECT_EQ(f.scene->naki1_of[0].X, 762 - (3 * 38 + 50));
    EXPECT_EQ(f.scene->riti_loc_of[0], QPoint(376, 432));
    EXPECT_EQ(f.scene->riti_loc_of[3], QPoint(334, 324));
    EXPECT_TRUE(f.diagnostics.isEmpty());
}

TEST_P(SceneLifecycle, HandResetKeepsSpritesAndResetsRecords)
{
    SceneFixture f(table());
    TTileObject* tile = f.scene->drawPai_f(5, 0, where::kDiscard, 340, 450, 2);
    ASSERT_NE(tile, nullptr);
    f.scene->sute_of[0].X = 500;
    f.scene->sutehaiArray_of[1][3] = 7;
    f.scene->kanAll = 2;
    f.scene->timer_physics.start();

    f.scene->initKyoku_p();

    EXPECT_TRUE(tile->pai_image_2d && tile->pai_image_2d->isVisible());
    EXPECT_EQ(f.scene->paiset_2d.size(), 1u);
    EXPECT_EQ(f.scene->sute_of[0].X, f.scene->sute_base_of[0].X);
    EXPECT_EQ(f.scene->sutehaiArray_of[1][3], -1);
    EXPECT_EQ(f.scene->pon_of[2][0], kNoTile);
    EXPECT_EQ(f.scene->kanAll, 0);
    EXPECT_EQ(f.scene->open_pos, -1);
    EXPECT_FALSE(f.scene->timer_physics.enabled());
}

TEST_P(SceneLifecycle, SceneResetReleasesEverythingAndTwiceChangesNothing)
{
    SceneFixture f(table());
    for (int i = 0; i < 5; ++i)
        f.scene->tile_yama_of[0].push_back(f.scene->drawPai_f(kBackFace, 0, 30, 100 + 30 * i, 609, 4));
    f.scene->tile_tehai_of[1].push_back(f.scene->drawPai_f(3, 1, 2, 771, 610, 2));
    f.scene->tile_dora[0] = f.scene->drawPai_f(9, 0, 18, 135, 601, 4);
    f.scene->tile_current_sutehai_table = f.scene->add_tile_with_physics(7, 0, where::kDiscard, 340, 450, 2, 0, 0, 0, 0);
    f.scene->tile_sutehai_of[0].push_back(f.scene->tile_current_sutehai_table);
    f.scene->array_tenbou_of[2].push_back(f.scene->add_stick_with_physics(1000, 0, 380, 280, 0, 0, 0, 0));
    ASSERT_EQ(f.scene->physics()->dynamic_body_count(), 2);

    for (int round = 0; round < 2; ++round) {
        f.scene->clear_all_p();
        // The live reset frees what it released; the replay keeps the objects, released, to the end.
        if (table().reset_frees_tiles) {
            EXPECT_TRUE(f.scene->paiset_2d.empty());
            EXPECT_TRUE(f.scene->paiset_2d_physics.empty());
            EXPECT_TRUE(f.scene->stick_2d_physics.empty());
            EXPECT_TRUE(f.scene->images.empty());
        }
        for (const auto* store : {&f.scene->paiset_2d, &f.scene->paiset_2d_physics})
            for (const auto& t : *store)
                EXPECT_FALSE(t->pai_image_2d);
        for (const auto& stick : f.scene->stick_2d_physics)
            EXPECT_FALSE(stick->image_2d);
        EXPECT_TRUE(f.scene->tile_yama_of[0].empty());
        EXPECT_TRUE(f.scene->tile_tehai_of[1].empty());
        // Every reference to a released sprite is gone with it.
        EXPECT_TRUE(f.scene->tile_sutehai_of[0].empty());
        EXPECT_TRUE(f.scene->array_tenbou_of[2].empty());
        EXPECT_EQ(f.scene->tile_dora[0], nullptr);
        EXPECT_EQ(f.scene->tile_current_sutehai_table, nullptr);
        EXPECT_EQ(f.scene->physics()->dynamic_body_count(), 0);
        EXPECT_EQ(pooled_pictures(*f.scene, true), pooled_pictures(*f.scene, false));
        for (const QGraphicsItem* child : f.table->childItems())
            EXPECT_FALSE(child->isVisible());
    }
    EXPECT_TRUE(f.diagnostics.isEmpty());
}

TEST_P(SceneLifecycle, TimerStopReleasesNothing)
{
    SceneFixture f(table());
    f.scene->add_tile_with_physics(7, 0, where::kDiscard, 340, 450, 2, 0, 0, 0, 0);
    ASSERT_TRUE(f.scene->timer_physics.enabled());
    f.scene->time_all_off_p();
    f.scene->time_all_off_p();
    for (const auto& [name, t] : f.scene->timers())
        EXPECT_FALSE(t->enabled()) << name.toStdString();
    EXPECT_EQ(f.scene->paiset_2d_physics.size(), 1u);
    EXPECT_EQ(f.scene->physics()->dynamic_body_count(), 1);
}

TEST_P(SceneLifecycle, DestructionAfterAFailedInitialisation)
{
    velmor::test::VirtualClockScope clock;
    TableState state;
    velmor::test::RecordingHost host;
    QStringList lines;
    int asked = 0;
    {
        TTiles136Logic scene(state, host);
        scene.output = [&](const QString& t) { lines << t; };
        // The template store fails part-way through filling the pools.
        scene.tile_templates = [&](const QString&) -> const vg::TvgImage* {
            if (++asked > 10)
                throw std::runtime_error("store gone");
            return nullptr;
        };
        scene.on_create_p();
        EXPECT_TRUE(scene.created());
        scene.timer_physics.start();
        scene.timer_limit_start.start();
        // Nothing in the pool: factories yield nothing and say so.
        EXPECT_EQ(scene.drawPai_f(1, 0, 1, 0, 0, 2), nullptr);
        EXPECT_TRUE(lines.contains("img_ nil"));
    }
    // No timer of the destroyed scene is left to fire.
    clock.advance(10000);
    EXPECT_EQ(clock.clock().pending(), 0u);
}

TEST_P(SceneLifecycle, PoolFillingAdvancesTheSplashOncePerList)
{
    velmor::test::VirtualClockScope clock;
    velmor::test::TestTemplates templates;
    TableState state;
    velmor::test::RecordingHost host;
    TTiles136Logic scene(state, host);
    scene.tile_templates = templates.lookup();
    int steps = 0;
    scene.on_pool_progress = [&] { ++steps; };
    scene.on_create_p();
    EXPECT_EQ(steps, 192);
}

TEST_P(SceneLifecycle, DiagnosticsWithoutOutputDoNothing)
{
    velmor::test::VirtualClockScope clock;
    TableState state;
    velmor::test::RecordingHost host;
    TTiles136Logic scene(state, host);
    scene.debug_p("nobody listens");
    scene.on_create_p(); // no templates, no table picture: still a scene
    EXPECT_EQ(scene.drawPai_f(1, 0, 1, 0, 0, 2), nullptr);
}

struct WaremeCase {
    int me1, me2, oya;
    bool sanma;
    int seat;
};

TEST_P(SceneLifecycle, WallBreakSeat)
{
    SceneFixture f(table());
    const WaremeCase cases[] = {
        {1, 1, 0, false, 1}, {2, 3, 0, false, 0}, {4, 5, 0, false, 0}, {1, 2, 0, false, 2},
        {2, 2, 0, false, 3}, {6, 6, 3, false, 2}, {3, 3, 1, false, 2}, {2, 2, 2, false, 1}, {0, 1, 0, false, 1},
        {6, 7, 0, false, 1}, {1, 1, -1, false, 1}, {1, 1, 0, true, 1}, {1, 2, 0, true, 2},
        {2, 2, 0, true, 0}, {3, 3, 1, true, 0}, {1, 1, 3, true, 1}};
    for (const auto& c : cases) {
        f.state.sanma_c = c.sanma;
        EXPECT_EQ(f.scene->getWaremePos_f(c.me1, c.me2, c.oya), c.seat)
            << c.me1 << "+" << c.me2 << " dealer " << c.oya << (c.sanma ? " sanma" : "");
    }
}

} // namespace
