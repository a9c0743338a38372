#include "base/numbers.h"

#include <climits>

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

TEST(PositiveMod, IsNeverNegative)
{
    EXPECT_EQ(positive_mod(5, 4), 1);
    EXPECT_EQ(positive_mod(-1, 4), 3);
    EXPECT_EQ(positive_mod(-4, 4), 0);
    EXPECT_EQ(positive_mod(-5, 3), 1);
    EXPECT_EQ(positive_mod(0, 3), 0);
}
