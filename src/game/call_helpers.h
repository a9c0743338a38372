#pragma once

#include <array>
#include <functional>

namespace velmor {

struct TableState;

// The chow and kan checks both tables make before they build a call, over the own hand (`tr`)
// and the current discard.

// Where the current discard sits in the chow: the highest tile, the middle one, the lowest.
enum class ChiPart { Upper, Middle, Lower };

// A chow on the current discard: nothing when the discard's number does not allow that part; a
// beep when the own hand lacks one of the other two tiles; otherwise the swap-call marks set (the
// discard, and the tile beyond the run where there is one) and `send` given the two hand tiles
// in ascending order.
void chi_call_p(TableState& mj, ChiPart part, const std::function<void()>& beep,
                const std::function<void(int, int)>& send);

// The own hand holds three of the current discard (an open kan is possible).
bool minkan_possible_f(const TableState& mj);

// The one kind offered, -1 for none, -2 for more than one.
int single_kind_f(const std::array<bool, 34>& kinds);

} // namespace velmor
