#pragma once

#include "scene/scene_profile.h"

#include <QPoint>
#include <QPointF>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace velmor {

// Where the play of a hand lies on the table, as data that can be read without laying a sprite:
// discard rows, drawn tiles, melds, point sticks and riichi sticks. Positions are table pixels
// (sprite top-left corners); seats are relative seats me, simo, toi, kami.

// ---------------------------------------------------------------- discards

constexpr int kDiscardRecord = 30;  // discards a seat's record keeps
constexpr int kDiscardSizeId = 2;   // every discard is a 38 x 50 tile
constexpr int kDiscardRowBreak1 = 6, kDiscardRowBreak2 = 12;

// One seat's discard row: the picture sets of a normal and a riichi discard, where a riichi
// discard lies from the cursor and how far its sprite is offset, the step to the next cursor after
// a normal and after a riichi discard, and the turn to the next row.
struct DiscardRowLayout {
    int pai_type;
    int pai_type_riti;
    QPointF riti_slot;
    QPointF riti_sprite_offset;
    QPointF step;
    QPointF step_after_riti;
    // The next row: the cross coordinate moves by row_step from the slot; the coordinate along the
    // row goes back to the origin's.
    QPointF row_step;
};
const DiscardRowLayout& discard_row_layout(int seat);
// The cursor after a discard laid from cursor `c` at `slot` (its place rounded) that leaves
// `count` discards in the row: along the row from the slot, across it from the cursor.
QPointF next_discard_cursor(int seat, const TPointD& origin, const QPointF& c, const QPointF& slot, bool riti,
                            int count);
// Where a thrown discard starts, from its slot, when n discards lie in the row already.
QPointF discard_start_offset(int seat, int n, bool riti);
// The same where the scene's profile lands some discards elsewhere.
QPointF discard_start_offset(int seat, int n, bool riti, const SceneProfile& profile);
// The direction a settled discard is moved back along its row (the first tile of a row is not).
QPointF discard_settle_back_direction(int seat);
bool discard_starts_row(int n);

// ---------------------------------------------------------------- drawn tiles

struct DrawnTilePlace {
    int pai_size;
    QPointF at;
};
// The drawn tile of a seat whose hand holds n tiles; `big` is the large own hand, `size_id_other`
// the other seats' size choice.
DrawnTilePlace drawn_tile_place(const SceneAnchors& anchors, int seat, int n, bool face_up, bool big,
                                int size_id_other);
// The drawn tile as the spectator rebuild lays it.
DrawnTilePlace rebuilt_drawn_tile_place(const SceneAnchors& anchors, int seat, int n, bool face_up);

// ---------------------------------------------------------------- melds

constexpr int kMeldSlots = 4;
constexpr int kSideways = 100; // added to the code of a meld tile that lies sideways

// One seat's meld row.
struct MeldRowLayout {
    int where;
    int pai_size;
    int set_upright, set_sideways;
    double len_upright, len_sideways;
    // Unit step along the row (the row runs this way).
    QPointF direction;
    // Start of the first called meld along the row; cross coordinates of upright and sideways tiles.
    double first_start;
    double cross_upright, cross_sideways;
    // Pads of the padded adder; no value: the plain adder.
    std::optional<QPointF> pad_upright, pad_sideways;
};
const MeldRowLayout& meld_row_layout(int seat);
// The own seat's sideways tile lies 3 px higher in a three-tile meld called from the right.
constexpr double kOwnSidewaysFromRightLift = 3;
// Shift of the right and opposite seat's next called meld after one that ended sideways.
constexpr double kAdjustNaki = 10;

// A meld tile in lay order: its code and whether it lies sideways.
struct MeldTile {
    int code;
    bool sideways;
};
// Tiles of a called meld in lay order (the seat's right-hand end first) for direction w1 (1 right,
// 2 opposite, 3 left); i1 is the fourth tile of an open kan or kNoTile. Empty for another w1.
std::vector<MeldTile> meld_lay_order(int w1, int i1, int i2, int i3, int i4);
// Lay-order index of the tile a red called discard marks, and of the tile a red from the hand
// marks; -1 for another w1.
int meld_red_discard_index(int w1, bool kan);
int meld_red_hand_index(int w1);
// Top-left corners of a called meld's tiles from the meld's start s.
std::vector<QPointF> meld_places(int seat, std::span<const MeldTile> tiles, double s, bool adjust);
// Top-left corners of a closed kan's four tiles from its start s.
std::array<QPointF, 4> closed_kan_places(int seat, double s);
// The direction from which the discarding seat's tile came, seen from the caller: 1 right,
// 2 opposite, 3 left.
constexpr int call_direction(int discarder, int caller) { return ((discarder - caller) % 4 + 4) % 4; }
// Where the zoom of a called meld goes, next to the laid tile at (x, y); of a closed kan, from
// its start.
QPoint meld_zoom_point(int seat, double x, double y, const MeldZoom& zoom);
QPoint closed_kan_zoom_point(int seat, double s, const MeldZoom& zoom);
// The step from one added-kan neighbour to the added tile, and the shift of the melds after it.
QPointF added_kan_shift(int seat);

// The spectator rebuild of a seat's melds from its record: start, the picture sets and the
// cross coordinates; the step depends on the new tile (me, kami) or on the last one (simo, toi).
struct MeldRebuildLayout {
    double start;
    double cross_upright, cross_sideways;
    std::optional<QPointF> pad_upright;
    QPointF pad_sideways;
};
const MeldRebuildLayout& meld_rebuild_layout(int seat);
// Position along the row of the next rebuilt tile: `last` the last laid sprite's position along
// the row (none for the first), `last_upright` its orientation, `sideways` the new tile's.
double meld_rebuild_next(int seat, std::optional<double> last, bool last_upright, bool sideways);

// ---------------------------------------------------------------- sticks

// A payment of n points split into sticks, largest first, from a finite stock per value that
// `take` draws on (it returns the value obtained, at most the value asked, or 0).
struct StickSplit {
    int n100 = 0, n1000 = 0, n5000 = 0, n10000 = 0;
    int total() const { return n100 + n1000 + n5000 + n10000; }
    bool operator==(const StickSplit&) const = default;
};
StickSplit split_payment(int ten, const std::function<int(int)>& take);
// The sticks of a payment when no stock runs out.
int get_num_tenbou_f(int ten_);
// The seat's stick area, and where stick i of a payment lies from it (each 5 px nearer the centre).
QPointF tenbou_position(const SceneAnchors& anchors, int seat);
QPointF tenbou_stick_at(const SceneAnchors& anchors, int seat, int i);
// Sticks lie along the seat's side: horizontal for me and toi.
constexpr bool tenbou_vertical(int seat) { return seat == 1 || seat == 3; }

// ---------------------------------------------------------------- hands laid down at a hand's end

// A seat's hand laid on the table, face up or down: the size class, tile 0, the step to the next
// tile and the gap before the drawn tile.
struct LaidHandLayout {
    int pai_size;
    QPointF start;
    QPointF step;
    QPointF drawn_gap;
    // Tile i of the row.
    QPointF at(int i) const { return start + step * i; }
    // The drawn tile of a hand of n tiles.
    QPointF drawn_at(int n) const { return start + step * n + drawn_gap; }
};
// `size_id_other` is the other seats' size choice (3 is the small one).
LaidHandLayout laid_hand_layout(const SceneAnchors& anchors, int seat, int size_id_other);
// The point the view zooms to for a seat's laid drawn tile at (xd, yd): on the table's edge
// behind the seat.
QPoint laid_hand_zoom_point(int seat, QPointF drawn, int size_id_other, const RevealRules& rules);
// The winner's hand: its row of tile tops (with the drawn tile's top and that top's size class)
// and the faces that replace them.
struct WinnerRows {
    LaidHandLayout tops;
    int drawn_top_size;
    LaidHandLayout faces;
};
WinnerRows winner_rows(const SceneAnchors& anchors, int seat, int size_id_other, const RevealRules& rules);
// Where the tsumo zoom goes for a winner with n hand tiles: onto the end of the hand, at the
// table's edge behind the seat.
QPoint tumo_zoom_point(const SceneAnchors& anchors, int seat, int n);
// The point the view zooms to for a won discard whose picture lies at top-left `at`, by the
// discard's orientation.
QPoint ron_zoom_point(int pai_type, QPointF at);
// The won discard the ron chain's last step zooms to, by the discard's orientation; none for an
// orientation outside 0-3.
std::optional<QPoint> ronpai_zoom_point(int pai_type, QPointF at);

} // namespace velmor
