// Walls, the wall break and the deal: the four walls and the dead wall, the dice, the dealt tiles
// (tile_haipai), the replacement tiles and the first draw.

#include "scene/tiles136_logic.h"

#include "scene/table_state.h"

namespace velmor {

int TTiles136Logic::getWaremePos_f(int me1, int me2, int oya) const
{
    const int s = me1 + me2;
    if (s < 2 || s > 12)
        return 1;
    if (mj.sanma_c)
        return in_range(oya, 3) ? (oya + s - 1) % 3 : 1;
    return in_range(oya, 4) ? (oya + s - 1) % 4 : 1;
}

} // namespace velmor
