// The score, result, difference and start panels. The panels' contents come with their work; the
// resets call these steps already.

#include "game/score_panels.h"

#include "game/mahjong_engine.h"

namespace velmor {

void ScorePanels::create_timers_p()
{
    timers.release();
    timers.install({
        {&timer_start_panel, "timer_start_panel", 10000}, // hides the four start panels
        {&timer_hide_sutehai, "timer_hide_sutehai", 3000}, // hides the markers on all discards
    });
}

void ScorePanels::clear_score_panel_p() {}
void ScorePanels::clear_result_panel_p() {}
void ScorePanels::show_diff_panel_p() {}
void ScorePanels::clear_diff_panel_p() {}
void ScorePanels::init_panel_dif_position_p() {}

} // namespace velmor
