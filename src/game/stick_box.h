#pragma once

#include "base/timer.h"
#include "base/timer_steps.h"

#include <array>

namespace velmor {

class TMahjongEngine;

// The point sticks of a settlement and the stick box: the zoom onto a seat's sticks, the box
// opening and closing, sticks going in, the payments laid as sticks, the waiting tiles and the
// dora shown with them.
class StickBox {
public:
    explicit StickBox(TMahjongEngine& mj) : mj(mj) {}
    TMahjongEngine& mj;

    std::array<std::array<Timer, 2>, 4> timer_scale_tenbou;   // [seat][timer_scale_tenbou_<seat>, ..2]
    Timer timer_hako_open, timer_hako_close;
    std::array<Timer, 3> timer_hako_open_n, timer_hako_close_n; // timer_hako_open1 .. 3, timer_hako_close1 .. 3
    Timer timer_hako_10000_in, timer_hako_5000_in, timer_hako_1000_in, timer_hako_100_in;
    std::array<Timer, 3> timer_hako_1000_in_n;                // timer_hako_1000_in1 .. 3
    Timer timer_tenbou, timer_matihai, timer_uradora, timer_dora;
    TimerTable timers;
    void create_timers_p();
    // The sticks on the table put away when the next hand is asked for.
    void sound_tenbou_clear_p();
    // The penalty chain of the box that keeps running when the effects stop.
    std::vector<const Timer*> penalty_chain() const;
};

} // namespace velmor
