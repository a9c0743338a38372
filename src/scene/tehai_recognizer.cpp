#include "scene/tehai_recognizer.h"

#include <algorithm>

namespace velmor {

namespace {
// The last index a walk may visit: the caller's bound, clipped to the array.
int last_index(const std::vector<int>& a, int high) { return std::min(high, static_cast<int>(a.size()) - 1); }
} // namespace

void TTehaiRecognizer::setup_p()
{
    tehai.resize(kHandSize, 0);
    count = kHandSize;
}

void TTehaiRecognizer::sort_p()
{
    count = static_cast<int>(tehai.size());
    count_all_p(tehai, count - 1);
    std::vector<int> sorted(tehai.size(), 0);
    std::size_t at = 0;
    for (int kind = 0; kind < kKinds; ++kind)
        for (int n = 0; n < kind_counts[kind] && at < sorted.size(); ++n)
            sorted[at++] = kind;
    tehai = std::move(sorted);
}

void TTehaiRecognizer::remove_tile_p(int kind)
{
    const int old = static_cast<int>(tehai.size());
    if (old == 0)
        return;
    std::vector<int> shorter(old - 1, 0);
    mark_first_p(tehai, old - 1, kind);
    std::size_t at = 0;
    for (const int t : tehai) {
        if (t == -1)
            continue;
        if (at < shorter.size())
            shorter[at++] = t;
    }
    tehai = std::move(shorter);
    count = static_cast<int>(tehai.size());
}

int TTehaiRecognizer::get_count_f(int kind) const
{
    return kind >= 0 && kind < kKinds ? kind_counts[kind] : 0;
}

int TTehaiRecognizer::count_of_f(const std::vector<int>& a, int high, int kind)
{
    int n = 0;
    for (int i = 0; i <= last_index(a, high); ++i)
        if (a[i] == kind)
            ++n;
    return n;
}

void TTehaiRecognizer::count_all_p(const std::vector<int>& a, int high)
{
    for (int k = 0; k < kKinds; ++k)
        kind_counts[k] = count_of_f(a, high, k);
}

void TTehaiRecognizer::mark_first_p(std::vector<int>& a, int high, int kind)
{
    for (int i = 0; i <= last_index(a, high); ++i) {
        if (a[i] == kind) {
            a[i] = -1;
            return;
        }
    }
}

void TTehaiRecognizer::copy_tiles_p(const std::vector<int>& src, int src_high, int n, int dst_start,
                                    std::vector<int>& dst, int dst_high, int src_start)
{
    const int src_last = last_index(src, src_high);
    const int dst_last = last_index(dst, dst_high);
    if (src_start < 0 || dst_start < 0)
        return;
    for (int i = 0; i < n; ++i) {
        const int s = src_start + i;
        const int d = dst_start + i;
        if (s > src_last || d > dst_last)
            return;
        dst[d] = src[s];
    }
}

} // namespace velmor
