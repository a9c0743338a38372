#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <QSemaphore>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace velmor {

namespace paint {
class FaceArt;
}

class PictureStore;

// The drawing of every picture of the store, started on the application's thread pool when it is
// made, so that it runs while the program creates its first windows; the store made from it takes
// the pictures, waiting for what is left.
class PictureDrawing {
public:
    PictureDrawing(const QString& tileSetPath, const QString& flagFolder);
    ~PictureDrawing();
    PictureDrawing(const PictureDrawing&) = delete;
    PictureDrawing& operator=(const PictureDrawing&) = delete;

    const QString& tileSetPath() const { return tileSetPath_; }
    // Until every picture is drawn.
    void wait();

    class Worker;
    struct Images;

private:
    friend class PictureStore;
    using Job = std::function<void(Worker&)>;
    static void drain(const std::vector<Job>& jobs, std::atomic<std::size_t>& next, Worker& worker);

    QString tileSetPath_;
    std::unique_ptr<Images> images_;
    std::vector<Job> tileJobs_;
    std::vector<Job> otherJobs_;
    std::atomic<std::size_t> nextTile_{0};
    std::atomic<std::size_t> nextOther_{0};
    QSemaphore done_;
    int runners_ = 0;
};

// Every named picture of the table windows, made once when the store is built: the 188 tile
// templates img_<face>_<seat> (with each template also at every size class), the 8 point sticks,
// the 78 score digits in six colours, the three mats, the 232 flags flag_0 .. flag_231 and the
// table furniture (centre pieces, monitors, seat winds, lamps, markers, arrows, faces, icons).
//
// Tiles of sets 1-3 are the set-0 picture turned 270°, 180° and 90°. The seat winds, turn bars,
// first-dealer and double-score markers and wall-break lamps of a seat are turned the same way to
// face their seat. The round lamps, faces, crowns and chat icons are upright for every seat, and
// so are the hand-discard arrows img_tedasi_<seat> (pointing up): the table turns those images.
//
// Build it on the GUI thread after the application object exists; it only reads files.
class PictureStore {
public:
    static QString defaultTileSetPath();
    static QString defaultFlagFolder();

    // A tile set that cannot be read gives faces drawn from text glyphs; a missing flag file gives
    // the neutral flag.
    explicit PictureStore(const QString& tileSetPath = defaultTileSetPath(),
                          const QString& flagFolder = defaultFlagFolder());
    // Takes the pictures of a drawing started earlier.
    explicit PictureStore(std::unique_ptr<PictureDrawing> drawing);
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // The picture of that name, or placeholder() for a name the store does not have.
    const QPixmap& picture(const QString& name) const;
    bool contains(const QString& name) const;
    // Every name, in the order the pictures were made.
    const QStringList& names() const { return names_; }
    int count() const { return static_cast<int>(names_.size()); }

    // The template of a picture code (0-47) and set (0-3); placeholder() out of range.
    const QPixmap& tile(int code, int set) const;
    // The same picture drawn at the size of a size class (0-5); where the class keeps the size,
    // the template itself. placeholder() out of range. Class 0, which the tables do not use, is
    // drawn on its first request.
    const QPixmap& tile(int code, int set, int sizeClass) const;
    // Stick of value 100, 1000, 5000 or 10000; type 0 horizontal, any other value vertical.
    const QPixmap& stick(int value, int type) const;
    // Glyph 0-9, 10 plus, 11 minus, 12 point; colour 0 yellow, 1 orange, 2 pink, 3 red, 4 white, 5 blue.
    const QPixmap& digit(int glyph, int colour) const;
    // Flag of a country id 0-231; the neutral flag for any other id.
    const QPixmap& flag(int countryId) const;

    // What unknown names give: a grey, crossed square.
    const QPixmap& placeholder() const { return placeholder_; }
    // The neutral flag: unknown ids, "Other" and the ids without a list entry.
    const QPixmap& neutralFlag() const { return neutralFlag_; }

    // False when the faces come from text glyphs because the tile set could not be read.
    bool tileSetLoaded() const { return tileSetLoaded_; }

private:
    void add(const QString& name, QPixmap pixmap);

    QHash<QString, QPixmap> pictures_;
    QStringList names_;
    QString tileSetPath_;
    // [code][set][class]; class pictures that keep the template size are left null.
    mutable std::array<std::array<std::array<QPixmap, 6>, 4>, 48> sized_;
    mutable std::unique_ptr<paint::FaceArt> lateArt_;
    QPixmap placeholder_;
    QPixmap neutralFlag_;
    bool tileSetLoaded_ = false;
};

// Digit glyph and colour names: "0" .. "9", "plus", "minus", "point"; "yellow" .. "blue".
QString digit_glyph_name(int glyph);
QString digit_colour_name(int colour);
// "img_digit_<glyph>_<colour>"; empty for a glyph or colour out of range.
QString digit_template_name(int glyph, int colour);
constexpr int kDigitGlyphCount = 13;
constexpr int kDigitColourCount = 6;
// Mat names: "blue", "green", "black" (the pictures "img_mat_<name>", "img_mat_select_<name>").
QString mat_colour_name(int mat);
constexpr int kMatCount = 3;

} // namespace velmor
