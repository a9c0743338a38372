#include "base/random.h"
#include "base/tile_code.h"

#include <map>

#include <gtest/gtest.h>

using namespace velmor;

TEST(TileCode, RedAndPlainCodes)
{
    const std::pair<int, int> redToPlain[] = {{35, 4}, {36, 13}, {37, 22}, {38, 2}, {39, 11}, {40, 20}, {41, 31}};
    for (const auto& [red, plain] : redToPlain) {
        EXPECT_EQ(to_white_pai_number(red), plain);
        EXPECT_EQ(make_pai_white_f(red), plain);
        EXPECT_EQ(make_pai_red_f(plain), red);
    }
    for (int unchanged : {0, 3, 33, 34, 42, 50, -1})
        EXPECT_EQ(to_white_pai_number(unchanged), unchanged);
    EXPECT_EQ(make_pai_red_f(5), 5);
}

TEST(TileCode, SuitAndRankTests)
{
    EXPECT_TRUE(is_pai_3_f(38));
    EXPECT_TRUE(is_pai_3_f(11));
    EXPECT_TRUE(is_pai_5_f(37));
    EXPECT_FALSE(is_pai_5_f(5));
    EXPECT_FALSE(is_pai_red_f(41));
    EXPECT_TRUE(is_pai_red_f(35));
    EXPECT_TRUE(is_manzu_f(38));
    EXPECT_TRUE(is_pinzu_f(36));
    EXPECT_TRUE(is_souzu_f(40));
    EXPECT_TRUE(is_jihai_f(41));
    EXPECT_FALSE(is_jihai_f(34));
    EXPECT_FALSE(is_manzu_f(9));
}

TEST(Random, NumberNeverHits34AndStaysInRange)
{
    seed_random(42);
    std::map<int, int> seen;
    for (int i = 0; i < 20000; ++i) {
        EXPECT_EQ(get_random_number(0), 0);
        const int n34 = get_random_number(34);
        EXPECT_GE(n34, 0);
        EXPECT_LE(n34, 33);
        const int n40 = get_random_number(40);
        EXPECT_NE(n40, 34);
        ++seen[n40];
        const int neg = get_random_number(-3);
        EXPECT_GE(neg, -3);
        EXPECT_LE(neg, 0);
    }
    EXPECT_GT(seen[40], 0);
    EXPECT_GT(seen[35], 0);
}

TEST(Random, FlagProbabilitiesFollowTheRounding)
{
    seed_random(7);
    constexpr int kDraws = 200000;
    int half = 0, one20 = 0, three20 = 0;
    for (int i = 0; i < kDraws; ++i) {
        half += get_random_flag_boolean_f();
        one20 += get_random_flag_boolean_1_of_20_f();
        three20 += get_random_flag_boolean_1_of_5_f();
    }
    EXPECT_NEAR(half / double(kDraws), 0.5, 0.01);
    EXPECT_NEAR(one20 / double(kDraws), 0.05, 0.005);
    EXPECT_NEAR(three20 / double(kDraws), 0.15, 0.005);
}
