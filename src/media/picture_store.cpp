#include "media/picture_store.h"

#include "media/country_list.h"
#include "media/painters.h"
#include "media/tile_pictures.h"

#include <QFileInfo>
#include <QMap>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velmor {

namespace {

constexpr std::array<int, 4> kStickValues{100, 1000, 5000, 10000};
constexpr std::array<const char*, 13> kGlyphNames{"0", "1", "2", "3", "4", "5", "6",
                                                  "7", "8", "9", "plus", "minus", "point"};
constexpr std::array<const char*, 6> kColourNames{"yellow", "orange", "pink", "red", "white", "blue"};
constexpr std::array<const char*, 3> kMatNames{"blue", "green", "black"};
constexpr std::array<const char*, 4> kWindNames{"ton", "nan", "sya", "pei"};

using Named = std::vector<std::pair<QString, QImage>>;

} // namespace

// What one worker thread keeps between its jobs: its own tile-set renderer, made on first use
// (an SVG renderer is not shared between threads).
class PictureDrawing::Worker {
public:
    explicit Worker(const QString& tileSetPath) : path_(tileSetPath) {}
    const paint::FaceArt& art()
    {
        if (!art_)
            art_ = std::make_unique<paint::FaceArt>(path_);
        return *art_;
    }

private:
    QString path_;
    std::unique_ptr<paint::FaceArt> art_;
};

namespace {
using Worker = PictureDrawing::Worker;

// One pixmap per distinct image: pictures drawn once and used under several names share it.
class PixmapCache {
public:
    QPixmap get(const QImage& image)
    {
        auto it = pixmaps_.constFind(image.cacheKey());
        if (it == pixmaps_.constEnd())
            it = pixmaps_.insert(image.cacheKey(), QPixmap::fromImage(image));
        return *it;
    }

private:
    QHash<qint64, QPixmap> pixmaps_;
};

// The largest size class is offered but not used by the tables: it is drawn when first asked for.
constexpr int kDrawnOnDemand = 0;

struct TileImages {
    std::array<QImage, 4> templ;
    std::array<std::array<QImage, 6>, 4> sized; // null where the class keeps the template's size
};

// The templates and class sizes of one picture code: each distinct own-seat size is drawn once,
// the other sets are turned copies.
TileImages draw_tiles(int code, const paint::FaceArt& art)
{
    TileImages out;
    const QImage faceArt = paint::face_art(code, art);
    QMap<std::pair<int, int>, QImage> drawn;
    auto own = [&](QSize s) -> const QImage& {
        const auto key = std::make_pair(s.width(), s.height());
        auto it = drawn.find(key);
        if (it == drawn.end())
            it = drawn.insert(key, paint::tile(code, s, faceArt));
        return *it;
    };
    for (int set = 0; set < kPictureSetCount; ++set) {
        const auto si = static_cast<std::size_t>(set);
        out.templ[si] = paint::turned(own(size_for_set(tile_template_size(code, set), set)), set);
        for (int cls = 0; cls < kSizeClassCount; ++cls) {
            const auto size = tile_class_size(code, set, cls);
            if (!size || cls == kDrawnOnDemand)
                continue;
            auto& slot = out.sized[si][static_cast<std::size_t>(cls)];
            // 44 shares its template with 43 but has sizes of its own.
            if (*size == tile_template_size(code, set) && code != kTileTopSideways2)
                slot = out.templ[si];
            else
                slot = paint::turned(own(size_for_set(*size, set)), set);
        }
    }
    return out;
}

Named draw_mat(int m)
{
    const QImage mat = paint::mat(m, QSize(830, 768));
    const QString colour = QLatin1String(kMatNames[static_cast<std::size_t>(m)]);
    Named out{{QStringLiteral("img_mat_") + colour, mat},
            {QStringLiteral("img_mat_select_") + colour, mat.scaled(83, 77, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)}};
    // The table picture shows the blue mat until the settings choose one.
    if (m == 0)
        out.emplace_back(QStringLiteral("img_table"), mat);
    return out;
}

Named draw_sticks_and_digits()
{
    Named out;
    for (int value : kStickValues)
        out.emplace_back(QStringLiteral("img_stick%1_h").arg(value), paint::stick(value, false));
    for (int value : kStickValues)
        out.emplace_back(QStringLiteral("img_stick%1_v").arg(value), paint::stick(value, true));
    for (int colour = 0; colour < kDigitColourCount; ++colour)
        for (int glyph = 0; glyph < kDigitGlyphCount; ++glyph)
            out.emplace_back(digit_template_name(glyph, colour), paint::digit(glyph, colour));
    // The configuration panel offers five of the six colours.
    for (int colour = 0; colour < 5; ++colour)
        out.emplace_back(QStringLiteral("img_digit_conf_") + QLatin1String(kColourNames[static_cast<std::size_t>(colour)]),
                         paint::digit_sample(QSize(36, 22), colour));
    return out;
}

Named draw_furniture()
{
    Named out;
    auto add = [&out](const QString& name, const QImage& image) { out.emplace_back(name, image); };
    add(QStringLiteral("img_center_front"), paint::center_front(QSize(172, 170)));
    add(QStringLiteral("img_center_back"), paint::center_back(QSize(184, 182)));
    add(QStringLiteral("img_monitor_init"), paint::monitor(QSize(89, 83), 0));
    add(QStringLiteral("img_monitor_black"), paint::monitor(QSize(89, 83), 1));
    add(QStringLiteral("img_monitor_green"), paint::monitor(QSize(89, 83), 2));
    add(QStringLiteral("img_cover_for_sanma"), paint::sanma_cover(QSize(38, 38)));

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
        const QString st = seat_suffix(s);
        add(QStringLiteral("img_turn_") + st, paint::turned(turn, s));
        for (int w = 0; w < 4; ++w)
            add(QStringLiteral("img_seat_") + QLatin1String(kWindNames[static_cast<std::size_t>(w)]) + u'_' + st,
                paint::turned(winds[static_cast<std::size_t>(w)], s));
        for (int i = 1; i <= 2; ++i) {
            add(QStringLiteral("img_lamp_off_%1_%2").arg(st).arg(i), lampOff);
            add(QStringLiteral("img_lamp_on_%1_%2").arg(st).arg(i), lampOn);
        }
        add(QStringLiteral("img_lamp_red_off_") + st, redOff);
        add(QStringLiteral("img_lamp_red_on_") + st, redOn);
        add(QStringLiteral("img_round_ton_") + st, paint::turned(roundTon, s));
        add(QStringLiteral("img_round_nan_") + st, paint::turned(roundNan, s));
        add(QStringLiteral("img_wareme_off_") + st, paint::turned(warOff, s));
        add(QStringLiteral("img_wareme_on_") + st, paint::turned(warOn, s));
        add(QStringLiteral("img_double_") + st, paint::turned(dbl, s));
        add(QStringLiteral("img_tedasi_") + st, arrow);
    }
    // Hidden parking pictures of the hand-discard effects.
    add(QStringLiteral("img_tedasi_simo_tmp"), paint::transparent(QSize(35, 52)));
    add(QStringLiteral("img_tedasi_toi_tmp"), paint::transparent(QSize(52, 35)));
    add(QStringLiteral("img_tedasi_kami_tmp"), paint::transparent(QSize(35, 52)));
    for (int s = 0; s < 4; ++s)
        add(QStringLiteral("img_tedasi_sutehai_%1_tmp").arg(seat_suffix(s)), paint::transparent(QSize(35, 52)));

    const QImage faceStart = paint::face_icon(QSize(22, 22), 0);
    const QImage faceWin = paint::face_icon(QSize(22, 22), 1);
    const QImage faceLose = paint::face_icon(QSize(22, 22), 2);
    const QImage king = paint::crown(QSize(24, 18));
    const QImage chatNg = paint::chat_ng(QSize(16, 16));
    for (int s = 0; s < 4; ++s) {
        const QString st = seat_suffix(s);
        add(QStringLiteral("img_face_win_") + st, faceWin);
        add(QStringLiteral("img_face_lose_") + st, faceLose);
        add(QStringLiteral("img_king_") + st, king);
        add(QStringLiteral("img_face_start_") + st, faceStart);
        add(QStringLiteral("img_face_lose_%1_2").arg(st), faceLose);
        add(QStringLiteral("img_king_%1_2").arg(st), king);
        add(QStringLiteral("img_chat_ng_") + st, chatNg);
    }

    add(QStringLiteral("img_stick_100_mini"), paint::mini_stick(QSize(36, 6), 100));
    add(QStringLiteral("img_stick_1000_mini"), paint::mini_stick(QSize(36, 6), 1000));
    add(QStringLiteral("img_tile_mini"), paint::mini_tile(QSize(12, 16)));
    add(QStringLiteral("paiselecter"), paint::selector(QSize(52, 68)));

    for (const char* name : {"img_sound_on", "img_sound_off", "img_movie"})
        add(QLatin1String(name), paint::icon(QSize(20, 16), QLatin1String(name)));
    add(QStringLiteral("img_hint"), paint::icon(QSize(20, 20), QStringLiteral("img_hint")));
    add(QStringLiteral("Image13"), paint::icon(QSize(20, 20), QStringLiteral("clock")));
    for (const char* name : {"button_replay_round_last", "button_replay_first", "button_replay_stop",
                             "button_replay_play", "button_replay_forward", "button_replay_last",
                             "button_replay_round_next", "button_config", "button_size_change", "button_exit"})
        add(QLatin1String(name), paint::icon(QSize(32, 32), QLatin1String(name)));
    return out;
}

// The flag file of a country id, or an empty text for the ids without a country.
QString flag_file(const QString& folder, int id)
{
    const QString iso = country_iso(id);
    return iso.isEmpty() ? QString() : folder + u'/' + iso + QStringLiteral(".svg");
}

} // namespace

QString digit_glyph_name(int glyph)
{
    return glyph >= 0 && glyph < kDigitGlyphCount ? QString::fromLatin1(kGlyphNames[static_cast<std::size_t>(glyph)]) : QString();
}

QString digit_colour_name(int colour)
{
    return colour >= 0 && colour < kDigitColourCount ? QString::fromLatin1(kColourNames[static_cast<std::size_t>(colour)]) : QString();
}

QString digit_template_name(int glyph, int colour)
{
    if (glyph < 0 || glyph >= kDigitGlyphCount || colour < 0 || colour >= kDigitColourCount)
        return {};
    // Made once: a score row looks up a glyph by this name for each digit it shows.
    static const auto names = [] {
        std::array<std::array<QString, kDigitColourCount>, kDigitGlyphCount> all;
        for (int g = 0; g < kDigitGlyphCount; ++g)
            for (int c = 0; c < kDigitColourCount; ++c)
                all[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)] =
                    QStringLiteral("img_digit_") + digit_glyph_name(g) + u'_' + digit_colour_name(c);
        return all;
    }();
    return names[static_cast<std::size_t>(glyph)][static_cast<std::size_t>(colour)];
}

QString mat_colour_name(int mat)
{
    return mat >= 0 && mat < kMatCount ? QString::fromLatin1(kMatNames[static_cast<std::size_t>(mat)]) : QString();
}

QString PictureStore::defaultTileSetPath()
{
    return QStringLiteral("/usr/share/kmahjongglib/tilesets/traditional.svgz");
}

QString PictureStore::defaultFlagFolder()
{
    return QStringLiteral("/usr/share/iso-flags-svg/country-4x3");
}

// What the drawing makes: images only, turned into pixmaps on the GUI thread.
struct PictureDrawing::Images {
    std::vector<TileImages> tiles = std::vector<TileImages>(kPictureCodeCount);
    std::vector<QImage> flags = std::vector<QImage>(kFlagCount);
    std::array<Named, 5> others;
    std::atomic<bool> faces{false};
};

// The jobs run on the application's thread pool, never on the calling thread: the raster engine
// splits every large fill across that pool unless the painting thread is one of its own, and a
// hand-off per fill (a wake-up, a wait) costs more than the fill. One pool thread is left free
// for the fills of the GUI thread, which paints the windows meanwhile. The tile jobs go to the
// first few runners only, so that only those read and parse the tile set; every runner then takes
// the other jobs, which come biggest first.
PictureDrawing::PictureDrawing(const QString& tileSetPath, const QString& flagFolder)
    : tileSetPath_(tileSetPath), images_(std::make_unique<Images>())
{
    Images& out = *images_;
    for (int code = 0; code < kPictureCodeCount; ++code)
        tileJobs_.emplace_back([&out, code](Worker& w) {
            out.tiles[static_cast<std::size_t>(code)] = draw_tiles(code, w.art());
            if (w.art().loaded())
                out.faces = true;
        });
    // The biggest flag files go first, so that none of them is left for the end.
    std::vector<std::pair<qint64, int>> flagOrder;
    for (int id = 0; id < kFlagCount; ++id)
        flagOrder.emplace_back(QFileInfo(flag_file(flagFolder, id)).size(), id);
    std::sort(flagOrder.rbegin(), flagOrder.rend());
    const auto flagJob = [&out, flagFolder](int id) {
        return [&out, flagFolder, id](Worker&) {
            const QString file = flag_file(flagFolder, id);
            if (!file.isEmpty())
                out.flags[static_cast<std::size_t>(id)] = paint::flag(file, QSize(22, 18));
        };
    };
    constexpr std::size_t kEarlyFlags = 4;
    for (std::size_t i = 0; i < kEarlyFlags && i < flagOrder.size(); ++i)
        otherJobs_.emplace_back(flagJob(flagOrder[i].second));
    for (int m = 0; m < 3; ++m)
        otherJobs_.emplace_back([&out, m](Worker&) { out.others[static_cast<std::size_t>(m)] = draw_mat(m); });
    otherJobs_.emplace_back([&out](Worker&) { out.others[3] = draw_sticks_and_digits(); });
    otherJobs_.emplace_back([&out](Worker&) { out.others[4] = draw_furniture(); });
    for (std::size_t i = kEarlyFlags; i < flagOrder.size(); ++i)
        otherJobs_.emplace_back(flagJob(flagOrder[i].second));

    constexpr int kTileRunners = 3;
    QThreadPool& pool = *QThreadPool::globalInstance();
    // Four runners: more drew no sooner at start-up, and took the cores the GUI thread needs
    // for the first windows.
    runners_ = std::clamp(pool.maxThreadCount() - 1, 1, 4);
    for (int r = 0; r < runners_; ++r)
        pool.start([this, r] {
            Worker worker(tileSetPath_);
            if (r < kTileRunners)
                drain(tileJobs_, nextTile_, worker);
            drain(otherJobs_, nextOther_, worker);
            done_.release();
        });
}

void PictureDrawing::drain(const std::vector<Job>& jobs, std::atomic<std::size_t>& next, Worker& worker)
{
    for (std::size_t i = next++; i < jobs.size(); i = next++)
        jobs[i](worker);
}

void PictureDrawing::wait()
{
    if (runners_ > 0)
        done_.acquire(runners_);
    runners_ = 0;
}

// Waits: the runners write into this object.
PictureDrawing::~PictureDrawing() { wait(); }

PictureStore::PictureStore(const QString& tileSetPath, const QString& flagFolder)
    : PictureStore(std::make_unique<PictureDrawing>(tileSetPath, flagFolder))
{
}

PictureStore::PictureStore(std::unique_ptr<PictureDrawing> drawing) : tileSetPath_(drawing->tileSetPath())
{
    placeholder_ = QPixmap::fromImage(paint::placeholder(QSize(32, 32)));
    neutralFlag_ = QPixmap::fromImage(paint::neutral_flag(QSize(22, 18)));

    // Everything is drawn into images on the pool, then turned into pixmaps here in a fixed
    // order, so the names come out the same on every run.
    drawing->wait();
    const PictureDrawing::Images& drawn = *drawing->images_;
    const std::vector<TileImages>& tiles = drawn.tiles;
    const std::vector<QImage>& flags = drawn.flags;
    const std::array<Named, 5>& others = drawn.others;
    tileSetLoaded_ = drawn.faces;

    PixmapCache cache;
    for (int code = 0; code < kPictureCodeCount; ++code) {
        const TileImages& t = tiles[static_cast<std::size_t>(code)];
        for (int set = 0; set < kPictureSetCount; ++set) {
            if (code != kTileTopSideways2)
                add(tile_template_name(code, set), cache.get(t.templ[static_cast<std::size_t>(set)]));
            for (int cls = 0; cls < kSizeClassCount; ++cls) {
                const QImage& img = t.sized[static_cast<std::size_t>(set)][static_cast<std::size_t>(cls)];
                if (!img.isNull())
                    sized_[static_cast<std::size_t>(code)][static_cast<std::size_t>(set)][static_cast<std::size_t>(cls)] = cache.get(img);
            }
        }
    }
    for (const std::size_t part : {std::size_t(3), std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(4)})
        for (const auto& [name, image] : others[part])
            add(name, cache.get(image));
    for (int id = 0; id < kFlagCount; ++id) {
        const QImage& img = flags[static_cast<std::size_t>(id)];
        add(QStringLiteral("flag_%1").arg(id), img.isNull() ? neutralFlag_ : cache.get(img));
    }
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
    QPixmap& sized = sized_[static_cast<std::size_t>(code)][static_cast<std::size_t>(set)][static_cast<std::size_t>(sizeClass)];
    if (sized.isNull() && sizeClass == kDrawnOnDemand) {
        if (const auto size = tile_class_size(code, set, sizeClass)) {
            if (!lateArt_)
                lateArt_ = std::make_unique<paint::FaceArt>(tileSetPath_);
            sized = QPixmap::fromImage(
                paint::turned(paint::tile(code, size_for_set(*size, set), paint::face_art(code, *lateArt_)), set));
        }
    }
    return sized.isNull() ? tile(code, set) : sized;
}

const QPixmap& PictureStore::stick(int value, int type) const
{
    return picture(QStringLiteral("img_stick%1_").arg(value) + (type == 0 ? u'h' : u'v'));
}

const QPixmap& PictureStore::digit(int glyph, int colour) const
{
    const QString name = digit_template_name(glyph, colour);
    return name.isEmpty() ? placeholder_ : picture(name);
}

const QPixmap& PictureStore::flag(int countryId) const
{
    if (countryId < 0 || countryId >= kFlagCount)
        return neutralFlag_;
    return picture(QStringLiteral("flag_%1").arg(countryId));
}

} // namespace velmor
