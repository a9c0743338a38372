// Where a hand laid down at a hand's end lies, read from the layout without painting.

#include "scene_fixture.h"

#include "scene/interpreter_state.h"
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
    EXPECT_EQ(laid_hand_zoom_point(kMe, {100.2, 600}, 2, live_scene_profile().reveal), QPoint(126, 748)); // 16.5 + 10, truncated
    EXPECT_EQ(laid_hand_zoom_point(kSimo, {700, 300.9}, 3, live_scene_profile().reveal), QPoint(830, 317));
    EXPECT_EQ(laid_hand_zoom_point(kToi, {400, 50}, 2, live_scene_profile().reveal), QPoint(401, 0));
    EXPECT_EQ(laid_hand_zoom_point(kKami, {30, 200}, 2, live_scene_profile().reveal), QPoint(0, 219));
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
    const WinnerRows me = winner_rows(a, kMe, 3, live_scene_profile().reveal);
    EXPECT_EQ(me.tops.at(0), QPointF(X + 50, Y + 25));
    EXPECT_EQ(me.tops.at(12), QPointF(X + 530, Y + 25));
    EXPECT_EQ(me.tops.drawn_at(13), QPointF(X + 580, Y + 25));
    EXPECT_EQ(me.faces.drawn_at(13), QPointF(X + 580, Y + 15));
    EXPECT_EQ(me.faces.at(12), QPointF(X + 530, Y + 15));
    EXPECT_EQ(std::make_tuple(me.tops.pai_size, me.drawn_top_size, me.faces.pai_size), std::make_tuple(5, 2, 5));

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
        const WinnerRows row = winner_rows(a, c.seat, c.size_id, live_scene_profile().reveal);
        EXPECT_EQ(row.tops.at(c.n - 1), c.last_top) << "seat " << c.seat;
        EXPECT_EQ(row.tops.drawn_at(c.n), c.drawn_top) << "seat " << c.seat;
        EXPECT_EQ(row.faces.drawn_at(c.n), c.drawn_face) << "seat " << c.seat;
        EXPECT_EQ(row.faces.pai_size, c.size) << "seat " << c.seat;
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

namespace velmor {
namespace {

// The end-of-hand rows on both tables: the sounds, the zoom and the winner's rows.
TEST(LaidHand, TheRevealsSoundsZoomAndWinnerRowsFollowTheProfile)
{
    for (const bool replay : {false, true}) {
        test::SceneFixture f(replay ? replay_scene_profile() : live_scene_profile());
        InterpreterState client;
        f.scene->client = &client;
        for (TTehaiRecognizer* r : {&f.state.tr, &f.state.trS, &f.state.trT, &f.state.trK})
            r->tehai = {0, 1, 2, 3}, r->count = 4;
        f.state.curTumohai = 5;
        const std::string which = replay ? "replay" : "live";

        // Backs: the own seat's sound on both; the other seats' on the replay only.
        f.scene->close_of_p(kToi);
        f.scene->close_of_p(kMe);
        EXPECT_EQ(f.host.calls, replay ? (QStringList{"sound tehai 4", "sound tehai 4"}) : QStringList{"sound tehai 4"})
            << which;

        // A face-up row with its drawn tile: the replay zooms only while replaying in step.
        const auto open_with_drawn = [&] {
            f.host.calls.clear();
            f.scene->tile_current_tumo_of[kSimo] = f.scene->drawPai_f(5, 1, where::kDrawnMe + 1, 700, 300, 2);
            f.scene->open_of_p(kSimo);
            return f.host.calls;
        };
        const double y = f.scene->tehaiS_open.Y - 38 * 4 - 8;
        EXPECT_EQ(open_with_drawn(),
                  replay ? QStringList{} : QStringList{QStringLiteral("action_scale_to 830 %1 600 5").arg(int(y + 19))})
            << which;
        client.sync = true;
        EXPECT_EQ(open_with_drawn(),
                  QStringList{replay ? QStringLiteral("action_scale_to 830 %1 900 10").arg(int(y + 16.5))
                                     : QStringLiteral("action_scale_to 830 %1 600 5").arg(int(y + 19))})
            << which;

        // The step timers: sounds on the replay, pacing only on the live table.
        f.host.calls.clear();
        f.scene->sound_tumo_tehai_of_p(kKami);
        f.clock.advance(400);
        EXPECT_EQ(f.host.calls, replay ? (QStringList{"sound tumo", "sound tehai 4"}) : QStringList{}) << which;

        // The winner's own rows: 40 px of size class 5 live, the open row's 38 px replay.
        const WinnerRows w = winner_rows(f.scene->profile.anchors, kMe, 2, f.scene->profile.reveal);
        EXPECT_EQ(w.tops.step.x(), replay ? 38 : 40) << which;
        EXPECT_EQ(w.faces.pai_size, replay ? 2 : 5) << which;
        EXPECT_EQ(w.tops.start.y(), f.scene->tehai_open.Y + (replay ? 35 : 25)) << which;
        EXPECT_EQ(winner_rows(f.scene->profile.anchors, kKami, 2, f.scene->profile.reveal).tops.drawn_at(4).y(),
                  f.scene->tehaiK_open.Y + 38 * 4 + (replay ? 24 : 8))
            << which;

        // The opposite seat's drawn tile among its tops: a top live, its face on the replay.
        f.state.curTumohai = 7;
        f.scene->tile_current_tumo_of[kToi] = f.scene->drawPai_f(7, 2, where::kDrawnMe + 2, 300, 30, 2);
        f.scene->tehai_top_of_p(kToi);
        EXPECT_EQ(f.scene->tile_current_tumo_of[kToi]->pai_Integer, replay ? 7 : kTileTop) << which;
        EXPECT_EQ(f.scene->tile_tehai_of[kToi].front()->pai_Integer, kTileTop) << which;
        f.scene->open_tehai_of_p(kToi);
        EXPECT_EQ(f.scene->tile_tehai_of[kToi].front()->pai_Integer, 0) << which;
        EXPECT_TRUE(f.diagnostics.isEmpty()) << f.diagnostics.join('|').toStdString();
    }
}

} // namespace
} // namespace velmor

namespace velmor {
namespace {

// The winner's waiting tiles slide 18 towards the table's centre out of the laid hand: each
// listed code takes the first hand position of that code not taken yet, at most four; the first
// slid tile's place along the row is kept for the zoom.
TEST(LaidHand, TheWaitingTilesSlideTowardsTheCentre)
{
    const QPointF towards[4] = {{0, -18}, {-18, 0}, {0, 18}, {18, 0}};
    for (int seat = kMe; seat <= kKami; ++seat) {
        test::SceneFixture f(live_scene_profile());
        InterpreterState client;
        f.scene->client = &client;
        TTehaiRecognizer& r = *f.state.counter_of(seat);
        r.tehai = {2, 4, 4, 7, 9};
        r.count = 5;
        f.scene->open_of_p(seat);
        f.scene->timer_physics.start();
        f.clock.advance(2000);
        const auto& row = f.scene->tile_tehai_of[seat];
        ASSERT_EQ(row.size(), 5u) << seat;
        std::vector<QPointF> before;
        for (const TTileObject* t : row)
            before.push_back(t->pai_image_2d->position());
        f.scene->matihai_list = {QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("x"),
                                 QStringLiteral("9")};
        f.scene->open_pos = seat;
        f.scene->point_matihai_loc = 0;
        f.host.calls.clear();
        f.scene->show_matihai_p();
        f.clock.advance(100);
        for (std::size_t i = 0; i < row.size(); ++i) {
            const bool slid = i == 1 || i == 2 || i == 4;
            const QPointF want = before[i] + (slid ? towards[seat] : QPointF());
            EXPECT_NEAR(row[i]->pai_image_2d->positionX(), want.x(), 1.5) << seat << " tile " << i;
            EXPECT_NEAR(row[i]->pai_image_2d->positionY(), want.y(), 1.5) << seat << " tile " << i;
        }
        const double along = seat == kMe || seat == kToi ? before[1].x() : before[1].y();
        EXPECT_NEAR(f.scene->point_matihai_loc, along, 1.5) << seat;
        EXPECT_TRUE(f.host.calls.contains(QStringLiteral("sound matihai"))) << seat;
    }
}

} // namespace
} // namespace velmor
