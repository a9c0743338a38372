#include "vg_test_util.h"

#include <gtest/gtest.h>

namespace velmor::vg {
namespace {

using test::at;
using test::near;

const QColor kRed(220, 20, 20);
const QColor kBlue(20, 20, 220);
const QColor kGreen(20, 200, 20);

struct GeometryCase {
    const char* name;
    QPointF position;
    QSizeF size;
    qreal angle;
    QPointF scale;
    QRectF expected; // scene bounding rectangle of the picture
};

TEST(TvgImageGeometry, TopLeftPositionSizeRotationAboutCentreAndScale)
{
    const GeometryCase cases[] = {
        {"plain", {100, 100}, {40, 20}, 0, {1, 1}, {100, 100, 40, 20}},
        {"fractional position", {10.25, 20.75}, {38, 50}, 0, {1, 1}, {10.25, 20.75, 38, 50}},
        {"quarter turn keeps the centre", {100, 100}, {40, 20}, 90, {1, 1}, {110, 90, 20, 40}},
        {"minus quarter turn", {100, 100}, {40, 20}, -90, {1, 1}, {110, 90, 20, 40}},
        {"half turn", {100, 100}, {40, 20}, 180, {1, 1}, {100, 100, 40, 20}},
        {"scale about the top-left corner", {0, 0}, {10, 10}, 0, {2, 3}, {0, 0, 20, 30}},
        {"scaled and turned about the scaled centre", {0, 0}, {10, 20}, 90, {2, 2}, {-10, 10, 40, 20}},
    };
    TvgStage stage;
    for (const GeometryCase& c : cases) {
        TvgImage image(test::solidPicture(4, 4, kRed), stage.root());
        image.setPosition(c.position);
        image.setSize(c.size.width(), c.size.height());
        image.setRotateAngle(c.angle);
        image.setScale(c.scale.x(), c.scale.y());
        const QRectF r = image.mapRectToScene(image.localRect());
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-9) << c.name;
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-9) << c.name;
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-9) << c.name;
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-9) << c.name;
        // Position stays the unturned top-left corner whatever the angle.
        EXPECT_EQ(image.position(), c.position) << c.name;
    }
}

TEST(TvgImageGeometry, ChildrenFollowTheParentsPositionAndZoom)
{
    // The table zoom: scale about the top-left and a position that keeps a point in place.
    TvgStage stage;
    TvgImage& table = *stage.img_table();
    TvgImage tile(test::solidPicture(4, 4, kRed), &table);
    tile.setSize(38, 50);
    tile.setPosition(400, 300);
    const QPointF keep(419, 325); // centre of the tile
    const qreal s = 5;
    table.setScale(s, s);
    table.setPosition(-keep.x() * (s - 1), -keep.y() * (s - 1));
    EXPECT_EQ(tile.mapToScene(QPointF(19, 25)), keep);
    EXPECT_EQ(tile.mapRectToScene(tile.localRect()).size(), QSizeF(38 * s, 50 * s));
}

TEST(TvgImageRender, PictureIsStretchedTurnedAndPlacedByItsTopLeftCorner)
{
    TvgStage stage(200, 100);
    TvgImage image(test::twoColourPicture(20, 10, kRed, kBlue), stage.root());
    image.setSize(80, 40);
    image.setPosition(10.5, 20);

    QImage shot = stage.renderToImage();
    EXPECT_TRUE(near(at(shot, 30, 40), kRed));
    EXPECT_TRUE(near(at(shot, 70, 40), kBlue));
    EXPECT_TRUE(near(at(shot, 11, 21), kRed)) << "the top-left corner is the position";
    EXPECT_TRUE(near(at(shot, 89, 59), kBlue)) << "stretched to the full width and height";
    EXPECT_TRUE(near(at(shot, 9, 40), Qt::black));
    EXPECT_TRUE(near(at(shot, 92, 40), Qt::black));
    EXPECT_TRUE(near(at(shot, 50, 62), Qt::black));

    // Clockwise quarter turn about the centre (50.5, 40): the left half goes to the top.
    image.setRotateAngle(90);
    shot = stage.renderToImage();
    EXPECT_TRUE(near(at(shot, 50, 10), kRed));
    EXPECT_TRUE(near(at(shot, 50, 70), kBlue));
    EXPECT_TRUE(near(at(shot, 20, 40), Qt::black)) << "the turned picture is 40 wide";

    image.setRotateAngle(180);
    shot = stage.renderToImage();
    EXPECT_TRUE(near(at(shot, 30, 40), kBlue));
    EXPECT_TRUE(near(at(shot, 70, 40), kRed));
}

TEST(TvgImageRender, VisibilityAndOpacityAreInheritedByChildren)
{
    TvgStage stage(100, 100);
    TvgPanel panel(stage.root());
    panel.setSize(60, 60);
    panel.setFillColor(Qt::transparent);
    panel.setStrokeColor(Qt::transparent);
    TvgImage child(test::solidPicture(2, 2, Qt::white), &panel);
    child.setSize(20, 20);
    child.setPosition(10, 10);

    EXPECT_TRUE(near(at(stage.renderToImage(), 20, 20), Qt::white));
    panel.setOpacity(0.5);
    EXPECT_TRUE(near(at(stage.renderToImage(), 20, 20), QColor(128, 128, 128), 8));
    panel.setVisible(false);
    EXPECT_TRUE(near(at(stage.renderToImage(), 20, 20), Qt::black));
}

TEST(TvgObjectOrder, LaterChildrenAndBroughtToFrontAreDrawnOnTop)
{
    TvgStage stage(100, 100);
    TvgImage table(test::solidPicture(2, 2, Qt::gray), stage.root());
    table.setSize(100, 100);
    auto place = [&](QColor c) {
        auto image = std::make_unique<TvgImage>(test::solidPicture(2, 2, c));
        image->setSize(40, 40);
        image->setPosition(30, 30);
        image->setParentObject(&table);
        return image;
    };
    auto red = place(kRed);
    auto blue = place(kBlue);
    EXPECT_TRUE(near(at(stage.renderToImage(), 50, 50), kBlue)) << "added later";

    red->bringToFront();
    EXPECT_TRUE(near(at(stage.renderToImage(), 50, 50), kRed));

    auto green = place(kGreen);
    EXPECT_TRUE(near(at(stage.renderToImage(), 50, 50), kGreen)) << "a new child goes above one brought forward";

    // Leaving and coming back puts it on top again.
    blue->setParentObject(nullptr);
    EXPECT_EQ(blue->scene(), nullptr) << "a parentless object is out of the scene";
    blue->setParentObject(&table);
    EXPECT_TRUE(near(at(stage.renderToImage(), 50, 50), kBlue));
}

TEST(TvgObjectOwnership, ObjectsHeldElsewhereSurviveTheirParentAndTheStage)
{
    auto held = std::make_unique<TvgImage>(test::solidPicture(2, 2, kRed));
    QPointer<TvgImage> owned;
    {
        TvgStage stage;
        auto* table = new TvgImage(test::solidPicture(2, 2, kGreen), stage.root());
        owned = new TvgImage(test::solidPicture(2, 2, kBlue), table);
        held->setParentObject(table);
        delete table; // deletes what it owns, lets go of the rest
        EXPECT_TRUE(owned.isNull());
        EXPECT_EQ(held->parentObject(), nullptr);
        EXPECT_EQ(held->scene(), nullptr);

        held->setParentObject(stage.root());
    } // the stage goes first
    EXPECT_EQ(held->scene(), nullptr);
    held->setPosition(1, 2); // still a live object
    EXPECT_EQ(held->positionX(), 1);
}

} // namespace
} // namespace velmor::vg
