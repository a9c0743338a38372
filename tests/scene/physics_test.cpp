#include "scene_fixture.h"

#include "base/random.h"

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::SceneFixture;

namespace {

class Physics : public test::BothTables {};
VELMOR_BOTH_TABLES(Physics);

bool at_rest(const TTileObject* t)
{
    return t->mybody->GetLinearVelocity().Length() == 0.0f && t->mybody->GetAngularVelocity() == 0.0f;
}

TEST_P(Physics, LaidTileComesToRestAtItsPlace)
{
    SceneFixture f(table());
    seed_random(7);
    TTileObject* t = f.scene->add_tile_with_physics_random(5, 0, where::kDiscard, 300, 400, 2);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(f.scene->timer_physics.enabled());
    f.clock.advance(40);
    const QPointF first = t->pai_image_2d->position();
    EXPECT_NEAR(first.x(), 300, 0.71);
    EXPECT_NEAR(first.y(), 400, 0.71);
    EXPECT_LE(std::abs(t->pai_image_2d->rotateAngle()), 0.1 * PhysicsWorld::kDegreesPerRadian + 1e-6);
    f.clock.advance(2000);
    // What is left of the drift is far below a pixel: the tile lies where it was laid.
    EXPECT_NEAR(t->pai_image_2d->position().x(), first.x(), 1e-3);
    EXPECT_NEAR(t->pai_image_2d->position().y(), first.y(), 1e-3);
    EXPECT_EQ(t->mybody->GetAngularVelocity(), 0.0f);
    EXPECT_LT(t->mybody->GetLinearVelocity().Length(), 2e-5f);
}

TEST_P(Physics, ThrownTileIntoAnotherPushesItAndBothSettle)
{
    SceneFixture f(table());
    TTileObject* resting = f.scene->add_tile_with_physics(5, 0, where::kDiscard, 420, 300, 2, 0, 0, 0, 0);
    // Dropped half over the first one: they push apart instead of overlapping.
    TTileObject* thrown = f.scene->add_tile_with_physics(6, 0, where::kDiscard, 400, 300, 0, 0, 2, 0, 0, 0, 0, false);
    f.clock.advance(3000);
    EXPECT_TRUE(at_rest(resting));
    EXPECT_TRUE(at_rest(thrown));
    const double gap = resting->mybody->GetPosition().x - thrown->mybody->GetPosition().x;
    EXPECT_GE(gap, 38 - 0.5);
    const QPointF a = resting->pai_image_2d->position();
    f.clock.advance(400);
    EXPECT_EQ(resting->pai_image_2d->position(), a);
}

TEST_P(Physics, WorldIsAtRestOnlyWhenEveryBodySleeps)
{
    SceneFixture f(table());
    ASSERT_NE(f.scene->physics(), nullptr);
    EXPECT_TRUE(f.scene->physics()->at_rest());
    TTileObject* t = f.scene->add_tile_with_physics(5, 0, where::kDiscard, 400, 300, 2, 0, 0, 0, 0);
    ASSERT_NE(t, nullptr);
    f.clock.advance(40);
    EXPECT_FALSE(f.scene->physics()->at_rest());
    f.clock.advance(6000);
    EXPECT_TRUE(f.scene->physics()->at_rest());
    // Once asleep, a tick moves nothing.
    const QPointF still = t->pai_image_2d->position();
    f.clock.advance(400);
    EXPECT_EQ(t->pai_image_2d->position(), still);
    t->mybody->SetLinearVelocity(b2Vec2(2.0f, 0.0f));
    EXPECT_FALSE(f.scene->physics()->at_rest());
}

TEST_P(Physics, BorderWallsKeepTilesOnTheTable)
{
    SceneFixture f(table());
    TTileObject* t = f.scene->add_tile_with_physics(5, 0, where::kDiscard, 790, 300, 2, 0, 0, 0, 0);
    f.clock.advance(6000);
    EXPECT_LE(t->mybody->GetPosition().x + 19, 775 + 0.5);
    EXPECT_GT(t->mybody->GetPosition().x + 19, 770);
}

TEST_P(Physics, SpinningBodyKeepsTurningAndReleasedSpritesLeaveTheWorld)
{
    SceneFixture f(table());
    TTileObject* t = f.scene->add_tile_with_physics(5, 0, where::kDiscard, 300, 300, 2, 0, 0, -0.5, 0);
    f.clock.advance(400);
    EXPECT_LT(t->mybody->GetAngularVelocity(), -0.4f);
    EXPECT_LT(t->pai_image_2d->rotateAngle(), -1.0);
    t->hide_p();
    EXPECT_EQ(f.scene->physics()->dynamic_body_count(), 0);
    f.clock.advance(400); // the step never reaches the released sprite
    f.scene->time_all_off_p();
    EXPECT_EQ(f.clock.clock().pending(), 0u);
}

TEST_P(Physics, CutBodyAndPads)
{
    SceneFixture f(table());
    TTileObject* cut = f.scene->add_tile_with_physics(5, 0, 9, 300, 300, -6, 0, 2, 0, 0, 0, 0, true);
    TTileObject* uncut = f.scene->add_tile_with_physics(5, 0, 9, 300, 500, -6, 0, 2, 0, 0, 0, 0, false);
    EXPECT_EQ(cut->mybody->GetPosition(), b2Vec2(300, 300));
    EXPECT_EQ(uncut->mybody->GetPosition(), b2Vec2(294, 500));
    const auto* box = static_cast<const b2PolygonShape*>(cut->mybody->GetFixtureList()->GetShape());
    float max_x = -1e9f;
    for (int i = 0; i < box->m_count; ++i)
        max_x = std::max(max_x, box->m_vertices[i].x);
    EXPECT_FLOAT_EQ(max_x, 19 - 6);
}

} // namespace
