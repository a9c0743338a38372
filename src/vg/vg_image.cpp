#include "vg/vg_image.h"

#include "vg/vg_effects.h"

#include <QPainter>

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
    copyBaseInto(*copy);
    for (const TvgEffect* e : effects())
        copy->adoptEffect(e->clone());
    return copy;
}

namespace {
// Larger device sizes (a zoomed table) are drawn from the picture each time instead of keeping a
// scaled copy of that size.
constexpr qreal kMaxScaledPixels = 2.0e6;
} // namespace

void TvgImage::paintContent(QPainter* painter)
{
    if (picture_.isNull() || width() <= 0 || height() <= 0)
        return;
    const QTransform t = painter->worldTransform();
    // Only an unmirrored, unturned scale can be drawn from a copy at device size.
    if (t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0) {
        const QRectF device = t.mapRect(localRect());
        const QSize size(qRound(device.width()), qRound(device.height()));
        const qreal pixels = qreal(size.width()) * size.height();
        if (size == picture_.size() && picture_.devicePixelRatio() == 1) {
            painter->save();
            painter->resetTransform();
            painter->drawPixmap(device.topLeft(), picture_);
            painter->restore();
            return;
        }
        if (pixels > 0 && pixels <= kMaxScaledPixels) {
            if (scaled_.size() != size || scaledFrom_ != picture_.cacheKey()) {
                scaled_ = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                scaled_.setDevicePixelRatio(1);
                scaledFrom_ = picture_.cacheKey();
            }
            painter->save();
            painter->resetTransform();
            painter->drawPixmap(device.topLeft(), scaled_);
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
