#pragma once

namespace velmor {

namespace vg {
class TvgImage;
}

// Scales the table picture by `scale_` about the table point (x_, y_), each limited to the
// picture's size, so that the point stays where it is; the live and the replay zoom alike.
void zoom_table_about(vg::TvgImage& table, int x_, int y_, float scale_);

} // namespace velmor
