#include "media/country_list.h"
#include "media/picture_store.h"
#include "scene/template_store.h"
#include "vg/vg_image.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

const PictureStore& pictures()
{
    static const PictureStore store;
    return store;
}

TEST(TemplateStore, HoldsEveryTileStickAndDigitTemplateHiddenWithTheStoresPicture)
{
    const TemplateStore store(pictures());
    EXPECT_EQ(store.count(), kTileTemplateCount + 8 + kDigitGlyphCount * kDigitColourCount + kFlagCount);
    for (int set = 0; set < kPictureSetCount; ++set)
        for (int code = 0; code < kPictureCodeCount; ++code) {
            const vg::TvgImage* t = store.tile(code, set);
            ASSERT_NE(t, nullptr) << code << "/" << set;
            EXPECT_FALSE(t->isVisible());
            EXPECT_EQ(t->picture().cacheKey(), pictures().tile(code, set).cacheKey()) << code << "/" << set;
            EXPECT_EQ(store.find(tile_template_name(code, set)), t);
        }
    // The two sideways tile tops are one picture.
    EXPECT_EQ(store.tile(kTileTopSideways, 1), store.tile(kTileTopSideways2, 1));
    for (const int value : {100, 1000, 5000, 10000}) {
        EXPECT_EQ(store.stick(value, 0)->picture().cacheKey(), pictures().stick(value, 0).cacheKey());
        EXPECT_EQ(store.stick(value, 3), store.stick(value, 1)) << "any type but 0 stands";
        EXPECT_NE(store.stick(value, 0), store.stick(value, 1));
    }
    for (int colour = 0; colour < kDigitColourCount; ++colour)
        for (int glyph = 0; glyph < kDigitGlyphCount; ++glyph)
            EXPECT_EQ(store.digit(glyph, colour)->picture().cacheKey(), pictures().digit(glyph, colour).cacheKey());
    ASSERT_NE(store.find(QStringLiteral("flag_102")), nullptr);
    EXPECT_EQ(store.find(QStringLiteral("flag_102"))->picture().cacheKey(), pictures().flag(102).cacheKey());

    struct Missing {
        const char* what;
        const vg::TvgImage* got;
    };
    const Missing missing[] = {{"code 48", store.tile(48, 0)},   {"set 4", store.tile(0, 4)},
                               {"stick 500", store.stick(500, 0)}, {"glyph 13", store.digit(13, 0)},
                               {"colour 6", store.digit(0, 6)},    {"a table picture", store.find("img_table")}};
    for (const auto& m : missing)
        EXPECT_EQ(m.got, nullptr) << m.what;
    // Nothing asked for above made a template.
    EXPECT_EQ(store.count(), kTileTemplateCount + 8 + kDigitGlyphCount * kDigitColourCount + kFlagCount);
    EXPECT_EQ(store.lookup()(QStringLiteral("img_digit_minus_red")), store.digit(11, 3));
}

} // namespace
