// The ranking of the players at a game's end, shared by the live and the replay tables.

#include "game/ranking.h"

#include <algorithm>
#include <numeric>

namespace velmor {

std::vector<int> final_rank_order_f(const std::vector<int>& points, int wind_of_seat0)
{
    const int n = static_cast<int>(points.size());
    std::vector<int> seats(points.size());
    std::iota(seats.begin(), seats.end(), 0);
    // A wind outside the table turns nothing.
    if (wind_of_seat0 > 0 && wind_of_seat0 < n)
        std::rotate(seats.rbegin(), seats.rbegin() + wind_of_seat0, seats.rend());
    std::stable_sort(seats.begin(), seats.end(), [&](int a, int b) {
        return points[static_cast<std::size_t>(a)] > points[static_cast<std::size_t>(b)];
    });
    return seats;
}

} // namespace velmor
