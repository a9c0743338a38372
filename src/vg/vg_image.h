#pragma once

#include "vg/vg_object.h"

#include <QPixmap>

#include <memory>

namespace velmor::vg {

// A picture drawn stretched to Width × Height, with the three fields of the table's sprites.
// The pixmap is shared (QPixmap is implicitly shared), so clones cost no picture memory.
class TvgImage : public TvgObject {
    Q_OBJECT
public:
    explicit TvgImage(TvgObject* parent = nullptr);
    TvgImage(const QPixmap& picture, TvgObject* parent = nullptr);

    // The picture; setting it keeps Width and Height (an image of size 0 × 0 takes the picture's).
    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    // A parentless copy: picture, size, rotation, scale, opacity, visibility, hint and HitTest,
    // with a copy of each effect attached to this image (owned by the copy). The position is
    // kept; handlers, children and the sprite fields are not copied.
    std::unique_ptr<TvgImage> clone() const;

    // Sprite fields: the picture code shown, taken from a pool, and the country of a flag.
    int pai_number = 0;
    bool bool_in_use = false;
    int country_id = -1;
    // Free for the next take from its pool: not in use and not turned.
    void freeForPool()
    {
        bool_in_use = false;
        setRotateAngle(0);
    }

protected:
    void paintContent(QPainter* painter) override;
    QString contentCacheKey() const override;

private:
    QPixmap picture_;
    // The picture scaled to the device size it was last drawn at without rotation, so that a
    // repaint at the same size is a plain copy; dropped when the picture changes.
    QPixmap scaled_;
};

} // namespace velmor::vg
