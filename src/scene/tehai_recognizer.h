#pragma once

#include <array>
#include <vector>

namespace velmor {

// One player's concealed hand as plain tile kinds 0-33, with per-kind counts. Knows nothing of red
// tiles, melds or the drawn tile: it holds what its users put in. Every walk over an array stops
// quietly at the array's end, whatever bound the caller passes.
class TTehaiRecognizer {
public:
    static constexpr int kKinds = 34;
    static constexpr int kHandSize = 13;

    // Entries in `tehai` as last set; 13 after setup.
    int count = 0;
    // Tiles per kind as counted by the last sort_p.
    std::array<int, kKinds> kind_counts{};
    // The hand in the order its users left it; -1 marks an entry being removed.
    std::vector<int> tehai;

    // Resizes the hand to 13 entries (existing ones kept, new ones 0); count := 13.
    void setup_p();
    // count := 13 without touching the array.
    void reset_count_p() { count = kHandSize; }
    // Re-counts and rewrites the hand in ascending kind order. Entries outside 0-33 are lost and
    // the same number of zeros stands at the end.
    void sort_p();
    // Removes the first entry equal to kind and shortens the hand by one; when the kind is not in
    // the hand the last entry is the one dropped.
    void remove_tile_p(int kind);
    // kind_counts[kind] for 0-33, otherwise 0.
    int get_count_f(int kind) const;

    // Entries 0..high of a equal to kind.
    static int count_of_f(const std::vector<int>& a, int high, int kind);
    // kind_counts[k] := count_of_f(a, high, k) for every kind.
    void count_all_p(const std::vector<int>& a, int high);
    // The first entry 0..high equal to kind becomes -1.
    static void mark_first_p(std::vector<int>& a, int high, int kind);
    // Copies up to n entries from src[src_start..] to dst[dst_start..], stopping when either index
    // passes its array's highest index.
    static void copy_tiles_p(const std::vector<int>& src, int src_high, int n, int dst_start,
                             std::vector<int>& dst, int dst_high, int src_start);
};

} // namespace velmor
