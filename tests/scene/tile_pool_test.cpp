#include "scene_fixture.h"

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::SceneFixture;

namespace {

TEST(TilePool, HandsOutAndTakesBackAnyCodeSetAndSizeClass)
{
    SceneFixture f;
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
            EXPECT_EQ(pic->parentObject(), nullptr);
            EXPECT_EQ(t->pai_image_2d, nullptr);
            t->hide_p(); // a second release finds nothing to do
        }
    EXPECT_TRUE(f.diagnostics.isEmpty());
}

TEST(TilePool, GrowsWhenAFaceRunsShortAndTheResetFreesAll)
{
    SceneFixture f;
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

TEST(TilePool, PicturesNeverMoveBetweenSets)
{
    SceneFixture f;
    TTileObject* t = f.scene->drawPai_f(9, 2, where::kHandMe + 2, 0, 0, 2);
    QPointer<vg::TvgImage> pic = t->pai_image_2d;
    t->hide_p();
    vg::TvgImage* other = f.scene->get_tile_f(9, 0);
    EXPECT_NE(other, pic.data());
    EXPECT_EQ(f.scene->get_tile_f(9, 2), pic.data());
}

TEST(TilePool, OutOfRangeGivesNoPicture)
{
    SceneFixture f;
    EXPECT_EQ(f.scene->get_tile_f(5, 4), nullptr);
    EXPECT_EQ(f.scene->get_tile_f(48, 0), nullptr);
    EXPECT_EQ(f.scene->get_tile_f(-1, 0), nullptr);
    EXPECT_EQ(f.scene->drawPai_f(48, 0, 9, 0, 0, 2), nullptr);
    EXPECT_EQ(f.diagnostics, QStringList{"img_ nil"});
    EXPECT_EQ(f.scene->get_stick_f(500, 0), nullptr);
    EXPECT_EQ(f.scene->drawTenbou_f(500, 0, 0, 0), nullptr);
}

struct SizeCase {
    int code, set, size_class;
    QSizeF size;
};

TEST(TilePool, SizeClasses)
{
    SceneFixture f;
    const QSizeF kept_upright(52, 68), kept_sideways(68, 52); // the test templates' own sizes
    const SizeCase cases[] = {
        {0, 0, 2, {38, 50}}, {0, 1, 2, {50, 38}}, {33, 2, 1, {52, 68}}, {47, 3, 4, {40, 30}},
        {43, 0, 1, {68, 35}}, {44, 0, 1, {57, 35}}, {44, 2, 3, {34, 21}}, {42, 0, 5, {40, 27}},
        {42, 1, 5, {27, 40}}, {45, 0, 2, {38, 33}}, {46, 3, 3, {45, 30}}, {35, 0, 0, {150, 200}},
        {42, 0, 4, kept_upright}, {42, 1, 4, kept_sideways}, {43, 0, 5, kept_upright}, {5, 0, 9, kept_upright}};
    for (const auto& c : cases) {
        TTileObject* t = f.scene->drawPai_f(c.code, c.set, 9, 0, 0, c.size_class);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(QSizeF(t->pai_image_2d->width(), t->pai_image_2d->height()), c.size)
            << "code " << c.code << " set " << c.set << " class " << c.size_class;
        t->hide_p();
    }
}

TEST(TilePool, InvisibleTileWaitsToBeShown)
{
    SceneFixture f;
    TTileObject* t = f.scene->drawPai_invisible_f(42, 0, 1, 100, 670, 5);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->pai_image_2d->isVisible());
    EXPECT_EQ(QSizeF(t->pai_image_2d->width(), t->pai_image_2d->height()), QSizeF(40, 27));
    t->show_p();
    EXPECT_TRUE(t->pai_image_2d->isVisible());
}

TEST(TileObject, OwnHandMouseReachesTheController)
{
    SceneFixture f;
    TTileObject* hand = f.scene->drawPai_f(3, 0, where::kHandMe, 31, 684, 5);
    TTileObject* drawn = f.scene->drawPai_f(8, 0, where::kDrawnMe, 600, 684, 5);
    drawn->b_tumohai = true;
    hand->index_in_tehai = 4;
    TTileObject* meld = f.scene->drawPai_f(3, 0, where::kMeldMe, 600, 700, 2);
    TTileObject* other = f.scene->drawPai_f(3, 1, 2, 771, 610, 2);

    f.state.canSute = true;
    emit hand->pai_image_2d->mouseEntered();
    EXPECT_TRUE(hand->bool_up);
    EXPECT_EQ(hand->pai_image_2d->positionY(), 672);
    emit hand->pai_image_2d->mouseLeft();
    EXPECT_EQ(hand->pai_image_2d->positionY(), 684);

    emit hand->pai_image_2d->mousePressed(Qt::LeftButton, {}, {});
    emit meld->pai_image_2d->mousePressed(Qt::LeftButton, {}, {});
    emit other->pai_image_2d->mousePressed(Qt::LeftButton, {}, {});
    f.state.riti = true;
    emit hand->pai_image_2d->mouseEntered(); // under riichi only the drawn tile rises
    EXPECT_FALSE(hand->bool_up);
    emit drawn->pai_image_2d->mouseEntered();
    EXPECT_TRUE(drawn->bool_up);
    f.state.canSute = false;
    f.state.selectAnkan = true;
    emit drawn->pai_image_2d->mousePressed(Qt::LeftButton, {}, {});
    emit other->pai_image_2d->mousePressed(Qt::RightButton, {}, {});
    f.state.audience = true;
    emit hand->pai_image_2d->mousePressed(Qt::RightButton, {}, {});

    EXPECT_EQ(f.host.calls, (QStringList{"click 3 4 0 0 0", "click 8 0 0 1 1", "pass_or_tumogiri"}));
}

} // namespace
