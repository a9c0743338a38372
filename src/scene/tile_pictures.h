#pragma once

#include "media/tile_pictures.h"

#include <QSizeF>
#include <QString>

#include <functional>

namespace velmor {

namespace vg {
class TvgImage;
}

// Finds a template picture by name (the template store's tiles img_<face>_<seat> and digits
// img_digit_<glyph>_<colour>); nullptr when there is none. Its users only clone what it returns.
using TemplateLookup = std::function<const vg::TvgImage*(const QString& name)>;

// The size a tile factory gives a picture of that code, set and size class, or `kept` where the
// class keeps the template's size (or a value is out of range).
inline QSizeF tile_factory_size(int code, int set, int size_class, QSizeF kept)
{
    const auto size = tile_class_size(code, set, size_class);
    return size ? QSizeF(*size) : kept;
}

} // namespace velmor
