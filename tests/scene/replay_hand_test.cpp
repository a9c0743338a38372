// The replay viewer's table played through one recorded hand with no window: the calls its
// interpreter makes line by line, and the sprites each leaves on the table.

#include "recorded_hand.h"

#include "base/tile_code.h"
#include "scene/deal_geometry.h"
#include "scene/play_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velmor;

namespace {

// Sprites land within the small random offset of their place.
constexpr double kJitter = 1.0;

struct Laid {
    int code;
    int pai_type;
    double x, y;
};

void expect_laid(const TTiles136Logic::TileList& list, const std::vector<Laid>& want, const std::string& what)
{
    ASSERT_EQ(list.size(), want.size()) << what;
    for (std::size_t k = 0; k < want.size(); ++k) {
        const TTileObject* t = list[k];
        ASSERT_TRUE(t && t->pai_image_2d) << what << " tile " << k;
        EXPECT_EQ(t->pai_Integer, want[k].code) << what << " tile " << k;
        EXPECT_EQ(t->pai_type, want[k].pai_type) << what << " tile " << k;
        EXPECT_NEAR(t->pai_image_2d->positionX(), want[k].x, kJitter) << what << " tile " << k;
        EXPECT_NEAR(t->pai_image_2d->positionY(), want[k].y, kJitter) << what << " tile " << k;
    }
}

QList<int> codes_of(const TTiles136Logic::TileList& list)
{
    QList<int> out;
    for (const TTileObject* t : list)
        out << (t ? t->pai_Integer : -1);
    return out;
}

TEST(ReplayHand, AWholeRecordedHandLeavesEachSpriteWhereTheLineSays)
{
    test::RecordedHand f(replay_scene_profile());
    auto& s = *f.scene;
    const SceneAnchors& a = replay_scene_profile().anchors;

    // --- the deal: four walls less the dealt tiles, every hand face up, the first indicator open.
    s.initKyoku_p();
    s.start_p();
    EXPECT_EQ(s.tile_tumo.size(), 69u);
    EXPECT_EQ(s.tile_wanpai.size(), 14u);
    ASSERT_TRUE(s.tile_dora[0]);
    EXPECT_EQ(s.tile_dora[0]->pai_Integer, 3);
    EXPECT_FALSE(s.tile_dora[1]->pai_Integer == 8) << "one indicator only without the rule";
    EXPECT_EQ(codes_of(s.tile_tehai_of[kMe]), (QList<int>{0, 1, 35, 6, 10, 11, 12, 15, 16, 17, 24, 24, 31}));
    for (int seat = 0; seat < 4; ++seat) {
        ASSERT_EQ(s.tile_tehai_of[seat].size(), 13u);
        const HandRowLayout row = hand_row_layout(a, seat, true, false, f.state.size_id_tehai_other());
        const QPointF first = s.tile_tehai_of[seat].front()->pai_image_2d->position();
        EXPECT_NEAR(first.x(), row.start.x(), kJitter) << "seat " << seat;
        EXPECT_NEAR(first.y(), row.start.y(), kJitter) << "seat " << seat;
        EXPECT_NE(s.tile_tehai_of[seat].front()->pai_Integer, kTileTop) << "a spectator sees every hand";
    }

    // --- me draws 9s and throws 7p from the hand: the drawn tile one step past the row.
    f.draw(kMe, 26);
    ASSERT_TRUE(s.tile_current_tumo_of[kMe]);
    EXPECT_NEAR(s.tile_current_tumo_of[kMe]->pai_image_2d->positionX(), a.tehai_open.X + 41 * 13 + 58, kJitter);
    EXPECT_NEAR(s.tile_current_tumo_of[kMe]->pai_image_2d->positionY(), a.tehai_open.Y + 14, kJitter);
    EXPECT_EQ(s.tile_tumo.size(), 69u) << "the hand's first draw is the dealer's fourteenth";
    s.sute_of_p(kMe, 15, 7);
    EXPECT_EQ(s.tile_current_tumo_of[kMe], nullptr);
    ASSERT_EQ(s.tile_sutehai_of[kMe].size(), 1u);
    EXPECT_EQ(s.tile_sutehai_of[kMe][0]->pai_Integer, 15);
    EXPECT_NEAR(s.tile_sutehai_of[kMe][0]->pai_image_2d->positionX(), a.sute_base[kMe].X, 2);
    EXPECT_EQ(f.state.tr.tehai, (std::vector<int>{0, 1, 4, 6, 10, 11, 12, 16, 17, 24, 24, 26, 31}));

    // --- simo draws and throws the drawn tile; toi; kami throws 3m, which me calls as a chii.
    f.draw(kSimo, 30);
    EXPECT_EQ(s.tile_tumo.size(), 68u);
    s.tumogiri_of_p(kSimo, 30);
    f.draw(kToi, 0);
    s.tumogiri_of_p(kToi, 0);
    f.draw(kKami, 2);
    s.tumogiri_of_p(kKami, 2);
    EXPECT_EQ(f.state.curSutehai, 2);
    s.ti_of_p(kMe, 0, 1);
    // The replay lays its chii from the caller's two tiles, the called tile last.
    expect_laid(s.naki_list_of[kMe], {{2, 0, 759, 688}, {0, 0, 721, 688}, {1, 1, 671, 700}}, "own chii");
    EXPECT_EQ(s.tile_tehai_of[kMe].size(), 11u);
    EXPECT_TRUE(f.state.canSute);

    // --- me throws east after the call; simo calls pon of it (from its left: the last tile turned).
    s.sute_of_p(kMe, 27, 9);
    EXPECT_EQ(f.state.tr.tehai.size(), 10u);
    s.pon_of_p(kSimo, 27);
    expect_laid(s.naki_list_of[kSimo], {{27, 1, 755, 30}, {27, 1, 755, 63}, {27, 2, 766, 96}}, "right seat's pon");
    EXPECT_EQ(s.tile_tehai_of[kSimo].size(), 11u);

    // --- simo throws the white dragon; toi calls the open kan and draws its replacement tile.
    s.sute_of_p(kSimo, 31, 10);
    s.minkan_of_p(kToi, 31);
    f.kan_called();
    ASSERT_EQ(s.naki_list_of[kToi].size(), 4u);
    EXPECT_EQ(codes_of(s.naki_list_of[kToi]), (QList<int>{31, 31, 31, 31}));
    EXPECT_EQ(s.tile_tehai_of[kToi].size(), 10u);
    TTileObject* rinsyan1 = s.tile_rinsyan[0];
    f.draw(kToi, 21);
    EXPECT_FALSE(rinsyan1->pai_image_2d) << "the replacement tile leaves the dead wall";
    EXPECT_EQ(s.tile_dora[1]->pai_Integer, 8) << "the kan turns up the second indicator";
    EXPECT_EQ(s.tile_dora[1]->where, 19);
    s.tumogiri_of_p(kToi, 21);

    // --- kami draws its fourth red dragon and shows the closed kan: two backs, two faces.
    f.draw(kKami, 33);
    s.ankan_of_p(kKami, 33);
    f.kan_called();
    EXPECT_EQ(codes_of(s.naki_list_of[kKami]), (QList<int>{kBackFace, 33, 33, kBackFace}));
    EXPECT_EQ(s.tile_tehai_of[kKami].size(), 10u);
    f.draw(kKami, 22);
    EXPECT_EQ(s.tile_dora[2]->pai_Integer, 16);
    s.tumogiri_of_p(kKami, 22);

    // --- me draws and throws; simo draws its fourth east and adds it to the pon.
    f.draw(kMe, 23);
    s.tumogiri_of_p(kMe, 23);
    f.draw(kSimo, 27);
    s.kakan_of_p(kSimo, 27);
    f.kan_called();
    ASSERT_EQ(s.naki_list_of[kSimo].size(), 4u);
    EXPECT_EQ(codes_of(s.naki_list_of[kSimo]), (QList<int>{27, 27, 27, 27}));
    EXPECT_EQ(f.state.curTumohai, kNoTile);
    EXPECT_FALSE(s.tile_current_tumo_of[kSimo]->pai_image_2d) << "the drawn tile went to the meld";
    f.draw(kSimo, 5);
    EXPECT_EQ(s.tile_dora[3]->pai_Integer, 25);
    s.tumogiri_of_p(kSimo, 5);
    f.draw(kToi, 8);
    s.tumogiri_of_p(kToi, 8);
    f.draw(kKami, 14);
    s.tumogiri_of_p(kKami, 14);

    // --- me declares riichi: the declaring discard lies sideways and the stick follows.
    f.draw(kMe, 12);
    s.ritiSengen_of[kMe] = true;
    s.sute_of_p(kMe, 24, 8);
    s.draw_riti_p();
    s.ritiSengen_of[kMe] = false;
    EXPECT_TRUE(f.state.riti);
    ASSERT_EQ(s.tile_sutehai_of[kMe].size(), 4u);
    EXPECT_EQ(s.tile_sutehai_of[kMe].back()->pai_type, kSimo) << "the riichi tile lies sideways";
    EXPECT_EQ(s.sutehaiArray_of[kMe][3], 24 + kSideways);
    ASSERT_TRUE(s.ritibou_of[kMe] && s.ritibou_of[kMe]->image_2d);
    EXPECT_NEAR(s.ritibou_of[kMe]->image_2d->positionX(), a.riti_loc[kMe].x(), 3);
    f.host.calls.clear();
    f.clock.advance(1199);
    EXPECT_FALSE(f.host.calls.contains("sound riti_oku")) << "the stick's sound comes after its delay";
    f.clock.advance(1);
    EXPECT_TRUE(f.host.calls.contains("sound riti_oku"));

    // --- toi throws 4s; me wins on it: the hand opened, then the indicators and uradora shown.
    f.draw(kSimo, 18);
    s.tumogiri_of_p(kSimo, 18);
    f.draw(kToi, 21);
    s.tumogiri_of_p(kToi, 21);
    // The controller's win sequence: the winner's hand stands as tile tops, then falls face up.
    s.tehai_top_p();
    const int n = static_cast<int>(f.state.tr.tehai.size());
    std::vector<Laid> tops, faces;
    std::vector<int> shown = f.state.tr.tehai;
    *std::find(shown.begin(), shown.end(), 4) = 35; // the own red five of characters
    for (int i = 0; i < n; ++i) {
        tops.push_back({kTileTop, 0, a.tehai_open.X + 50 + 38 * i, a.tehai_open.Y + 35});
        faces.push_back({shown[static_cast<std::size_t>(i)], 0, a.tehai_open.X + 50 + 38 * i,
                         a.tehai_open.Y + 15});
    }
    expect_laid(s.tile_tehai_of[kMe], tops, "winner's tops");
    s.open_tehai_p();
    expect_laid(s.tile_tehai_of[kMe], faces, "winner's hand");
    f.host.calls.clear();
    s.showUradora_p(kMe, false);
    for (const auto& wall : s.tile_yama_of)
        for (const TTileObject* t : wall)
            EXPECT_FALSE(t->pai_image_2d) << "the walls leave the table for the indicators";
    ASSERT_EQ(s.kanAll, 3);
    for (int n = 0; n <= s.kanAll; ++n) {
        ASSERT_TRUE(s.tile_dora[n] && s.tile_dora[n]->pai_image_2d);
        EXPECT_EQ(s.tile_dora[n]->pai_Integer, f.state.dora[n]);
        EXPECT_NEAR(s.tile_dora[n]->pai_image_2d->positionX(), s.final_dora_pos_[n].X, kJitter);
        EXPECT_EQ(s.tile_uradora[n]->pai_Integer, kBackFace) << "the uradora turn one by one";
    }
    f.clock.advance(1000);
    for (int n = 0; n <= s.kanAll; ++n) {
        EXPECT_EQ(s.tile_uradora[n]->pai_Integer, f.state.uradora[n]) << n;
        EXPECT_NEAR(s.tile_uradora[n]->pai_image_2d->positionX(), s.final_uradora_pos_[n].X, kJitter);
    }
    EXPECT_EQ(f.host.calls.count("sound uradora"), s.kanAll + 1);
    EXPECT_TRUE(f.diagnostics.isEmpty()) << f.diagnostics.join('|').toStdString();
}

} // namespace
