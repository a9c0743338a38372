// The final result sequence and the table-effect housekeeping.

#include "game/presentation/final_result.h"

#include "base/log_categories.h"
#include "game/presentation/presentation.h"
#include "game/presentation/win_chains.h"
#include "game/sound_cues.h"
#include "game/table_refs.h"
#include "scene/table_state.h"

namespace velmor {

void FinalResult::create_timers_p()
{
    timers.release();
    std::vector<TimerStep> rows;
    rows.push_back({&timer_final[0], "timer_final", 100, Firing::OneShot, [this] { on_timer_final_p(); }});
    rows.push_back({&timer_final[1], "timer_final2", 100, Firing::OneShot, [this] { on_timer_final2_p(); }});
    // Steps nothing starts.
    for (int i = 2; i < 5; ++i)
        rows.push_back({&timer_final[i], QStringLiteral("timer_final%1").arg(i + 1), 100});
    rows.push_back({&timer_taku_mazeru, "timer_taku_mazeru", 200, Firing::OneShot, [this] { host.cues_f().mazeruSoundPlay_p(); }});
    timers.install(std::move(rows));
}

void FinalResult::on_timer_final_p()
{
    try {
        chains.scale_to_p(415, 364, 10.0F);
        set_shown(refs.label_name_final, true);
        set_shown(refs.label_point_final, true);
        if (mj.log_id > 0)
            set_shown(refs.label_url_log, true);
        if (mj.user_id_1st > 0)
            set_shown(refs.label_url_user, true);
    } catch (...) {
        log_failure(lcGame, QStringLiteral("on_timer_final_p"));
        host.diagnostic_p(QStringLiteral("error timer1"));
    }
    // The buttons come even when the labels could not be shown.
    timer_final[1].start();
}

void FinalResult::on_timer_final2_p()
{
    try {
        mj.buttonArray.fill(false);
        mj.buttonArray[12] = true; // leave
        mj.buttonArray[15] = true; // rematch
        host.show_buttons_p(mj.buttonArray);
    } catch (...) {
        log_failure(lcGame, QStringLiteral("on_timer_final2_p"));
        host.diagnostic_p(QStringLiteral("error timer2"));
    }
}

} // namespace velmor
