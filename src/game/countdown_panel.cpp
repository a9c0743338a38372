#include "game/countdown_panel.h"

#include "game/mahjong_engine.h"
#include "base/log_categories.h"

namespace velmor {

void CountdownPanel::show_timer_p()
{
    quietly(lcGame, QStringLiteral("show_timer_p"), [this] {
        if (vg::TvgObject* panel = mj.refs.scene.panel_limit) {
            panel->bringToFront();
            panel->setVisible(true);
        }
    });
}

void CountdownPanel::hide_timer_p()
{
    quietly(lcGame, QStringLiteral("hide_timer_p"), [this] { set_shown(mj.refs.scene.panel_limit, false); });
}

void CountdownPanel::hover_enter_p()
{
    if (mj.bool_game_end)
        return;
    for (int i = 0; i < 3; ++i) {
        vg::TvgObject* panel = mj.refs.panel_dif[static_cast<std::size_t>(i)];
        if (i == 2 && mj.sanma_c)
            continue;
        if (panel && !panel->isVisible())
            panel->setVisible(true);
    }
}

void CountdownPanel::hover_leave_p()
{
    if (mj.window && mj.window->check_diff_always_on())
        return;
    for (auto& panel : mj.refs.panel_dif)
        set_shown(panel, false);
}

void CountdownPanel::red_box_change_p()
{
    ++mj.counter_cb_change;
    if (mj.counter_cb_change > 5) {
        if (mj.beep)
            mj.beep();
        return;
    }
    mj.counter = mj.interval;
}

} // namespace velmor
