#pragma once

#include "base/timer.h"
#include "base/timer_steps.h"

#include <array>

namespace velmor {

class TMahjongEngine;

// The win presentation a seated player sees: the tsumo chain and one ron chain per winner, which
// stand the winner's hand up and lay it face up; the after-win chain, which shows the dora, the
// point changes, the waits and the sticks and ends on the "next" button; and the zoom of the
// table view that calls, riichi and wins use.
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

    // The relative seat of the tsumo winner, read by every tsumo step.
    int pos_scale_tumo_agari = 0;
    // The hand-discard markers' visibility while a timed zoom hides them.
    std::array<bool, 4> bool_tedasi_shown{};

    // The tsumo chain of relative seat pos_ after delay_ ms.
    void tumo_agari_p(int pos_, int delay_);
    // The ron chain of relative seat pos_ after delay_ ms; another seat's chain runs beside it.
    void ron_agari_p(int pos_, int delay_);

    void scale_to_p(int x_, int y_, float scale_);
    void action_scale_to_p(int x_, int y_, int delay_, float scale_);
    void init_scale_p();
    void scale_to_tumotehai_p(int pos_);
    void scale_to_ronpai_p();

private:
    void on_timer_scale_p();
    void tumo_step_p(int step);
    void ron_step_p(int seat, int step);
    void after_agari_step_p(int step);
    // Stops nothing: sets the timer's interval and starts it, as each step does for the next.
    static void arm(Timer& next, int interval);
    static void arm(Timer& next) { next.start(); }
};

} // namespace velmor
