#include "scene/deal_geometry.h"

#include "scene/table_state.h"

#include <algorithm>

namespace velmor {

namespace {
constexpr std::array<WallLayout, 4> kWallsFour{{
    {kMe, 0, 30, 29, 100, {-1, 0}},
    {kSimo, 1, 32, 31, 55, {0, 1}},
    // The opposite wall shows the own seat's upright pictures.
    {kToi, 0, 34, 33, 100, {1, 0}},
    {kKami, 3, 36, 35, 55, {0, -1}},
}};
constexpr std::array<WallLayout, 3> kWallsThree{{
    {kMe, 0, 30, 29, 58, {-1, 0}},
    {kSimo, 1, 32, 31, 15, {0, 1}},
    {kToi, 0, 34, 33, 10, {1, 0}},
}};
} // namespace

std::span<const WallLayout> wall_layouts(bool sanma)
{
    if (sanma)
        return kWallsThree;
    return kWallsFour;
}

int stacks_per_wall(bool sanma) { return sanma ? kStacksThree : kStacksFour; }

QPointF wall_stack_at(const TPointD& anchor, const WallLayout& wall, int k)
{
    const double along = wall.offset + kWallPitch * k;
    return {anchor.X + wall.direction.x() * along, anchor.Y + wall.direction.y() * along};
}

std::vector<WallSlot> deal_draw_order(int broken, int s, bool sanma)
{
    const int n = sanma ? 3 : 4;
    const int stacks = stacks_per_wall(sanma);
    std::vector<WallSlot> order;
    order.reserve(static_cast<std::size_t>(2 * n * stacks));
    const auto take = [&](int seat, int from, int to) {
        for (int k = from; k < to; ++k) {
            order.push_back({seat, stacks + k});
            order.push_back({seat, k});
        }
    };
    const int start = std::max(0, std::min(s, stacks));
    take(broken, start, stacks);
    // After a wall come the walls of the seats before it in turn order.
    for (int step = n - 1; step >= 1; --step)
        take((broken + step) % n, 0, stacks);
    take(broken, 0, start);
    return order;
}

DealtSlot dealt_slot(int e, bool sanma)
{
    const int n = sanma ? 3 : 4;
    static constexpr int kSlotInBlock[4] = {3, 1, 2, 0};
    if (e < 4 * 3 * n) {
        const int block = e / 4;
        return {block % n, block / n, kSlotInBlock[e % 4]};
    }
    const int rest = e - 4 * 3 * n;
    if (rest < n)
        return {rest, 3, 0};
    // The dealer's fourteenth tile.
    return {0, 3, 1};
}

HandRowLayout hand_row_layout(const SceneAnchors& a, int seat, bool face_up, bool big, int size_id_other)
{
    const HandRowRules& r = a.rows;
    if (seat == kMe) {
        if (face_up)
            return big ? HandRowLayout{1, {a.tehai_open.X, a.tehai_open.Y}, {53, 0}}
                       : HandRowLayout{5, {a.tehai_open.X + r.own_face_up_offset, a.tehai_open.Y + 14}, {41, 0}};
        return big || r.face_down_rows_fixed ? HandRowLayout{2, {a.haipai[kMe].X, a.haipai[kMe].Y}, {39, 0}}
                                             : HandRowLayout{5, {a.haipai[kMe].X, a.haipai[kMe].Y}, {41, 0}};
    }
    const bool small = size_id_other == 3 || (!face_up && r.face_down_rows_fixed);
    const int size = small ? 3 : 2;
    const double s = small ? 34 : 39;
    switch (seat) {
    case kSimo: {
        if (face_up)
            return {size, {a.tehaiS_open.X, a.tehaiS_open.Y - r.simo_face_up_shift}, {0, -s}};
        return {size, {a.haipai[kSimo].X, a.haipai[kSimo].Y}, {0, -s}};
    }
    case kToi:
        return {size, {a.haipai[kToi].X, a.haipai[kToi].Y}, {-s, 0}};
    default: {
        const TPointD& p = face_up ? a.tehaiK_open : a.haipai[kKami];
        return {size, {p.X, p.Y}, {0, s}};
    }
    }
}

} // namespace velmor
