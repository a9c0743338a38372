#pragma once

#include <QString>

namespace velmor {

class TMahjongEngine;

// The seat and player information panels: names, points, ratings, average ranks, flags, the
// round and wall information, for four and three players.
class SeatPanels {
public:
    explicit SeatPanels(TMahjongEngine& mj) : mj(mj) {}
    TMahjongEngine& mj;

    void updateInfo_p() { refresh_p(4); }
    void updateInfo_S_p() { refresh_p(3); }
    void update_round_info_p();
    void show_round_info_p();
    void update_tumo_info_p();

    // The round text of the centre: "ROUND_TON_k" / "ROUND_NAN_k", empty outside ba 0-1 and
    // kyoku 1-4.
    QString round_text_f() const;
    // The level letter of a player with that many games.
    static QString level_letter_f(int games);

private:
    // The refresh over n seats (4, or 3 with the left seat empty).
    void refresh_p(int n);
    void place_p(int server_seat, int seat, bool own);
    QString tr(const QString& key) const;
};

} // namespace velmor
