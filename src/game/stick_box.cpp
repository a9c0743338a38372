// The stick box and the settlement sticks. Its timer table is complete; the steps come with the
// stick work.

#include "game/stick_box.h"

#include "game/mahjong_engine.h"
#include "game/names.h"

namespace velmor {

void StickBox::create_timers_p()
{
    timers.release();
    std::vector<TimerStep> rows;
    for (int s = 0; s < 4; ++s) {
        const QString name = QStringLiteral("timer_scale_tenbou_") + seat_suffix(s);
        rows.push_back({&timer_scale_tenbou[s][0], name, 100});
        rows.push_back({&timer_scale_tenbou[s][1], name + u'2', 100});
    }
    rows.push_back({&timer_hako_open, "timer_hako_open", 100});
    rows.push_back({&timer_hako_close, "timer_hako_close", 100});
    for (int i = 0; i < 3; ++i)
        rows.push_back({&timer_hako_open_n[i], QStringLiteral("timer_hako_open%1").arg(i + 1), 100});
    for (int i = 0; i < 3; ++i)
        rows.push_back({&timer_hako_close_n[i], QStringLiteral("timer_hako_close%1").arg(i + 1), 100});
    rows.push_back({&timer_hako_10000_in, "timer_hako_10000_in", 200});
    rows.push_back({&timer_hako_5000_in, "timer_hako_5000_in", 200});
    rows.push_back({&timer_hako_1000_in, "timer_hako_1000_in", 200});
    rows.push_back({&timer_hako_100_in, "timer_hako_100_in", 200});
    for (int i = 0; i < 3; ++i)
        rows.push_back({&timer_hako_1000_in_n[i], QStringLiteral("timer_hako_1000_in%1").arg(i + 1), 200});
    rows.push_back({&timer_tenbou, "timer_tenbou", 100});   // each seat's point change as sticks
    rows.push_back({&timer_matihai, "timer_matihai", 100}); // the waiting tiles
    rows.push_back({&timer_uradora, "timer_uradora", 100}); // the uradora indicators
    rows.push_back({&timer_dora, "timer_dora", 100});       // the dora indicators
    timers.install(std::move(rows));
}

std::vector<const Timer*> StickBox::penalty_chain() const
{
    return {&timer_hako_open_n[0],    &timer_hako_open_n[1],    &timer_hako_open_n[2],
            &timer_hako_close_n[0],   &timer_hako_close_n[1],   &timer_hako_close_n[2],
            &timer_hako_1000_in_n[0], &timer_hako_1000_in_n[1], &timer_hako_1000_in_n[2]};
}

void StickBox::sound_tenbou_clear_p()
{
    if (!mj.tiles136)
        return;
    for (int seat = 0; seat < 4; ++seat)
        mj.tiles136->clear_tenbou_p(seat);
}

} // namespace velmor
