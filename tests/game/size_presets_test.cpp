#include "game/size_presets.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

// The presets and their texts are one table for both windows; the replay's size panel differs
// from the live one only on screens 600-699 high, where it stops at "4 S" instead of "3 S".
TEST(SizePanel, TheReplayProfilesOneDifference)
{
    for (const int height : {-5, 0, 1, 599, 600, 650, 699, 700, 768, 850, 950, 1050, 1150, 1199, 1200, 2000})
        for (const SizeChoice& c : size_choices()) {
            const int live = size_choice_enabled(c.id, height, live_size_panel_profile());
            const int replay = size_choice_enabled(c.id, height, replay_size_panel_profile());
            const bool differs = height >= 600 && height < 700 && c.id == 8;
            EXPECT_EQ(live, differs ? 1 : replay) << height << " " << c.radio;
            if (differs) {
                EXPECT_EQ(replay, 0) << height;
            }
        }
    EXPECT_EQ(size_choice_enabled(7, 650, replay_size_panel_profile()), 1);
    EXPECT_EQ(size_choice_enabled(6, 500, replay_size_panel_profile()), 1);
}

} // namespace
