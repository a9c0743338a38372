#pragma once

#include <vector>

namespace velmor {

// The server seats of a game's end in rank order, highest points first. Equal points keep the
// wind order (East first), so the seats are first turned until East leads: by `wind_of_seat0`,
// the seat wind of server seat 0, turned right that many places.
std::vector<int> final_rank_order_f(const std::vector<int>& points, int wind_of_seat0);

} // namespace velmor
