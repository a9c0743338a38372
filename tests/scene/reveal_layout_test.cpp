// Where a hand laid down at a hand's end lies, read from the layout without painting.

#include "scene/play_geometry.h"
#include "scene/scene_profile.h"
#include "scene/table_state.h"

#include <gtest/gtest.h>

namespace velmor {

TEST(LaidHand, TilesAndDrawnTileFollowTheSeatsDirectionAndSize)
{
    const SceneAnchors& a = live_scene_profile().anchors;
    struct Case {
        int seat, size_id, n;
        QPointF last, drawn;
        int pai_size;
    };
    const Case cases[] = {
        {kMe, 3, 13, {a.tehai_open.X + 50 + 38 * 12, a.tehai_open.Y + 15}, {a.tehai_open.X + 554, a.tehai_open.Y + 15}, 2},
        {kSimo, 3, 10, {a.tehaiS_open.X, a.tehaiS_open.Y - 297}, {a.tehaiS_open.X, a.tehaiS_open.Y - 338}, 3},
        {kSimo, 2, 10, {a.tehaiS_open.X, a.tehaiS_open.Y - 342}, {a.tehaiS_open.X, a.tehaiS_open.Y - 388}, 2},
        {kToi, 2, 4, {a.haipai[kToi].X - 114, a.haipai[kToi].Y}, {a.haipai[kToi].X - 160, a.haipai[kToi].Y}, 2},
        {kKami, 3, 7, {a.tehaiK_open.X, a.tehaiK_open.Y + 198}, {a.tehaiK_open.X, a.tehaiK_open.Y + 239}, 3},
    };
    for (const Case& c : cases) {
        const LaidHandLayout row = laid_hand_layout(a, c.seat, c.size_id);
        EXPECT_EQ(row.start + row.step * (c.n - 1), c.last) << "seat " << c.seat;
        EXPECT_EQ(row.drawn_at(c.n), c.drawn) << "seat " << c.seat;
        EXPECT_EQ(row.pai_size, c.pai_size) << "seat " << c.seat;
    }
}

TEST(LaidHand, ZoomPointsLieOnTheTableEdgeBehindTheSeat)
{
    EXPECT_EQ(laid_hand_zoom_point(kMe, {100.2, 600}, 2), QPoint(126, 748)); // 16.5 + 10, truncated
    EXPECT_EQ(laid_hand_zoom_point(kSimo, {700, 300.9}, 3), QPoint(830, 317));
    EXPECT_EQ(laid_hand_zoom_point(kToi, {400, 50}, 2), QPoint(401, 0));
    EXPECT_EQ(laid_hand_zoom_point(kKami, {30, 200}, 2), QPoint(0, 219));
    // A won discard, by its orientation.
    EXPECT_EQ(ron_zoom_point(0, {10, 20}), QPoint(26, 52));
    EXPECT_EQ(ron_zoom_point(1, {10, 20}), QPoint(42, 36));
    EXPECT_EQ(ron_zoom_point(2, {10, 20}), QPoint(26, 32));
    EXPECT_EQ(ron_zoom_point(3, {10, 20}), QPoint(22, 36));
}

} // namespace velmor
