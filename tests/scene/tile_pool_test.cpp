#include "scene_fixture.h"

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::SceneFixture;

namespace {

class TilePool : public test::BothTables {};
VELMOR_BOTH_TABLES(TilePool);
class TileObject : public test::BothTables {};
VELMOR_BOTH_TABLES(TileObject);

TEST_P(TilePool, HandsOutAndTakesBackAnyCodeSetAndSizeClass)
{
    SceneFixture f(table());
    for (int set = 0; set < kPictureSetCount; ++set)
        for (int code = 0; code < kPictureCodeCount; ++code) {
            TTileObject* t = f.scene->drawPai_f(code, set, where::kDiscard, 10, 20, code % 6);
            ASSERT_NE(t, nullptr) << code << "/" << set;
            ASSERT_TRUE(t->pai_image_2d);
            EXPECT_EQ(t->pai_image_2d->pai_number, code);
            EXPECT_TRUE(t->pai_image_2d->bool_in_use);
            EXPECT_EQ(t->pai_image_2d->parentObject(), f.table);
            EXPECT_EQ(t->pai_image_2d->position(), QPointF(10, 20));
            QPointer<vg::TvgImage> pic = t->pai_image_2d;
            t->hide_p();
            EXPECT_FALSE(pic->bool_in_use);
            EXPECT_FALSE(pic->isVisible());
            // A released picture stays on the table as a hidden child.
            EXPECT_EQ(pic->parentObject(), f.table);
            EXPECT_EQ(t->pai_image_2d, nullptr);
            t->hide_p(); // a second release finds nothing to do
        }
    EXPECT_TRUE(f.diagnostics.isEmpty());
}

TEST_P(TilePool, GrowsWhenAFaceRunsShortAndTheResetFreesAll)
{
    SceneFixture f(table());
    auto& list = f.scene->array_of_pool[1][5];
    ASSERT_EQ(list.size(), 2u);
    vg::TvgImage* a = f.scene->get_tile_f(5, 1);
    vg::TvgImage* b = f.scene->get_tile_f(5, 1);
    vg::TvgImage* c = f.scene->get_tile_f(5, 1);
    EXPECT_NE(a, b);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].get(), c);
    f.scene->init_pool_p();
    for (const auto& pic : list)
        EXPECT_FALSE(pic->bool_in_use);
}

// A reset that resets the pools at several of its steps walks them once: at its end, or before a
// picture is taken meanwhile, so that the take finds the pool as a reset left it.
TEST_P(TilePool, ResetsUnderOneWalkWalkOnceAndLeaveThePoolsAsAWalkDoes)
{
    SceneFixture f(table());
    auto& list = f.scene->array_of_pool[0][7];
    ASSERT_EQ(list.size(), 2u);
    const auto take_turned = [&] {
        vg::TvgImage* pic = f.scene->get_tile_f(7, 0);
        pic->setRotateAngle(90);
        return pic;
    };
    vg::TvgImage* a = take_turned();
    vg::TvgImage* b = take_turned();
    const std::uint64_t before = f.scene->pool_walks();
    {
        const TTiles136Logic::PoolWalkOnce once(f.scene.get());
        f.scene->init_pool_p();
        f.scene->init_pool_p();
        EXPECT_EQ(f.scene->pool_walks(), before) << "noted, not walked";
        EXPECT_TRUE(a->bool_in_use);
        // A take meanwhile walks first, and so finds the first free picture, not a new one.
        EXPECT_EQ(f.scene->get_tile_f(7, 0), a);
        EXPECT_EQ(f.scene->pool_walks(), before + 1);
        EXPECT_EQ(a->rotateAngle(), 0);
        EXPECT_EQ(list.size(), 2u);
        {
            const TTiles136Logic::PoolWalkOnce inner(f.scene.get());
            f.scene->init_pool_p();
        }
        EXPECT_EQ(f.scene->pool_walks(), before + 1) << "an inner one leaves the walk to the outer";
        b->setRotateAngle(180);
    }
    EXPECT_EQ(f.scene->pool_walks(), before + 2);
    for (const auto& pic : list) {
        EXPECT_FALSE(pic->bool_in_use);
        EXPECT_EQ(pic->rotateAngle(), 0);
    }
    {
        const TTiles136Logic::PoolWalkOnce idle(f.scene.get());
    }
    EXPECT_EQ(f.scene->pool_walks(), before + 2) << "no reset asked, no walk";
    f.scene->init_pool_p();
    EXPECT_EQ(f.scene->pool_walks(), before + 3) << "outside one, every reset walks";
}

TEST_P(TilePool, PicturesNeverMoveBetweenSets)
{
    SceneFixture f(table());
    TTileObject* t = f.scene->drawPai_f(9, 2, where::kHandMe + 2, 0, 0, 2);
    QPointer<vg::TvgImage> pic = t->pai_image_2d;
    t->hide_p();
    vg::TvgImage* other = f.scene->get_tile_f(9, 0);
    EXPECT_NE(other, pic.data());
    EXPECT_EQ(f.scene->get_tile_f(9, 2), pic.data());
}

TEST_P(TilePool, OutOfRangeGivesNoPicture)
{
    SceneFixture f(table());
    EXPECT_EQ(f.scene->get_tile_f(5, 4), nullptr);
    EXPECT_EQ(f.scene->get_tile_f(48, 0), nullptr);
    EXPECT_EQ(f.scene->get_tile_f(-1, 0), nullptr);
    EXPECT_EQ(f.scene->drawPai_f(48, 0, 9, 0, 0, 2), nullptr);
    EXPECT_EQ(f.diagnostics, QStringList{factory_text(table().texts.no_picture, 48)});
    EXPECT_EQ(f.scene->get_stick_f(500, 0), nullptr);
    EXPECT_EQ(f.scene->drawTenbou_f(500, 0, 0, 0), nullptr);
}

struct SizeCase {
    int code, set, size_class;
    QSizeF size;
};

TEST_P(TilePool, SizeClasses)
{
    SceneFixture f(table());
    const QSizeF kept_upright(52, 68), kept_sideways(68, 52); // the test templates' own sizes
    const SizeCase cases[] = {
        {0, 0, 2, {38, 50}}, {0, 1, 2, {50, 38}}, {33, 2, 1, {52, 68}}, {47, 3, 4, {40, 30}},
        {43, 0, 1, {68, 35}}, {44, 0, 1, {57, 35}}, {44, 2, 3, {34, 21}}, {42, 0, 5, {40, 27}},
        {42, 1, 5, {27, 40}}, {45, 0, 2, {38, 33}}, {46, 3, 3, {45, 30}}, {35, 0, 0, {150, 200}},
        {42, 0, 4, kept_upright}, {42, 1, 4, kept_sideways}, {43, 0, 5, kept_upright}, {5, 0, 9, kept_upright}};
    for (const auto& c : cases) {
        // A picture whose size class keeps its size keeps the template's on the live table only;
        // the replay's rule (the picture's last size) has its own test.
        if ((c.size == kept_upright || c.size == kept_sideways) && table().kept_size != KeptSize::Template)
            continue;
        TTileObject* t = f.scene->drawPai_f(c.code, c.set, 9, 0, 0, c.size_class);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(QSizeF(t->pai_image_2d->width(), t->pai_image_2d->height()), c.size)
            << "code " << c.code << " set " << c.set << " class " << c.size_class;
        t->hide_p();
    }
}

TEST_P(TilePool, InvisibleTileWaitsToBeShown)
{
    SceneFixture f(table());
    TTileObject* t = f.scene->drawPai_invisible_f(42, 0, 1, 100, 670, 5);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->pai_image_2d->isVisible());
    EXPECT_EQ(QSizeF(t->pai_image_2d->width(), t->pai_image_2d->height()), QSizeF(40, 27));
    t->show_p();
    EXPECT_TRUE(t->pai_image_2d->isVisible());
}

TEST_P(TileObject, OwnHandMouseReachesTheControllerOfTheLiveTableOnly)
{
    SceneFixture f(table());
    const bool replay = table().bool_replay;
    TTileObject* hand = f.scene->drawPai_f(3, 0, where::kHandMe, 31, 684, 5);
    TTileObject* drawn = f.scene->drawPai_f(8, 0, where::kDrawnMe, 600, 684, 5);
    drawn->b_tumohai = true;
    hand->index_in_tehai = 4;
    TTileObject* meld = f.scene->drawPai_f(3, 0, where::kMeldMe, 600, 700, 2);
    TTileObject* other = f.scene->drawPai_f(3, 1, 2, 771, 610, 2);

    f.state.canSute = true;
    test::hover(hand->pai_image_2d, true);
    EXPECT_EQ(hand->bool_up, !replay);
    EXPECT_EQ(hand->pai_image_2d->positionY(), replay ? 684 : 672);
    test::hover(hand->pai_image_2d, false);
    EXPECT_EQ(hand->pai_image_2d->positionY(), 684);

    test::press(hand->pai_image_2d);
    test::press(meld->pai_image_2d);
    test::press(other->pai_image_2d);
    f.state.riti = true;
    test::hover(hand->pai_image_2d, true); // under riichi only the drawn tile rises
    EXPECT_FALSE(hand->bool_up);
    test::hover(drawn->pai_image_2d, true);
    EXPECT_EQ(drawn->bool_up, !replay);
    f.state.canSute = false;
    f.state.selectAnkan = true;
    test::press(drawn->pai_image_2d);
    test::press(other->pai_image_2d, Qt::RightButton);
    f.state.audience = true;
    test::press(hand->pai_image_2d, Qt::RightButton);

    EXPECT_EQ(f.host.calls,
              replay ? QStringList{} : (QStringList{"click 3 4 0 0 0", "click 8 0 0 1 1", "pass_or_tumogiri"}));
}

TEST(TileObjectMouse, AReleasedPictureHearsNothingAndTakenAgainReachesOnlyItsNewTile)
{
    SceneFixture f(live_scene_profile());
    TTileObject* first = f.scene->drawPai_f(3, 0, where::kHandMe, 31, 684, 5);
    first->index_in_tehai = 4;
    const QPointer<vg::TvgImage> pic = first->pai_image_2d;
    first->hide_p();
    // Released, it hears nothing, even when something lays it on the table again.
    pic->setParentObject(f.table);
    pic->setVisible(true);
    f.state.canSute = true;
    test::press(pic);
    EXPECT_TRUE(f.host.calls.isEmpty()) << f.host.calls.join(u',').toStdString();
    TTileObject* second = f.scene->drawPai_f(3, 0, where::kHandMe, 31, 684, 5);
    ASSERT_EQ(second->pai_image_2d, pic);
    second->index_in_tehai = 2;
    test::press(pic);
    EXPECT_EQ(f.host.calls, QStringList{"click 3 2 0 0 0"});
}

} // namespace
