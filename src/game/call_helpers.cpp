#include "game/call_helpers.h"

#include "base/tile_code.h"
#include "scene/table_state.h"

namespace velmor {

namespace {
// The discard's place in the run: the numbers it may have (d mod 9), the two hand tiles d + a
// and d + b, and the kind beyond the run that may not be discarded either (offset, and the
// numbers for which that kind exists).
struct ChiShape {
    int low, high;
    int a, b;
    int beyond, beyond_low, beyond_high;
};
constexpr ChiShape kShapes[3] = {
    {2, 8, -2, -1, -3, 3, 8}, // upper: x-2, x-1; x-3 from the 4 up
    {1, 7, -1, 1, 0, 1, 0},   // middle: nothing beyond
    {0, 6, 1, 2, 3, 0, 5},    // lower: x+1, x+2; x+3 up to the 6
};
} // namespace

void chi_call_p(TableState& mj, ChiPart part, const std::function<void()>& beep,
                const std::function<void(int, int)>& send)
{
    const ChiShape& s = kShapes[static_cast<int>(part)];
    const int d = mj.curSutehai;
    if (d < 0 || d > 26 || d % 9 < s.low || d % 9 > s.high)
        return;
    const int high = static_cast<int>(mj.tr.tehai.size()) - 1;
    if (TTehaiRecognizer::count_of_f(mj.tr.tehai, high, d + s.a) < 1 ||
        TTehaiRecognizer::count_of_f(mj.tr.tehai, high, d + s.b) < 1) {
        if (beep)
            beep();
        return;
    }
    mj.kuikae.fill(false);
    mj.kuikae[static_cast<std::size_t>(d)] = true;
    if (send)
        send(d + s.a, d + s.b);
    if (s.beyond != 0 && d % 9 >= s.beyond_low && d % 9 <= s.beyond_high)
        mj.kuikae[static_cast<std::size_t>(d + s.beyond)] = true;
}

bool minkan_possible_f(const TableState& mj)
{
    const int d = mj.curSutehai;
    return d != kNoTile &&
           TTehaiRecognizer::count_of_f(mj.tr.tehai, static_cast<int>(mj.tr.tehai.size()) - 1, d) >= 3;
}

int single_kind_f(const std::array<bool, 34>& kinds)
{
    int found = -1;
    for (int k = 0; k < 34; ++k)
        if (kinds[static_cast<std::size_t>(k)])
            found = found == -1 ? k : -2;
    return found;
}

} // namespace velmor
