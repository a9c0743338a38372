// The turn, wind, dealer and wall-break indicators; their steps come with the lamp work.

#include "game/lamps.h"

#include "game/mahjong_engine.h"

namespace velmor {

void Lamps::init_led_pos_p() {}
void Lamps::set_jikaze_p(int) {}
void Lamps::set_tiitya_p(int) {}
void Lamps::update_lamp_nokori_oya_p() {}
void Lamps::set_wareme_p(int) {}
void Lamps::lamp_wareme_all_off_p() {}
void Lamps::clear_lamps_for_new_game_p() {}

} // namespace velmor
