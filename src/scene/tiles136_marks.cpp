// Discard marks and glows: the hand-slot glows, the hand-discard arrows and shadows, the glows
// on the current discard and on called discards.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "scene/play_geometry.h"
#include "scene/table_state.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"

namespace velmor {

namespace {
// Parks an effect on its hidden holder, where it is not seen.
void park(vg::TvgEffect* effect, vg::TvgImage* holder)
{
    if (effect)
        effect->setParent(holder);
}
} // namespace

void TTiles136Logic::clear_tedasi_effects_all_p()
{
    guarded(lcScene, output, QStringLiteral("clear_tedasi_effects_all_p"), [this] {
        for (int s = kSimo; s <= kKami; ++s)
            park(items.effect_tedasi[s], items.img_tedasi_tmp[s]);
    });
}

void TTiles136Logic::clear_tedasi_effects_sutehai_all_p()
{
    guarded(lcScene, output, QStringLiteral("clear_tedasi_effects_sutehai_all_p"), [this] {
        for (int s = 0; s < 4; ++s)
            park(items.effect_tedasi_sutehai[s], items.img_tedasi_sutehai_tmp[s]);
    });
}

void TTiles136Logic::unglow_current_sutehai_p(vg::TvgEffect* glow)
{
    if (!glow || !glow->parent())
        return;
    glow->setParent(nullptr);
    if (tile_current_sutehai_table && tile_current_sutehai_table->pai_image_2d)
        tile_current_sutehai_table->pai_image_2d->repaint();
    if (img_table)
        img_table->repaint();
}

void TTiles136Logic::glow_current_sutehai_p(vg::TvgEffect* glow)
{
    if (bool_changing_position || !tile_current_sutehai_table || !tile_current_sutehai_table->pai_image_2d || !glow)
        return;
    glow->setParent(tile_current_sutehai_table->pai_image_2d);
    tile_current_sutehai_table->pai_image_2d->repaint();
    if (img_table)
        img_table->repaint();
}

void TTiles136Logic::effect_off_current_sutehai_p()
{
    quietly(lcScene, QStringLiteral("effect_off_current_sutehai_p"),
            [this] { unglow_current_sutehai_p(items.effect_tile_glow_yellow); });
}

void TTiles136Logic::effect_off_current_sutehai_ron_p()
{
    quietly(lcScene, QStringLiteral("effect_off_current_sutehai_ron_p"),
            [this] { unglow_current_sutehai_p(items.effect_tile_glow_blue); });
}

void TTiles136Logic::effect_on_current_sutehai_ron_p()
{
    quietly(lcScene, QStringLiteral("effect_on_current_sutehai_ron_p"),
            [this] { glow_current_sutehai_p(items.effect_tile_glow_blue); });
}

void TTiles136Logic::clear_effect_sutehai_count_p()
{
    guarded(lcScene, output, QStringLiteral("clear_effect_sutehai_count_p"), [this] {
        for (auto& effect : effect_sutehai_list)
            if (effect)
                effect->setParent(nullptr);
        effect_sutehai_list.clear();
        const int seats = mj.sanma_c ? 3 : 4;
        for (int s = 0; s < seats; ++s)
            for (TTileObject* t : tile_sutehai_of[s])
                if (t)
                    t->b_glow_on = false;
    });
}

void TTiles136Logic::clear_tedasi_effect_p(int pos_)
{
    if (pos_ >= kSimo && pos_ <= kKami)
        park(items.effect_tedasi[pos_], items.img_tedasi_tmp[pos_]);
}

void TTiles136Logic::tedasi_effect_on_p(int pos_, int index_)
{
    lay_held_rows_p();
    if (pos_ < kSimo || pos_ > kKami || !items.effect_tedasi[pos_])
        return;
    const TileList& row = tile_tehai_of[pos_];
    if (index_ < 0 || index_ >= static_cast<int>(row.size()) || !row[index_] || !row[index_]->pai_image_2d)
        return;
    items.effect_tedasi[pos_]->setParent(row[index_]->pai_image_2d);
}

namespace {
// The hand-discard arrow beside a discard at (x, y), 1 px outside it on the discarding player's side.
QPointF arrow_at(int seat, QPointF p)
{
    switch (seat) {
    case kMe: return {p.x() + 9, p.y() + 51};
    case kSimo: return {p.x() + 51, p.y() + 9};
    case kToi: return {p.x() + 9, p.y() - 21};
    default: return {p.x() - 21, p.y() + 9};
    }
}
} // namespace

void TTiles136Logic::tedasi_effect_on_sutehai_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    if (profile.hand_discard_mark_needs_switch && !mj.show_tedasi_mark_of[pos_])
        return;
    guarded(lcScene, output, QStringLiteral("tedasi_effect_on_sutehai_p"), [&] {
        const TileList& row = tile_sutehai_of[pos_];
        vg::TvgImage* arrow = items.img_tedasi[pos_];
        if (row.empty() || !arrow || !row.back() || !row.back()->pai_image_2d)
            return;
        arrow->setPosition(arrow_at(pos_, row.back()->pai_image_2d->position()));
        arrow->setVisible(true);
        arrow->bringToFront();
    });
}

void TTiles136Logic::clear_tedasi_effect_sutehai_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    guarded(lcScene, output, QStringLiteral("clear_tedasi_effect_sutehai_p"), [&] {
        park(items.effect_tedasi_sutehai[pos_], items.img_tedasi_sutehai_tmp[pos_]);
    });
}

void TTiles136Logic::effect_on_current_sutehai_p()
{
    quietly(lcScene, QStringLiteral("effect_on_current_sutehai_p"),
            [this] { glow_current_sutehai_p(items.effect_tile_glow_yellow); });
}

void TTiles136Logic::effect_gray_current_sutehai_p()
{
    quietly(lcScene, QStringLiteral("effect_gray_current_sutehai_p"), [this] {
        TTileObject* t = tile_current_sutehai_table;
        if (!t || !t->pai_image_2d || !items.effect_tile_inner_glow_gray)
            return;
        auto glow = items.effect_tile_inner_glow_gray->clone();
        glow->setParent(t->pai_image_2d);
        glow->setEnabled(true);
        effect_naki_list.push_back(std::move(glow));
        if (bool_changing_position)
            return;
        // The newest recorded discard of the seat whose discard it is.
        for (int s = 0; s < 4; ++s) {
            if (!*mj.sute_turn_of(s))
                continue;
            const int entry = index_sutehaiArray_of[s] - 1;
            if (in_range(entry, kDiscardRecord))
                sutehaiArrayD_of[s][static_cast<std::size_t>(entry)] = true;
            break;
        }
    });
}

} // namespace velmor
