// The live and the replay table seat the players with the same rule and constants: one mapping.

#include "game/seat_mapping.h"
#include "scene/table_state.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

// Four players whose server seats hold west, north, east, south: server seat and wind differ.
SeatInputs table_of(int own_wind, int kyoku, bool sanma)
{
    SeatInputs in{{"P0", "P1", "P2", "P3"}, {2, 3, 0, 1}, {}, kyoku, -1, sanma};
    if (sanma)
        in.kaze = {1, 2, 0, 7}; // south, west, east; the fourth seat holds nothing that counts
    for (int i = 0; i < 4; ++i)
        if (in.kaze[i] == own_wind)
            in.frontName = in.names[i];
    return in;
}

TEST(SeatMapping, EveryOwnWindAndHand)
{
    struct Case {
        bool sanma;
        int own_wind;
        std::array<int, 4> relative_of_wind; // where east, south, west, north sit
        std::array<int, 4> deoya_of_kyoku;   // hands 1-4 (1-3 with three players)
    };
    const Case cases[] = {
        {false, 0, {0, 1, 2, 3}, {0, 3, 2, 1}}, {false, 1, {3, 0, 1, 2}, {3, 2, 1, 0}},
        {false, 2, {2, 3, 0, 1}, {2, 1, 0, 3}}, {false, 3, {1, 2, 3, 0}, {1, 0, 3, 2}},
        {true, 0, {0, 1, 2, -1}, {0, 2, 1, -1}}, {true, 1, {2, 0, 1, -1}, {2, 1, 0, -1}},
        {true, 2, {1, 2, 0, -1}, {1, 0, 2, -1}},
    };
    for (const Case& c : cases) {
        const int hands = c.sanma ? 3 : 4;
        for (int kyoku = 1; kyoku <= hands; ++kyoku) {
            const SeatInputs in = table_of(c.own_wind, kyoku, c.sanma);
            const SeatMap m = map_seats_f(in);
            ASSERT_TRUE(m.winds_known);
            EXPECT_EQ(m.jikaze, c.own_wind);
            EXPECT_EQ(m.deoya, c.deoya_of_kyoku[kyoku - 1]) << c.sanma << " wind " << c.own_wind << " hand " << kyoku;
            for (int seat = 0; seat < 4; ++seat) {
                const int wind = in.kaze[seat];
                const int want = seat == 3 && c.sanma ? -1 : c.relative_of_wind[wind];
                EXPECT_EQ(m.pos[seat], want) << c.sanma << " wind " << c.own_wind << " seat " << seat;
            }
            EXPECT_EQ(static_cast<int>(m.places.size()), hands);
            EXPECT_EQ(m.places.front(), (SeatPlace{m.places.front().server_seat, 0}));
        }
    }
}

TEST(SeatMapping, WhatTheRefreshLeavesAlone)
{
    // Nobody is the front name: the previous own wind places the others; its own holder stays out.
    SeatInputs in = table_of(1, 1, false);
    in.frontName = QStringLiteral("nobody");
    in.jikaze = 1;
    SeatMap m = map_seats_f(in);
    EXPECT_EQ(m.pos, (std::array<int, 4>{1, 2, 3, -1}));
    EXPECT_EQ(m.jikaze, 1);

    // Two seats with the front name: the later one is the own seat; the earlier is seated by its wind.
    in = table_of(0, 1, false);
    in.names[0] = in.frontName;
    m = map_seats_f(in);
    EXPECT_EQ(m.pos, (std::array<int, 4>{2, 3, 0, 1}));
    TableState state;
    apply_seat_map_p(state, m);
    EXPECT_EQ(state.myPos, 2);
    EXPECT_EQ(state.toiPos, 0);

    // An own wind outside the table's: only the own seat; the dealer and the other seats stay.
    in = table_of(0, 1, true);
    in.kaze[1] = 3; // north at a three-player table
    in.frontName = in.names[1];
    m = map_seats_f(in);
    EXPECT_FALSE(m.winds_known);
    EXPECT_EQ(m.pos, (std::array<int, 4>{-1, 0, -1, -1}));
    EXPECT_EQ(m.deoya, std::nullopt);

    // A hand number out of range keeps the dealer; a wind nobody holds leaves its seat as it was.
    in = table_of(0, 5, false);
    in.kaze[1] = 2; // two hold west (the later counts), nobody holds north
    state.deoya = 3;
    state.kamiPos = 1;
    m = map_seats_f(in);
    EXPECT_EQ(m.deoya, std::nullopt);
    apply_seat_map_p(state, m);
    EXPECT_EQ(state.deoya, 3);
    EXPECT_EQ(state.kamiPos, 1);
    EXPECT_EQ(state.pos1, -1);
    EXPECT_EQ((std::array<int, 4>{state.pos1, state.pos2, state.pos3, state.pos4}), m.pos);
    EXPECT_EQ(state.myPos, 2);
    EXPECT_EQ(state.simoPos, 3);
    EXPECT_EQ(state.toiPos, 1);

    // With three players the fourth seat is never placed, whatever it holds or is called.
    in = table_of(0, 1, true);
    in.kaze[3] = 1;
    in.names[3] = in.frontName;
    m = map_seats_f(in);
    EXPECT_EQ(m.pos[3], -1);
    EXPECT_EQ(m.pos[2], 0);
    EXPECT_EQ(m.pos[0], 1);
}

TEST(SeatMapping, WindLookupsAndSeatTexts)
{
    const std::array<int, 4> pos = {2, 3, 0, 1};
    // East at seats 1 and 3: the last counts, except with three players where seat 4 never does
    // for east; north still looks at it.
    std::array<int, 4> kaze = {2, 0, 1, 0};
    EXPECT_EQ(wind_seat_f(kaze, 0, false), 3);
    EXPECT_EQ(wind_seat_f(kaze, 0, true), 1);
    EXPECT_EQ(wind_pos_f(kaze, pos, 0, false), 1);
    EXPECT_EQ(wind_pos_f(kaze, pos, 0, true), 3);
    kaze = {0, 1, 2, 3};
    EXPECT_EQ(wind_seat_f(kaze, 3, true), 3);
    EXPECT_EQ(wind_pos_f(kaze, pos, 3, true), 1);
    kaze = {0, 1, 3, 2};
    EXPECT_EQ(wind_seat_f(kaze, 2, true), -1);
    EXPECT_EQ(wind_pos_f(kaze, pos, 2, true), 1); // only east skips the fourth seat here
    EXPECT_EQ(wind_seat_f(kaze, 5, false), -1);

    TableState state;
    state.pos1 = 2, state.pos2 = 3, state.pos3 = 0, state.pos4 = -1;
    const std::pair<const char*, int> texts[] = {{"0", 2}, {"1", 3}, {"2", 0}, {"3", -1}, {"4", -1},
                                                 {"", -1}, {"01", -1}, {"-1", -1}, {"x", -1}};
    for (const auto& [text, seat] : texts)
        EXPECT_EQ(relative_seat_f(state, QString::fromLatin1(text)), seat) << text;
}

} // namespace
