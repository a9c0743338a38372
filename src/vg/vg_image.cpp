#include "vg/vg_image.h"

#include "vg/vg_effects.h"

#include <QPainter>
#include <QPixmapCache>

namespace velmor::vg {

TvgImage::TvgImage(TvgObject* parent) : TvgObject(parent) {}

TvgImage::TvgImage(const QPixmap& picture, TvgObject* parent) : TvgObject(parent)
{
    setPicture(picture);
}

void TvgImage::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    scaled_ = QPixmap();
    if (width() == 0 && height() == 0 && !picture_.isNull())
        setSize(picture_.width() / picture_.devicePixelRatio(), picture_.height() / picture_.devicePixelRatio());
    contentChanged();
}

std::unique_ptr<TvgImage> TvgImage::clone() const
{
    auto copy = std::make_unique<TvgImage>();
    copy->picture_ = picture_;
    copy->scaled_ = scaled_;
    copyBaseInto(*copy);
    for (const TvgEffect* e : effects())
        copy->adoptEffect(e->clone());
    return copy;
}

namespace {
// A zoomed table (up to ten times) is drawn from the pictures each time instead of keeping
// scaled copies of every face at that size.
constexpr qreal kMaxScaledPixels = 2.0e6;
constexpr qreal kMaxUpscale = 1.5;
} // namespace

void TvgImage::paintContent(QPainter* painter)
{
    if (picture_.isNull() || width() <= 0 || height() <= 0)
        return;
    const QTransform t = painter->worldTransform();
    // Only an unmirrored, unturned scale can be drawn from a copy at device size.
    if (t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0) {
        const QRectF logical = t.mapRect(localRect());
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QSize size(qRound(logical.width() * dpr), qRound(logical.height() * dpr));
        const qreal pixels = qreal(size.width()) * size.height();
        const QPixmap* source = nullptr;
        if (size == picture_.size() && dpr == 1 && picture_.devicePixelRatio() == 1) {
            source = &picture_; // drawn 1:1
        } else if (pixels > 0 && pixels <= kMaxScaledPixels && size.width() <= picture_.width() * kMaxUpscale &&
                   size.height() <= picture_.height() * kMaxUpscale) {
            if (scaled_.size() != size || scaled_.devicePixelRatio() != dpr) {
                // Pictures of one face at one size (a pool) share a single scaled copy.
                const QString key = QStringLiteral("vgs|%1|%2x%3|%4")
                                        .arg(picture_.cacheKey())
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(dpr);
                if (!QPixmapCache::find(key, &scaled_)) {
                    scaled_ = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                    scaled_.setDevicePixelRatio(dpr);
                    QPixmapCache::insert(key, scaled_);
                }
            }
            source = &scaled_;
        }
        if (source) {
            // A plain copy to whole device pixels.
            painter->save();
            painter->resetTransform();
            painter->drawPixmap(logical.topLeft(), *source);
            painter->restore();
            return;
        }
    }
    painter->drawPixmap(localRect(), picture_, QRectF(picture_.rect()));
}

QString TvgImage::contentCacheKey() const
{
    return picture_.isNull() ? QString() : QStringLiteral("p%1").arg(picture_.cacheKey());
}

} // namespace velmor::vg
