// Developer drawings that no play reaches: tiles on the window's hidden background layer, and the
// own hand laid out large.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "scene/table_state.h"
#include "vg/vg_image.h"

#include <algorithm>

namespace velmor {

namespace {
const FactoryTexts& back_layer_texts()
{
    static const FactoryTexts texts{
        .no_picture = QStringLiteral("drawPai2_f img_ nil pai_number_=%1"),
        .draw_failed = QStringLiteral("error drawPai2_f  pai_number_=%1"),
        .invisible_failed = QStringLiteral("error drawPai2_f  pai_number_=%1"),
        .invisible_no_picture = true,
    };
    return texts;
}
} // namespace

TTileObject* TTiles136Logic::drawPai2_f(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                        int pai_size_)
{
    TTileObject* t =
        draw_tile_on_p(items.back, back_layer_texts(), pai_number_, pai_type_, where_, x_, y_, pai_size_, true);
    if (t && std::find(images_back.begin(), images_back.end(), t) == images_back.end()) {
        images_back.push_back(t);
        debug_p(QStringLiteral("images_back=%1").arg(images_back.size()));
    }
    return t;
}

TTileObject* TTiles136Logic::drawPai2_invisible_f(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                                  int pai_size_)
{
    TTileObject* t =
        draw_tile_on_p(items.back, back_layer_texts(), pai_number_, pai_type_, where_, x_, y_, pai_size_, false);
    if (t && std::find(images_back.begin(), images_back.end(), t) == images_back.end())
        images_back.push_back(t);
    return t;
}

void TTiles136Logic::clear_back_p()
{
    quietly(lcScene, QStringLiteral("clear_back_p"), [this] {
        for (TTileObject* t : images_back)
            if (t)
                t->hide_p();
        images_back.clear();
    });
}

void TTiles136Logic::test_p()
{
    guarded(lcScene, output, QStringLiteral("tehai"), [this] {
        const bool hidden = mj.audience && !show_tehai_of[kMe];
        const TPointD& at = hidden ? haipai_of[kMe] : tehai_open;
        const std::vector<int>& tehai = mj.tr.tehai;
        for (std::size_t i = 0; i < tehai.size(); ++i) {
            TTileObject* t = drawPai_invisible_f(hidden ? kTileTop : tehai[i], kMe, where::kHandMe,
                                                 at.X + 150.0 * static_cast<double>(i), at.Y - 200, 0);
            if (t)
                t->show_p();
        }
    });
}

} // namespace velmor
