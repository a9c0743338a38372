// What only the replay viewer's table does: its state lives in the table state's replay part, and
// on the live table these operations find it at its initial values.

#include "scene/tiles136_logic.h"

#include "scene/table_state.h"

namespace velmor {

void TTiles136Logic::open_warepon_dora_p()
{
    if (!mj.replay.warepon_taku)
        return;
    ++kanAll;
    open_dora_p();
}

} // namespace velmor
