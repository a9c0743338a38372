#pragma once

// A laid-out table for pictures and benchmarks: walls, four hands (every seat orientation),
// discard rows, a meld, riichi and point sticks. The hand and discard layouts of the game come
// with their own work; this helper only puts plausible sprites where a player expects them.

#include "scene/tiles136_logic.h"

#include <array>

namespace velmor::test {

inline void lay_out_table(TTiles136Logic& s)
{
    // Walls: 17 stacks per seat, two layers of backs; the first stacks of the own wall are drawn.
    for (int k = 0; k < 17; ++k) {
        if (k >= 5) {
            s.tile_yama_of[0].push_back(s.drawPai_f(34, 0, 30, s.yama_of[0].X - 100 - 30 * k, s.yama_of[0].Y, 4));
            s.tile_yama_of[0].push_back(s.drawPai_f(34, 0, 29, s.yama_ue_of[0].X - 100 - 30 * k, s.yama_ue_of[0].Y, 4));
        }
        s.tile_yama_of[1].push_back(s.drawPai_f(34, 1, 32, s.yama_of[1].X, s.yama_of[1].Y + 55 + 30 * k, 4));
        s.tile_yama_of[1].push_back(s.drawPai_f(34, 1, 31, s.yama_ue_of[1].X, s.yama_ue_of[1].Y + 55 + 30 * k, 4));
        s.tile_yama_of[2].push_back(s.drawPai_f(34, 0, 34, s.yama_of[2].X + 100 + 30 * k, s.yama_of[2].Y, 4));
        // The dora indicator lies face up on the dead wall.
        const int upper = k == 12 ? 8 : 34;
        s.tile_yama_of[2].push_back(s.drawPai_f(upper, 0, 33, s.yama_ue_of[2].X + 100 + 30 * k, s.yama_ue_of[2].Y, 4));
        s.tile_yama_of[3].push_back(s.drawPai_f(34, 3, 36, s.yama_of[3].X, s.yama_of[3].Y - 55 - 30 * k, 4));
        s.tile_yama_of[3].push_back(s.drawPai_f(34, 3, 35, s.yama_ue_of[3].X, s.yama_ue_of[3].Y - 55 - 30 * k, 4));
    }

    // The own hand face up (size class 5), with a red five and the drawn tile apart.
    const std::array<int, 10> mine = {1, 2, 3, 12, 35, 14, 19, 20, 21, 31};
    for (int i = 0; i < 10; ++i) {
        TTileObject* t = s.drawPai_f(mine[i], 0, 1, s.haipai_of[0].X + 40 * i, 684, 5);
        t->index_in_tehai = i;
        s.tile_tehai_of[0].push_back(t);
    }
    s.tile_current_tumo_of[0] = s.drawPai_f(27, 0, 5, s.haipai_of[0].X + 40 * 10 + 8, 684, 5);
    s.tile_current_tumo_of[0]->b_tumohai = true;
    // An open pon of the own seat: one tile turned, taken from the left.
    s.naki_list_of[0].push_back(s.drawPai_f(32, 3, 13, 598, 700, 2));
    for (int i = 0; i < 2; ++i)
        s.naki_list_of[0].push_back(s.drawPai_f(32, 0, 13, 648 + 38 * i, 688, 2));

    // The other hands shown face up, each in its seat's orientation (size class 3).
    const std::array<int, 13> right = {0, 0, 9, 10, 11, 22, 23, 24, 28, 28, 28, 33, 33};
    const std::array<int, 13> across = {4, 5, 6, 15, 16, 17, 36, 25, 26, 29, 29, 30, 30};
    const std::array<int, 13> left = {7, 8, 8, 9, 13, 13, 18, 18, 37, 27, 27, 32, 41};
    for (int i = 0; i < 13; ++i) {
        s.tile_tehai_of[1].push_back(s.drawPai_f(right[i], 1, 2, 765, 600 - 33 * i, 3));
        s.tile_tehai_of[2].push_back(s.drawPai_f(across[i], 2, 3, 690 - 33 * i, 30, 3));
        s.tile_tehai_of[3].push_back(s.drawPai_f(left[i], 3, 4, 30, 120 + 33 * i, 3));
    }

    // Discard rows: six to a row, the riichi discard of the right seat lying sideways.
    const std::array<int, 9> d0 = {33, 27, 0, 17, 26, 5, 29, 9, 38};
    const std::array<int, 8> d1 = {31, 30, 8, 18, 2, 13, 24, 40};
    const std::array<int, 8> d2 = {28, 1, 16, 21, 11, 6, 39, 3};
    const std::array<int, 7> d3 = {32, 10, 25, 19, 7, 15, 4};
    for (int i = 0; i < 9; ++i)
        s.tile_sutehai_of[0].push_back(s.add_tile_with_physics_random(d0[i], 0, 9, 332 + 33 * (i % 6), 452 + 44 * (i / 6), 3));
    for (int i = 0; i < 8; ++i) {
        const bool sideways = i == 4;
        s.tile_sutehai_of[1].push_back(s.add_tile_with_physics_random(
            d1[i], sideways ? 0 : 1, 9, 512 + 44 * (i / 6), 386 - 33 * (i % 6) - (i % 6 >= 4 ? 11 : 0), 3));
    }
    for (int i = 0; i < 8; ++i)
        s.tile_sutehai_of[2].push_back(s.add_tile_with_physics_random(d2[i], 2, 9, 463 - 33 * (i % 6), 226 - 44 * (i / 6), 3));
    for (int i = 0; i < 7; ++i)
        s.tile_sutehai_of[3].push_back(s.add_tile_with_physics_random(d3[i], 3, 9, 272 - 44 * (i / 6), 287 + 33 * (i % 6), 3));

    // Riichi stick of the right seat, counter sticks and a payment in front of the own seat.
    s.ritibou_of[1] = s.drawTenbou_f(1000, 1, s.riti_loc_of[1].x() - 16, s.riti_loc_of[1].y() - 6);
    s.array_tenbou_of[0].push_back(s.add_stick_with_physics_random(5000, 0, 560, 575));
    s.array_tenbou_of[0].push_back(s.add_stick_with_physics_random(1000, 0, 560, 560));
    s.array_tenbou_of[0].push_back(s.add_stick_with_physics_random(100, 0, 560, 545));
    s.array_tenbou_of[2].push_back(s.add_stick_with_physics_random(10000, 0, 210, 150));
}

} // namespace velmor::test
