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

    // The table picture back at scale 1 in its place, the final result's labels hidden.
    void init_scale_p();
    // The table picture zoomed by scale_ at once, the point (x_, y_) staying where it is.
    void scale_to_p(int x_, int y_, float scale_);
    void action_scale_to_p(int x_, int y_, int delay_, float scale_);
};

} // namespace velmor
