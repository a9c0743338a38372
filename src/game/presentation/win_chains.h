#pragma once

#include "base/timer.h"
#include "base/timer_steps.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace velmor {

class PresentationHost;
class TTiles136Logic;
struct PresentationProfile;
struct TableRefs;
struct TableState;

// The win chains and the zoom that the live and the replay table share: the tsumo chain and one
// ron chain per winner, which stand the winner's hand up and lay it face up, and the zoom of the
// table picture that calls, riichi and wins use. Each chain is a row of one-shot timers whose
// step does its work and arms the next; a failing step ends its own chain only.
class WinChains {
public:
    WinChains(TableState& mj, TableRefs& refs, std::unique_ptr<TTiles136Logic>& tiles136, PresentationHost& host,
              const PresentationProfile& profile);
    TableState& mj;
    TableRefs& refs;
    std::unique_ptr<TTiles136Logic>& tiles136;
    PresentationHost& host;
    const PresentationProfile& profile;

    Timer timer_scale;
    std::array<Timer, 10> timer_tumo_agari;              // timer_tumo_agari, timer_tumo_agari2 ..
    std::array<std::array<Timer, 4>, 4> timer_ron_agari; // [winner seat][step]
    // The timers' rows for the owner's table: the zoom's end, the tsumo chain, the ron chains.
    std::vector<TimerStep> zoom_rows();
    std::vector<TimerStep> tumo_rows();
    std::vector<TimerStep> ron_rows();
    void stop_p();

    // The relative seat of the tsumo winner, read by every tsumo step.
    int pos_scale_tumo_agari = 0;
    // The hand-discard markers' visibility while a timed zoom hides them.
    std::array<bool, 4> bool_tedasi_shown{};
    // The dora (the ura-dora after a riichi) turned up in front of the winner; the scene's own
    // unless replaced.
    std::function<void(int seat, bool ura)> show_dora;

    // The tsumo chain of relative seat pos_ after delay_ ms.
    void tumo_agari_p(int pos_, int delay_);
    // The ron chain of relative seat pos_ after delay_ ms; another seat's chain runs beside it.
    void ron_agari_p(int pos_, int delay_);

    void scale_to_p(int x_, int y_, float scale_);
    void action_scale_to_p(int x_, int y_, int delay_, float scale_);
    void init_scale_p();
    void scale_to_tumotehai_p(int pos_);
    void scale_to_ronpai_p();
    void on_timer_scale_p();

private:
    void tumo_step_p(int step);
    void ron_step_p(int seat, int step);
    bool zoom_allowed_f() const;
};

} // namespace velmor
