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

void TvgImage::paintContent(QPainter* painter)
{
    if (picture_.isNull() || width() <= 0 || height() <= 0)
        return;
    painter->drawPixmap(localRect(), picture_, QRectF(picture_.rect()));
}

QString TvgImage::contentCacheKey() const
{
    return picture_.isNull() ? QString() : QStringLiteral("p%1").arg(picture_.cacheKey());
}

} // namespace velmor::vg
