#pragma once

namespace velmor {

// Tile codes: 0-8 characters, 9-17 circles, 18-26 bamboos, 27-30 winds, 31-33 dragons,
// 35-37 red fives and 38-40 red threes (characters, circles, bamboos), 41 red white dragon.
// Picture codes add 34 (back) and 42-47; 50 means no tile.
constexpr int kNoTile = 50;
constexpr int kBackFace = 34;

int to_white_pai_number(int I); // red code -> plain code, anything else unchanged
int make_pai_white_f(int I);    // same as to_white_pai_number
int make_pai_red_f(int I);      // plain code of a red tile -> red code, anything else unchanged
bool is_pai_3_f(int I);
bool is_pai_5_f(int I);
bool is_pai_red_f(int I);       // 35-40 (41 is not a red number tile)
bool is_manzu_f(int I);
bool is_pinzu_f(int I);
bool is_souzu_f(int I);
bool is_jihai_f(int I);

} // namespace velmor
