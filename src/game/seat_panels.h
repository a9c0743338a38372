#pragma once

namespace velmor {

class TMahjongEngine;

// The seat and player information panels: names, points, ratings, average ranks, flags, the
// round and wall information, for four and three players.
class SeatPanels {
public:
    explicit SeatPanels(TMahjongEngine& mj) : mj(mj) {}
    TMahjongEngine& mj;

    void updateInfo_p();
    void updateInfo_S_p();
    void update_round_info_p();
    void show_round_info_p();
    void update_tumo_info_p();
    void update_flag_p();
};

} // namespace velmor
