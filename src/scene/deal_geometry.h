#pragma once

#include "scene/scene_profile.h"

#include <QPointF>

#include <array>
#include <span>
#include <vector>

namespace velmor {

// Where the walls, the dealt tiles, the dead wall and the hand rows lie, as data that can be read
// without laying a sprite. Positions are table pixels; seats are relative seats me, simo, toi, kami.

// ---------------------------------------------------------------- walls

constexpr int kWallPitch = 30;    // one stack's step along its wall
constexpr int kWallSizeId = 4;    // the size class of a wall tile
constexpr int kStacksFour = 17;   // stacks per wall at a four-player table
constexpr int kStacksThree = 18;  // and at a three-player table

// One wall: its picture set, the location codes of its two layers, and where stack 0 lies from
// the wall's anchor (`offset` along `direction`); stack k lies k pitches further on.
struct WallLayout {
    int seat;
    int pai_type;
    int where_lower;
    int where_upper;
    double offset;
    QPointF direction;
};

// The walls built at a table of that size, in building order (own, right, opposite[, left]).
std::span<const WallLayout> wall_layouts(bool sanma);
int stacks_per_wall(bool sanma);
// The top-left corner of stack k of a wall, from the layer's anchor.
QPointF wall_stack_at(const TPointD& anchor, const WallLayout& wall, int k);

// ---------------------------------------------------------------- the deal

// One wall tile: its wall (relative seat) and its entry in that wall's list (lower layer k, upper
// layer stacks + k).
struct WallSlot {
    int seat;
    int entry;
};
constexpr int kDealtFour = 53;  // tiles taken out of the wall by the deal
constexpr int kDealtThree = 40;
constexpr int kDeadWallTiles = 14;

// Every wall tile in the order the hand uses it, when wall `broken` is broken with dice sum s:
// from stack s of the broken wall to its end, then the walls that follow it in dealing order, then
// the broken wall's first s stacks; each stack upper tile first.
std::vector<WallSlot> deal_draw_order(int broken, int s, bool sanma);

// Player in dealing order (0 the dealer), dealing pass (0-3) and slot (0-3) of draw-order entry e
// of the deal; e is below kDealtFour (kDealtThree).
struct DealtSlot {
    int player;
    int pass;
    int slot;
};
DealtSlot dealt_slot(int e, bool sanma);

// Indexes into the dead wall (tile_wanpai) of the dora and uradora indicators 1-5 and of the
// replacement tiles 1-4.
inline constexpr std::array<int, 5> kWanpaiIndexDora{8, 6, 4, 2, 0};
inline constexpr std::array<int, 5> kWanpaiIndexUradora{9, 7, 5, 3, 1};
inline constexpr std::array<int, 4> kWanpaiIndexRinsyan{12, 13, 10, 11};

// ---------------------------------------------------------------- hand rows

// A seat's standing hand: the size class, where tile 0 lies and the step to the next tile.
struct HandRowLayout {
    int pai_size;
    QPointF start;
    QPointF step;
};
// The row of a seat, face up or down; `big` is the large own hand, `size_id_other` the other
// seats' size choice (3 is the small one).
HandRowLayout hand_row_layout(const SceneAnchors& anchors, int seat, bool face_up, bool big, int size_id_other);

} // namespace velmor
