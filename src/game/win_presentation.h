#pragma once

#include "base/timer.h"
#include "base/timer_steps.h"

#include <array>

namespace velmor {

class TMahjongEngine;

// The win presentation: the zoom onto a call, a riichi or a hand, the self-draw and ron sequences,
// the winner's hand laid out, and the steps after a win up to the next-hand button.
class WinPresentation {
public:
    explicit WinPresentation(TMahjongEngine& mj) : mj(mj) {}
    TMahjongEngine& mj;

    Timer timer_scale, timer_scale_tehai, timer_scale_tehai2;
    std::array<Timer, 10> timer_tumo_agari;              // timer_tumo_agari, timer_tumo_agari2 ..
    std::array<std::array<Timer, 4>, 4> timer_ron_agari; // [winner seat][step]
    Timer timer_agari_tumohai, timer_agari_tehai;
    std::array<Timer, 10> timer_after_agari;
    TimerTable timers;
    void create_timers_p();

    void init_scale_p();
    void action_scale_to_p(int x_, int y_, int delay_, float scale_);
};

} // namespace velmor
