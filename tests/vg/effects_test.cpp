#include "vg_test_util.h"

#include <gtest/gtest.h>

namespace velmor::vg {
namespace {

using test::at;
using test::near;

const QColor kMat(30, 110, 60);
const QColor kTile(240, 236, 220);

// A mat with one tile on it, so that glows and shadows show against the mat.
struct Table {
    TvgStage stage{120, 120};
    TvgRectangle mat{stage.root()};
    TvgImage tile{test::solidPicture(4, 4, kTile), &mat};
    Table()
    {
        mat.setSize(120, 120);
        mat.setFillColor(kMat);
        tile.setSize(38, 50);
        tile.setPosition(40, 30);
    }
    QImage shot() { return stage.renderToImage(); }
};

TEST(TvgEffects, TwoEffectsShowAtOnceAndDetachingOneLeavesTheOther)
{
    Table table;
    const QImage plain = table.shot();

    TvgGlowEffect glow(QColor("#FFFFD700"), 1.2, 0.9);
    TvgShadowEffect shadow(6, 45, 0.2, 0.6);
    glow.setParent(&table.tile);
    shadow.setParent(&table.tile);
    ASSERT_EQ(table.tile.effects().size(), 2u);
    const QImage both = table.shot();

    // Left of the tile only the glow reaches (the shadow falls down and to the right).
    EXPECT_GT(at(both, 38, 55).red(), kMat.red() + 60) << "a yellow halo outside the outline";
    EXPECT_TRUE(near(at(both, 20, 55), kMat)) << "the halo fades out";
    EXPECT_TRUE(near(at(both, 59, 55), kTile, 4)) << "the picture itself is unchanged";

    glow.setParent(nullptr);
    EXPECT_EQ(glow.parent(), nullptr);
    const QImage shadowOnly = table.shot();
    EXPECT_TRUE(near(at(shadowOnly, 38, 55), kMat, 4)) << "the halo is gone";
    // Beyond the bottom-right corner the shadow darkens the mat.
    EXPECT_LT(at(shadowOnly, 80, 82).green(), kMat.green() - 25);
    EXPECT_TRUE(near(at(shadowOnly, 38, 28), kMat, 4)) << "no shadow up and left";

    // The same as a tile that only ever had the shadow.
    Table fresh;
    TvgShadowEffect freshShadow(6, 45, 0.2, 0.6);
    freshShadow.setParent(&fresh.tile);
    EXPECT_EQ(fresh.shot(), shadowOnly);

    shadow.setParent(nullptr);
    EXPECT_EQ(table.shot(), plain);
}

TEST(TvgEffects, InnerGlowShadesTheInsideFromTheOutline)
{
    Table table;
    TvgInnerGlowEffect gray(QColor("#FF091C43"), 2, 0.8);
    gray.setParent(&table.tile);
    const QImage shot = table.shot();
    const QColor edge = at(shot, 41, 55);
    const QColor centre = at(shot, 59, 55);
    EXPECT_LT(edge.red(), kTile.red() - 100) << "dark at the edge";
    EXPECT_GT(centre.red(), edge.red() + 40) << "lighter towards the centre";
    EXPECT_TRUE(near(at(shot, 37, 55), kMat, 4)) << "nothing outside the outline";
}

TEST(TvgEffects, ReparentingMovesOneSharedGlowBetweenTiles)
{
    Table table;
    TvgImage other(test::solidPicture(4, 4, kTile), &table.mat);
    other.setSize(20, 20);
    other.setPosition(90, 90);
    TvgGlowEffect yellow(QColor("#FFFFD700"), 1.2, 0.9);

    yellow.setParent(&table.tile);
    yellow.setParent(&other); // the current discard changes
    EXPECT_TRUE(table.tile.effects().empty());
    ASSERT_EQ(other.effects().size(), 1u);
    const QImage shot = table.shot();
    EXPECT_TRUE(near(at(shot, 38, 55), kMat, 4));
    EXPECT_GT(at(shot, 88, 100).red(), kMat.red() + 60);

    yellow.setEnabled(false);
    EXPECT_TRUE(near(at(table.shot(), 88, 100), kMat, 4)) << "a disabled effect is not drawn";
}

TEST(TvgEffects, LifetimesOfEffectsAndObjectsAreIndependent)
{
    Table table;
    {
        TvgGlowEffect shortLived;
        shortLived.setParent(&table.tile);
    }
    EXPECT_TRUE(table.tile.effects().empty());

    TvgGlowEffect survivor;
    {
        TvgImage shortImage(test::solidPicture(2, 2, kTile), &table.mat);
        survivor.setParent(&shortImage);
    }
    EXPECT_EQ(survivor.parent(), nullptr);
}

} // namespace
} // namespace velmor::vg
