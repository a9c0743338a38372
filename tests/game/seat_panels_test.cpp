// Which server seat sits where, the first dealer, the level letters, the differences and the
// remaining-dealer lamps.

#include "game/controllers/mahjong_engine.h"
#include "game/interpreters/mahjong_client.h"

#include "virtual_clock.h"
#include "vg/vg_controls.h"
#include "vg/vg_stage.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

struct Seats {
    test::VirtualClockScope clock;
    vg::TvgStage stage;
    TMahjongEngine mj;
    std::array<vg::TvgLabel*, 3> diff{};

    Seats()
    {
        for (int i = 0; i < 3; ++i) {
            diff[i] = new vg::TvgLabel(QString(), stage.root());
            mj.refs.label_diff[i] = diff[i];
        }
        mj.make_client = TMahjongClient::factory();
        mj.on_create_p();
        mj.name = {"A", "B", "C", "D"};
        mj.point = {25000, 26000, 24000, 25000};
    }
    // Server seat i holds wind winds[i]; the own player is server seat 0.
    void seat(std::array<int, 4> winds, int kyoku, bool sanma)
    {
        mj.sanma_c = sanma;
        mj.kaze1 = winds[0], mj.kaze2 = winds[1], mj.kaze3 = winds[2], mj.kaze4 = winds[3];
        mj.kyoku = kyoku;
        mj.frontName = "A";
        if (sanma)
            mj.updateInfo_S_p();
        else
            mj.updateInfo_p();
    }
    QString order() const { return mj.player_name + mj.player_nameS + mj.player_nameT + mj.player_nameK; }
};

TEST(SeatPanels, FourPlayerSeatsFollowTheWindsAndTheFirstDealerTheHand)
{
    // Own wind; who sits at me, simo, toi, kami; the first dealer for hands 1-4.
    const struct {
        std::array<int, 4> winds;
        const char* order;
        std::array<int, 4> deoya;
    } rows[] = {
        {{0, 1, 2, 3}, "ABCD", {0, 3, 2, 1}},
        {{1, 2, 3, 0}, "ABCD", {3, 2, 1, 0}},
        {{2, 0, 3, 1}, "ACBD", {2, 1, 0, 3}},
        {{3, 2, 1, 0}, "ADCB", {1, 0, 3, 2}},
    };
    for (const auto& r : rows)
        for (int kyoku = 1; kyoku <= 4; ++kyoku) {
            Seats s;
            s.seat(r.winds, kyoku, false);
            EXPECT_EQ(s.order(), QString::fromLatin1(r.order)) << r.winds[0];
            EXPECT_EQ(s.mj.deoya, r.deoya[kyoku - 1]) << r.winds[0] << " hand " << kyoku;
            EXPECT_EQ(s.mj.jikaze, r.winds[0]);
        }
}

TEST(SeatPanels, ThreePlayerSeatsLeaveTheLeftEmpty)
{
    const struct {
        std::array<int, 4> winds;
        const char* order;
        std::array<int, 3> deoya;
    } rows[] = {
        {{0, 1, 2, 3}, "ABC", {0, 2, 1}},
        {{1, 0, 2, 3}, "ACB", {2, 1, 0}},
        {{2, 1, 0, 3}, "ACB", {1, 0, 2}},
    };
    for (const auto& r : rows)
        for (int kyoku = 1; kyoku <= 3; ++kyoku) {
            Seats s;
            s.mj.player_nameK = "left";
            s.seat(r.winds, kyoku, true);
            EXPECT_EQ(s.order(), QString::fromLatin1(r.order) + "left");
            EXPECT_EQ(s.mj.deoya, r.deoya[kyoku - 1]);
            EXPECT_EQ(s.mj.pos4, -1);
        }
}

TEST(SeatPanels, NobodyInFrontKeepsTheBottomSeatAndAWindOutsidePlacesOnlyTheOwnSeat)
{
    Seats s;
    s.seat({0, 1, 2, 3}, 1, false);
    s.mj.name = {"W", "X", "Y", "Z"};
    s.seat({0, 1, 2, 3}, 1, false);
    EXPECT_EQ(s.mj.player_name, "A") << "the bottom seat keeps its player";
    EXPECT_EQ(s.mj.pos1, -1);

    Seats t;
    t.mj.deoya = 2;
    t.seat({7, 1, 2, 3}, 1, false);
    EXPECT_EQ(t.mj.pos1, 0);
    EXPECT_EQ(t.mj.pos2, -1);
    EXPECT_EQ(t.mj.deoya, 2);
}

TEST(SeatPanels, DifferencesAndLevelLetters)
{
    Seats s;
    s.mj.point = {25000, 26000, 25000, 24000};
    s.seat({0, 1, 2, 3}, 1, false);
    EXPECT_EQ(s.diff[0]->text(), "+1,000");
    EXPECT_EQ(s.diff[1]->text(), "0");
    EXPECT_EQ(s.diff[2]->text(), "-1,000");
    const std::pair<int, const char*> letters[] = {{99, "d"}, {100, "c"}, {299, "b"}, {300, "a"}, {400, ""}, {3999, ""},
                                                   {4000, "s"}, {10000, "ss"}};
    for (const auto& [games, letter] : letters)
        EXPECT_EQ(SeatPanels::level_letter_f(games), QString::fromLatin1(letter)) << games;
}

TEST(Lamps, RemainingDealerCountsFollowTheHand)
{
    const struct {
        int ba, kyoku, deoya;
        bool sanma;
        std::array<int, 4> counts;
    } rows[] = {
        {0, 1, 0, false, {1, 2, 2, 2}}, {0, 4, 0, false, {1, 1, 1, 1}}, {1, 1, 0, false, {0, 1, 1, 1}},
        {1, 4, 0, false, {0, 0, 0, 0}}, {0, 1, 1, true, {2, 1, 2, 0}},  {1, 1, 1, true, {1, 0, 1, 0}},
        {1, 3, 2, true, {0, 0, 0, 0}},
    };
    for (const auto& r : rows) {
        std::array<int, 4> counts{9, 9, 9, 9};
        ASSERT_TRUE(Lamps::nokori_oya_counts(r.ba, r.kyoku, r.deoya, r.sanma, counts));
        EXPECT_EQ(counts, r.counts) << r.ba << r.kyoku << r.deoya << r.sanma;
    }
    std::array<int, 4> kept{1, 2, 1, 2};
    EXPECT_FALSE(Lamps::nokori_oya_counts(2, 1, 0, false, kept)) << "a West round keeps the counts";
    EXPECT_EQ(kept, (std::array<int, 4>{1, 2, 1, 2}));
}

} // namespace
