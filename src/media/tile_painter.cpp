#include "media/painters.h"
#include "media/tile_pictures.h"

#include "base/tile_code.h"

#include <QFile>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace velmor::paint {

namespace {

// Tile colours: an ivory face layer over an amber back layer.
const QColor kIvoryLight(0xFD, 0xF9, 0xEE);
const QColor kIvory(0xF1, 0xE9, 0xD2);
const QColor kIvorySide(0xD9, 0xCC, 0xA8);
const QColor kBackLight(0xF7, 0xB9, 0x45);
const QColor kBack(0xE3, 0x94, 0x1C);
const QColor kBackSide(0xB8, 0x6D, 0x0C);
const QColor kEdge(0x5A, 0x44, 0x20, 170);

QColor shaded(QColor c, double f)
{
    return QColor::fromRgbF(c.redF() * f, c.greenF() * f, c.blueF() * f, c.alphaF());
}

QPainterPath rounded(const QRectF& r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// Element ids of the tile set for the plain codes 0-33 (checked against the rendered faces:
// WIND_1 is north, WIND_3 east; DRAGON_1 white, DRAGON_2 green, DRAGON_3 red).
QString element_id(int plainCode)
{
    if (plainCode <= 8)
        return QStringLiteral("CHARACTER_%1").arg(plainCode + 1);
    if (plainCode <= 17)
        return QStringLiteral("ROD_%1").arg(plainCode - 8);
    if (plainCode <= 26)
        return QStringLiteral("BAMBOO_%1").arg(plainCode - 17);
    switch (plainCode) {
    case 27: return QStringLiteral("WIND_3");
    case 28: return QStringLiteral("WIND_2");
    case 29: return QStringLiteral("WIND_4");
    case 30: return QStringLiteral("WIND_1");
    case 31: return QStringLiteral("DRAGON_1");
    case 32: return QStringLiteral("DRAGON_2");
    default: return QStringLiteral("DRAGON_3");
    }
}

// Dark ink becomes deep red, light ink pale red; alpha is kept.
void tint_red(QImage& art)
{
    for (int y = 0; y < art.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(art.scanLine(y));
        for (int x = 0; x < art.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (a == 0)
                continue;
            const double t = qGray(px) / 255.0 * 0.6;
            line[x] = qRgba(static_cast<int>(205 + 50 * t), static_cast<int>(20 + 150 * t),
                            static_cast<int>(30 + 140 * t), a);
        }
    }
}

// How much of a lying tile's height its sides take; the upper surface is the rest.
double lying_depth(double height) { return std::max(3.0, std::round(height * 0.15)); }

// The body of a lying tile seen from the player's side: the upper surface, under it the side of
// the upper layer and at the bottom the side of the lower layer.
void lying_body(QPainter& p, QSizeF s, QColor surfaceLight, QColor surface, QColor upperSide, QColor lowerSide)
{
    const double w = s.width();
    const double h = s.height();
    const double depth = lying_depth(h);
    const double radius = std::max(2.0, w * 0.13);
    const QRectF body(0.5, 0.5, w - 1, h - 1);

    QLinearGradient lower(0, h - depth, 0, h);
    lower.setColorAt(0, lowerSide);
    lower.setColorAt(1, shaded(lowerSide, 0.8));
    p.fillPath(rounded(body, radius), lower);

    const QRectF upper(0.5, 0.5, w - 1, h - 1 - depth * 0.45);
    p.fillPath(rounded(upper, radius), upperSide);

    const QRectF top(0.5, 0.5, w - 1, h - 1 - depth);
    QLinearGradient g(0, 0, w * 0.6, h - depth);
    g.setColorAt(0, surfaceLight);
    g.setColorAt(1, surface);
    p.fillPath(rounded(top, radius), g);

    // A soft highlight along the upper left edge and the outline.
    p.setPen(QPen(QColor(255, 255, 255, 150), std::max(1.0, w / 40)));
    p.drawPath(rounded(top.adjusted(1, 1, -1, -1), radius - 1));
    p.setPen(QPen(kEdge, 1));
    p.drawPath(rounded(body, radius));
    p.setPen(QPen(QColor(0x5A, 0x44, 0x20, 90), 1));
    p.drawLine(QPointF(1.5, top.bottom()), QPointF(w - 1.5, top.bottom()));
}

// The upper edge of a standing tile seen from above: the back layer away from the player, the
// face layer towards the player.
void tile_top(QPainter& p, QSizeF s)
{
    const double w = s.width();
    const double h = s.height();
    const double radius = std::max(2.0, std::min(w, h) * 0.18);
    const QRectF body(0.5, 0.5, w - 1, h - 1);
    QLinearGradient back(0, 0, 0, h * 0.45);
    back.setColorAt(0, kBackLight);
    back.setColorAt(1, kBack);
    p.fillPath(rounded(body, radius), back);
    QPainterPath face;
    face.addRoundedRect(QRectF(0.5, h * 0.45, w - 1, h * 0.55 - 0.5), radius, radius);
    face.addRect(QRectF(0.5, h * 0.45, w - 1, radius));
    QLinearGradient ivory(0, h * 0.45, 0, h);
    ivory.setColorAt(0, kIvoryLight);
    ivory.setColorAt(0.75, kIvory);
    ivory.setColorAt(1, kIvorySide);
    p.fillPath(face.simplified(), ivory);
    p.setPen(QPen(QColor(0x5A, 0x44, 0x20, 110), 1));
    p.drawLine(QPointF(1, h * 0.45), QPointF(w - 1, h * 0.45));
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.drawLine(QPointF(radius, 1.5), QPointF(w - radius, 1.5));
    p.setPen(QPen(kEdge, 1));
    p.drawPath(rounded(body, radius));
}

// A standing tile seen from behind and above: its upper edge, then its back.
void standing_back(QPainter& p, QSizeF s, double topShare)
{
    const double w = s.width();
    const double h = s.height();
    const double radius = std::max(2.0, w * 0.13);
    const double topH = std::round(h * topShare);
    const QRectF body(0.5, 0.5, w - 1, h - 1);
    QLinearGradient back(0, topH, 0, h);
    back.setColorAt(0, kBackLight);
    back.setColorAt(1, kBackSide);
    p.fillPath(rounded(body, radius), back);
    // The upper edge: face layer (far) and back layer (near).
    QPainterPath top;
    top.addRoundedRect(QRectF(0.5, 0.5, w - 1, topH), radius, radius);
    QLinearGradient edge(0, 0, 0, topH);
    edge.setColorAt(0, kIvoryLight);
    edge.setColorAt(0.55, kIvory);
    edge.setColorAt(0.56, kBackLight);
    edge.setColorAt(1, kBack);
    p.fillPath(top, edge);
    p.setPen(QPen(QColor(0x5A, 0x44, 0x20, 110), 1));
    p.drawLine(QPointF(1, topH + 0.5), QPointF(w - 1, topH + 0.5));
    p.setPen(QPen(kEdge, 1));
    p.drawPath(rounded(body, radius));
}

} // namespace

FaceArt::FaceArt(const QString& tileSetPath)
{
    if (!QFile::exists(tileSetPath))
        return;
    auto svg = std::make_unique<QSvgRenderer>(tileSetPath);
    if (svg->isValid() && svg->elementExists(QStringLiteral("CHARACTER_1")))
        svg_ = std::move(svg);
}

FaceArt::~FaceArt() = default;

void FaceArt::draw(QPainter& painter, int plainCode, const QRectF& rect) const
{
    if (svg_)
        svg_->render(&painter, element_id(plainCode), rect);
    else
        drawGlyph(painter, plainCode, rect);
}

void FaceArt::drawGlyph(QPainter& p, int code, const QRectF& r) const
{
    static const char16_t* const kNumbers[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九"};
    static const char16_t* const kHonours[] = {u"東", u"南", u"西", u"北", u"", u"發", u"中"};
    QFont font(QStringLiteral("Noto Serif CJK JP"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    p.save();
    if (code <= 26) {
        const int n = code % 9;
        const int suit = code / 9;
        const QColor ink = suit == 0 ? QColor(0x18, 0x18, 0x18) : suit == 1 ? QColor(0x10, 0x40, 0x90) : QColor(0x10, 0x70, 0x30);
        font.setPixelSize(std::max(6, static_cast<int>(r.height() * 0.42)));
        p.setFont(font);
        p.setPen(ink);
        const QRectF upper(r.left(), r.top(), r.width(), r.height() * 0.5);
        const QRectF lower(r.left(), r.center().y(), r.width(), r.height() * 0.5);
        p.drawText(upper, Qt::AlignCenter, QString::fromUtf16(kNumbers[n]));
        p.setPen(suit == 0 ? QColor(0xC0, 0x10, 0x10) : ink);
        p.drawText(lower, Qt::AlignCenter, QString::fromUtf16(suit == 0 ? u"萬" : suit == 1 ? u"筒" : u"索"));
    } else if (code == 31) {
        p.setPen(QPen(QColor(0x20, 0x50, 0xB0), std::max(1.0, r.width() / 14)));
        p.drawRect(r.adjusted(r.width() * 0.18, r.height() * 0.2, -r.width() * 0.18, -r.height() * 0.2));
    } else {
        font.setPixelSize(std::max(6, static_cast<int>(r.height() * 0.62)));
        p.setFont(font);
        p.setPen(code == 32 ? QColor(0x10, 0x80, 0x30) : code == 33 ? QColor(0xC8, 0x10, 0x10) : QColor(0x18, 0x18, 0x18));
        p.drawText(r, Qt::AlignCenter, QString::fromUtf16(kHonours[code - 27]));
    }
    p.restore();
}

QImage face_art(int code, const FaceArt& art)
{
    if (!is_face_code(code))
        return {};
    // Large enough for the biggest size class; smaller tiles get it scaled down.
    QImage ink(kFaceArtSize, QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    {
        QPainter ip(&ink);
        ip.setRenderHint(QPainter::Antialiasing);
        ip.setRenderHint(QPainter::TextAntialiasing);
        art.draw(ip, to_white_pai_number(code == 41 ? 31 : code), QRectF(QPointF(0, 0), QSizeF(ink.size())));
    }
    if (is_red_code(code))
        tint_red(ink);
    return ink.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage tile(int code, QSize size, const QImage& art)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF s = size;

    if (is_face_code(code)) {
        lying_body(p, s, kIvoryLight, kIvory, kIvorySide, kBack);
        const QRectF face(0, 0, s.width(), s.height() - lying_depth(s.height()));
        if (is_red_code(code)) // a faint red wash makes the tile read as red even when small
            p.fillPath(rounded(face.adjusted(1.5, 1.5, -1.5, -1.5), std::max(2.0, s.width() * 0.12)),
                       QColor(230, 40, 40, 34));
        if (!art.isNull()) {
            // The art keeps its proportions inside the face, scaled down with area averaging so
            // that small tiles stay crisp.
            const double artH = face.height() * 0.9;
            const double artW = std::min(face.width() * 0.88, artH * art.width() / art.height());
            const QSize artSize(static_cast<int>(std::lround(artW)), static_cast<int>(std::lround(artH)));
            const QPoint at(static_cast<int>(std::lround(face.center().x() - artW / 2)),
                            static_cast<int>(std::lround(face.center().y() - artH / 2)));
            p.drawImage(at, art.size() == artSize ? art : art.scaled(artSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        return img;
    }

    switch (code) {
    case kBackFace:
        lying_body(p, s, kBackLight, kBack, kBackSide, kIvorySide);
        break;
    case kLowerBack:
        lying_body(p, s, shaded(kBackLight, 0.72), shaded(kBack, 0.7), shaded(kBackSide, 0.7),
                   shaded(kIvorySide, 0.7));
        break;
    case kTileTop:
    case kTileTopSideways:
    case kTileTopSideways2:
        tile_top(p, s);
        break;
    case kSlantedHandTile: {
        // Leaning back: the drawing is sheared so that its top slides to the right.
        const double shear = s.width() * 0.12;
        p.setTransform(QTransform(1, 0, -shear / s.height(), 1, shear, 0));
        standing_back(p, QSizeF(s.width() - shear, s.height()), 0.36);
        break;
    }
    case kSlantedTile:
        standing_back(p, s, 0.24);
        break;
    default:
        break;
    }
    return img;
}

QImage turned(const QImage& image, int set)
{
    switch (set) {
    case 1: return image.transformed(QTransform().rotate(270));
    case 2: return image.transformed(QTransform().rotate(180));
    case 3: return image.transformed(QTransform().rotate(90));
    default: return image;
    }
}

} // namespace velmor::paint
