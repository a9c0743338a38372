// The seat and player information panels; their steps come with the seat-information work.

#include "game/seat_panels.h"

#include "game/mahjong_engine.h"

namespace velmor {

void SeatPanels::updateInfo_p() {}
void SeatPanels::updateInfo_S_p() {}
void SeatPanels::update_round_info_p() {}
void SeatPanels::show_round_info_p() {}
void SeatPanels::update_tumo_info_p() {}
void SeatPanels::update_flag_p() {}

} // namespace velmor
