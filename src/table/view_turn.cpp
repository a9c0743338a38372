// The spectator's control that turns the view: a click on another seat's wind on the centre
// monitor brings that seat to the bottom.

#include "table/form_table.h"

#include "base/log_categories.h"
#include "game/controllers/mahjong_engine.h"
#include "scene/tiles136_logic.h"
#include "vg/vg_image.h"

namespace velmor {

void Tform_table::build_view_turn_p()
{
    for (int s = 0; s < 4; ++s)
        for (vg::TvgImage* wind : img_seat[s])
            if (wind)
                wind->setOnClick([this, s] { turn_view_to_p(s); });
}

void Tform_table::turn_view_to_p(int seat)
{
    quietly(lcTable, QStringLiteral("turn the view"), [&] {
        if (!mj || !mj->audience || !mj->tiles136)
            return;
        TTiles136Logic& scene = *mj->tiles136;
        // The seat's number of places in turn order from the bottom is the turn to make.
        if (mj->sanma_c) {
            if (seat != 1 && seat != 2)
                return;
            scene.changePos_sanma_p(seat);
        } else {
            if (!in_range(seat, 4) || seat == 0)
                return;
            scene.changePos_p(seat);
        }
        // The turned view shows the drawn tile of the seat whose draw it is, as before.
        for (int s = 0; s < (mj->sanma_c ? 3 : 4); ++s)
            scene.drawTumohai_of_p(s);
    });
}

} // namespace velmor
