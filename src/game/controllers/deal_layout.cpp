// The deal layout: the hand counters filled from the dealt tiles, the scene's walls and hands laid
// out, the dora glows of the dealt hands.

#include "game/controllers/mahjong_engine.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "game/dealt_hands.h"

namespace velmor {

void TMahjongEngine::setHaipai_p()
{
    guarded(lcGame, output, QStringLiteral("setHaipai_p"), [this] {
        guarded(lcGame, output, QStringLiteral("setHaipai_p 1"), [this] { load_dealt_hands_p(*this); });
        const int n = sanma_c ? 3 : 4;
        guarded(lcGame, output, QStringLiteral("setHaipai_p 3"), [&] {
            if (tiles136)
                tiles136->start_p();
            set_shown(refs.tehai_back, choices().bool_on_tehai_big);
        });
        guarded(lcGame, output, QStringLiteral("setHaipai_p 4"), [&] {
            if (!tiles136)
                return;
            tiles136->tehai_p(false);
            tiles136->tehaiS_p(false);
            tiles136->tehaiT_p(false);
            if (n == 4)
                tiles136->tehaiK_p(false);
        });
        hide_yaku_p();
        guarded(lcGame, output, QStringLiteral("setHaipai_p 4"), [&] {
            if (tiles136) {
                tiles136->effect_tehai_dora_p(0);
                if (audience)
                    for (int s = 1; s < n; ++s)
                        tiles136->effect_tehai_dora_p(s);
            }
            bool_tiles_downloaded = false;
        });
    });
}

void TMahjongEngine::check_tehai_p()
{
    quietly(lcGame, QStringLiteral("check_tehai_p"), [this] { check_hands_p(*this); });
}

} // namespace velmor
