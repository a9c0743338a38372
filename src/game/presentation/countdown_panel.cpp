#include "game/presentation/countdown_panel.h"

#include "base/log_categories.h"
#include "game/presentation/presentation.h"
#include "game/table_refs.h"
#include "scene/table_state.h"

namespace velmor {

void CountdownPanel::show_timer_p()
{
    quietly(lcGame, QStringLiteral("show_timer_p"), [this] {
        if (vg::TvgObject* panel = refs.scene.panel_limit) {
            panel->bringToFront();
            panel->setVisible(true);
        }
    });
}

void CountdownPanel::hide_timer_p()
{
    quietly(lcGame, QStringLiteral("hide_timer_p"), [this] { set_shown(refs.scene.panel_limit, false); });
}

void CountdownPanel::hover_enter_p()
{
    if (mj.bool_game_end)
        return;
    for (int i = 0; i < 3; ++i) {
        vg::TvgObject* panel = refs.panel_dif[static_cast<std::size_t>(i)];
        if (i == 2 && mj.sanma_c)
            continue;
        if (panel && !panel->isVisible())
            panel->setVisible(true);
    }
}

void CountdownPanel::hover_leave_p()
{
    if (host.keep_differences_shown_f())
        return;
    for (auto& panel : refs.panel_dif)
        set_shown(panel, false);
}

void CountdownPanel::red_box_change_p()
{
    ++mj.counter_cb_change;
    if (mj.counter_cb_change > 5) {
        host.refusalBeep();
        return;
    }
    mj.counter = mj.interval;
}

} // namespace velmor
