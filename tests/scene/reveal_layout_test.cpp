// Where a hand laid down at a hand's end lies, read from the layout without painting.

#include "scene/play_geometry.h"
#include "scene/scene_profile.h"
#include "scene/table_state.h"

#include <gtest/gtest.h>

#include <tuple>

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

TEST(WinnersHand, TopsDrawnTileAndFacesLieWhereTheWinnerStandsThem)
{
    const SceneAnchors& a = live_scene_profile().anchors;
    const double X = a.tehai_open.X, Y = a.tehai_open.Y;
    const WinHandLayout me = win_hand_layout(a, kMe, 3);
    EXPECT_EQ(me.top_at(0), QPointF(X + 50, Y + 25));
    EXPECT_EQ(me.top_at(12), QPointF(X + 530, Y + 25));
    EXPECT_EQ(me.drawn_top_at(13), QPointF(X + 580, Y + 25));
    EXPECT_EQ(me.drawn_face_at(13), QPointF(X + 580, Y + 15));
    EXPECT_EQ(me.face_at(12), QPointF(X + 530, Y + 15));
    EXPECT_EQ(std::make_tuple(me.top_size, me.drawn_top_size, me.face_size), std::make_tuple(5, 2, 5));

    struct Case {
        int seat, size_id, n;
        QPointF last_top, drawn_top, drawn_face;
        int size;
    };
    const TPointD s = a.tehaiS_open, t = a.haipai[kToi], k = a.tehaiK_open;
    const Case cases[] = {
        {kToi, 3, 7, {t.X - 198, t.Y + 5}, {t.X - 239, t.Y + 5}, {t.X - 239, t.Y}, 3},
        {kSimo, 2, 10, {s.X + 10, s.Y - 342}, {s.X + 10, s.Y - 388}, {s.X, s.Y - 388}, 2},
        {kKami, 3, 4, {k.X, k.Y + 99}, {k.X, k.Y + 140}, {k.X, k.Y + 140}, 3},
    };
    for (const Case& c : cases) {
        const WinHandLayout row = win_hand_layout(a, c.seat, c.size_id);
        EXPECT_EQ(row.top_at(c.n - 1), c.last_top) << "seat " << c.seat;
        EXPECT_EQ(row.drawn_top_at(c.n), c.drawn_top) << "seat " << c.seat;
        EXPECT_EQ(row.drawn_face_at(c.n), c.drawn_face) << "seat " << c.seat;
        EXPECT_EQ(row.face_size, c.size) << "seat " << c.seat;
    }
}

TEST(WinnersHand, ZoomPointsOfTheTsumoAndTheWonDiscard)
{
    const SceneAnchors& a = live_scene_profile().anchors;
    EXPECT_EQ(tumo_zoom_point(a, kMe, 13), QPoint(static_cast<int>(a.tehai_open.X + 50 + 520 + 40), 748));
    EXPECT_EQ(tumo_zoom_point(a, kSimo, 10), QPoint(830, static_cast<int>(a.tehaiS_open.Y - 380 + 11)));
    EXPECT_EQ(tumo_zoom_point(a, kToi, 1), QPoint(static_cast<int>(a.haipai[kToi].X - 45), 0));
    EXPECT_EQ(tumo_zoom_point(a, kKami, 0), QPoint(0, static_cast<int>(a.tehaiK_open.Y + 27)));
    EXPECT_EQ(ronpai_zoom_point(0, {100.5, 200}), QPoint(120, 230));
    EXPECT_EQ(ronpai_zoom_point(1, {100, 200}), QPoint(129, 219));
    EXPECT_EQ(ronpai_zoom_point(2, {100, 200}), QPoint(119, 209));
    EXPECT_EQ(ronpai_zoom_point(3, {100, 200}), QPoint(109, 219));
    EXPECT_EQ(ronpai_zoom_point(4, {100, 200}), std::nullopt);
}

} // namespace velmor
