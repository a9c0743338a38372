// What only the replay viewer's table does: its state lives in the table state's replay part, and
// on the live table these operations find it at its initial values.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "scene/table_state.h"
#include "vg/vg_image.h"

namespace velmor {

void TTiles136Logic::open_warepon_dora_p()
{
    if (!mj.replay.warepon_taku)
        return;
    ++kanAll;
    open_dora_p();
}

void TTiles136Logic::update_hint_on_p()
{
    const bool h = mj.bool_hint_on;
    const auto hint = [h](const TTileObject* t) {
        if (t && t->pai_image_2d)
            t->pai_image_2d->setShowHint(h);
    };
    quietly(lcScene, QStringLiteral("update_hint_on_p"), [&] {
        for (const TTileObject* t : tile_dora)
            hint(t);
        for (const TTileObject* t : tile_uradora)
            hint(t);
        for (const auto* family : {&tile_tehai_of, &naki_list_of, &tile_sutehai_of})
            for (const TileList& list : *family)
                for (const TTileObject* t : list)
                    hint(t);
        for (const auto& winds : items.img_seat_wind)
            for (const auto& wind : winds)
                if (wind)
                    wind->setShowHint(h);
    });
}

} // namespace velmor
