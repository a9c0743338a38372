#include "media/picture_store.h"

#include "media/country_list.h"
#include "media/painters.h"
#include "media/tile_pictures.h"

#include <QMap>

#include <array>
#include <utility>

namespace velmor {

namespace {

constexpr std::array<int, 4> kStickValues{100, 1000, 5000, 10000};
constexpr std::array<const char*, 13> kGlyphNames{"0", "1", "2", "3", "4", "5", "6",
                                                  "7", "8", "9", "plus", "minus", "point"};
constexpr std::array<const char*, 6> kColourNames{"yellow", "orange", "pink", "red", "white", "blue"};
constexpr std::array<const char*, 3> kMatNames{"blue", "green", "black"};
constexpr std::array<const char*, 4> kWindNames{"ton", "nan", "sya", "pei"};

QString seat(int s) { return seat_suffix(s); }

QPixmap to_pixmap(const QImage& image) { return QPixmap::fromImage(image); }

// A picture facing seat s: the own seat's picture turned like the tile sets.
QPixmap facing(const QImage& own, int s) { return to_pixmap(paint::turned(own, s)); }

// Size of a picture facing seat s whose own-seat size is (w, h).
QSize for_seat(QSize own, int s) { return (s == 1 || s == 3) ? own.transposed() : own; }

} // namespace

QString digit_glyph_name(int glyph)
{
    return glyph >= 0 && glyph < kDigitGlyphCount ? QString::fromLatin1(kGlyphNames[static_cast<std::size_t>(glyph)]) : QString();
}

QString digit_colour_name(int colour)
{
    return colour >= 0 && colour < kDigitColourCount ? QString::fromLatin1(kColourNames[static_cast<std::size_t>(colour)]) : QString();
}

QString PictureStore::defaultTileSetPath()
{
    return QStringLiteral("/usr/share/kmahjongglib/tilesets/traditional.svgz");
}

QString PictureStore::defaultFlagFolder()
{
    return QStringLiteral("/usr/share/iso-flags-svg/country-4x3");
}

PictureStore::PictureStore(const QString& tileSetPath, const QString& flagFolder)
{
    placeholder_ = to_pixmap(paint::placeholder(QSize(32, 32)));
    neutralFlag_ = to_pixmap(paint::neutral_flag(QSize(22, 18)));
    makeTiles(tileSetPath);
    makeOthers();
    makeFlags(flagFolder);
}

PictureStore::~PictureStore() = default;

void PictureStore::add(const QString& name, QPixmap pixmap)
{
    if (!pictures_.contains(name))
        names_ << name;
    pictures_.insert(name, std::move(pixmap));
}

const QPixmap& PictureStore::picture(const QString& name) const
{
    const auto it = pictures_.constFind(name);
    return it == pictures_.constEnd() ? placeholder_ : *it;
}

bool PictureStore::contains(const QString& name) const { return pictures_.contains(name); }

const QPixmap& PictureStore::tile(int code, int set) const
{
    return picture(tile_template_name(code, set));
}

const QPixmap& PictureStore::tile(int code, int set, int sizeClass) const
{
    if (!valid_picture_code(code) || !valid_picture_set(set) || sizeClass < 0 || sizeClass >= kSizeClassCount)
        return placeholder_;
    const QPixmap& sized = sized_[static_cast<std::size_t>(code)][static_cast<std::size_t>(set)][static_cast<std::size_t>(sizeClass)];
    return sized.isNull() ? tile(code, set) : sized;
}

const QPixmap& PictureStore::stick(int value, int type) const
{
    return picture(QStringLiteral("img_stick%1_%2").arg(value).arg(type == 0 ? u'h' : u'v'));
}

const QPixmap& PictureStore::digit(int glyph, int colour) const
{
    const QString g = digit_glyph_name(glyph);
    const QString c = digit_colour_name(colour);
    if (g.isEmpty() || c.isEmpty())
        return placeholder_;
    return picture(QStringLiteral("img_digit_") + g + u'_' + c);
}

const QPixmap& PictureStore::flag(int countryId) const
{
    if (countryId < 0 || countryId >= kFlagCount)
        return neutralFlag_;
    return picture(QStringLiteral("flag_%1").arg(countryId));
}

void PictureStore::makeTiles(const QString& tileSetPath)
{
    const paint::FaceArt art(tileSetPath);
    tileSetLoaded_ = art.loaded();
    for (int code = 0; code < kPictureCodeCount; ++code) {
        // Each distinct own-seat size is drawn once; the sets are turned copies.
        QMap<std::pair<int, int>, QImage> drawn;
        auto own = [&](QSize s) -> const QImage& {
            const auto key = std::make_pair(s.width(), s.height());
            auto it = drawn.find(key);
            if (it == drawn.end())
                it = drawn.insert(key, paint::tile(code, s, art));
            return *it;
        };
        for (int set = 0; set < kPictureSetCount; ++set) {
            const QSize ownSize = for_seat(tile_template_size(code, set), set);
            const QPixmap templ = facing(own(ownSize), set);
            if (code != kTileTopSideways2)
                add(tile_template_name(code, set), templ);
            for (int cls = 0; cls < kSizeClassCount; ++cls) {
                const auto size = tile_class_size(code, set, cls);
                auto& slot = sized_[static_cast<std::size_t>(code)][static_cast<std::size_t>(set)][static_cast<std::size_t>(cls)];
                if (!size)
                    continue;
                if (*size == tile_template_size(code, set) && code != kTileTopSideways2)
                    slot = templ;
                else
                    slot = facing(own(for_seat(*size, set)), set);
            }
        }
    }
}

void PictureStore::makeFlags(const QString& flagFolder)
{
    const QSize size(22, 18);
    for (int id = 0; id < kFlagCount; ++id) {
        const QString iso = country_iso(id);
        QImage image;
        if (!iso.isEmpty())
            image = paint::flag(flagFolder + u'/' + iso + QStringLiteral(".svg"), size);
        add(QStringLiteral("flag_%1").arg(id), image.isNull() ? neutralFlag_ : to_pixmap(image));
    }
}

void PictureStore::makeOthers()
{
    for (int value : kStickValues)
        add(QStringLiteral("img_stick%1_h").arg(value), to_pixmap(paint::stick(value, false)));
    for (int value : kStickValues)
        add(QStringLiteral("img_stick%1_v").arg(value), to_pixmap(paint::stick(value, true)));

    for (int colour = 0; colour < kDigitColourCount; ++colour)
        for (int glyph = 0; glyph < kDigitGlyphCount; ++glyph)
            add(QStringLiteral("img_digit_") + digit_glyph_name(glyph) + u'_' + digit_colour_name(colour),
                to_pixmap(paint::digit(glyph, colour)));
    for (int colour = 0; colour < 5; ++colour)
        add(QStringLiteral("img_digit_conf_") + digit_colour_name(colour), to_pixmap(paint::digit_sample(QSize(36, 22), colour)));

    for (int m = 0; m < 3; ++m) {
        const QImage mat = paint::mat(m, QSize(830, 768));
        add(QStringLiteral("img_mat_") + QLatin1String(kMatNames[static_cast<std::size_t>(m)]), to_pixmap(mat));
        add(QStringLiteral("img_mat_select_") + QLatin1String(kMatNames[static_cast<std::size_t>(m)]),
            to_pixmap(mat.scaled(83, 77, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }

    add(QStringLiteral("img_center_front"), to_pixmap(paint::center_front(QSize(172, 170))));
    add(QStringLiteral("img_center_back"), to_pixmap(paint::center_back(QSize(184, 182))));
    add(QStringLiteral("img_monitor_init"), to_pixmap(paint::monitor(QSize(89, 83), 0)));
    add(QStringLiteral("img_monitor_black"), to_pixmap(paint::monitor(QSize(89, 83), 1)));
    add(QStringLiteral("img_monitor_green"), to_pixmap(paint::monitor(QSize(89, 83), 2)));
    add(QStringLiteral("img_cover_for_sanma"), to_pixmap(paint::sanma_cover(QSize(38, 38))));

    const QImage turn = paint::turn_bar(QSize(90, 6));
    const QImage lampOff = paint::lamp(QSize(10, 10), QColor(0xFF, 0xB0, 0x20), false);
    const QImage lampOn = paint::lamp(QSize(10, 10), QColor(0xFF, 0xB0, 0x20), true);
    const QImage redOff = paint::lamp(QSize(10, 10), QColor(0xFF, 0x20, 0x20), false);
    const QImage redOn = paint::lamp(QSize(10, 10), QColor(0xFF, 0x20, 0x20), true);
    const QImage warOff = paint::wareme_lamp(QSize(18, 18), false);
    const QImage warOn = paint::wareme_lamp(QSize(18, 18), true);
    const QImage dbl = paint::double_marker(QSize(32, 32));
    const QImage arrow = paint::discard_arrow(QSize(20, 20));
    std::array<QImage, 4> winds;
    for (int w = 0; w < 4; ++w)
        winds[static_cast<std::size_t>(w)] = paint::seat_wind(QSize(24, 24), w);
    const QImage roundTon = paint::round_marker(QSize(32, 32), 0);
    const QImage roundNan = paint::round_marker(QSize(32, 32), 1);

    for (int s = 0; s < 4; ++s) {
        const QString st = seat(s);
        add(QStringLiteral("img_turn_") + st, facing(turn, s));
        for (int w = 0; w < 4; ++w)
            add(QStringLiteral("img_seat_") + QLatin1String(kWindNames[static_cast<std::size_t>(w)]) + u'_' + st,
                facing(winds[static_cast<std::size_t>(w)], s));
        for (int i = 1; i <= 2; ++i) {
            add(QStringLiteral("img_lamp_off_%1_%2").arg(st).arg(i), to_pixmap(lampOff));
            add(QStringLiteral("img_lamp_on_%1_%2").arg(st).arg(i), to_pixmap(lampOn));
        }
        add(QStringLiteral("img_lamp_red_off_") + st, to_pixmap(redOff));
        add(QStringLiteral("img_lamp_red_on_") + st, to_pixmap(redOn));
        add(QStringLiteral("img_round_ton_") + st, facing(roundTon, s));
        add(QStringLiteral("img_round_nan_") + st, facing(roundNan, s));
        add(QStringLiteral("img_wareme_off_") + st, facing(warOff, s));
        add(QStringLiteral("img_wareme_on_") + st, facing(warOn, s));
        add(QStringLiteral("img_double_") + st, facing(dbl, s));
        add(QStringLiteral("img_tedasi_") + st, to_pixmap(arrow));
    }
    // Hidden parking pictures of the hand-discard effects.
    add(QStringLiteral("img_tedasi_simo_tmp"), to_pixmap(paint::transparent(QSize(35, 52))));
    add(QStringLiteral("img_tedasi_toi_tmp"), to_pixmap(paint::transparent(QSize(52, 35))));
    add(QStringLiteral("img_tedasi_kami_tmp"), to_pixmap(paint::transparent(QSize(35, 52))));
    for (int s = 0; s < 4; ++s)
        add(QStringLiteral("img_tedasi_sutehai_%1_tmp").arg(seat(s)), to_pixmap(paint::transparent(QSize(35, 52))));

    const QImage faceStart = paint::face_icon(QSize(22, 22), 0);
    const QImage faceWin = paint::face_icon(QSize(22, 22), 1);
    const QImage faceLose = paint::face_icon(QSize(22, 22), 2);
    const QImage king = paint::crown(QSize(24, 18));
    const QImage chatNg = paint::chat_ng(QSize(16, 16));
    for (int s = 0; s < 4; ++s) {
        const QString st = seat(s);
        add(QStringLiteral("img_face_win_") + st, to_pixmap(faceWin));
        add(QStringLiteral("img_face_lose_") + st, to_pixmap(faceLose));
        add(QStringLiteral("img_king_") + st, to_pixmap(king));
        add(QStringLiteral("img_face_start_") + st, to_pixmap(faceStart));
        add(QStringLiteral("img_face_lose_%1_2").arg(st), to_pixmap(faceLose));
        add(QStringLiteral("img_king_%1_2").arg(st), to_pixmap(king));
        add(QStringLiteral("img_chat_ng_") + st, to_pixmap(chatNg));
    }

    add(QStringLiteral("img_stick_100_mini"), to_pixmap(paint::mini_stick(QSize(36, 6), 100)));
    add(QStringLiteral("img_stick_1000_mini"), to_pixmap(paint::mini_stick(QSize(36, 6), 1000)));
    add(QStringLiteral("img_tile_mini"), to_pixmap(paint::mini_tile(QSize(12, 16))));
    add(QStringLiteral("paiselecter"), to_pixmap(paint::selector(QSize(52, 68))));

    for (const char* name : {"img_sound_on", "img_sound_off", "img_movie"})
        add(QLatin1String(name), to_pixmap(paint::icon(QSize(20, 16), QLatin1String(name))));
    add(QStringLiteral("img_hint"), to_pixmap(paint::icon(QSize(20, 20), QStringLiteral("img_hint"))));
    add(QStringLiteral("Image13"), to_pixmap(paint::icon(QSize(20, 20), QStringLiteral("clock"))));
    for (const char* name : {"button_replay_round_last", "button_replay_first", "button_replay_stop",
                             "button_replay_play", "button_replay_forward", "button_replay_last",
                             "button_replay_round_next", "button_config", "button_size_change", "button_exit"})
        add(QLatin1String(name), to_pixmap(paint::icon(QSize(32, 32), QLatin1String(name))));
}

} // namespace velmor
