#include "game/seat_mapping.h"

#include "scene/table_state.h"

namespace velmor {

namespace {
// The fourth server seat takes part in a lookup of that wind.
bool fourth_seat_counts(bool sanma, bool skipped_with_three) { return !(sanma && skipped_with_three); }

int last_seat_with_wind(const std::array<int, 4>& kaze, int wind, bool with_fourth)
{
    int found = -1;
    for (int i = 0; i < (with_fourth ? 4 : 3); ++i)
        if (kaze[i] == wind)
            found = i;
    return found;
}

int modulo(int a, int n) { return ((a % n) + n) % n; }
} // namespace

int wind_seat_f(const std::array<int, 4>& kaze, int wind, bool sanma)
{
    return last_seat_with_wind(kaze, wind, fourth_seat_counts(sanma, wind != 3));
}

int wind_pos_f(const std::array<int, 4>& kaze, const std::array<int, 4>& pos, int wind, bool sanma)
{
    const int seat = last_seat_with_wind(kaze, wind, fourth_seat_counts(sanma, wind == 0));
    return seat < 0 ? -1 : pos[seat];
}

SeatMap map_seats_f(const SeatInputs& in)
{
    const int n = in.sanma ? 3 : 4;
    SeatMap m;
    m.jikaze = in.jikaze;
    for (int i = 0; i < n; ++i) {
        if (in.names[i] != in.frontName)
            continue;
        m.jikaze = in.kaze[i];
        m.pos[i] = 0;
        m.places.push_back({i, 0});
    }
    if (m.jikaze < 0 || m.jikaze >= n)
        return m;
    m.winds_known = true;
    if (in.kyoku >= 1 && in.kyoku <= n)
        m.deoya = modulo(1 - in.kyoku - m.jikaze, n);
    // A seat has one wind, so the order of these lookups never changes the outcome.
    for (int r = 1; r < n; ++r) {
        const int seat = wind_seat_f(in.kaze, (m.jikaze + r) % n, in.sanma);
        if (seat < 0)
            continue;
        m.pos[seat] = r;
        m.places.push_back({seat, r});
    }
    return m;
}

SeatInputs seat_inputs_f(const TableState& mj)
{
    return {mj.name, {mj.kaze1, mj.kaze2, mj.kaze3, mj.kaze4}, mj.frontName, mj.kyoku, mj.jikaze, mj.sanma_c};
}

void apply_seat_map_p(TableState& mj, const SeatMap& map)
{
    mj.pos1 = map.pos[0];
    mj.pos2 = map.pos[1];
    mj.pos3 = map.pos[2];
    mj.pos4 = map.pos[3];
    mj.jikaze = map.jikaze;
    if (map.deoya)
        mj.deoya = *map.deoya;
    int* const server_seat_of[4] = {&mj.myPos, &mj.simoPos, &mj.toiPos, &mj.kamiPos};
    for (const SeatPlace& p : map.places)
        *server_seat_of[p.relative_seat] = p.server_seat;
}

int relative_seat_f(const TableState& mj, const QString& server_seat)
{
    const int pos[4] = {mj.pos1, mj.pos2, mj.pos3, mj.pos4};
    for (int i = 0; i < 4; ++i)
        if (server_seat == QString::number(i))
            return pos[i];
    return -1;
}

} // namespace velmor
