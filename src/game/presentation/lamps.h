#pragma once

#include <QPointF>

#include <array>
#include <memory>

namespace velmor {

struct TableRefs;
struct TableState;
class TTiles136Logic;
namespace vg {
class TvgGlowEffect;
class TvgObject;
}

// The turn glows a table window owns, made switched off: the golden glow the lamps move onto the
// wind picture of the seat to act, and one glow on each seat's panel.
class TurnGlows {
public:
    explicit TurnGlows(const std::array<vg::TvgObject*, 4>& seat_panels);
    ~TurnGlows();
    TurnGlows(const TurnGlows&) = delete;
    TurnGlows& operator=(const TurnGlows&) = delete;
    // Lends the glows to the lamps through the window's table references.
    void lend_to(TableRefs& refs) const;

private:
    std::unique_ptr<vg::TvgGlowEffect> current_seat_;
    std::array<std::unique_ptr<vg::TvgGlowEffect>, 4> panel_{};
};

// Table-picture places of the first-dealer marker's East side and of the double-score marker
// beside it, by relative seat.
inline constexpr std::array<QPointF, 4> kTiityaAt{{{792, 740}, {796, 4}, {-1, -2}, {-3, 735}}};
inline constexpr std::array<QPointF, 4> kDoubleBesideTiityaAt{{{758, 740}, {796, 38}, {32, -2}, {-3, 700}}};

// What the live and the replay table's lamps do differently.
struct LampProfile {
    // Where the double marker goes beside a visible first-dealer marker, by relative seat.
    std::array<QPointF, 4> double_beside_tiitya;
    // The wall-break mark shows only under the wall-break rule (else every double marker hides).
    bool wareme_needs_rule;
};
inline constexpr LampProfile kLiveLamps{kDoubleBesideTiityaAt, false};
inline constexpr LampProfile kReplayLamps{{{{758, 737}, {795, 37}, {32, -2}, {-3, 700}}}, true};

// The turn, wind, dealer and wall-break indicators of the table's centre and walls, over a
// controller's state, its window's pictures and its scene (the live and the replay table alike).
class Lamps {
public:
    Lamps(TableState& mj, TableRefs& refs, std::unique_ptr<TTiles136Logic>& tiles136,
          const LampProfile& profile = kLiveLamps)
        : mj(mj), refs(refs), tiles136(tiles136), profile(profile)
    {
    }
    TableState& mj;
    TableRefs& refs;
    std::unique_ptr<TTiles136Logic>& tiles136;
    const LampProfile& profile;

    void init_led_pos_p();
    // The remaining-dealer lamps and the wind markers put in place again (after a resize).
    void slide_led_pos_p();
    void set_kaze_p(int seat, int kaze_);
    void set_jikaze_p(int kaze_);
    void set_tiitya_p(int pos_);
    void update_lamp_nokori_oya_p();
    void clear_lamp_nokori_oya_p();
    void set_wareme_p(int pos_);
    // The first dealer's red lamps, all off.
    void lamp_deoya_all_off_p();
    void lamp_wareme_all_off_p();
    // The information panels' wall-break lamps: under the rule, the lamp of each of the first
    // `seats` seats the dice chose; without it, no wall-break lamp or double marker at all.
    void show_wareme_lamps_p(int seats);
    // The turn bar of relative seat 0-3 on, the other three off, and the current-seat glow on
    // that seat's wind marker.
    void turn_on_p(int seat);
    // The turn bar of relative seat 0-3 on, the others as they are.
    void turn_on_next_p(int pos_);
    void turn_all_on_p();
    // Every turn bar off and every turn glow off.
    void turn_all_off_p();
    // Every seat with both remaining-dealer lamps lit.
    void init_lamp_nokori_oya_p();
    // Records the wall-break seat from the dice.
    void set_wareme_dice_p(int me1_, int me2_);
    // The table join's reset of the lamps.
    void clear_lamps_for_new_game_p();
    // Relative seat (getTonPos_f ..) and server seat (getTonSeat_f ..) of the wind's holder; -1
    // when none.
    int getPos_f(int wind) const;
    int getSeat_f(int wind) const;

    // Remaining-dealer counts of the four seats for the round, hand and first dealer; nothing
    // when they are out of range.
    static bool nokori_oya_counts(int ba, int kyoku, int deoya, bool sanma, std::array<int, 4>& counts);

private:
    void show_lamps_p(int seat, int count);
    void hide_kami_lamps_in_sanma_p();
    void place_lamps_on_off_lamps_p();
    void place_winds_on_ton_p();
};

} // namespace velmor
