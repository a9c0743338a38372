#pragma once

#include <optional>

namespace velmor {

struct InterpreterState;
struct TableState;
class TTiles136Logic;

// What the live and the replay table do differently around a draw, a discard and a call: the
// sounds they ask for, and what they arm or skip (the live table's own countdown, its chat focus
// and first-discard notice; the replay's hand-glow clearing). Everything else of a move is one
// sequence of steps, below.
class PlayPolicy {
public:
    enum class Sound { Draw, Discard, Pon, Chi, Kan, Riichi };
    virtual ~PlayPolicy() = default;
    // The move's sound for relative seat `seat` (-1 when the actor is not at the table).
    virtual void sound_p(Sound sound, int seat) = 0;
    // The turn marker moves to the seat (nothing for -1).
    virtual void turn_p(int seat) = 0;
    virtual void initKuikae_p() = 0;
    virtual void update_tumo_info_p() = 0;
    virtual void show_round_info_p() = 0;
    virtual void hide_timer_p() = 0;
    // Just before the scene draws a tile for the seat.
    virtual void before_draw_p(int seat) = 0;
    // At the start and the end of every discard; `drawn` for a discard of the drawn tile,
    // `effect` for the discards that name a sound effect.
    virtual void before_discard_p() = 0;
    virtual void after_discard_p(bool drawn, bool effect) = 0;
    // After a call or a riichi by the seat's sound (`show`: the countdown panel too).
    virtual void after_call_p(int seat, bool show) = 0;
};

// One move as both tables apply it. `seat` is the relative seat (-1: the scene steps are left
// out); a tile of none (std::nullopt) leaves out only the scene step it was meant for.
struct PlayTable {
    TableState& mj;
    TTiles136Logic* scene;
    InterpreterState& client;
    PlayPolicy& policy;
};

void draw_step_p(const PlayTable& t, int seat, std::optional<int> code);
// A discard from the hand (`slot` its hand position, -1 when not known) or of the drawn tile
// (`slot` none).
void discard_step_p(const PlayTable& t, int seat, std::optional<int> code, std::optional<int> slot, bool effect);
void pon_step_p(const PlayTable& t, int seat);
void chi_step_p(const PlayTable& t, int seat, std::optional<int> tile1, std::optional<int> tile2);
void minkan_step_p(const PlayTable& t, int seat);
// A closed (`closed`) or added kan.
void kan_step_p(const PlayTable& t, int seat, std::optional<int> code, bool closed);
void riti_step_p(const PlayTable& t, int seat);

} // namespace velmor
