#include "base/tile_code.h"

namespace velmor {

int to_white_pai_number(int I)
{
    switch (I) {
    case 35: return 4;
    case 36: return 13;
    case 37: return 22;
    case 38: return 2;
    case 39: return 11;
    case 40: return 20;
    case 41: return 31;
    default: return I;
    }
}

int make_pai_white_f(int I) { return to_white_pai_number(I); }

int make_pai_red_f(int I)
{
    switch (I) {
    case 2: return 38;
    case 4: return 35;
    case 11: return 39;
    case 13: return 36;
    case 20: return 40;
    case 22: return 37;
    case 31: return 41;
    default: return I;
    }
}

bool is_pai_3_f(int I)
{
    const int p = to_white_pai_number(I);
    return p == 2 || p == 11 || p == 20;
}

bool is_pai_5_f(int I)
{
    const int p = to_white_pai_number(I);
    return p == 4 || p == 13 || p == 22;
}

bool is_pai_red_f(int I) { return I >= 35 && I <= 40; }
bool is_manzu_f(int I) { return (I >= 0 && I <= 8) || I == 35 || I == 38; }
bool is_pinzu_f(int I) { return (I >= 9 && I <= 17) || I == 36 || I == 39; }
bool is_souzu_f(int I) { return (I >= 18 && I <= 26) || I == 37 || I == 40; }
bool is_jihai_f(int I) { return (I >= 27 && I <= 33) || I == 41; }

} // namespace velmor
