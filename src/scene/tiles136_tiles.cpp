// Tile-code tests of the scene, the own-hand red tests and the random source the animations use.

#include "scene/tiles136_logic.h"

#include "base/random.h"
#include "base/tile_code.h"
#include "scene/table_state.h"

namespace velmor {

int TTiles136Logic::get_random_number(int I) { return velmor::get_random_number(I); }
int TTiles136Logic::to_white_pai_number(int code) { return velmor::to_white_pai_number(code); }

bool TTiles136Logic::one_red_f(int kind, bool have) const
{
    // The only tile of that kind in the own hand is the red one.
    return have && mj.tr.get_count_f(kind) == 1;
}

bool TTiles136Logic::bool_one_red_m3_f() const { return one_red_f(2, mj.red[kMe].haveRed3M); }
bool TTiles136Logic::bool_one_red_p3_f() const { return one_red_f(11, mj.red[kMe].haveRed3P); }
bool TTiles136Logic::bool_one_red_s3_f() const { return one_red_f(20, mj.red[kMe].haveRed3S); }
bool TTiles136Logic::bool_one_red_m5_f() const { return one_red_f(4, mj.red[kMe].haveRed5M); }
bool TTiles136Logic::bool_one_red_p5_f() const { return one_red_f(13, mj.red[kMe].haveRed5P); }
bool TTiles136Logic::bool_one_red_s5_f() const { return one_red_f(22, mj.red[kMe].haveRed5S); }

} // namespace velmor
