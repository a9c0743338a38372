// Country flags: the flag picture of each seat, cloned from the window's flag pictures into the
// seat's cache and shown in its name panel.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "scene/table_state.h"
#include "vg/vg_image.h"

namespace velmor {

void TTiles136Logic::hide_flag_p(int pos_)
{
    quietly(lcScene, QStringLiteral("hide_flag_p"), [&] {
        if (in_range(pos_, 4) && img_flag_of[pos_])
            img_flag_of[pos_]->setVisible(false);
    });
}

} // namespace velmor
