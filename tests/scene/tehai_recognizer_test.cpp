#include "scene/table_state.h"
#include "scene/tehai_recognizer.h"

#include <gtest/gtest.h>

#include <vector>

using velmor::TTehaiRecognizer;

namespace {

TTehaiRecognizer hand_of(std::vector<int> tiles)
{
    TTehaiRecognizer r;
    r.tehai = std::move(tiles);
    r.count = static_cast<int>(r.tehai.size());
    return r;
}

struct SortCase {
    const char* name;
    std::vector<int> hand;
    std::vector<int> sorted;
};

class HandCounterSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(HandCounterSort, RewritesInKindOrder)
{
    auto r = hand_of(GetParam().hand);
    r.sort_p();
    EXPECT_EQ(r.tehai, GetParam().sorted);
    EXPECT_EQ(r.count, static_cast<int>(GetParam().sorted.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandCounterSort,
    ::testing::Values(
        SortCase{"mixed", {33, 0, 9, 0}, {0, 0, 9, 33}},
        // Entries outside 0-33 are lost and zeros take their places at the end.
        SortCase{"marked_entry", {7, -1, 3}, {3, 7, 0}},
        SortCase{"red_code", {35, 4}, {4, 0}},
        SortCase{"empty", {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(HandCounter, SortCountsKinds)
{
    auto r = hand_of({33, 0, 9, 0});
    r.sort_p();
    EXPECT_EQ(r.kind_counts[0], 2);
    EXPECT_EQ(r.kind_counts[9], 1);
    EXPECT_EQ(r.kind_counts[33], 1);
    EXPECT_EQ(r.get_count_f(0), 2);
    EXPECT_EQ(r.get_count_f(34), 0);
    EXPECT_EQ(r.get_count_f(-1), 0);
}

struct RemoveCase {
    const char* name;
    std::vector<int> hand;
    int kind;
    std::vector<int> after;
};

class HandCounterRemove : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(HandCounterRemove, ShortensByOne)
{
    auto r = hand_of(GetParam().hand);
    r.remove_tile_p(GetParam().kind);
    EXPECT_EQ(r.tehai, GetParam().after);
    EXPECT_EQ(r.count, static_cast<int>(GetParam().after.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandCounterRemove,
    ::testing::Values(
        RemoveCase{"first_of_two", {1, 5, 5, 7}, 5, {1, 5, 7}},
        // A kind the hand does not hold drops the last entry.
        RemoveCase{"absent_kind_drops_last", {1, 5, 7}, 8, {1, 5}},
        RemoveCase{"single", {9}, 9, {}},
        RemoveCase{"empty_stays_empty", {}, 3, {}}),
    [](const auto& info) { return info.param.name; });

TEST(HandCounter, SetupAndResetCount)
{
    TTehaiRecognizer r;
    r.tehai = {4, 4};
    r.setup_p();
    EXPECT_EQ(r.tehai, (std::vector<int>{4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.count, 13);
    r.remove_tile_p(4);
    EXPECT_EQ(r.count, 12);
    r.reset_count_p();
    EXPECT_EQ(r.count, 13); // even though the array is shorter
    EXPECT_EQ(r.tehai.size(), 12u);
}

TEST(HandCounter, WalksStopAtTheArrayEnd)
{
    const std::vector<int> a{2, 2, 3};
    EXPECT_EQ(TTehaiRecognizer::count_of_f(a, 99, 2), 2);
    EXPECT_EQ(TTehaiRecognizer::count_of_f(a, 0, 2), 1);
    std::vector<int> b{2, 2, 3};
    TTehaiRecognizer::mark_first_p(b, 99, 3);
    EXPECT_EQ(b, (std::vector<int>{2, 2, -1}));
    TTehaiRecognizer::mark_first_p(b, 99, 8);
    EXPECT_EQ(b, (std::vector<int>{2, 2, -1}));

    std::vector<int> dst(4, 0);
    // Asked for 10 tiles into a 4-entry hand from index 2: two fit.
    TTehaiRecognizer::copy_tiles_p({1, 2, 3, 4, 5}, 4, 10, 2, dst, 99, 0);
    EXPECT_EQ(dst, (std::vector<int>{0, 0, 1, 2}));
    // The source's bound ends it as well.
    std::vector<int> dst2(4, 0);
    TTehaiRecognizer::copy_tiles_p({1, 2, 3, 4, 5}, 1, 10, 0, dst2, 3, 0);
    EXPECT_EQ(dst2, (std::vector<int>{1, 2, 0, 0}));
}

} // namespace

namespace {

// Seats from server fields map through pos1..pos4 and may be -1 or anything else.
TEST(TableStateSeats, OutOfRangeSeatsReachNoSeat)
{
    velmor::TableState st;
    st.player_nameT = "toi";
    st.country_kami = 12;
    EXPECT_EQ(st.counter_of(velmor::kSimo), &st.trS);
    EXPECT_EQ(st.player_name_of(velmor::kToi), "toi");
    EXPECT_EQ(st.country_of(velmor::kKami), 12);
    EXPECT_EQ(st.riti_of(velmor::kMe), &st.riti);
    for (int seat : {-1, 4, 50}) {
        EXPECT_EQ(st.counter_of(seat), nullptr);
        EXPECT_EQ(st.riti_of(seat), nullptr);
        EXPECT_EQ(st.player_name_of(seat), "");
        EXPECT_EQ(st.country_of(seat), -1);
    }
}

} // namespace
