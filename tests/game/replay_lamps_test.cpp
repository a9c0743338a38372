// The replay table's turn lamps with their glows, the remaining-dealer lamps, the layout of the
// lamps and markers, and the seats found by wind.

#include "game/controllers/mahjong_engine_replay.h"
#include "vg/vg_effects.h"

#include "virtual_clock.h"

#include <QPixmap>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

struct ReplayLampsTable {
    test::VirtualClockScope clock;
    TMahjongEngine_replay mj;
    std::vector<std::unique_ptr<vg::TvgImage>> items;
    vg::TvgGlowEffect seat_glow;
    std::array<vg::TvgGlowEffect, 4> panel_glow;

    vg::TvgImage* item(QPointF at = {})
    {
        items.push_back(std::make_unique<vg::TvgImage>(QPixmap(4, 4)));
        items.back()->setVisible(false);
        items.back()->setPosition(at);
        return items.back().get();
    }
    ReplayLampsTable()
    {
        TableRefs& r = mj.refs;
        for (int s = 0; s < 4; ++s) {
            r.img_turn[s] = item();
            r.img_wareme_on[s] = item();
            r.scene.img_wareme_off[s] = item({100.0 * s, 50});
            for (int w = 0; w < 4; ++w)
                r.img_seat[s][w] = item({10.0 * s + w, 20.0 * w});
            for (int k = 0; k < 2; ++k) {
                r.img_lamp_off[s][k] = item({200.0 + 10 * s, 300.0 + k});
                r.img_lamp_on[s][k] = item();
            }
            r.effect_glow_panel[s] = &panel_glow[s];
        }
        r.effect_glow_current_seat = &seat_glow;
        seat_glow.setEnabled(false);
    }
    std::array<bool, 4> turns() const
    {
        std::array<bool, 4> on{};
        for (int s = 0; s < 4; ++s)
            on[s] = mj.refs.img_turn[s]->isVisible();
        return on;
    }
};

TEST(ReplayLamps, TheTurnLampsAndTheGlowFollowTheSeatToAct)
{
    ReplayLampsTable t;
    t.mj.kaze_simo = 2;
    t.mj.turn_simo_on_p();
    EXPECT_EQ(t.turns(), (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(t.seat_glow.parent(), t.mj.refs.img_seat[kSimo][2].data()) << "on the West marker";
    EXPECT_TRUE(t.seat_glow.enabled());

    // A seat without a wind keeps the glow where it was; a seat outside the table changes nothing.
    t.mj.kaze_toi = -1;
    t.mj.turn_on_p(kToi);
    EXPECT_EQ(t.turns(), (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(t.seat_glow.parent(), t.mj.refs.img_seat[kSimo][2].data());
    t.mj.turn_on_p(4);
    EXPECT_EQ(t.turns(), (std::array<bool, 4>{false, false, true, false}));

    t.mj.turn_on_next_p(kMe);
    EXPECT_EQ(t.turns(), (std::array<bool, 4>{true, false, true, false})) << "the others stay";
    t.mj.turn_all_on_p();
    EXPECT_EQ(t.turns(), (std::array<bool, 4>{true, true, true, true}));

    for (auto& glow : t.panel_glow)
        glow.setEnabled(true);
    t.mj.turn_all_off_p();
    EXPECT_EQ(t.turns(), (std::array<bool, 4>{}));
    EXPECT_FALSE(t.seat_glow.enabled());
    EXPECT_EQ(t.seat_glow.parent(), nullptr);
    for (const auto& glow : t.panel_glow)
        EXPECT_FALSE(glow.enabled());
}

TEST(ReplayLamps, AllRemainingDealerLampsLightExceptTheEmptyLeftSeat)
{
    for (const bool sanma : {false, true}) {
        ReplayLampsTable t;
        t.mj.sanma_c = sanma;
        t.mj.kyoku = 0;
        t.mj.init_lamp_nokori_oya_p();
        EXPECT_EQ(t.mj.kyoku, 1);
        EXPECT_EQ(t.mj.nokori_oya_count, (std::array<int, 4>{2, 2, 2, 2}));
        for (int s = 0; s < 4; ++s)
            for (int k = 0; k < 2; ++k) {
                const bool lit = !(sanma && s == kKami);
                EXPECT_EQ(t.mj.refs.img_lamp_on[s][k]->isVisible(), lit) << sanma << s << k;
                EXPECT_FALSE(t.mj.refs.img_lamp_off[s][k]->isVisible()) << sanma << s << k;
            }
    }
}

TEST(ReplayLamps, TheSlideLaysLampsAndWindMarkersButNotTheWallBreakLamps)
{
    ReplayLampsTable t;
    t.mj.slide_led_pos_p();
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(t.mj.refs.img_lamp_on[s][k]->position(), t.mj.refs.img_lamp_off[s][k]->position());
        for (int w = 1; w < 4; ++w)
            EXPECT_EQ(t.mj.refs.img_seat[s][w]->position(), t.mj.refs.img_seat[s][0]->position());
        EXPECT_EQ(t.mj.refs.img_wareme_on[s]->position(), QPointF());
    }
    // Without the own seat's first off-lamp the remaining-dealer lamps stay where they are.
    ReplayLampsTable u;
    u.mj.refs.img_lamp_off[kMe][0] = nullptr;
    u.mj.slide_led_pos_p();
    EXPECT_EQ(u.mj.refs.img_lamp_on[kSimo][0]->position(), QPointF());
    EXPECT_EQ(u.mj.refs.img_seat[kSimo][3]->position(), u.mj.refs.img_seat[kSimo][0]->position());
}

TEST(ReplayLamps, SeatsByWindSkipTheFourthSeatInThreePlayerRoundsExceptForNorth)
{
    test::VirtualClockScope clock;
    TMahjongEngine_replay mj;
    const struct {
        bool sanma;
        std::array<int, 4> kaze;
        std::array<int, 4> pos; // Ton .. Pei
        std::array<int, 4> seat;
    } rows[] = {
        {false, {1, 2, 3, 0}, {1, 2, 3, 0}, {3, 0, 1, 2}},
        {true, {0, 1, 2, 0}, {2, 3, 0, -1}, {0, 1, 2, -1}},
        {true, {1, 2, 3, 0}, {-1, 2, 3, 0}, {-1, 0, 1, 2}},
        {true, {1, 2, 0, 3}, {0, 2, 3, 1}, {2, 0, 1, 3}},
        {true, {0, 5, 5, 1}, {2, 1, -1, -1}, {0, -1, -1, -1}}, // South's place counts the fourth seat
        {false, {0, 0, 5, 5}, {3, -1, -1, -1}, {1, -1, -1, -1}}, // the highest server seat wins
    };
    for (const auto& r : rows) {
        mj.sanma_c = r.sanma;
        mj.kaze1 = r.kaze[0], mj.kaze2 = r.kaze[1], mj.kaze3 = r.kaze[2], mj.kaze4 = r.kaze[3];
        mj.pos1 = 2, mj.pos2 = 3, mj.pos3 = 0, mj.pos4 = 1;
        const std::array<int, 4> pos = {mj.getTonPos_f(), mj.getNanPos_f(), mj.getSyaPos_f(), mj.getPeiPos_f()};
        const std::array<int, 4> seat = {mj.getTonSeat_f(), mj.getNanSeat_f(), mj.getSyaSeat_f(), mj.getPeiSeat_f()};
        EXPECT_EQ(pos, r.pos) << r.sanma << r.kaze[0] << r.kaze[3];
        EXPECT_EQ(seat, r.seat) << r.sanma << r.kaze[0] << r.kaze[3];
    }
}

} // namespace
