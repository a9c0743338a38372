// The score, result, difference and start panels.

#include "game/presentation/score_panels.h"

#include "base/log_categories.h"
#include "base/numbers.h"
#include "game/presentation/presentation.h"
#include "game/table_refs.h"
#include "scene/table_state.h"

namespace velmor {

QString signed_points_f(int i) { return i > 0 ? QStringLiteral("+") + IntToStrF(i) : IntToStrF(i); }

std::vector<TimerStep> ScorePanels::timer_rows()
{
    return {
        {&timer_start_panel, "timer_start_panel", profile.start_panel_ms, Firing::OneShot,
         [this] { on_timer_hide_start_panel_p(); }},
        {&timer_hide_sutehai, "timer_hide_sutehai", 3000}, // hides the markers on all discards
    };
}

void ScorePanels::create_timers_p()
{
    timers.release();
    timers.install(timer_rows());
}

void ScorePanels::clear_score_panel_p()
{
    for (auto& panel : refs.panel_score)
        set_shown(panel, false);
}

void ScorePanels::show_score_p(int seat, int i)
{
    if (!in_range(seat, kSeats))
        return;
    auto& r = refs;
    const auto s = static_cast<std::size_t>(seat);
    set_shown(r.img_king[s], false);
    set_item_text(r.label_score[s], signed_points_f(i));
    set_shown(r.img_face_win[s], i > 0);
    set_shown(r.img_face_lose[s], i <= 0);
    bring_item_to_front(r.panel_score[s]);
    set_shown(r.panel_score[s], true);
}

void ScorePanels::show_result_p(int seat, int rate_, int rank_)
{
    if (!in_range(seat, kSeats))
        return;
    auto& r = refs;
    const auto s = static_cast<std::size_t>(seat);
    set_shown(r.img_face_lose[s], rank_ != 1);
    set_shown(r.img_king[s], rank_ == 1);
    set_item_text(r.label_score[s], signed_points_f(rate_));
    bring_item_to_front(r.panel_score[s]);
    set_shown(r.panel_score[s], true);
}

void ScorePanels::show_result_text_p(int seat, const QString& text_, int rank_)
{
    if (!in_range(seat, kSeats))
        return;
    auto& r = refs;
    const auto s = static_cast<std::size_t>(seat);
    set_shown(r.img_face_lose_start[s], rank_ != 1);
    set_shown(r.img_king_start[s], rank_ == 1);
    set_item_text(r.label_name_start[s], text_);
    bring_item_to_front(r.panel_start[s]);
    set_shown(r.panel_start[s], true);
}

void ScorePanels::clear_result_panel_p()
{
    for (auto& panel : refs.panel_start)
        set_shown(panel, false);
}

void ScorePanels::show_start_panel_p(bool bool_auto_hide_)
{
    auto& r = refs;
    for (int s = 0; s < kSeats; ++s) {
        set_shown(r.img_face_start[s], true);
        set_shown(r.img_face_lose_start[s], false);
        set_shown(r.img_king_start[s], false);
    }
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
    if (!host.keep_differences_shown_f()) {
        clear_diff_panel_p();
        return;
    }
    auto& dif = refs.panel_dif;
    set_shown(dif[0], true);
    set_shown(dif[1], true);
    set_shown(dif[2], !mj.sanma_c);
    for (auto& panel : dif)
        bring_item_to_front(panel);
}

void ScorePanels::clear_diff_panel_p()
{
    for (auto& panel : refs.panel_dif)
        set_shown(panel, false);
}

void ScorePanels::init_panel_dif_position_p()
{
    static constexpr QPointF kAt[3] = {{602, 576}, {602, 134}, {160, 134}};
    for (int i = 0; i < 3; ++i)
        if (refs.panel_dif[i])
            refs.panel_dif[i]->setPosition(kAt[i]);
}

void ScorePanels::new_game_left_seat_p()
{
    set_shown(refs.panel_seat[kKami], !mj.sanma_c);
    if (mj.sanma_c) {
        set_item_text(refs.label_point[kKami], QString());
        show_diff_panel_p();
    } else {
        set_shown(refs.label_point[kKami], true);
        clear_diff_panel_p();
    }
}

void ScorePanels::adjust_diff_pos_p()
{
    quietly(lcGame, QStringLiteral("adjust_diff_pos_p"), [this] {
        const bool always = host.keep_differences_shown_f();
        static constexpr QPointF ticked[3] = {{622, 576}, {622, 125}, {137, 125}};
        static constexpr QPointF unticked[3] = {{622, 359}, {381, 125}, {137, 359}};
        for (int i = 0; i < 3; ++i)
            if (refs.panel_dif[i])
                refs.panel_dif[i]->setPosition(always ? ticked[i] : unticked[i]);
    });
}

} // namespace velmor
