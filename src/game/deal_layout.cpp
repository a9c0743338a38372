// The deal layout: the hand counters filled from the dealt tiles, the scene's walls and hands laid
// out, the dora glows of the dealt hands.

#include "game/mahjong_engine.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/red_marks.h"

namespace velmor {

namespace {
// Turns a hand's red tiles into their plain kinds, setting the seat's flag for each.
void normalise_red_p(std::vector<int>& hand, std::size_t upto, TableState::RedHoldings& red)
{
    for (std::size_t i = 0; i < upto && i < hand.size(); ++i)
        take_red_code(red, hand[i]);
}
} // namespace

void TMahjongEngine::setHaipai_p()
{
    guarded(lcGame, output, QStringLiteral("setHaipai_p"), [this] {
        for (auto& seat : red) {
            seat.haveRed5M = seat.haveRed5P = seat.haveRed5S = false;
            seat.haveRed3M = seat.haveRed3P = seat.haveRed3S = false;
        }
        for (TTehaiRecognizer* r : {&tr, &trS, &trT, &trK})
            r->setup_p();
        const int n = sanma_c ? 3 : 4;
        guarded(lcGame, output, QStringLiteral("setHaipai_p 1"), [&] {
            for (int i = 0; i < n; ++i) {
                TTehaiRecognizer* r = counter_of(*pos_of(i));
                if (!r)
                    continue; // a seat the refresh placed nowhere
                r->tehai.assign(haipai[static_cast<std::size_t>(i)].begin(), haipai[static_cast<std::size_t>(i)].end());
            }
        });
        guarded(lcGame, output, QStringLiteral("setHaipai_p 2"), [&] {
            for (int s = 0; s < n; ++s)
                normalise_red_p(counter_of(s)->tehai, 13, red[static_cast<std::size_t>(s)]);
        });
        guarded(lcGame, output, QStringLiteral("setHaipai_p 3"), [&] {
            if (tiles136)
                tiles136->start_p();
            set_shown(refs.tehai_back, bool_on_tehai_big);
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
    quietly(lcGame, QStringLiteral("check_tehai_p"), [this] {
        const int n = sanma_c ? 3 : 4;
        for (int s = 0; s < n; ++s) {
            TTehaiRecognizer* r = counter_of(s);
            normalise_red_p(r->tehai, r->tehai.size(), red[static_cast<std::size_t>(s)]);
            r->sort_p();
        }
    });
}

} // namespace velmor
