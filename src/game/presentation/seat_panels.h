#pragma once

#include <QString>

#include <functional>

namespace velmor {

class Lamps;
class PresentationHost;
class ScoreDigits;
struct PresentationProfile;
struct TableRefs;
struct TableState;

// The seat and player information panels: names, points, chips, ratings, average ranks, flags,
// the round and wall information, for four and three players (the live and the replay table
// alike).
class SeatPanels {
public:
    SeatPanels(TableState& mj, TableRefs& refs, PresentationHost& host, const PresentationProfile& profile,
               Lamps& lamps, ScoreDigits& digits)
        : mj(mj), refs(refs), host(host), profile(profile), lamps(lamps), digits(digits)
    {
    }
    TableState& mj;
    TableRefs& refs;
    PresentationHost& host;
    const PresentationProfile& profile;
    Lamps& lamps;
    ScoreDigits& digits;
    // What the owner keeps of a server seat beyond the shared fields, copied to the relative seat
    // it is placed at.
    std::function<void(int server_seat, int seat)> on_place;

    void updateInfo_p() { refresh_p(4); }
    void updateInfo_S_p() { refresh_p(3); }
    void update_round_info_p();
    void show_round_info_p();
    void update_tumo_info_p();
    // The rating labels of the seated players with their level letters, and the average-rank
    // labels, from the relative seats' texts (the replay's configuration OK rewrites them).
    void show_rates_p(int n);
    // The name plate's hint: the name as the plate shows it (whole, where the plate cuts it), then
    // "Rate:<rating>  Average rank:<average>  Chips:<chips>" from the seat's labels, in the table's
    // language.
    QString plate_hint_f(int seat) const;
    void show_plate_hint_p(int seat);
    // Covers the empty fourth seat in a three-player hand, uncovers it otherwise.
    void set_center_for_sanma_p();

    // The round text of the centre: "ROUND_TON_k" / "ROUND_NAN_k", empty outside ba 0-1 and
    // kyoku 1-4.
    QString round_text_f() const;
    // The level letter of a player with that many games.
    static QString level_letter_f(int games);
    // The name a seat's panel shows: a substitute's text for another seat that the server's
    // substitute plays, the recorded name otherwise.
    QString shown_name_f(int server_seat, bool own) const;

private:
    // The refresh over n seats (4, or 3 with the left seat empty).
    void refresh_p(int n);
    void place_p(int server_seat, int seat, bool own);
    void seat_marks_p(int n);
};

} // namespace velmor
