#pragma once

namespace velmor {

class TMahjongEngine;

// The turn, wind, dealer and wall-break indicators of the table's centre and walls.
class Lamps {
public:
    explicit Lamps(TMahjongEngine& mj) : mj(mj) {}
    TMahjongEngine& mj;

    void init_led_pos_p();
    void set_jikaze_p(int kaze_);
    void set_tiitya_p(int pos_);
    void update_lamp_nokori_oya_p();
    void set_wareme_p(int pos_);
    void lamp_wareme_all_off_p();
    void clear_lamps_for_new_game_p();
};

} // namespace velmor
