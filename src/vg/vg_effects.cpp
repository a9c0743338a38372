#include "vg/vg_effects.h"

#include "vg/vg_object.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmor::vg {

namespace {

// One unit of Softness blurs over about this many object units.
constexpr qreal kUnitsPerSoftness = 5.0;
constexpr qreal kGlowUnitsPerSoftness = 7.0;

// How far a blur of this radius spreads an edge.
int blurExtent(qreal radius)
{
    return radius < 0.5 ? 0 : int(std::ceil(radius * 1.5)) + 1;
}

// Half width of each of three box passes approximating a Gaussian with sigma = radius / 2.
int boxHalfWidth(qreal radius)
{
    if (radius < 0.5)
        return 0;
    const qreal w = std::sqrt(radius * radius + 1);
    return std::max(1, int(std::lround((w - 1) / 2)));
}

// One box pass along rows (step 1) or columns (step = width); samples outside read `outside`.
void boxPass(std::vector<int>& a, std::vector<int>& tmp, int w, int h, int b, int outside, bool alongRows)
{
    const int lines = alongRows ? h : w;
    const int len = alongRows ? w : h;
    const int stride = alongRows ? 1 : w;
    const int window = 2 * b + 1;
    tmp.resize(std::size_t(len));
    for (int line = 0; line < lines; ++line) {
        const int base = alongRows ? line * w : line;
        auto at = [&](int i) { return (i < 0 || i >= len) ? outside : a[std::size_t(base + i * stride)]; };
        int sum = 0;
        for (int i = -b; i <= b; ++i)
            sum += at(i);
        for (int i = 0; i < len; ++i) {
            tmp[std::size_t(i)] = sum / window;
            sum += at(i + b + 1) - at(i - b);
        }
        for (int i = 0; i < len; ++i)
            a[std::size_t(base + i * stride)] = tmp[std::size_t(i)];
    }
}

void blurAlpha(std::vector<int>& a, int w, int h, qreal radius, int outside)
{
    const int b = boxHalfWidth(radius);
    if (b == 0 || w == 0 || h == 0)
        return;
    std::vector<int> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(a, tmp, w, h, b, outside, true);
        boxPass(a, tmp, w, h, b, outside, false);
    }
}

std::vector<int> alphaOf(const QImage& image)
{
    std::vector<int> a(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            a[std::size_t(y * image.width() + x)] = qAlpha(line[x]);
    }
    return a;
}

// Fills `image` with `color` at the given alpha per pixel (times gain, clamped), premultiplied.
void colourise(QImage& image, const std::vector<int>& a, const QColor& color, qreal gain)
{
    const int r = color.red(), g = color.green(), bl = color.blue();
    const int ca = color.alpha();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int alpha = int(a[std::size_t(y * image.width() + x)] * gain);
            alpha = std::clamp(alpha, 0, 255) * ca / 255;
            line[x] = qRgba(r * alpha / 255, g * alpha / 255, bl * alpha / 255, alpha);
        }
    }
}

// The mask's alpha placed in a transparent frame of `margin` on every side.
QImage padded(const QImage& mask, int margin)
{
    QImage out(mask.width() + 2 * margin, mask.height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(margin, margin, mask);
    return out;
}

QString colourKey(const QColor& c)
{
    return QString::number(c.rgba(), 16);
}

// The mask blurred by `radius` into a frame wide enough for the blur (halos and shadows), in
// `color` with the blurred alpha times `gain`.
QImage blurredOutwards(const QImage& mask, qreal radius, const QColor& color, qreal gain)
{
    QImage out = padded(mask, blurExtent(radius));
    std::vector<int> a = alphaOf(out);
    blurAlpha(a, out.width(), out.height(), radius, 0);
    colourise(out, a, color, gain);
    return out;
}

} // namespace

// ---- TvgEffect

TvgEffect::TvgEffect(Kind kind, QColor color, qreal softness, qreal opacity)
    : kind_(kind), color_(color), softness_(softness), opacity_(opacity)
{
}

TvgEffect::~TvgEffect()
{
    if (parent_)
        parent_->detachEffect(this);
}

void TvgEffect::setParent(TvgObject* parent)
{
    if (parent == parent_)
        return;
    if (parent_)
        parent_->detachEffect(this);
    parent_ = parent;
    if (parent_)
        parent_->attachEffect(this);
}

void TvgEffect::changed()
{
    ++version_;
    if (parent_)
        parent_->effectsChanged();
}

void TvgEffect::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    // The decoration itself does not change; only the geometry and the picture.
    if (parent_)
        parent_->effectsChanged();
}

void TvgEffect::setSoftness(qreal s)
{
    s = std::max<qreal>(0, s);
    if (s == softness_)
        return;
    softness_ = s;
    changed();
}

void TvgEffect::setOpacity(qreal o)
{
    o = std::clamp<qreal>(o, 0, 1);
    if (o == opacity_)
        return;
    opacity_ = o;
    if (parent_)
        parent_->update();
}

void TvgEffect::setColor(const QColor& c)
{
    if (c == color_)
        return;
    color_ = c;
    changed();
}

qreal TvgEffect::blurRadius() const
{
    return softness_ * kUnitsPerSoftness;
}

qreal TvgEffect::outerMargin() const
{
    return blurExtent(blurRadius());
}

QPointF TvgEffect::decorationOffset() const
{
    const qreal m = blurExtent(blurRadius());
    return {-m, -m};
}

QString TvgEffect::settingsKey() const
{
    return QStringLiteral("%1|%2|%3").arg(int(kind_)).arg(colourKey(color_)).arg(softness_);
}

void TvgEffect::copySettingsInto(TvgEffect& other) const
{
    other.enabled_ = enabled_;
    other.color_ = color_;
    other.softness_ = softness_;
    other.opacity_ = opacity_;
}

// ---- glow

TvgGlowEffect::TvgGlowEffect(QColor glowColor, qreal softness, qreal opacity)
    : TvgEffect(Kind::Glow, glowColor, softness, opacity)
{
}

std::unique_ptr<TvgEffect> TvgGlowEffect::clone() const
{
    auto copy = std::make_unique<TvgGlowEffect>();
    copySettingsInto(*copy);
    return copy;
}

qreal TvgGlowEffect::blurRadius() const
{
    return softness() * kGlowUnitsPerSoftness;
}

QImage TvgGlowEffect::renderDecoration(const QImage& mask) const
{
    // A halo, not a blurred copy: strengthen it so that it still shows at the outline's distance.
    return blurredOutwards(mask, blurRadius(), color(), 2.2);
}

// ---- inner glow

TvgInnerGlowEffect::TvgInnerGlowEffect(QColor glowColor, qreal softness, qreal opacity)
    : TvgEffect(Kind::InnerGlow, glowColor, softness, opacity)
{
}

std::unique_ptr<TvgEffect> TvgInnerGlowEffect::clone() const
{
    auto copy = std::make_unique<TvgInnerGlowEffect>();
    copySettingsInto(*copy);
    return copy;
}

QImage TvgInnerGlowEffect::renderDecoration(const QImage& mask) const
{
    // Blur what lies outside the outline (outside the picture counts as outside), then keep only
    // the part that falls inside it.
    QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
    const std::vector<int> inside = alphaOf(mask);
    std::vector<int> a(inside.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = 255 - inside[i];
    blurAlpha(a, out.width(), out.height(), blurRadius(), 255);
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = std::min(255, a[i] * 2) * inside[i] / 255;
    colourise(out, a, color(), 1.0);
    return out;
}

// ---- shadow

TvgShadowEffect::TvgShadowEffect(qreal distance, qreal direction, qreal softness, qreal opacity, QColor shadowColor)
    : TvgEffect(Kind::Shadow, shadowColor, softness, opacity), distance_(distance), direction_(direction)
{
}

void TvgShadowEffect::setDistance(qreal d)
{
    if (d == distance_)
        return;
    distance_ = d;
    changed();
}

void TvgShadowEffect::setDirection(qreal degrees)
{
    if (degrees == direction_)
        return;
    direction_ = degrees;
    changed();
}

std::unique_ptr<TvgEffect> TvgShadowEffect::clone() const
{
    auto copy = std::make_unique<TvgShadowEffect>(distance_, direction_);
    copySettingsInto(*copy);
    return copy;
}

QPointF TvgShadowEffect::shift() const
{
    const qreal rad = direction_ * M_PI / 180.0;
    return {distance_ * std::cos(rad), distance_ * std::sin(rad)};
}

qreal TvgShadowEffect::outerMargin() const
{
    return blurExtent(blurRadius()) + std::ceil(std::abs(distance_));
}

QPointF TvgShadowEffect::decorationOffset() const
{
    const qreal m = blurExtent(blurRadius());
    return QPointF(-m, -m) + shift();
}

QImage TvgShadowEffect::renderDecoration(const QImage& mask) const
{
    return blurredOutwards(mask, blurRadius(), color(), 1.0);
}

} // namespace velmor::vg
