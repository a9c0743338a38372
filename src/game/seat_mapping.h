#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace velmor {

struct TableState;

// Where the players sit: the server numbers its seats 0-3, the table draws them by relative seat
// (0 me at the bottom, 1 simo, 2 toi, 3 kami). The live and the replay table map them the same
// way, with the same constants, so this is one mapping without a profile.

// The server seat 0-3 holding that wind (the last of several), -1 when none. In a three-player
// game east, south and west do not look at the fourth seat; north does.
int wind_seat_f(const std::array<int, 4>& kaze, int wind, bool sanma);
// The relative seat (`pos`) of the server seat holding that wind, the last of several, -1 when
// none. In a three-player game only east skips the fourth seat.
int wind_pos_f(const std::array<int, 4>& kaze, const std::array<int, 4>& pos, int wind, bool sanma);

// What the seat refresh knows of the server seats.
struct SeatInputs {
    std::array<QString, 4> names; // name1 .. name4
    std::array<int, 4> kaze;      // kaze1 .. kaze4
    QString frontName;            // the player drawn at the bottom
    int kyoku;                    // hand number within the round
    int jikaze;                   // the own wind as it was, kept when nobody is the front name
    bool sanma;
};

// One server seat placed at a relative seat.
struct SeatPlace {
    int server_seat;
    int relative_seat;
    bool operator==(const SeatPlace&) const = default;
};

struct SeatMap {
    // pos1 .. pos4: the relative seat of each server seat, -1 for one nobody placed.
    std::array<int, 4> pos{-1, -1, -1, -1};
    // The seats placed, in the order the refresh fills them: the own seat (each seat whose name is
    // the front name, a later one over an earlier), then simo, toi and kami by their winds.
    std::vector<SeatPlace> places;
    int jikaze = 0;
    // The own wind is one of the table's (0-3, 0-2 with three players): the first dealer, the seat
    // winds and the other seats follow from it. Otherwise only the own seat is placed.
    bool winds_known = false;
    // The relative seat that dealt the game's first hand; none when the hand number is out of range
    // (the refresh keeps the one it had).
    std::optional<int> deoya;
};

// The placement of a four-player (sanma false) or three-player table: the own seat at the bottom,
// every other seat at (its wind - the own wind) mod N, N 4 or 3; with three players `kami` stays
// empty and the fourth server seat is never placed.
SeatMap map_seats_f(const SeatInputs& in);

// The seat refresh's inputs as the table holds them.
SeatInputs seat_inputs_f(const TableState& mj);
// Writes the placement into the table: pos1 .. pos4, jikaze, deoya (when known) and the server seat
// of each placed relative seat (myPos, simoPos, toiPos, kamiPos); the rest keeps its value.
void apply_seat_map_p(TableState& mj, const SeatMap& map);

// The relative seat of a server seat sent as text: "0" to "3" map through pos1 .. pos4, any other
// text to -1.
int relative_seat_f(const TableState& mj, const QString& server_seat);

} // namespace velmor
