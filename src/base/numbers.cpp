#include "base/numbers.h"

#include <cmath>
#include <limits>

namespace velmor {

QString IntToStrF(long long value)
{
    const bool negative = value < 0;
    // Work in unsigned so the most negative value is formatted too.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    QString digits = QString::number(magnitude);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return negative ? u'-' + digits : digits;
}

long long round_half_even(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exact as a double; LLONG_MAX is not, so the bounds are compared against it.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    const double rounded = std::nearbyint(value);
    if (rounded >= kTwoTo63)
        return std::numeric_limits<long long>::max();
    if (rounded <= -kTwoTo63)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(rounded);
}

int positive_mod(int a, int n)
{
    const int r = a % n;
    return r < 0 ? r + n : r;
}

} // namespace velmor
