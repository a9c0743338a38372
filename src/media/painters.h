#pragma once

// The drawing behind the picture store. Each function draws one picture into a new image and
// touches no shared state, so independent pictures can be drawn on worker threads.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QRectF;
class QSvgRenderer;

namespace velmor::paint {

// The faces of the tile set (one SVG element per face), or text glyphs when it cannot be read.
// Not shared between threads: each thread makes its own.
class FaceArt {
public:
    explicit FaceArt(const QString& tileSetPath);
    ~FaceArt();
    FaceArt(const FaceArt&) = delete;
    FaceArt& operator=(const FaceArt&) = delete;

    bool loaded() const { return svg_ != nullptr; }
    // Draws the face of a plain tile code 0-33 into the rectangle.
    void draw(QPainter& painter, int plainCode, const QRectF& rect) const;

private:
    void drawGlyph(QPainter& painter, int plainCode, const QRectF& rect) const;
    std::unique_ptr<QSvgRenderer> svg_;
};

// The art of a face code drawn large (red codes tinted red); null for codes without a face.
constexpr QSize kFaceArtSize(119, 153);
QImage face_art(int code, const FaceArt& art);
// A tile picture of a picture code 0-47 at the size given, facing the own seat (set 0), with the
// face art of face_art() (ignored for the other codes).
QImage tile(int code, QSize size, const QImage& art);
// The set-0 picture turned for set 1 (270°), 2 (180°) or 3 (90°).
QImage turned(const QImage& image, int set);

QImage stick(int value, bool vertical);
QImage digit(int glyph, int colour);
QColor digit_colour(int colour);
// 0 blue, 1 green, 2 black.
QImage mat(int colour, QSize size);

// A flag from an SVG file fitted into the frame, or a null image when the file cannot be read.
QImage flag(const QString& svgFile, QSize size);
QImage neutral_flag(QSize size);
QImage placeholder(QSize size);

// Table furniture. seat is 0-3 (me, simo, toi, kami); pictures are drawn facing that seat.
QImage center_front(QSize size);
QImage center_back(QSize size);
QImage monitor(QSize size, int kind); // 0 start-up screen, 1 black, 2 green
QImage sanma_cover(QSize size);
QImage turn_bar(QSize size);          // horizontal, for the own seat
QImage seat_wind(QSize size, int wind);
QImage lamp(QSize size, QColor colour, bool lit);
QImage round_marker(QSize size, int wind);
QImage wareme_lamp(QSize size, bool lit);
QImage double_marker(QSize size);
QImage discard_arrow(QSize size);
QImage face_icon(QSize size, int mood); // 0 start, 1 win, 2 lose
QImage crown(QSize size);
QImage chat_ng(QSize size);
QImage mini_stick(QSize size, int value);
QImage mini_tile(QSize size);
QImage icon(QSize size, const QString& which);
QImage selector(QSize size);
QImage digit_sample(QSize size, int colour);
QImage transparent(QSize size);

} // namespace velmor::paint
