#pragma once

#include <QString>

#include <vector>

namespace velmor {

// What the live and the replay score rows do differently.
struct DigitRowProfile {
    // Which six characters a row longer than six keeps: the rightmost (live) or the first (replay).
    enum class Overflow { KeepRightmost, KeepFirst } overflow;
    // The diagnostic line for a glyph or colour without a template; empty for none.
    QString missing_template_text;
    // The row colour comes from the replay's colour setting rather than the live one.
    bool reads_replay_colour;
};

const DigitRowProfile& live_digit_profile();
const DigitRowProfile& replay_digit_profile();

// One glyph of a score row: glyph 0-11 (10 plus, 11 minus) at X in the seat's digit panel.
struct DigitPlace {
    int glyph;
    int x;
    bool operator==(const DigitPlace&) const = default;
};

// The glyphs a row shows for point_, left to right: leading zeros up to six places, the plus sign
// when asked, the characters; a row of more than six keeps six as the profile says.
std::vector<DigitPlace> digit_row_f(int point_, bool bool_plus_, const DigitRowProfile& profile);

} // namespace velmor
