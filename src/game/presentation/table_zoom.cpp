#include "game/presentation/table_zoom.h"

#include "vg/vg_image.h"

namespace velmor {

void zoom_table_about(vg::TvgImage& table, int x_, int y_, float scale_)
{
    const double w = table.width(), h = table.height();
    const double x = x_ > w ? w : x_;
    const double y = y_ > h ? h : y_;
    table.setScale(scale_, scale_);
    const auto shift = [scale_](double v, double size) {
        return size > 0 ? static_cast<int>(-(v / size) * size * (scale_ - 1)) : 0;
    };
    table.setPosition(shift(x, w), shift(y, h));
}

} // namespace velmor
