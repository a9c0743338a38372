#pragma once

#include "base/timer.h"
#include "base/timer_steps.h"

#include <array>
#include <memory>

namespace velmor {

class PresentationHost;
class TTiles136Logic;
struct TableState;

// The point sticks of a settlement and the stick box: the zoom onto a seat's sticks, the box
// opening and closing, sticks going in, the payments laid as sticks, the waiting tiles and the
// dora shown with them.
class StickBox {
public:
    StickBox(TableState& mj, std::unique_ptr<TTiles136Logic>& tiles136, PresentationHost& host)
        : mj(mj), tiles136(tiles136), host(host)
    {
    }
    TableState& mj;
    std::unique_ptr<TTiles136Logic>& tiles136;
    PresentationHost& host;

    std::array<std::array<Timer, 2>, 4> timer_scale_tenbou;   // [seat][timer_scale_tenbou_<seat>, ..2]
    Timer timer_hako_open, timer_hako_close;
    std::array<Timer, 3> timer_hako_open_n, timer_hako_close_n; // timer_hako_open1 .. 3, timer_hako_close1 .. 3
    Timer timer_hako_10000_in, timer_hako_5000_in, timer_hako_1000_in, timer_hako_100_in;
    std::array<Timer, 3> timer_hako_1000_in_n;                // timer_hako_1000_in1 .. 3
    Timer timer_tenbou, timer_matihai, timer_uradora, timer_dora;
    TimerTable timers;
    void create_timers_p();
    // The penalty chain of the box that keeps running when the effects stop.
    std::vector<const Timer*> penalty_chain() const;

    // The sticks that went back into the box at the last clearing, by value; the lid steps play
    // the open and close counters, which stay 0.
    int tenbou_open = 0, tenbou_close = 0;
    int tenbou_10000_in = 0, tenbou_5000_in = 0, tenbou_1000_in = 0, tenbou_100_in = 0;

    // A spectator's result shown in steps after the points: the waits, the winner's dora or
    // uradora, the sticks. A negative delay shows nothing; a draw shows no dora.
    void show_matihai_delayed_p(int delay_);
    void show_uradora_delayed_p(int delay_, bool ryukyoku_);
    void show_dora_delayed_p(int delay_, bool ryukyoku_);
    void show_tenbou_delayed_p(int delay_);
    // The sticks on the table cleared and heard going back into the box.
    void sound_tenbou_clear_p();

private:
    void start_after_p(Timer& timer, int delay_);
    void on_timer_tenbou_p();
    // The box of a penalty settlement, once per other player at random offsets.
    void start_penalty_boxes_p();
};

} // namespace velmor
