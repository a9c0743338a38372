// Walls, the wall break and the deal: the four walls and the dead wall, the dice, the dealt tiles
// (tile_haipai), the replacement tiles and the first draw.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/deal_geometry.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_image.h"

namespace velmor {

int TTiles136Logic::getWaremePos_f(int me1, int me2, int oya) const
{
    const int s = me1 + me2;
    if (s < 2 || s > 12)
        return 1;
    if (mj.sanma_c)
        return in_range(oya, 3) ? (oya + s - 1) % 3 : 1;
    return in_range(oya, 4) ? (oya + s - 1) % 4 : 1;
}

int TTiles136Logic::getWaremeSimoPos_f() const { return in_range(mj.wareme_pos, 4) ? (mj.wareme_pos + 1) % 4 : -1; }
int TTiles136Logic::getWaremeToiPos_f() const { return in_range(mj.wareme_pos, 4) ? (mj.wareme_pos + 2) % 4 : -1; }
int TTiles136Logic::getWaremeKamiPos_f() const { return in_range(mj.wareme_pos, 4) ? (mj.wareme_pos + 3) % 4 : -1; }

void TTiles136Logic::start_p()
{
    clear_all_p();
    if (mj.sanma_c)
        draw_yama_sanma_p();
    else
        draw_yama_p();
    host.update_round_info_p();
    host.update_lamp_nokori_oya_p();
    oya = host.getTonPos_f();
    if (mj.sanma_c)
        haipai_sanma_p(oya, mj.saikoro1_me1, mj.saikoro1_me2);
    else
        haipai_p(oya, mj.saikoro1_me1, mj.saikoro1_me2);
    open_warepon_dora_p();
    host.show_round_info_p();
    host.hide_yaku_p();

    const int seats = mj.sanma_c ? 3 : 4;
    int marked = -1;
    for (int s = 0; s < seats && marked < 0; ++s)
        if (wareme_of[s])
            marked = s;
    host.lamp_wareme_all_off_p();
    if (mj.wareme_c && marked >= 0) {
        host.set_wareme_p(marked);
        return;
    }
    // No wall-break lamp of any kind stays visible.
    for (auto& lamp : items.img_wareme_off)
        if (lamp)
            lamp->setVisible(false);
}

void TTiles136Logic::draw_yama_p()
{
    for (auto& wall : tile_yama_of)
        TileList().swap(wall);
    for (int s = 0; s < 4; ++s)
        draw_yama_wall_p(s, false);
    if (items.tehai_back)
        items.tehai_back->bringToFront();
}

void TTiles136Logic::draw_yama_sanma_p()
{
    for (auto& wall : tile_yama_of)
        TileList().swap(wall);
    for (int s = 0; s < 3; ++s)
        draw_yama_wall_p(s, true);
    if (items.tehai_back)
        items.tehai_back->bringToFront();
}

void TTiles136Logic::draw_yama_wall_p(int seat, bool sanma)
{
    const auto walls = wall_layouts(sanma);
    if (!in_range(seat, static_cast<int>(walls.size())))
        return;
    static const char* const kNames[4] = {"draw_yama_me_p", "draw_yama_simo_p", "draw_yama_toi_p", "draw_yama_kami_p"};
    const auto build = [&] {
        const WallLayout& wall = walls[static_cast<std::size_t>(seat)];
        const int stacks = stacks_per_wall(sanma);
        const int size = sanma && seat == kToi ? profile.sanma_opposite_wall_size : kWallSizeId;
        TileList& list = tile_yama_of[seat];
        // The lower layer first: every new sprite comes to the front, so the upper one lies over it.
        for (int k = 0; k < stacks; ++k) {
            const QPointF at = wall_stack_at(yama_of[seat], wall, k);
            list.push_back(drawPai_f(kBackFace, wall.pai_type, wall.where_lower, at.x(), at.y(), size));
        }
        for (int k = 0; k < stacks; ++k) {
            const QPointF at = wall_stack_at(yama_ue_of[seat], wall, k);
            list.push_back(drawPai_f(kBackFace, wall.pai_type, wall.where_upper, at.x(), at.y(), size));
        }
    };
    if (sanma)
        quietly(lcScene, QString::fromLatin1(kNames[seat]), build);
    else
        guarded(lcScene, output, QString::fromLatin1(kNames[seat]), build);
}

void TTiles136Logic::haipai_p(int oya_, int dice1_, int dice2_) { deal_p(oya_, dice1_, dice2_, false); }
void TTiles136Logic::haipai_sanma_p(int oya_, int dice1_, int dice2_) { deal_p(oya_, dice1_, dice2_, true); }

void TTiles136Logic::deal_p(int oya_, int dice1_, int dice2_, bool sanma)
{
    const QString name = sanma ? QStringLiteral("haipai_sanma_p") : QStringLiteral("haipai_p");
    guarded(lcScene, output, name, [&] {
        forget_held_rows_p();
        for (int s = 0; s < 4; ++s) {
            TileList().swap(tile_tehai_of[s]);
            TileList().swap(tile_sutehai_of[s]);
            TileList().swap(haipai_physics_of[s]);
        }
        const int broken = getWaremePos_f(dice1_, dice2_, oya_);
        const int s = dice1_ + dice2_;
        mj.wareme_pos = broken;

        const int dealt = sanma ? kDealtThree : kDealtFour;
        TileList order;
        try {
            for (const WallSlot& slot : deal_draw_order(broken, s, sanma)) {
                const TileList& wall = tile_yama_of[slot.seat];
                order.push_back(in_range(slot.entry, static_cast<int>(wall.size())) ? wall[slot.entry] : nullptr);
            }
            tile_haipai = {};
            for (int e = 0; e < dealt && e < static_cast<int>(order.size()); ++e) {
                const DealtSlot d = dealt_slot(e, sanma);
                tile_haipai[d.player][d.pass][d.slot] = order[e];
            }
            const int live = static_cast<int>(order.size()) - kDeadWallTiles;
            tile_tumo.assign(order.begin() + std::min(dealt, live), order.begin() + live);
            tile_wanpai.assign(order.begin() + live, order.end());
            wanpai_index_dora_ = kWanpaiIndexDora;
            wanpai_index_uradora_ = kWanpaiIndexUradora;
            wanpai_index_rinsyan_ = kWanpaiIndexRinsyan;
            for (int n = 0; n < 5; ++n) {
                tile_dora[n] = tile_wanpai.at(wanpai_index_dora_[n]);
                tile_uradora[n] = tile_wanpai.at(wanpai_index_uradora_[n]);
            }
            for (int n = 0; n < 4; ++n)
                tile_rinsyan[n] = tile_wanpai.at(wanpai_index_rinsyan_[n]);
        } catch (...) {
            log_failure(lcScene, name + QStringLiteral(" draw order"));
            debug_p(QStringLiteral("[[[[[[error]]]]]]]"));
        }

        // The deal has no animation: the dealt tiles leave the wall at once.
        const auto release = [&] {
            for (int e = 0; e < dealt && e < static_cast<int>(order.size()); ++e)
                if (order[e])
                    order[e]->hide_p();
        };
        if (sanma) {
            release();
        } else {
            try {
                release();
            } catch (...) {
                log_failure(lcScene, name + QStringLiteral(" release"));
                debug_p(QStringLiteral("error haipai"));
            }
        }

        open_dora_p();
        tehai_p(false);
        tehaiS_p(false);
        tehaiT_p(false);
        if (!sanma)
            tehaiK_p(false);

        haipai_done = true;
        mj.while_haipai = false;
        if (oya_ == kMe && !mj.audience)
            mj.canSute = true;

        if (mj.wareme_c) {
            for (int seat = 0; seat < (sanma ? 3 : 4); ++seat)
                if (wareme_of[seat])
                    host.set_wareme_p(seat);
        } else {
            host.lamp_wareme_all_off_p();
        }
    });
}

void TTiles136Logic::get_tumo_p(bool bool_rinsyan_)
{
    quietly(lcScene, QStringLiteral("get_tumo_p"), [&] {
        tile_current_sutehai_table = nullptr;
        if (!bool_first_tumo_done) {
            // The dealer's fourteenth tile already left the wall with the deal.
            bool_first_tumo_done = true;
            return;
        }
        TTileObject* taken = nullptr;
        if (bool_rinsyan_) {
            if (kanAll >= 1 && kanAll <= 4)
                taken = tile_rinsyan[kanAll - 1];
        } else if (!tile_tumo.empty()) {
            taken = tile_tumo.front();
            tile_tumo.erase(tile_tumo.begin());
            tile_tumo.shrink_to_fit();
        }
        if (taken)
            taken->hide_p();
    });
}

} // namespace velmor
