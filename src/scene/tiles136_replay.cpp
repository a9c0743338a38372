// What only the replay viewer's table does: its state lives in the table state's replay part, and
// on the live table these operations find it at its initial values.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/play_geometry.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"

namespace velmor {

void TTiles136Logic::open_warepon_dora_p()
{
    if (!mj.replay.warepon_taku)
        return;
    ++kanAll;
    open_dora_p();
}

void TTiles136Logic::update_hint_on_p()
{
    const bool h = mj.bool_hint_on;
    const auto hint = [h](const TTileObject* t) {
        if (t && t->pai_image_2d)
            t->pai_image_2d->setShowHint(h);
    };
    quietly(lcScene, QStringLiteral("update_hint_on_p"), [&] {
        for (const TTileObject* t : tile_dora)
            hint(t);
        for (const TTileObject* t : tile_uradora)
            hint(t);
        for (const auto* family : {&tile_tehai_of, &naki_list_of, &tile_sutehai_of})
            for (const TileList& list : *family)
                for (const TTileObject* t : list)
                    hint(t);
        for (const auto& winds : items.img_seat_wind)
            for (const auto& wind : winds)
                if (wind)
                    wind->setShowHint(h);
    });
}

void TTiles136Logic::effect_sutehai_count_p(int pos_, int sutehai_)
{
    if (!mj.replay.bool_sutehai_glow_on || !in_range(pos_, 4))
        return;
    guarded(lcScene, output, QStringLiteral("effect_sutehai_count_p"), [&] {
        clear_effect_sutehai_count_p();
        vg::TvgEffect* glow = items.effect_tile_glow_yellow;
        if (!glow)
            return;
        const int kind = to_white_pai_number(sutehai_);
        for (int s = 0; s < (mj.sanma_c ? 3 : 4); ++s)
            for (TTileObject* t : tile_sutehai_of[s]) {
                if (!t || !t->pai_image_2d || to_white_pai_number(t->pai_Integer) != kind)
                    continue;
                auto copy = glow->clone();
                copy->setParent(t->pai_image_2d);
                copy->setEnabled(true);
                effect_sutehai_list.push_back(std::move(copy));
                t->b_glow_on = true;
            }
        if (img_table)
            img_table->repaint();
    });
}

void TTiles136Logic::show_maisu_of_p(int pos_)
{
    if (!mj.replay.bool_show_maisu || !in_range(pos_, 4))
        return;
    quietly(lcScene, QStringLiteral("show_maisu_p"), [&] {
        vg::TvgObject* panel = items.panel_maisu[pos_];
        const TileList& row = tile_sutehai_of[pos_];
        if (!panel || row.empty() || !row.back() || !row.back()->pai_image_2d)
            return;
        const vg::TvgImage* last = row.back()->pai_image_2d;
        // Just past the newest discard's far edge, level with its top.
        panel->setPosition(last->position() + QPointF(last->width() + 2, 0));
        panel->setVisible(true);
        panel->bringToFront();
    });
}

void TTiles136Logic::prepare_sutehai_moved_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, QStringLiteral("prepare_sutehai_moved_p"), [&] {
        for (TTileObject* t : tile_sutehai_of[pos_])
            if (t)
                t->save_angle_p();
    });
}

void TTiles136Logic::check_sutehai_moved_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, QStringLiteral("check_sutehai_moved_p"), [&] {
        const TileList& row = tile_sutehai_of[pos_];
        int turned = 0;
        // The newest discard is the one thrown: only the ones it knocked count.
        for (std::size_t i = 0; i + 1 < row.size(); ++i)
            if (row[i] && row[i]->bool_moved())
                ++turned;
        host.sutehaiSoundPlay_p(pos_, turned);
    });
}

void TTiles136Logic::on_timer_sutehai_moved_p(int pos_)
{
    check_sutehai_moved_p(pos_);
    let_events_run_p();
}

} // namespace velmor
