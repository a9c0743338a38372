#include "game/dealt_hands.h"

#include "scene/red_marks.h"
#include "scene/table_state.h"

namespace velmor {

namespace {
void normalise_red_p(std::vector<int>& hand, std::size_t upto, TableState::RedHoldings& red)
{
    for (std::size_t i = 0; i < upto && i < hand.size(); ++i)
        take_red_code(red, hand[i]);
}
} // namespace

void load_dealt_hands_p(TableState& mj)
{
    for (auto& seat : mj.red) {
        seat.haveRed5M = seat.haveRed5P = seat.haveRed5S = false;
        seat.haveRed3M = seat.haveRed3P = seat.haveRed3S = false;
    }
    for (TTehaiRecognizer* r : {&mj.tr, &mj.trS, &mj.trT, &mj.trK})
        r->setup_p();
    const int n = mj.sanma_c ? 3 : 4;
    for (int i = 0; i < n; ++i) {
        TTehaiRecognizer* r = mj.counter_of(*mj.pos_of(i));
        if (!r)
            continue; // a seat the refresh placed nowhere
        const auto& dealt = mj.haipai[static_cast<std::size_t>(i)];
        r->tehai.assign(dealt.begin(), dealt.end());
    }
    for (int s = 0; s < n; ++s)
        normalise_red_p(mj.counter_of(s)->tehai, 13, mj.red[static_cast<std::size_t>(s)]);
}

void check_hands_p(TableState& mj)
{
    const int n = mj.sanma_c ? 3 : 4;
    for (int s = 0; s < n; ++s) {
        TTehaiRecognizer* r = mj.counter_of(s);
        normalise_red_p(r->tehai, r->tehai.size(), mj.red[static_cast<std::size_t>(s)]);
        r->sort_p();
    }
}

} // namespace velmor
