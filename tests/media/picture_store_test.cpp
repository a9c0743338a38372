#include "media/country_list.h"
#include "media/picture_store.h"
#include "media/tile_pictures.h"

#include "base/tile_code.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTransform>

#include <gtest/gtest.h>

#include <memory>

namespace {

using velmor::PictureStore;

// Built once: the store is the expensive part and every test only reads it.
const PictureStore& store()
{
    static const auto s = std::make_unique<PictureStore>();
    return *s;
}

bool same(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

QByteArray digest(const QPixmap& pixmap)
{
    const QImage img = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
                                    QCryptographicHash::Sha1);
}

// Mean colour of the non-transparent pixels of a rectangle.
QColor mean_colour(const QImage& img, QRect r)
{
    double red = 0, green = 0, blue = 0, n = 0;
    const QImage im = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb px = im.pixel(x, y);
            if (qAlpha(px) < 200)
                continue;
            red += qRed(px);
            green += qGreen(px);
            blue += qBlue(px);
            ++n;
        }
    return n == 0 ? QColor() : QColor(int(red / n), int(green / n), int(blue / n));
}

// How much redder than green a tile's face is, over its upper part.
int redness(const QPixmap& tile)
{
    const QImage img = tile.toImage();
    const QColor c = mean_colour(img, QRect(4, 4, img.width() - 8, img.height() * 3 / 4 - 4));
    return c.red() - c.green();
}

} // namespace

TEST(PictureStore, TileTemplatesHaveTheirNamesAndSizes)
{
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {
        {"img_m1_me", 52, 68},          {"img_m6_simo", 68, 52},        {"img_haku_r_toi", 52, 68},
        {"img_ura_kami", 68, 52},       {"img_ura_sita_kami", 68, 52},  {"img_top_me", 52, 35},
        {"img_top_simo", 35, 52},       {"img_top_yoko_toi", 68, 35},   {"img_top_yoko_kami", 35, 68},
        {"img_tehai_naname_me", 50, 44}, {"img_tehai_naname_toi", 51, 44}, {"img_tehai_naname_simo", 44, 51},
        {"img_tehai_naname_kami", 44, 51}, {"img_naname_toi", 52, 78},  {"img_naname_simo", 78, 52},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(store().contains(QLatin1String(c.name))) << c.name;
        EXPECT_EQ(store().picture(QLatin1String(c.name)).size(), QSize(c.w, c.h)) << c.name;
    }
    // 47 faces in four sets; 43 and 44 share one template.
    QSet<QString> templates;
    for (int code = 0; code < velmor::kPictureCodeCount; ++code)
        for (int set = 0; set < velmor::kPictureSetCount; ++set) {
            const QString name = velmor::tile_template_name(code, set);
            EXPECT_TRUE(store().contains(name)) << name.toStdString();
            EXPECT_EQ(store().tile(code, set).size(), velmor::tile_template_size(code, set)) << name.toStdString();
            templates.insert(name);
        }
    EXPECT_EQ(templates.size(), velmor::kTileTemplateCount);
    EXPECT_EQ(velmor::tile_template_name(5, 1), QStringLiteral("img_m6_simo"));
    EXPECT_EQ(velmor::tile_template_name(47, 3), QStringLiteral("img_ura_sita_kami"));
    EXPECT_TRUE(same(store().tile(43, 2), store().tile(44, 2)));
}

TEST(PictureStore, SizeClassesGiveTheFactorySizesOrKeepTheTemplate)
{
    struct Case {
        int code, set, cls, w, h;
    };
    const Case cases[] = {
        {0, 0, 0, 150, 200}, {0, 1, 0, 200, 150}, {12, 2, 4, 30, 40}, {12, 3, 4, 40, 30}, {35, 0, 5, 40, 54},
        {43, 0, 1, 68, 35},  {44, 0, 1, 57, 35},  {44, 1, 2, 27, 43}, {42, 0, 5, 40, 27}, {46, 2, 3, 30, 45},
        // kept: the template's size
        {42, 0, 4, 52, 35},  {42, 1, 4, 35, 52},  {45, 3, 5, 44, 51}, {43, 0, 5, 68, 35}, {45, 0, 4, 50, 44},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(velmor::tile_size(c.code, c.set, c.cls), QSize(c.w, c.h)) << c.code << " " << c.set << " " << c.cls;
        EXPECT_EQ(store().tile(c.code, c.set, c.cls).size(), QSize(c.w, c.h)) << c.code << " " << c.set << " " << c.cls;
    }
    EXPECT_FALSE(velmor::tile_class_size(42, 0, 4));
    EXPECT_FALSE(velmor::tile_class_size(0, 0, 6));
}

TEST(PictureStore, SetsOneToThreeAreTheOwnPictureTurned)
{
    for (int code : {0, 35, 34, 42, 45, 46}) {
        // Code 45 is drawn 51 wide for the sets other than the own one.
        const QImage own = (code == 45 ? store().tile(code, 2).toImage().transformed(QTransform().rotate(180))
                                       : store().tile(code, 0).toImage());
        EXPECT_EQ(store().tile(code, 1).toImage(), own.transformed(QTransform().rotate(270))) << code;
        EXPECT_EQ(store().tile(code, 2).toImage(), own.transformed(QTransform().rotate(180))) << code;
        EXPECT_EQ(store().tile(code, 3).toImage(), own.transformed(QTransform().rotate(90))) << code;
    }
    // Also at a size class.
    EXPECT_EQ(store().tile(20, 3, 4).toImage(), store().tile(20, 0, 4).toImage().transformed(QTransform().rotate(90)));
}

TEST(PictureStore, RedTilesAreClearlyRed)
{
    const std::pair<int, int> pairs[] = {{35, 4}, {36, 13}, {37, 22}, {38, 2}, {39, 11}, {40, 20}, {41, 31}};
    for (const auto& [red, plain] : pairs)
        for (int cls : {1, 4}) {
            EXPECT_GT(redness(store().tile(red, 0, cls)), redness(store().tile(plain, 0, cls)) + 12)
                << red << " at class " << cls;
        }
}

TEST(PictureStore, SticksDigitsMatsAndFurnitureHaveTheirSizes)
{
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {
        {"img_stick100_h", 80, 12},     {"img_stick1000_h", 80, 12},   {"img_stick5000_h", 80, 13},
        {"img_stick10000_h", 80, 12},   {"img_stick100_v", 12, 80},    {"img_stick5000_v", 13, 80},
        {"img_stick10000_v", 12, 80},   {"img_digit_0_yellow", 12, 20}, {"img_digit_minus_blue", 12, 20},
        {"img_digit_point_blue", 12, 20}, {"img_digit_plus_white", 12, 20}, {"img_mat_blue", 830, 768},
        {"img_mat_green", 830, 768},    {"img_table", 830, 768},    {"img_mat_black", 830, 768},   {"img_center_front", 172, 170},
        {"img_monitor_black", 89, 83},  {"img_cover_for_sanma", 38, 38}, {"img_tedasi_me", 20, 20},
        {"img_tedasi_kami", 20, 20},    {"img_tedasi_simo_tmp", 35, 52}, {"img_tedasi_toi_tmp", 52, 35},
        {"img_tedasi_kami_tmp", 35, 52}, {"flag_0", 22, 18},            {"flag_231", 22, 18},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(store().contains(QLatin1String(c.name))) << c.name;
        EXPECT_EQ(store().picture(QLatin1String(c.name)).size(), QSize(c.w, c.h)) << c.name;
    }
    EXPECT_TRUE(same(store().stick(5000, 1), store().picture(QStringLiteral("img_stick5000_v"))));
    EXPECT_TRUE(same(store().stick(100, 0), store().picture(QStringLiteral("img_stick100_h"))));
    EXPECT_TRUE(same(store().digit(11, 5), store().picture(QStringLiteral("img_digit_minus_blue"))));

    // The families the windows name, by count.
    const std::pair<const char*, int> families[] = {
        {"img_digit_", 78 + 5}, {"img_stick", 8 + 2}, {"flag_", 232},   {"img_seat_", 16},    {"img_lamp_on_", 8},
        {"img_lamp_off_", 8},   {"img_lamp_red_", 8}, {"img_turn_", 4}, {"img_round_", 8},    {"img_wareme_", 8},
        {"img_double_", 4},     {"img_face_", 16},    {"img_king_", 8}, {"img_chat_ng_", 4},  {"img_monitor_", 3},
        {"img_mat_", 6},        {"img_center_", 2},   {"img_tedasi_", 4 + 3 + 4},
    };
    for (const auto& [prefix, count] : families) {
        int n = 0;
        for (const QString& name : store().names())
            n += name.startsWith(QLatin1String(prefix));
        EXPECT_EQ(n, count) << prefix;
    }
}

TEST(PictureStore, UnknownNamesAndIdsGiveAPlaceholder)
{
    const qint64 placeholder = store().placeholder().cacheKey();
    EXPECT_EQ(store().picture(QStringLiteral("img_no_such_picture")).cacheKey(), placeholder);
    EXPECT_EQ(store().picture(QString()).cacheKey(), placeholder);
    EXPECT_FALSE(store().contains(QStringLiteral("img_no_such_picture")));
    EXPECT_EQ(store().tile(48, 0).cacheKey(), placeholder);
    EXPECT_EQ(store().tile(0, 4).cacheKey(), placeholder);
    EXPECT_EQ(store().tile(-1, 0, 1).cacheKey(), placeholder);
    EXPECT_EQ(store().tile(0, 0, 6).cacheKey(), placeholder);
    EXPECT_EQ(store().stick(500, 0).cacheKey(), placeholder);
    EXPECT_EQ(store().digit(13, 0).cacheKey(), placeholder);
    EXPECT_EQ(store().digit(0, 6).cacheKey(), placeholder);
    EXPECT_FALSE(store().placeholder().isNull());

    // Flags: ids outside 0-231, "Other" and the two ids without an entry are the neutral flag.
    const qint64 neutral = store().neutralFlag().cacheKey();
    for (int id : {-1, 232, 100000, velmor::kCountryOther, 230, 231})
        EXPECT_EQ(store().flag(id).cacheKey(), neutral) << id;
    EXPECT_NE(store().flag(velmor::kCountryJapan).cacheKey(), neutral);
}

TEST(PictureStore, FlagsShowTheirCountry)
{
    if (!QFileInfo::exists(PictureStore::defaultFlagFolder()))
        GTEST_SKIP() << "no flag pictures installed";
    // Japan: a red disc on white.
    const QImage jp = store().flag(velmor::kCountryJapan).toImage();
    const QColor centre = jp.pixelColor(11, 9);
    const QColor corner = jp.pixelColor(3, 3);
    EXPECT_GT(centre.red(), 150);
    EXPECT_LT(centre.green(), 80);
    EXPECT_GT(corner.green(), 200);
    // Countries have pictures of their own; a few territories fly another country's flag (New
    // Caledonia, Réunion and Wallis and Futuna show France's), and none is the neutral flag.
    QSet<QByteArray> pictures;
    for (int id = 0; id < velmor::kCountryOther; ++id)
        pictures.insert(digest(store().flag(id)));
    EXPECT_GE(pictures.size(), velmor::kCountryOther - 5);
    EXPECT_FALSE(pictures.contains(digest(store().neutralFlag())));
}

TEST(PictureStore, MissingTileSetFallsBackToGlyphFaces)
{
    const PictureStore glyphs(QStringLiteral("/nonexistent/tiles.svgz"), QStringLiteral("/nonexistent/flags"));
    EXPECT_FALSE(glyphs.tileSetLoaded());
    EXPECT_TRUE(store().tileSetLoaded() || !QFileInfo::exists(PictureStore::defaultTileSetPath()));
    EXPECT_EQ(glyphs.count(), store().count());

    // No two faces look alike (so none is a blank body); red ones stay red.
    QSet<QByteArray> seen;
    for (int code = 0; code <= 41; ++code) {
        if (code == velmor::kBackFace)
            continue;
        const QByteArray d = digest(glyphs.tile(code, 0));
        EXPECT_FALSE(seen.contains(d)) << code;
        seen.insert(d);
    }
    EXPECT_GT(redness(glyphs.tile(35, 0)), redness(glyphs.tile(4, 0)) + 12);
    // Flags without their files are the neutral flag.
    EXPECT_EQ(glyphs.flag(velmor::kCountryJapan).cacheKey(), glyphs.neutralFlag().cacheKey());
}

TEST(CountryList, IdsAreFixed)
{
    EXPECT_EQ(velmor::country_name(0), QStringLiteral("Afghanistan"));
    EXPECT_EQ(velmor::country_iso(0), QStringLiteral("af"));
    EXPECT_EQ(velmor::country_name(102), QStringLiteral("Japan"));
    EXPECT_EQ(velmor::country_iso(102), QStringLiteral("jp"));
    EXPECT_EQ(velmor::country_name(229), QStringLiteral("Other"));
    EXPECT_TRUE(velmor::country_iso(229).isEmpty());
    for (int id : {-1, 230, 231})
        EXPECT_TRUE(velmor::country_name(id).isEmpty() && velmor::country_iso(id).isEmpty()) << id;
    const QStringList names = velmor::country_names();
    ASSERT_EQ(names.size(), 230);
    EXPECT_EQ(names.first(), QStringLiteral("Afghanistan"));
    EXPECT_EQ(names.last(), QStringLiteral("Other"));

    QSet<QString> isos;
    for (int id = 0; id < velmor::kCountryOther; ++id) {
        const QString iso = velmor::country_iso(id);
        EXPECT_EQ(iso.size(), 2) << id;
        EXPECT_FALSE(isos.contains(iso)) << iso.toStdString();
        isos.insert(iso);
        if (QFileInfo::exists(PictureStore::defaultFlagFolder())) {
            EXPECT_TRUE(QFileInfo::exists(PictureStore::defaultFlagFolder() + u'/' + iso + QStringLiteral(".svg")))
                << iso.toStdString();
        }
    }
}
