// Point sticks and riichi sticks: the stock per hand, the payments laid in front of the seats and
// the riichi sticks.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "scene/table_state.h"

namespace velmor {

void TTiles136Logic::init_bou_shown_p()
{
    bou100_count_shown = bou1000_count_shown = bou5000_count_shown = bou10000_count_shown = 0;
}

void TTiles136Logic::clear_tenbou_p(int pos_)
{
    guarded(lcScene, output, QStringLiteral("at clear_tenbou_p"), [&] {
        if (!in_range(pos_, 4))
            return;
        for (TStickObject* s : array_tenbou_of[pos_])
            if (s)
                s->hide_p();
        array_tenbou_of[pos_].clear();
    });
}

void TTiles136Logic::clear_riti_p()
{
    quietly(lcScene, QStringLiteral("clear_riti_p"), [this] {
        for (TStickObject*& s : ritibou_of) {
            if (s)
                s->hide_p();
            s = nullptr;
        }
    });
}

} // namespace velmor
