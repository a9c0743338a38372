#include "game/countdown_panel.h"

#include "game/mahjong_engine.h"

namespace velmor {

void CountdownPanel::show_timer_p()
{
    quietly([this] {
        if (vg::TvgObject* panel = mj.refs.scene.panel_limit) {
            panel->bringToFront();
            panel->setVisible(true);
        }
    });
}

void CountdownPanel::hide_timer_p()
{
    quietly([this] { set_shown(mj.refs.scene.panel_limit, false); });
}

} // namespace velmor
