#include "vg_test_util.h"

#include <gtest/gtest.h>

namespace velmor::vg {
namespace {

TEST(TvgImageClone, CopyHasThePictureSizeAndEffectsAndNoOwner)
{
    TvgStage stage;
    TvgImage templ(test::twoColourPicture(52, 68, Qt::white, Qt::red), stage.root());
    templ.setSize(52, 68);
    templ.setPosition(5, 6);
    templ.setVisible(false);
    TvgInnerGlowEffect gray(QColor("#FF091C43"), 2, 0.8);
    gray.setParent(&templ);

    std::unique_ptr<TvgImage> copy = templ.clone();
    EXPECT_EQ(copy->parentObject(), nullptr);
    EXPECT_EQ(copy->scene(), nullptr) << "cloned without an owner: not on the table yet";
    EXPECT_EQ(copy->picture().cacheKey(), templ.picture().cacheKey()) << "the pixmap is shared, not copied";
    EXPECT_EQ(copy->width(), 52);
    EXPECT_EQ(copy->height(), 68);
    EXPECT_FALSE(copy->isVisible());
    ASSERT_EQ(copy->effects().size(), 1u);
    const TvgEffect* copiedEffect = copy->effects().front();
    EXPECT_NE(copiedEffect, &gray);
    EXPECT_EQ(copiedEffect->kind(), TvgEffect::Kind::InnerGlow);
    EXPECT_EQ(copiedEffect->color(), gray.color());
    EXPECT_EQ(copiedEffect->softness(), 2);
    EXPECT_EQ(copiedEffect->opacity(), 0.8);

    // Independent from here on.
    copy->setParentObject(stage.root());
    copy->setPosition(100, 200);
    copy->setSize(38, 50);
    copy->setRotateAngle(90);
    EXPECT_EQ(templ.position(), QPointF(5, 6));
    EXPECT_EQ(templ.width(), 52);
    EXPECT_EQ(templ.rotateAngle(), 0);
    gray.setParent(nullptr);
    EXPECT_EQ(copy->effects().size(), 1u);
}

TEST(TvgImageClone, SpriteFieldsStartFresh)
{
    TvgImage templ(test::solidPicture(4, 4, Qt::white));
    templ.pai_number = 7;
    templ.bool_in_use = true;
    templ.country_id = 102;
    const auto copy = templ.clone();
    EXPECT_EQ(copy->pai_number, 0);
    EXPECT_FALSE(copy->bool_in_use);
    EXPECT_EQ(copy->country_id, -1);
}

TEST(TvgEffectClone, CopyKeepsEverySettingAndHasNoParent)
{
    TvgImage image;
    TvgShadowEffect shadow(6, -135, 0.2, 0.6, QColor(10, 20, 30));
    shadow.setParent(&image);
    shadow.setEnabled(false);
    const auto copy = shadow.clone();
    const auto* s = dynamic_cast<const TvgShadowEffect*>(copy.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->parent(), nullptr);
    EXPECT_EQ(s->distance(), 6);
    EXPECT_EQ(s->direction(), -135);
    EXPECT_EQ(s->softness(), 0.2);
    EXPECT_EQ(s->opacity(), 0.6);
    EXPECT_EQ(s->shadowColor(), QColor(10, 20, 30));
    EXPECT_FALSE(s->enabled());
}

} // namespace
} // namespace velmor::vg
