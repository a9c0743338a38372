#pragma once

#include "game/names.h"
#include "records/haihu_data.h"
#include "records/record_db.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace velmor {

// The eleven filtered lists of stored games, newest first. The index of a list is the index of
// its node in the filter tree (all nodes counted from the top, children included).
class RecordLists {
public:
    enum ListId {
        All = 0,
        Favorites = 1,
        Player4 = 2,
        Player4Rank1 = 3, Player4Rank2, Player4Rank3, Player4Rank4,
        Player3 = 7,
        Player3Rank1 = 8, Player3Rank2, Player3Rank3,
        Count = 11
    };
    using Entry = std::shared_ptr<THaihuData>;

    // Rebuilds every list from the rows in list order (oldest first). A row whose folder, rule_id
    // or my_rank is no integer, or whose my_rank is 0, is left out; the rows around it are listed.
    void load(const std::vector<RecordRow>& rows, const TextLookup& tr, int lang_id);
    void clear();

    const std::vector<Entry>& list(int id) const { return lists_.at(static_cast<std::size_t>(id)); }
    int count(int id) const { return static_cast<int>(list(id).size()); }
    // The entry at row of a list, or nullptr.
    Entry at(int id, int row) const;
    // Index in the list of all games of the first entry with that log_id, or -1.
    int find_in_all(const QString& log_id) const;
    // True when the row is shown in the favourite colour (every list but favourites).
    bool favourite_flag(int id, int row) const;

    // The tree caption of a node: its text, and " (n)" when its list is not empty.
    QString caption(int id, const TextLookup& tr) const;
    static QString caption_key(int id);
    // The parent node of a rank node (2 or 7), or -1 for a top-level node.
    static int parent_of(int id);

private:
    std::array<std::vector<Entry>, Count> lists_;
};

} // namespace velmor
