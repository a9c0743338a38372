#include "game/ranking.h"

#include <gtest/gtest.h>

namespace velmor {

TEST(FinalRanking, EqualPointsKeepTheWindOrderFromEast)
{
    struct Case {
        std::vector<int> points;
        int wind_of_seat0;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{30000, 30000, 20000, 20000}, 0, {0, 1, 2, 3}},
        {{30000, 30000, 20000, 20000}, 1, {0, 1, 3, 2}}, // seat 3 is East
        {{25000, 25000, 25000, 25000}, 2, {2, 3, 0, 1}},
        {{25000, 25000, 25000, 25000}, 3, {1, 2, 3, 0}},
        {{10000, 40000, 30000, 20000}, 2, {1, 2, 3, 0}},
        {{35000, 35000, 35000}, 1, {2, 0, 1}},              // three players: the last seat is East
        {{35000, 35000, 35000}, 2, {1, 2, 0}},              // the first seat goes to the end
        {{35000, 35000, 35000}, 3, {0, 1, 2}},              // a wind outside the table turns nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(final_rank_order_f(c.points, c.wind_of_seat0), c.order)
            << "wind " << c.wind_of_seat0 << " of " << c.points.size();
}

} // namespace velmor
