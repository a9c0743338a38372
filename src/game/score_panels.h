#pragma once

#include "base/timer.h"
#include "base/timer_steps.h"

namespace velmor {

class TMahjongEngine;

// The score, result, difference and start panels of the table's centre, with the timers that
// hide the start panels and the discard markers.
class ScorePanels {
public:
    explicit ScorePanels(TMahjongEngine& mj) : mj(mj) {}
    TMahjongEngine& mj;

    Timer timer_start_panel, timer_hide_sutehai;
    TimerTable timers;
    void create_timers_p();

    void clear_score_panel_p();
    // The seat's point change in its score panel: a gain with "+" and the win face, anything else
    // (0 too) with the lose face.
    void show_score_p(int seat, int i);
    void clear_result_panel_p();
    // The start panels with the players' names; hidden 10 s later when asked.
    void show_start_panel_p(bool bool_auto_hide_);
    void on_timer_hide_start_panel_p();
    void show_diff_panel_p();
    void clear_diff_panel_p();
    void init_panel_dif_position_p();
};

} // namespace velmor
