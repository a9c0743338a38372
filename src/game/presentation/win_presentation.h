#pragma once

#include "base/timer.h"
#include "base/timer_steps.h"
#include "game/presentation/win_chains.h"

#include <array>
#include <memory>

namespace velmor {

class PresentationHost;
class ScorePanels;
class TTiles136Logic;
struct TableState;

// The live table's win presentation: the tsumo and ron chains and the zoom are the shared
// WinChains (the replay drives the same); this adds the after-win chain a seated player sees,
// which shows the dora, the point changes, the waits and the sticks and ends on the "next" button.
class WinPresentation {
public:
    WinPresentation(TableState& mj, std::unique_ptr<TTiles136Logic>& tiles136, PresentationHost& host,
                    WinChains& chains, ScorePanels& score_panels)
        : mj(mj), tiles136(tiles136), host(host), chains(chains), score_panels(score_panels)
    {
    }
    TableState& mj;
    std::unique_ptr<TTiles136Logic>& tiles136;
    PresentationHost& host;
    WinChains& chains;
    ScorePanels& score_panels;

    Timer timer_scale_tehai, timer_scale_tehai2;
    Timer timer_agari_tumohai, timer_agari_tehai;
    std::array<Timer, 10> timer_after_agari;
    TimerTable timers;
    void create_timers_p();

    void tumo_agari_p(int pos_, int delay_) { chains.tumo_agari_p(pos_, delay_); }
    void ron_agari_p(int pos_, int delay_) { chains.ron_agari_p(pos_, delay_); }
    void scale_to_p(int x_, int y_, float scale_) { chains.scale_to_p(x_, y_, scale_); }
    void action_scale_to_p(int x_, int y_, int delay_, float scale_) { chains.action_scale_to_p(x_, y_, delay_, scale_); }
    void init_scale_p() { chains.init_scale_p(); }
    void scale_to_tumotehai_p(int pos_) { chains.scale_to_tumotehai_p(pos_); }
    void scale_to_ronpai_p() { chains.scale_to_ronpai_p(); }

private:
    void after_agari_step_p(int step);
    // Stops nothing: sets the timer's interval and starts it, as each step does for the next.
    static void arm(Timer& next, int interval);
    static void arm(Timer& next) { next.start(); }
};

} // namespace velmor
