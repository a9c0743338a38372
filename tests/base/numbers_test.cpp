#include "base/numbers.h"

#include <climits>
#include <limits>

#include <gtest/gtest.h>

using namespace velmor;

TEST(IntToStrF, GroupsThousands)
{
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {25000, "25,000"}, {-3000, "-3,000"},
        {-999, "-999"}, {1234567, "1,234,567"}, {-100000, "-100,000"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(IntToStrF(value), QString(text)) << value;
}

TEST(RoundHalfEven, HalfwayGoesToTheEvenNeighbour)
{
    const std::pair<double, long long> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {33.5, 34}, {34.5, 34},
    };
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(round_half_even(value), rounded) << value;
}

TEST(RoundHalfEven, ValuesBeyondTheRangeAreClampedAndNaNIsZero)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, long long> cases[] = {
        {1e308, LLONG_MAX},
        {-1e308, LLONG_MIN},
        {inf, LLONG_MAX},
        {-inf, LLONG_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {9223372036854775808.0, LLONG_MAX},  // 2^63: one past the largest
        {-9223372036854775808.0, LLONG_MIN}, // -2^63: the smallest itself
        {9223372036854774784.0, 9223372036854774784LL}, // the largest double below 2^63
    };
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(round_half_even(value), rounded) << value;
}

TEST(PositiveMod, IsNeverNegative)
{
    EXPECT_EQ(positive_mod(5, 4), 1);
    EXPECT_EQ(positive_mod(-1, 4), 3);
    EXPECT_EQ(positive_mod(-4, 4), 0);
    EXPECT_EQ(positive_mod(-5, 3), 1);
    EXPECT_EQ(positive_mod(0, 3), 0);
}
