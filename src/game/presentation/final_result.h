#pragma once

#include "base/timer.h"
#include "base/timer_steps.h"

#include <array>

namespace velmor {

class PresentationHost;
class WinChains;
struct TableRefs;
struct TableState;

// The final result sequence at the end of a game and the table-effect housekeeping around it:
// the shuffle sound, the difference panels' places and the centre for three players.
class FinalResult {
public:
    FinalResult(TableState& mj, TableRefs& refs, WinChains& chains, PresentationHost& host)
        : mj(mj), refs(refs), chains(chains), host(host)
    {
    }
    TableState& mj;
    TableRefs& refs;
    WinChains& chains;
    PresentationHost& host;

    std::array<Timer, 5> timer_final;
    Timer timer_taku_mazeru;
    TimerTable timers;
    void create_timers_p();

    // The deep zoom with the winner's name and points, then the leave and rematch buttons.
    void on_timer_final_p();
    void on_timer_final2_p();
};

} // namespace velmor
