// The live table's after-win chain: a row of one-shot timers whose step does its work and arms the
// next. A failing step ends its own chain only.

#include "game/presentation/win_presentation.h"

#include "base/log_categories.h"
#include "game/names.h"
#include "game/presentation/presentation.h"
#include "game/presentation/score_panels.h"
#include "game/presentation/table_zoom.h"
#include "scene/interpreter_state.h"
#include "scene/play_geometry.h"
#include "scene/table_state.h"
#include "scene/tile_object.h"
#include "scene/tiles136_logic.h"

namespace velmor {

namespace {
// The name of step i of a timer chain: the chain's name for the first, then name2, name3, ...
QString step_name(const QString& chain, int i) { return i == 0 ? chain : chain + QString::number(i + 1); }

bool seat_in_range(int seat) { return seat >= kMe && seat <= kKami; }

// The intervals the timers are created with; the steps that arm a timer with another interval
// set it as they arm it.
constexpr int kAfterSteps[10] = {800, 200, 800, 800, 800, 800, 400, 400, 400, 400};
constexpr int kNextButton = 11;
} // namespace

void WinPresentation::arm(Timer& next, int interval)
{
    next.setInterval(interval);
    next.start();
}

void WinPresentation::create_timers_p()
{
    timers.release();
    std::vector<TimerStep> rows = chains.zoom_rows();
    rows.push_back({&timer_scale_tehai, "timer_scale_tehai", 100});
    rows.push_back({&timer_scale_tehai2, "timer_scale_tehai2", 100});
    for (std::vector<TimerStep> chain : {chains.tumo_rows(), chains.ron_rows()})
        for (TimerStep& row : chain)
            rows.push_back(std::move(row));
    rows.push_back({&timer_agari_tumohai, "timer_agari_tumohai", 100});
    rows.push_back({&timer_agari_tehai, "timer_agari_tehai", 100});
    for (int i = 0; i < 10; ++i)
        rows.push_back({&timer_after_agari[i], step_name(QStringLiteral("timer_after_agari"), i), kAfterSteps[i],
                        Firing::OneShot, [this, i] { after_agari_step_p(i); }});
    timers.install(std::move(rows));
}

void WinPresentation::after_agari_step_p(int step)
{
    TTiles136Logic* scene = tiles136.get();
    const InterpreterState* state = host.interpreter_f();
    quietly(lcGame, step_name(QStringLiteral("timer_after_agari"), step), [&] {
        switch (step) {
        case 0:
            for (int seat = kMe; seat <= kKami; ++seat) {
                if (!*mj.open_of(seat) || *mj.hand_point_of(seat) <= 0)
                    continue;
                if (scene)
                    scene->open_pos = seat;
                const bool riti = *mj.riti_of(seat);
                // Only the first riichi winner shows the uradora; after it nobody shows a dora.
                if (state && state->afterRon && riti) {
                    host.clearAfterRon();
                    if (scene)
                        scene->showUradora_p(seat, false);
                }
                if (state && state->afterRon && !riti && scene)
                    scene->showDora_p(seat, false);
            }
            arm(timer_after_agari[1]);
            break;
        case 1:
            if (mj.audience)
                return;
            for (int seat = kMe; seat <= (mj.sanma_c ? kToi : kKami); ++seat)
                if (const int change = *mj.hand_point_of(seat); change != 0)
                    score_panels.show_score_p(seat, change);
            arm(timer_after_agari[2], 800);
            break;
        case 2:
            if (mj.choices().bool_on_slide_matihai && scene)
                scene->show_matihai_p();
            arm(timer_after_agari[3], 400);
            break;
        case 3:
            for (int k = 0; k < 4; ++k) {
                const int r = *mj.pos_of(k);
                if (!seat_in_range(r))
                    continue;
                const int d = mj.degree[static_cast<std::size_t>(k)];
                *mj.hand_point_of(r) = d;
                if (scene)
                    scene->drawTenbou_p(d, r);
            }
            arm(timer_after_agari[4]);
            break;
        case 4:
        case 5:
        case 9: // 6 and 10 repeat the offer of the next hand
            mj.bool_animating_agari = false;
            host.hide_buttons_p();
            mj.buttonArray[kNextButton] = true;
            host.show_buttons_p(mj.buttonArray);
            break;
        case 6:
        case 7:
        case 8:
            arm(timer_after_agari[static_cast<std::size_t>(step + 1)]);
            break;
        default:
            break;
        }
    });
}

} // namespace velmor
