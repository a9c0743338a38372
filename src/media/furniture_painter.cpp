#include "media/painters.h"

#include <QFile>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace velmor::paint {

namespace {

QImage blank(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

struct Canvas {
    explicit Canvas(QSize size) : image(blank(size)), p(&image)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    QImage take()
    {
        p.end();
        return std::move(image);
    }
    QImage image;
    QPainter p;
};

QFont cjk_font(int pixelSize, bool bold = true)
{
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(4, pixelSize));
    f.setBold(bold);
    return f;
}

// A disc of radius r about c: `fill` inside an outline drawn with `edge`. The painter keeps both.
void disc(QPainter& p, QPointF c, double r, const QBrush& fill, const QPen& edge)
{
    p.setPen(edge);
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

void dot(QPainter& p, QPointF c, double r, QColor colour)
{
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour);
    disc(p, c, r, g, Qt::NoPen);
}

// Two colours from the top edge down to `h`.
QLinearGradient vertical_gradient(double h, QColor top, QColor bottom)
{
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Two colours from the top-left corner to the bottom-right one.
QLinearGradient diagonal_gradient(QSize size, QColor topLeft, QColor bottomRight)
{
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, topLeft);
    g.setColorAt(1, bottomRight);
    return g;
}

// A rounded plate: `fill` inside an outline drawn with `edge`. The painter keeps both.
void plate(QPainter& p, const QRectF& r, double radius, const QBrush& fill, const QPen& edge)
{
    p.setPen(edge);
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// Any outline, filled and edged as a plate.
void plate(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QPen& edge)
{
    p.setPen(edge);
    p.setBrush(fill);
    p.drawPath(shape);
}

// A closed outline through the points in order.
QPainterPath outline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    for (const QPointF& point : points) {
        if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// A character or a short mark centred in `r`, in the bold table font.
void centred_text(QPainter& p, const QRectF& r, double pixelSize, QColor ink, const QString& text)
{
    p.setFont(cjk_font(static_cast<int>(pixelSize)));
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

// Point sticks: ivory sticks with the usual marks (8 small dots for 100, one red dot for 1000,
// a red dot between two pairs for 5000, a red dot between two clusters of four for 10000).
QImage stick(int value, bool vertical)
{
    const QSize size(80, value == 5000 ? 13 : 12);
    Canvas c(size);
    QPainter& p = c.p;
    const double w = size.width();
    const double h = size.height();
    const QRectF body(0.5, 0.5, w - 1, h - 1);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFA));
    g.setColorAt(0.5, QColor(0xF0, 0xEE, 0xE4));
    g.setColorAt(1, QColor(0xB8, 0xB4, 0xA6));
    plate(p, body, h / 2, g, QPen(QColor(0x60, 0x5C, 0x50, 200), 1));
    const double cy = h / 2;
    const QColor black(0x20, 0x20, 0x20);
    const QColor red(0xD0, 0x10, 0x10);
    switch (value) {
    case 100:
        for (int side : {-1, 1})
            for (int i = 0; i < 4; ++i)
                dot(p, QPointF(w / 2 + side * (10 + i * 6.5), i % 2 ? cy - 1.8 : cy + 1.8), 1.3, black);
        break;
    case 1000:
        dot(p, QPointF(w / 2, cy), 3.2, red);
        break;
    case 5000:
        dot(p, QPointF(w / 2, cy), 3.0, red);
        for (int side : {-1, 1})
            for (int i = 0; i < 2; ++i)
                dot(p, QPointF(w / 2 + side * (12 + i * 7), cy), 2.0, black);
        break;
    default:
        dot(p, QPointF(w / 2, cy), 3.0, red);
        for (int side : {-1, 1})
            for (int i = 0; i < 4; ++i)
                dot(p, QPointF(w / 2 + side * (10 + (i / 2) * 5.5), cy + (i % 2 ? 2.2 : -2.2)), 1.5, black);
        break;
    }
    QImage img = c.take();
    return vertical ? img.transformed(QTransform().rotate(90)) : img;
}

QColor digit_colour(int colour)
{
    static const std::array<QColor, 6> kColours{QColor(0xFF, 0xD7, 0x00), QColor(0xFF, 0x8C, 0x1A),
                                                QColor(0xFF, 0x6E, 0xC7), QColor(0xFF, 0x2E, 0x2E),
                                                QColor(0xF4, 0xF4, 0xF4), QColor(0x4D, 0xA6, 0xFF)};
    return kColours[static_cast<std::size_t>(std::clamp(colour, 0, 5))];
}

// Seven-segment glyphs on the dark score monitor; unlit segments glow faintly.
QImage digit(int glyph, int colour)
{
    // Segments a-g as bits 0-6.
    static const std::array<int, 10> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const QSize size(12, 20);
    Canvas c(size);
    QPainter& p = c.p;
    const QColor on = digit_colour(colour);
    QColor off = on;
    off.setAlpha(38);
    const double l = 2.5, r = 9.5, t = 2.0, m = 10.0, b = 18.0;
    const std::array<QLineF, 7> seg{QLineF(l + 1, t, r - 1, t), QLineF(r, t + 1, r, m - 1), QLineF(r, m + 1, r, b - 1),
                                    QLineF(l + 1, b, r - 1, b), QLineF(l, m + 1, l, b - 1), QLineF(l, t + 1, l, m - 1),
                                    QLineF(l + 1, m, r - 1, m)};
    int lit = 0;
    if (glyph >= 0 && glyph <= 9)
        lit = kSegments[static_cast<std::size_t>(glyph)];
    else if (glyph == 11)
        lit = 0x40;
    const bool numeric = glyph >= 0 && glyph <= 11;
    for (int i = 0; i < 7; ++i) {
        const bool isOn = (lit >> i) & 1;
        if (!numeric || (!isOn && glyph >= 10))
            continue;
        QColor col = isOn ? on : off;
        p.setPen(QPen(col, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(seg[static_cast<std::size_t>(i)]);
    }
    if (glyph == 10) { // plus: the middle bar and a short upright bar
        p.setPen(QPen(on, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QLineF(l + 0.5, m, r - 0.5, m));
        p.drawLine(QLineF(6, m - 3.5, 6, m + 3.5));
    } else if (glyph == 12) {
        dot(p, QPointF(6, b - 0.5), 1.5, on);
    }
    return c.take();
}

// Felt: a base colour with fine fibre noise, lighter under the lamp in the middle.
QImage mat(int colour, QSize size)
{
    static const std::array<QColor, 3> kBase{QColor(0x1F, 0x4E, 0x8C), QColor(0x1E, 0x6B, 0x3A), QColor(0x24, 0x24, 0x26)};
    const QColor base = kBase[static_cast<std::size_t>(std::clamp(colour, 0, 2))];

    // A noise tile repeated over the mat; the fixed seed keeps the picture the same every run.
    QImage noise(128, 128, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator rng(0x5EEDu + static_cast<quint32>(colour));
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            const int d = static_cast<int>(rng.bounded(19)) - 9;
            line[x] = qRgb(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d, 0, 255),
                           std::clamp(base.blue() + d, 0, 255));
        }
    }
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(img.rect(), QBrush(noise));
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient light(size.width() / 2.0, size.height() / 2.0, size.width() * 0.62);
    light.setColorAt(0, QColor(255, 255, 255, colour == 2 ? 22 : 34));
    light.setColorAt(0.55, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(img.rect(), light);
    // The cushioned table edge.
    p.setPen(QPen(QColor(0, 0, 0, 70), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, size.width() - 6, size.height() - 6));
    p.setPen(QPen(QColor(255, 255, 255, 26), 1));
    p.drawRect(QRectF(8.5, 8.5, size.width() - 17, size.height() - 17));
    p.end();
    return img;
}

QImage flag(const QString& svgFile, QSize size)
{
    if (!QFile::exists(svgFile))
        return {};
    QSvgRenderer svg(svgFile);
    if (!svg.isValid())
        return {};
    Canvas c(size);
    const QRectF frame(1, 1, size.width() - 2, size.height() - 2);
    svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
    svg.render(&c.p, frame);
    c.p.setPen(QPen(QColor(0, 0, 0, 140), 1));
    c.p.setBrush(Qt::NoBrush);
    c.p.setRenderHint(QPainter::Antialiasing, false);
    c.p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return c.take();
}

QImage neutral_flag(QSize size)
{
    Canvas c(size);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0xE8, 0xE8, 0xE8));
    g.setColorAt(1, QColor(0xB8, 0xB8, 0xB8));
    c.p.fillRect(QRect(QPoint(1, 1), size - QSize(2, 2)), g);
    c.p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.2));
    c.p.setBrush(Qt::NoBrush);
    const QPointF mid(size.width() / 2.0, size.height() / 2.0);
    const double r = size.height() * 0.3;
    c.p.drawEllipse(mid, r * 1.2, r);
    c.p.drawLine(QPointF(mid.x() - r * 1.2, mid.y()), QPointF(mid.x() + r * 1.2, mid.y()));
    c.p.drawEllipse(mid, r * 0.45, r);
    c.p.setRenderHint(QPainter::Antialiasing, false);
    c.p.setPen(QPen(QColor(0, 0, 0, 140), 1));
    c.p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return c.take();
}

QImage placeholder(QSize size)
{
    Canvas c(size);
    c.p.fillRect(c.image.rect(), QColor(0x80, 0x80, 0x80, 200));
    c.p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 1.5));
    c.p.drawRect(QRectF(0.75, 0.75, size.width() - 1.5, size.height() - 1.5));
    c.p.drawLine(QPointF(0, 0), QPointF(size.width(), size.height()));
    c.p.drawLine(QPointF(size.width(), 0), QPointF(0, size.height()));
    return c.take();
}

QImage transparent(QSize size) { return blank(size); }

// The centre console: a dark rounded block with a bevel and the recess of the monitor.
QImage center_front(QSize size)
{
    Canvas c(size);
    QPainter& p = c.p;
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    plate(p, r, 14, diagonal_gradient(size, QColor(0x4A, 0x4E, 0x56), QColor(0x1C, 0x1E, 0x22)),
          QPen(QColor(0x0C, 0x0C, 0x0E), 2));
    plate(p, r.adjusted(3, 3, -3, -3), 11, Qt::NoBrush, QPen(QColor(255, 255, 255, 50), 1.5));
    // Monitor recess at (44, 45), 89 × 83.
    plate(p, QRectF(42, 43, 93, 87), 5, QColor(0x08, 0x0A, 0x0C), QPen(QColor(0x60, 0x66, 0x70), 1.5));
    // Lamp sockets and turn-bar grooves along each side.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x11, 0x13));
    p.drawRoundedRect(QRectF(41, size.height() - 20, 95, 8), 3, 3);
    p.drawRoundedRect(QRectF(41, 12, 95, 8), 3, 3);
    p.drawRoundedRect(QRectF(12, 41, 8, 95), 3, 3);
    p.drawRoundedRect(QRectF(size.width() - 20, 41, 8, 95), 3, 3);
    return c.take();
}

QImage center_back(QSize size)
{
    Canvas c(size);
    QRadialGradient g(size.width() / 2.0, size.height() / 2.0, size.width() * 0.6);
    g.setColorAt(0, QColor(0, 0, 0, 170));
    g.setColorAt(0.8, QColor(0, 0, 0, 90));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(g);
    c.p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 20, 20);
    return c.take();
}

QImage monitor(QSize size, int kind)
{
    Canvas c(size);
    QPainter& p = c.p;
    // Screen colours, top and bottom: start-up blue, black, and green for any other kind.
    static const std::array<std::array<QColor, 2>, 3> kScreens{{
        {QColor(0x12, 0x2A, 0x4A), QColor(0x06, 0x10, 0x20)},
        {QColor(0x0A, 0x0A, 0x0C), QColor(0x00, 0x00, 0x00)},
        {QColor(0x1E, 0x6A, 0x2E), QColor(0x08, 0x30, 0x12)},
    }};
    const auto& screen = kScreens[kind == 0 || kind == 1 ? static_cast<std::size_t>(kind) : 2];
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    plate(p, r, 4, vertical_gradient(size.height(), screen[0], screen[1]), QPen(QColor(0x40, 0x44, 0x4A), 1));
    // Scan lines and a glass reflection.
    p.setPen(QPen(QColor(255, 255, 255, kind == 1 ? 6 : 14), 1));
    for (int y = 3; y < size.height() - 2; y += 3)
        p.drawLine(QPointF(2, y + 0.5), QPointF(size.width() - 2, y + 0.5));
    QLinearGradient glass(0, 0, size.width(), size.height() * 0.6);
    glass.setColorAt(0, QColor(255, 255, 255, 40));
    glass.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -size.height() * 0.45), 3, 3);
    return c.take();
}

QImage sanma_cover(QSize size)
{
    Canvas c(size);
    plate(c.p, QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 5,
          diagonal_gradient(size, QColor(0x3A, 0x3D, 0x44), QColor(0x16, 0x17, 0x1A)),
          QPen(QColor(0x08, 0x08, 0x0A), 1));
    c.p.setPen(QPen(QColor(255, 255, 255, 40), 2));
    c.p.drawLine(QPointF(8, 8), QPointF(size.width() - 8, size.height() - 8));
    c.p.drawLine(QPointF(size.width() - 8, 8), QPointF(8, size.height() - 8));
    return c.take();
}

QImage turn_bar(QSize size)
{
    Canvas c(size);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0xFF, 0xE4, 0x80));
    g.setColorAt(0.5, QColor(0xFF, 0xA8, 0x10));
    g.setColorAt(1, QColor(0xC0, 0x60, 0x00));
    plate(c.p, QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), size.height() / 2.0, g,
          QPen(QColor(0x70, 0x38, 0x00), 1));
    return c.take();
}

// The seat's wind as a character on a small dark plate; East is red, the others white.
QImage seat_wind(QSize size, int wind)
{
    static const char16_t* const kWinds[] = {u"東", u"南", u"西", u"北"};
    Canvas c(size);
    QPainter& p = c.p;
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    plate(p, r, 4, vertical_gradient(size.height(), QColor(0x2C, 0x30, 0x38), QColor(0x10, 0x12, 0x16)),
          QPen(QColor(0x70, 0x76, 0x80), 1));
    centred_text(p, r, size.height() * 0.72, wind == 0 ? QColor(0xFF, 0x40, 0x30) : QColor(0xF2, 0xF2, 0xF2),
                 QString::fromUtf16(kWinds[std::clamp(wind, 0, 3)]));
    return c.take();
}

QImage lamp(QSize size, QColor colour, bool lit)
{
    Canvas c(size);
    const QPointF mid(size.width() / 2.0, size.height() / 2.0);
    const double r = std::min(size.width(), size.height()) / 2.0 - 0.75;
    QRadialGradient g(mid - QPointF(r * 0.35, r * 0.35), r * 1.4);
    if (lit) {
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(0.35, colour.lighter(130));
        g.setColorAt(1, colour.darker(140));
    } else {
        const QColor dim = QColor::fromHsv(colour.hsvHue(), colour.hsvSaturation() / 3, 60);
        g.setColorAt(0, dim.lighter(160));
        g.setColorAt(1, dim.darker(150));
    }
    disc(c.p, mid, r, g, QPen(QColor(0, 0, 0, 200), 1));
    return c.take();
}

// The first-dealer plaque: a cream plate with a red wind character.
QImage round_marker(QSize size, int wind)
{
    Canvas c(size);
    QPainter& p = c.p;
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    plate(p, r, 5, diagonal_gradient(size, QColor(0xFF, 0xFB, 0xEE), QColor(0xD8, 0xCC, 0xA8)),
          QPen(QColor(0x5A, 0x44, 0x20), 1.5));
    plate(p, r.adjusted(2.5, 2.5, -2.5, -2.5), 3, Qt::NoBrush, QPen(QColor(0xC0, 0x20, 0x20), 1));
    centred_text(p, r, size.height() * 0.62, QColor(0xC0, 0x18, 0x18), QString::fromUtf16(wind == 0 ? u"東" : u"南"));
    return c.take();
}

QImage wareme_lamp(QSize size, bool lit)
{
    Canvas c(size);
    QPainter& p = c.p;
    const QPointF mid(size.width() / 2.0, size.height() / 2.0);
    const double r = std::min(size.width(), size.height()) / 2.0 - 0.75;
    QRadialGradient g(mid, r);
    if (lit) {
        g.setColorAt(0, QColor(0xFF, 0x90, 0x90));
        g.setColorAt(1, QColor(0xB0, 0x10, 0x10));
    } else {
        g.setColorAt(0, QColor(0x60, 0x60, 0x64));
        g.setColorAt(1, QColor(0x30, 0x30, 0x34));
    }
    disc(p, mid, r, g, QPen(QColor(0, 0, 0, 200), 1));
    centred_text(p, QRectF(0, 0, size.width(), size.height()), size.height() * 0.6,
                 lit ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x9A, 0x9A, 0xA0), QString::fromUtf16(u"割"));
    return c.take();
}

QImage double_marker(QSize size)
{
    Canvas c(size);
    QPainter& p = c.p;
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    plate(p, r, 5, vertical_gradient(size.height(), QColor(0xFF, 0xE8, 0x70), QColor(0xC8, 0x90, 0x10)),
          QPen(QColor(0x60, 0x40, 0x00), 1.5));
    centred_text(p, r, size.height() * 0.5, QColor(0x50, 0x20, 0x00), QStringLiteral("×2"));
    return c.take();
}

// The hand-discard arrow, pointing up; the table turns each seat's image.
QImage discard_arrow(QSize size)
{
    Canvas c(size);
    QPainter& p = c.p;
    const double w = size.width();
    const double h = size.height();
    const QPainterPath arrow = outline({{w / 2, 1}, {w - 2, h * 0.5}, {w * 0.66, h * 0.5}, {w * 0.66, h - 1.5},
                                        {w * 0.34, h - 1.5}, {w * 0.34, h * 0.5}, {2, h * 0.5}});
    plate(p, arrow, vertical_gradient(h, QColor(0x9C, 0xC8, 0xFF), QColor(0x1E, 0x50, 0xE0)),
          QPen(QColor(0x08, 0x18, 0x50), 1));
    return c.take();
}

QImage face_icon(QSize size, int mood)
{
    Canvas c(size);
    QPainter& p = c.p;
    const QPointF mid(size.width() / 2.0, size.height() / 2.0);
    const double r = std::min(size.width(), size.height()) / 2.0 - 1;
    const QColor base = mood == 1 ? QColor(0xFF, 0xD2, 0x30) : mood == 2 ? QColor(0x7A, 0xA8, 0xE8) : QColor(0xF0, 0xE0, 0xB0);
    QRadialGradient g(mid - QPointF(r * 0.3, r * 0.3), r * 1.4);
    g.setColorAt(0, base.lighter(130));
    g.setColorAt(1, base.darker(130));
    disc(p, mid, r, g, QPen(QColor(0x40, 0x30, 0x10), 1));
    p.setBrush(QColor(0x30, 0x20, 0x10));
    p.setPen(Qt::NoPen);
    p.drawEllipse(mid + QPointF(-r * 0.35, -r * 0.25), r * 0.12, r * 0.16);
    p.drawEllipse(mid + QPointF(r * 0.35, -r * 0.25), r * 0.12, r * 0.16);
    p.setPen(QPen(QColor(0x30, 0x20, 0x10), std::max(1.0, r / 7), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF mouth(mid.x() - r * 0.45, mid.y() - r * 0.1 + (mood == 2 ? r * 0.35 : 0), r * 0.9, r * 0.6);
    if (mood == 1)
        p.drawArc(mouth, 200 * 16, 140 * 16);
    else if (mood == 2)
        p.drawArc(mouth, 20 * 16, 140 * 16);
    else
        p.drawLine(QPointF(mid.x() - r * 0.35, mid.y() + r * 0.4), QPointF(mid.x() + r * 0.35, mid.y() + r * 0.4));
    return c.take();
}

QImage crown(QSize size)
{
    Canvas c(size);
    QPainter& p = c.p;
    const double w = size.width();
    const double h = size.height();
    const QPainterPath path = outline({{1.5, h - 2}, {1.5, h * 0.3}, {w * 0.28, h * 0.62}, {w * 0.5, 1.5},
                                       {w * 0.72, h * 0.62}, {w - 1.5, h * 0.3}, {w - 1.5, h - 2}});
    plate(p, path, vertical_gradient(h, QColor(0xFF, 0xF0, 0x90), QColor(0xD0, 0x90, 0x00)),
          QPen(QColor(0x70, 0x48, 0x00), 1));
    dot(p, QPointF(w * 0.5, h * 0.72), std::max(1.0, h * 0.1), QColor(0xD0, 0x10, 0x30));
    return c.take();
}

QImage chat_ng(QSize size)
{
    Canvas c(size);
    QPainter& p = c.p;
    const double w = size.width();
    const double h = size.height();
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1, 1.5, w - 2, h * 0.66), 3, 3);
    QPainterPath tail;
    tail.moveTo(w * 0.3, h * 0.6);
    tail.lineTo(w * 0.22, h - 1);
    tail.lineTo(w * 0.5, h * 0.6);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    p.drawPath(bubble.united(tail));
    p.setPen(QPen(QColor(0xE0, 0x10, 0x10), std::max(1.5, w / 8), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.15, h * 0.85), QPointF(w * 0.85, h * 0.1));
    return c.take();
}

QImage mini_stick(QSize size, int value)
{
    Canvas c(size);
    QPainter& p = c.p;
    const double w = size.width();
    const double h = size.height();
    plate(p, QRectF(0.5, 0.5, w - 1, h - 1), h / 2, QColor(0xF4, 0xF2, 0xEA), QPen(QColor(0x60, 0x5C, 0x50), 1));
    if (value == 1000) {
        dot(p, QPointF(w / 2, h / 2), h * 0.3, QColor(0xD0, 0x10, 0x10));
    } else {
        for (int side : {-1, 1})
            for (int i = 0; i < 2; ++i)
                dot(p, QPointF(w / 2 + side * (w * 0.18 + i * w * 0.1), h / 2), h * 0.18, QColor(0x20, 0x20, 0x20));
    }
    return c.take();
}

QImage mini_tile(QSize size)
{
    Canvas c(size);
    QPainter& p = c.p;
    const double w = size.width();
    const double h = size.height();
    plate(p, QRectF(0.5, 0.5, w - 1, h - 1), 2, QColor(0xE3, 0x94, 0x1C), QPen(QColor(0x5A, 0x44, 0x20), 1));
    plate(p, QRectF(1, h * 0.72, w - 2, h * 0.28 - 1), 1.5, QColor(0xF1, 0xE9, 0xD2), Qt::NoPen);
    return c.take();
}

// Small tool icons drawn as simple light shapes on a round dark button face.
QImage icon(QSize size, const QString& which)
{
    Canvas c(size);
    QPainter& p = c.p;
    const double w = size.width();
    const double h = size.height();
    const QPointF mid(w / 2, h / 2);
    const bool button = which.startsWith(QLatin1String("button_"));
    if (button)
        plate(p, QRectF(0.5, 0.5, w - 1, h - 1), 6,
              vertical_gradient(h, QColor(0x5A, 0x60, 0x6C), QColor(0x22, 0x25, 0x2B)), QPen(QColor(0x10, 0x10, 0x12), 1));
    const QColor ink(0xF0, 0xF0, 0xF0);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const double u = std::min(w, h) / 32.0; // drawing unit: the shapes are laid out on 32 × 32
    auto tri = [&](double x, double dir) { // a play triangle at x pointing right (dir 1) or left (-1)
        p.drawPath(outline(
            {{x - dir * 5 * u, mid.y() - 7 * u}, {x + dir * 6 * u, mid.y()}, {x - dir * 5 * u, mid.y() + 7 * u}}));
    };
    auto bar = [&](double x) { p.drawRect(QRectF(x - 1.5 * u, mid.y() - 7 * u, 3 * u, 14 * u)); };
    if (which == QLatin1String("button_replay_play")) {
        tri(mid.x() + u, 1);
    } else if (which == QLatin1String("button_replay_stop")) {
        p.drawRect(QRectF(mid.x() - 6 * u, mid.y() - 6 * u, 12 * u, 12 * u));
    } else if (which == QLatin1String("button_replay_forward")) {
        tri(mid.x() - 2 * u, 1);
        bar(mid.x() + 6 * u);
    } else if (which == QLatin1String("button_replay_first")) {
        bar(mid.x() - 8 * u);
        tri(mid.x() - 1 * u, -1);
        tri(mid.x() + 7 * u, -1);
    } else if (which == QLatin1String("button_replay_last")) {
        tri(mid.x() - 7 * u, 1);
        tri(mid.x() + 1 * u, 1);
        bar(mid.x() + 8 * u);
    } else if (which == QLatin1String("button_replay_round_last")) {
        tri(mid.x() - 3 * u, -1);
        tri(mid.x() + 5 * u, -1);
    } else if (which == QLatin1String("button_replay_round_next")) {
        tri(mid.x() - 5 * u, 1);
        tri(mid.x() + 3 * u, 1);
    } else if (which == QLatin1String("button_exit")) {
        p.setPen(QPen(ink, 3 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(mid.x() - 6 * u, mid.y() - 6 * u), QPointF(mid.x() + 6 * u, mid.y() + 6 * u));
        p.drawLine(QPointF(mid.x() + 6 * u, mid.y() - 6 * u), QPointF(mid.x() - 6 * u, mid.y() + 6 * u));
    } else if (which == QLatin1String("button_config")) {
        p.setPen(QPen(ink, 3 * u, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(mid + QPointF(std::cos(a), std::sin(a)) * 6 * u, mid + QPointF(std::cos(a), std::sin(a)) * 10 * u);
        }
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(mid, 6 * u, 6 * u);
    } else if (which == QLatin1String("button_size_change")) {
        p.setPen(QPen(ink, 2.5 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(mid.x() - 9 * u, mid.y() - 7 * u, 18 * u, 14 * u));
        p.drawLine(mid + QPointF(-4 * u, 3 * u), mid + QPointF(4 * u, -3 * u));
    } else if (which == QLatin1String("img_sound_on") || which == QLatin1String("img_sound_off")) {
        const QPainterPath speaker = outline({{w * 0.1, h * 0.35}, {w * 0.3, h * 0.35}, {w * 0.5, h * 0.1},
                                              {w * 0.5, h * 0.9}, {w * 0.3, h * 0.65}, {w * 0.1, h * 0.65}});
        plate(p, speaker, QColor(0xE8, 0xE8, 0xE8), QPen(QColor(0x30, 0x30, 0x30), 1));
        p.setBrush(Qt::NoBrush);
        if (which == QLatin1String("img_sound_on")) {
            p.setPen(QPen(QColor(0xE8, 0xE8, 0xE8), 1.5));
            p.drawArc(QRectF(w * 0.35, h * 0.25, w * 0.3, h * 0.5), -60 * 16, 120 * 16);
            p.drawArc(QRectF(w * 0.3, h * 0.08, w * 0.55, h * 0.84), -60 * 16, 120 * 16);
        } else {
            p.setPen(QPen(QColor(0xE0, 0x30, 0x30), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(w * 0.62, h * 0.3), QPointF(w * 0.9, h * 0.7));
            p.drawLine(QPointF(w * 0.9, h * 0.3), QPointF(w * 0.62, h * 0.7));
        }
    } else if (which == QLatin1String("img_hint")) {
        dot(p, QPointF(w / 2, h * 0.42), std::min(w, h) * 0.32, QColor(0xFF, 0xD8, 0x40));
        p.setBrush(QColor(0x90, 0x90, 0x90));
        p.drawRect(QRectF(w * 0.38, h * 0.72, w * 0.24, h * 0.2));
    } else if (which == QLatin1String("img_movie")) {
        p.setBrush(QColor(0x30, 0x30, 0x34));
        p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 1));
        p.drawRoundedRect(QRectF(1, h * 0.15, w - 2, h * 0.7), 2, 2);
        p.setBrush(QColor(0xE8, 0xE8, 0xE8));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.drawRect(QRectF(2 + i * (w - 4) / 4.0 + 1, h * 0.2, (w - 4) / 8.0, h * 0.1));
            p.drawRect(QRectF(2 + i * (w - 4) / 4.0 + 1, h * 0.7, (w - 4) / 8.0, h * 0.1));
        }
    } else { // clock
        p.setBrush(QColor(0xF4, 0xF4, 0xF4));
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
        const double r = std::min(w, h) / 2 - 1;
        p.drawEllipse(mid, r, r);
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(mid, mid + QPointF(0, -r * 0.7));
        p.drawLine(mid, mid + QPointF(r * 0.5, 0));
    }
    return c.take();
}

QImage selector(QSize size)
{
    Canvas c(size);
    c.p.setPen(QPen(QColor(0xFF, 0xD7, 0x00, 230), 3));
    c.p.setBrush(QColor(0xFF, 0xF0, 0x80, 40));
    c.p.drawRoundedRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3), 6, 6);
    return c.take();
}

QImage digit_sample(QSize size, int colour)
{
    Canvas c(size);
    c.p.fillRect(c.image.rect(), QColor(0x08, 0x08, 0x0A));
    const int n = size.width() / 12;
    for (int i = 0; i < n; ++i)
        c.p.drawImage(QPointF(i * 12 + (size.width() - n * 12) / 2.0, (size.height() - 20) / 2.0), digit((i + 1) % 10, colour));
    return c.take();
}

} // namespace velmor::paint
