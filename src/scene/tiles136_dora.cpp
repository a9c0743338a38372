// Dora and uradora: the indicators turned up in the dead wall, their rows at a win, the kan
// dora, and the dora glows on hand tiles.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"

#include <algorithm>

namespace velmor {

void TTiles136Logic::open_dora_p()
{
    quietly(lcScene, QStringLiteral("open_dora_p"), [this] {
        // The sound follows even when no sprite could be turned.
        timer_open_dora.start();
        const int k = kanAll;
        if (!in_range(k, 5))
            return;
        TTileObject* face_down = tile_dora[k];
        if (!face_down || !face_down->pai_image_2d)
            return;
        const QPointF at = face_down->pai_image_2d->position();
        TTileObject* shown =
            drawPai_invisible_f(mj.dora[k], face_down->pai_type, face_down->where, at.x(), at.y(), 4);
        if (!shown) {
            qCDebug(lcScene) << "open_dora_p: no picture for indicator" << mj.dora[k];
            return;
        }
        face_down->hide_p();
        shown->show_p();
        shown->where = where::kDeadWallUpper + k;
        tile_dora[k] = shown;
        const int index = wanpai_index_dora_[k];
        if (in_range(index, static_cast<int>(tile_wanpai.size())))
            tile_wanpai[index] = shown;
    });
}

void TTiles136Logic::on_timer_open_dora()
{
    host.openDoraSoundPlay_p();
    let_events_run_p();
}

void TTiles136Logic::showKandora_p()
{
    quietly(lcScene, QStringLiteral("showKandora_p"), [this] {
        open_dora_p();
        for (int s = 0; s < (mj.sanma_c ? 3 : 4); ++s)
            effect_tehai_kandora_p(s);
    });
}

int TTiles136Logic::getDoraFromDorahyouji_f(int I) const
{
    if (I == 0 && mj.sanma_c)
        return 8;
    switch (I) {
    case 8: return 0;
    case 17: return 9;
    case 26: return 18;
    case 30: return 27;
    case 33: return 31;
    case 35: return 5;
    case 36: return 14;
    case 37: return 23;
    case 38: return 3;
    case 39: return 12;
    case 40: return 21;
    case 41: return 32;
    default: return I + 1;
    }
}

bool TTiles136Logic::hand_tile_is_dora_f(int pos_, int index_, int indicator_) const
{
    if (!in_range(pos_, 4))
        return false;
    const TileList& row = tile_tehai_of[pos_];
    if (!in_range(index_, static_cast<int>(row.size())) || !row[index_])
        return false;
    const int dora = getDoraFromDorahyouji_f(indicator_);
    const int c = row[index_]->pai_Integer;
    return c == dora || to_white_pai_number(c) == dora;
}

bool TTiles136Logic::bool_kandora_f(int pos_, int index_) const
{
    if (kanAll < 1 || kanAll > 4)
        return false;
    return hand_tile_is_dora_f(pos_, index_, mj.dora[kanAll]);
}

bool TTiles136Logic::bool_dora_f(int pos_, int index_) const
{
    return hand_tile_is_dora_f(pos_, index_, mj.dora[0]);
}

bool TTiles136Logic::bool_sutehai_dora_f() const
{
    // The current discard is kept under its plain code, so a red five counts as its plain five.
    const int open = std::clamp(kanAll + 1, 1, 5);
    for (int k = 0; k < open; ++k)
        if (getDoraFromDorahyouji_f(mj.dora[k]) == mj.curSutehai)
            return true;
    return false;
}

void TTiles136Logic::glow_hand_dora_p(int pos_, bool (TTiles136Logic::*is_dora)(int, int) const)
{
    lay_held_rows_p();
    if (!in_range(pos_, 4) || !items.effect_tile_glow_blue)
        return;
    const TileList& row = tile_tehai_of[pos_];
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        TTileObject* t = row[i];
        if (!t || t->b_glow_on || !t->pai_image_2d || !(this->*is_dora)(pos_, i))
            continue;
        auto glow = items.effect_tile_glow_blue->clone();
        glow->setParent(t->pai_image_2d);
        effect_tehai_dora_list.push_back(std::move(glow));
        t->b_glow_on = true;
    }
}

void TTiles136Logic::effect_tehai_kandora_p(int pos_)
{
    guarded(lcScene, output, QStringLiteral("effect_tehai_dora_p"), [&] {
        if (profile.kan_dora_glows)
            glow_hand_dora_p(pos_, &TTiles136Logic::bool_kandora_f);
    });
}

void TTiles136Logic::effect_tehai_dora_p(int pos_)
{
    if (!bool_effect_on)
        return;
    guarded(lcScene, output, QStringLiteral("effect_tehai_dora_p"),
            [&] { glow_hand_dora_p(pos_, &TTiles136Logic::bool_dora_f); });
}

void TTiles136Logic::effect_on_current_dora_p()
{
    if (bool_changing_position || !bool_effect_on)
        return;
    quietly(lcScene, QStringLiteral("effect_on_current_dora_p"), [this] {
        TTileObject* t = tile_current_sutehai_table;
        if (!bool_sutehai_dora_f() || !t || !t->pai_image_2d || !items.effect_glow_pink)
            return;
        items.effect_glow_pink->setParent(t->pai_image_2d);
        t->b_glow_on = true;
        if (img_table)
            img_table->repaint();
    });
}

void TTiles136Logic::effect_off_current_dora_p()
{
    quietly(lcScene, QStringLiteral("effect_off_current_dora_p"), [this] {
        vg::TvgEffect* pink = items.effect_glow_pink;
        if (!pink || !pink->parent())
            return;
        if (tile_current_sutehai_table)
            tile_current_sutehai_table->b_glow_on = false;
        pink->setParent(nullptr);
        if (img_table)
            img_table->repaint();
    });
}

void TTiles136Logic::showDora_p(int pos_, bool ryukyoku)
{
    if (!ryukyoku)
        lay_final_dora_p(pos_, false);
}

void TTiles136Logic::showUradora_p(int pos_, bool ryukyoku)
{
    if (!ryukyoku)
        lay_final_dora_p(pos_, true);
}

void TTiles136Logic::lay_final_dora_p(int pos_, bool with_uradora)
{
    guarded(lcScene, output, QStringLiteral("at showUradora2_p"), [&] {
        clear_yama_p();
        const int k = kanAll;
        const int w = 33 * (k + 1) + 8 * k;
        const int h = (150 - w) / 2;
        uradora_pos = pos_;
        // A row of k + 1 steps of 41 in a band of 150 at the winner's left-hand corner; the
        // uradora row lies 56 nearer the winner.
        QPointF first, step, ura;
        switch (pos_) {
        case 0: first = {yama_kubomi_of[3].X + 50 + h, sute_base_of[0].Y + 100}, step = {41, 0}, ura = {0, 56}; break;
        case 1: first = {sute_base_of[1].X + 144, yama_kubomi_of[0].Y - h}, step = {0, -41}, ura = {56, 0}; break;
        case 2: first = {yama_kubomi_of[1].X - h - 33, sute_base_of[2].Y - 92}, step = {-41, 0}, ura = {0, -56}; break;
        case 3: first = {sute_base_of[3].X - 138, yama_kubomi_of[2].Y + h}, step = {0, 41}, ura = {-56, 0}; break;
        default: return;
        }
        for (int n = 0; n < 5; ++n) {
            const QPointF at = first + step * n;
            final_dora_pos_[n].X = at.x(), final_dora_pos_[n].Y = at.y();
            final_uradora_pos_[n].X = at.x() + ura.x(), final_uradora_pos_[n].Y = at.y() + ura.y();
        }
        if (!in_range(k, 5))
            return;
        for (int n = 0; n <= k; ++n)
            tile_dora[n] = add_tile_with_physics_random(mj.dora[n], pos_, where::kDeadWallUpper + n,
                                                        final_dora_pos_[n].X, final_dora_pos_[n].Y, 2);
        if (with_uradora) {
            for (int n = 0; n <= k; ++n)
                tile_uradora[n] = add_tile_with_physics_random(kBackFace, pos_, where::kDeadWallUpper + 5 + n,
                                                               final_uradora_pos_[n].X, final_uradora_pos_[n].Y, 2);
            for (int n = 0; n <= k; ++n)
                timer_uradora[n].start();
        } else {
            for (int n = 0; n <= k; ++n)
                host.uradoraSoundPlay_p(pos_);
        }
        if (profile.final_dora_shows_monitor && items.img_monitor_black)
            items.img_monitor_black->setVisible(true);
    });
}

void TTiles136Logic::on_timer_uradora(int n)
{
    if (!in_range(n, 5))
        return;
    if (tile_uradora[n]) {
        tile_uradora[n]->hide_p();
        tile_uradora[n] = nullptr;
    }
    host.uradoraSoundPlay_p(uradora_pos);
    tile_uradora[n] = add_tile_with_physics_random(mj.uradora[n], uradora_pos, where::kDeadWallUpper + 5,
                                                   final_uradora_pos_[n].X, final_uradora_pos_[n].Y, 2);
    let_events_run_p();
}

void TTiles136Logic::clear_yama_p()
{
    guarded(lcScene, output, QStringLiteral("at clear_yama_p"), [this] {
        for (auto& tile : paiset_2d)
            if (tile && (tile->is_yama_ue() || tile->is_yama_sita()))
                tile->hide_p();
    });
}

void TTiles136Logic::clear_dora_uradora_p()
{
    quietly(lcScene, QStringLiteral("clear_dora_uradora_p"), [this] {
        if (!in_range(kanAll, 5))
            return;
        for (int n = 0; n <= kanAll; ++n) {
            if (tile_dora[n])
                tile_dora[n]->hide_p();
            if (tile_uradora[n])
                tile_uradora[n]->hide_p();
        }
    });
}

} // namespace velmor
