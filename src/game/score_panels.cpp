// The score, result, difference and start panels.

#include "game/score_panels.h"

#include "base/log_categories.h"
#include "base/numbers.h"
#include "game/mahjong_engine.h"

namespace velmor {

void ScorePanels::create_timers_p()
{
    timers.release();
    timers.install({
        {&timer_start_panel, "timer_start_panel", 10000, Firing::OneShot, [this] { on_timer_hide_start_panel_p(); }},
        {&timer_hide_sutehai, "timer_hide_sutehai", 3000}, // hides the markers on all discards
    });
}

void ScorePanels::clear_score_panel_p()
{
    for (auto& panel : mj.refs.panel_score)
        set_shown(panel, false);
}

void ScorePanels::show_score_p(int seat, int i)
{
    if (seat < 0 || seat > 3)
        return;
    auto& r = mj.refs;
    const auto s = static_cast<std::size_t>(seat);
    set_shown(r.img_king[s], false);
    set_item_text(r.label_score[s], i > 0 ? QStringLiteral("+") + IntToStrF(i) : IntToStrF(i));
    set_shown(r.img_face_win[s], i > 0);
    set_shown(r.img_face_lose[s], i <= 0);
    bring_item_to_front(r.panel_score[s]);
    set_shown(r.panel_score[s], true);
}

void ScorePanels::clear_result_panel_p()
{
    for (auto& panel : mj.refs.panel_start)
        set_shown(panel, false);
}

void ScorePanels::show_start_panel_p(bool bool_auto_hide_)
{
    auto& r = mj.refs;
    for (auto& face : r.img_face_start)
        set_shown(face, true);
    const int n = mj.sanma_c ? 3 : 4;
    for (int s = 0; s < n; ++s)
        set_item_text(r.label_name_start[s], mj.player_name_of(s));
    for (int s = 0; s < n; ++s) {
        bring_item_to_front(r.panel_start[s]);
        set_shown(r.panel_start[s], true);
    }
    if (bool_auto_hide_)
        timer_start_panel.start();
}

void ScorePanels::on_timer_hide_start_panel_p() { clear_result_panel_p(); }

void ScorePanels::show_diff_panel_p()
{
    const bool always = mj.window && mj.window->check_diff_always_on();
    if (!always) {
        clear_diff_panel_p();
        return;
    }
    auto& dif = mj.refs.panel_dif;
    set_shown(dif[0], true);
    set_shown(dif[1], true);
    set_shown(dif[2], !mj.sanma_c);
    for (int i : {2, 0, 1, 2})
        bring_item_to_front(dif[static_cast<std::size_t>(i)]);
}

void ScorePanels::clear_diff_panel_p()
{
    for (auto& panel : mj.refs.panel_dif)
        set_shown(panel, false);
}

void ScorePanels::init_panel_dif_position_p()
{
    static constexpr QPointF kAt[3] = {{602, 576}, {602, 134}, {160, 134}};
    for (int i = 0; i < 3; ++i)
        if (mj.refs.panel_dif[i])
            mj.refs.panel_dif[i]->setPosition(kAt[i]);
}

} // namespace velmor
