// The win presentation. Its timer table is complete; the steps come with the presentation work.

#include "game/win_presentation.h"

#include "game/mahjong_engine.h"
#include "game/names.h"

namespace velmor {

namespace {
// The name of step i of a timer chain: the chain's name for the first, then name2, name3, ...
QString step_name(const QString& chain, int i) { return i == 0 ? chain : chain + QString::number(i + 1); }
} // namespace

void WinPresentation::create_timers_p()
{
    timers.release();
    std::vector<TimerStep> rows = {
        {&timer_scale, "timer_scale", 100},             // ends the zoom of a call or riichi
        {&timer_scale_tehai, "timer_scale_tehai", 100}, // ends the zoom of a hand
        {&timer_scale_tehai2, "timer_scale_tehai2", 100},
    };
    for (int i = 0; i < 10; ++i)
        rows.push_back({&timer_tumo_agari[i], step_name(QStringLiteral("timer_tumo_agari"), i), 100});
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 4; ++i)
            rows.push_back({&timer_ron_agari[s][i], step_name(QStringLiteral("timer_ron_agari_") + seat_suffix(s), i), 100});
    rows.push_back({&timer_agari_tumohai, "timer_agari_tumohai", 100});
    rows.push_back({&timer_agari_tehai, "timer_agari_tehai", 100});
    // After a win, up to the next-hand button.
    static constexpr int after_agari[10] = {800, 200, 800, 800, 800, 800, 400, 400, 400, 400};
    for (int i = 0; i < 10; ++i)
        rows.push_back({&timer_after_agari[i], step_name(QStringLiteral("timer_after_agari"), i), after_agari[i]});
    timers.install(std::move(rows));
}

void WinPresentation::init_scale_p() {}
void WinPresentation::action_scale_to_p(int, int, int, float) {}

} // namespace velmor
