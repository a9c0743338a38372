#pragma once

#include "scene/table_state.h"

#include <array>
#include <vector>

namespace velmor {

// The red tiles a seat may hold, in the order a hand row marks them: the holding, the plain code
// and the red code.
struct RedMark {
    bool TableState::RedHoldings::*flag;
    int plain;
    int red;
};
inline constexpr std::array<RedMark, 7> kRedMarks{{
    {&TableState::RedHoldings::haveRed5M, 4, 35},  {&TableState::RedHoldings::haveRed5P, 13, 36},
    {&TableState::RedHoldings::haveRed5S, 22, 37}, {&TableState::RedHoldings::haveRed3M, 2, 38},
    {&TableState::RedHoldings::haveRed3P, 11, 39}, {&TableState::RedHoldings::haveRed3S, 20, 40},
    {&TableState::RedHoldings::haveRedHaku, 31, 41},
}};

// Each red tile the seat holds shown on the first tile of its kind in the row's codes.
inline void mark_held_reds(std::vector<int>& tehai, const TableState::RedHoldings& red)
{
    for (const RedMark& m : kRedMarks) {
        if (!(red.*m.flag))
            continue;
        for (int& code : tehai)
            if (code == m.plain) {
                code = m.red;
                break;
            }
    }
}

// The holding of a plain code's red tile set, or of a red code's cleared; other codes change nothing.
inline void set_red_holding(TableState::RedHoldings& red, int plain, bool held)
{
    for (const RedMark& m : kRedMarks)
        if (m.plain == plain)
            red.*m.flag = held;
}
inline void clear_red_holding_of(TableState::RedHoldings& red, int redCode)
{
    for (const RedMark& m : kRedMarks)
        if (m.red == redCode)
            red.*m.flag = false;
}

// A red code turned into its plain kind, the seat then holding that red tile; true when it was red.
inline bool take_red_code(TableState::RedHoldings& red, int& code)
{
    for (const RedMark& m : kRedMarks)
        if (m.red == code) {
            red.*m.flag = true;
            code = m.plain;
            return true;
        }
    return false;
}

} // namespace velmor
