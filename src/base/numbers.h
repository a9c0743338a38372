#pragma once

#include <QString>

namespace velmor {

// "#,##0": thousands grouped with ",", no decimals, a leading minus (25000 -> "25,000").
QString IntToStrF(long long value);
// Rounds to the nearest integer, a value exactly halfway to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Figures come from server texts such as "1e308" or "inf": a value beyond the range of long long is
// clamped to its nearest end, and NaN, which has no nearest integer, gives 0.
long long round_half_even(double value);
// a mod n in 0..n-1 for n > 0, whatever the sign of a.
int positive_mod(int a, int n);

} // namespace velmor
