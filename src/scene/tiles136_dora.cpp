// Dora and uradora: the indicators turned up in the dead wall, their rows at a win, the kan
// dora, and the dora glows on hand tiles.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"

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

bool TTiles136Logic::bool_kandora_f(int pos_, int index_) const
{
    if (!in_range(pos_, 4) || kanAll < 1 || kanAll > 4)
        return false;
    const TileList& row = tile_tehai_of[pos_];
    if (!in_range(index_, static_cast<int>(row.size())) || !row[index_])
        return false;
    const int dora = getDoraFromDorahyouji_f(mj.dora[kanAll]);
    const int c = row[index_]->pai_Integer;
    return c == dora || to_white_pai_number(c) == dora;
}

void TTiles136Logic::effect_tehai_kandora_p(int pos_)
{
    guarded(lcScene, output, QStringLiteral("effect_tehai_dora_p"), [&] {
        if (!in_range(pos_, 4) || !items.effect_tile_glow_blue)
            return;
        const TileList& row = tile_tehai_of[pos_];
        for (int i = 0; i < static_cast<int>(row.size()); ++i) {
            TTileObject* t = row[i];
            if (!t || t->b_glow_on || !t->pai_image_2d || !bool_kandora_f(pos_, i))
                continue;
            auto glow = items.effect_tile_glow_blue->clone();
            glow->setParent(t->pai_image_2d);
            effect_tehai_dora_list.push_back(std::move(glow));
            t->b_glow_on = true;
        }
    });
}

} // namespace velmor
