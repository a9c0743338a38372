// Hand rows of the four seats, the own hand's tile raise for the call buttons, and the waiting
// tiles slid out at a win.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/deal_geometry.h"
#include "scene/red_marks.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_image.h"

#include <algorithm>

namespace velmor {

namespace {
bool open_mode_of(const TableState& mj, int seat)
{
    switch (seat) {
    case 1: return mj.open_modeS;
    case 2: return mj.open_modeT;
    case 3: return mj.open_modeK;
    default: return true;
    }
}

const char* const kHandErrors[4] = {"tehai", "tehaiS", "tehaiT", "tehaiK"};
} // namespace

bool TTiles136Logic::holds_rows_f() const
{
    return client && client->recovering && !profile.bool_replay && !destroying_ && !laying_held_;
}

void TTiles136Logic::lay_held_rows_p()
{
    if (laying_held_)
        return;
    laying_held_ = true;
    for (int s = 0; s < 4; ++s) {
        if (!row_held_[static_cast<std::size_t>(s)])
            continue;
        row_held_[static_cast<std::size_t>(s)] = false;
        tehai_of_p(s, row_held_index_[static_cast<std::size_t>(s)]);
    }
    laying_held_ = false;
}

void TTiles136Logic::tehai_of_p(int pos_, bool bool_can_show_index_)
{
    TTehaiRecognizer* counter = mj.counter_of(pos_);
    if (!counter || !in_range(pos_, 4))
        return;
    if (holds_rows_f()) {
        counter->count = static_cast<int>(counter->tehai.size());
        row_held_[static_cast<std::size_t>(pos_)] = true;
        row_held_index_[static_cast<std::size_t>(pos_)] = bool_can_show_index_;
        return;
    }
    row_held_[static_cast<std::size_t>(pos_)] = false;
    lay_held_rows_p();
    guarded(lcScene, output, QString::fromLatin1(kHandErrors[pos_]), [&] {
        std::vector<int>& tehai = counter->tehai;
        counter->count = static_cast<int>(tehai.size());
        // The red tiles the seat holds show on the first tile of their kind, for this row only.
        const TableState::RedHoldings& red = mj.red[pos_];
        mark_held_reds(tehai, red);
        const auto restore_plain = [&tehai] {
            for (int& code : tehai)
                code = to_white_pai_number(code);
        };

        bool face_up;
        if (pos_ == kMe)
            face_up = !(mj.audience && !show_tehai_of[kMe]);
        else
            face_up = mj.audience ? show_tehai_of[pos_] : open_mode_of(mj, pos_);
        const HandRowLayout row =
            hand_row_layout(profile.anchors, pos_, face_up, mj.choices().bool_on_tehai_big, mj.size_id_tehai_other());

        TileList fresh;
        fresh.reserve(static_cast<std::size_t>(std::max(counter->count, 0)));
        try {
            for (int i = 0; i < counter->count; ++i) {
                const int picture = face_up ? tehai[static_cast<std::size_t>(i)] : kTileTop;
                const QPointF at = row.start + row.step * i;
                TTileObject* t = drawPai_invisible_f(picture, pos_, where::kHandMe + pos_, at.x(), at.y(), row.pai_size);
                if (t) {
                    t->index_in_tehai = i;
                    if (pos_ == kMe && face_up)
                        t->b_tumohai = false;
                }
                fresh.push_back(t);
            }
            // Built before the old row goes, so the row never blinks.
            for (TTileObject* t : tile_tehai_of[pos_])
                if (t)
                    t->hide_p();
            if (pos_ != kMe)
                clear_tedasi_effect_p(pos_);
            for (TTileObject* t : fresh) {
                if (!t)
                    continue;
                t->show_p();
                if (pos_ == kMe && t->pai_image_2d)
                    t->pai_image_2d->bringToFront();
            }
        } catch (...) {
            restore_plain();
            throw;
        }
        restore_plain();
        TileList& list = tile_tehai_of[pos_];
        list.clear();
        for (TTileObject* t : fresh)
            if (t)
                list.push_back(t);
        if (pos_ == kMe) {
            if (items.paiselecter)
                items.paiselecter->bringToFront();
        } else if (bool_can_show_index_ && !mj.audience) {
            tedasi_effect_on_p(pos_, tedasi_index_of[pos_]);
        }
    });
}

void TTiles136Logic::show_matihai_p()
{
    lay_held_rows_p();
    guarded(lcScene, output, QStringLiteral("at show_matihai_p"), [this] {
        host.matihaiSoundPlay_p();
        TTehaiRecognizer* counter = mj.counter_of(open_pos);
        if (counter) {
            static const QPointF kTowardsCentre[4] = {{0, -18}, {-18, 0}, {0, 18}, {18, 0}};
            const TileList& row = tile_tehai_of[open_pos];
            std::vector<int> taken;
            for (const QString& entry : std::as_const(matihai_list)) {
                if (taken.size() >= 4)
                    break;
                bool ok = false;
                const int code = entry.toInt(&ok);
                if (!ok)
                    continue;
                for (int i = 0; i < counter->count && i < static_cast<int>(counter->tehai.size()); ++i) {
                    TTileObject* t = i < static_cast<int>(row.size()) ? row[i] : nullptr;
                    if (!t || counter->tehai[i] != code || std::find(taken.begin(), taken.end(), i) != taken.end())
                        continue;
                    if (point_matihai_loc == 0 && t->pai_image_2d) {
                        const QPointF p = t->pai_image_2d->position();
                        point_matihai_loc = static_cast<float>(open_pos == kMe || open_pos == kToi ? p.x() : p.y());
                    }
                    t->move_body_p(kTowardsCentre[open_pos].x(), kTowardsCentre[open_pos].y());
                    taken.push_back(i);
                    break;
                }
            }
        }
        if (img_table)
            img_table->repaint();
    });
}

} // namespace velmor

namespace velmor {

// ---------------------------------------------------------------- the call buttons' preview

void TTiles136Logic::tehai_y_init_p()
{
    lay_held_rows_p();
    if (mj.selectAnkan || mj.selectKakan)
        return;
    quietly(lcScene, QStringLiteral("tehai_y_init_p"), [this] {
        for (TTileObject* t : tile_tehai_of[kMe])
            if (t)
                t->move_down_p();
        if (TTileObject* drawn = tile_current_tumo_of[kMe])
            drawn->move_down_p();
    });
}

bool TTiles136Logic::tehai_up_f(int pai_)
{
    lay_held_rows_p();
    for (TTileObject* t : tile_tehai_of[kMe]) {
        if (!t || t->bool_up || to_white_pai_number(t->pai_Integer) != to_white_pai_number(pai_))
            continue;
        t->move_up_p();
        host.hitSoundPlay_p();
        return true;
    }
    return false;
}

bool TTiles136Logic::tehai_up_exact_f(int pai_)
{
    lay_held_rows_p();
    for (TTileObject* t : tile_tehai_of[kMe]) {
        if (!t || t->bool_up || t->pai_Integer != pai_)
            continue;
        t->move_up_p();
        host.hitSoundPlay_p();
        return true;
    }
    return false;
}

void TTiles136Logic::tumohai_up_p(int pai_)
{
    TTileObject* drawn = tile_current_tumo_of[kMe];
    if (drawn && to_white_pai_number(drawn->pai_Integer) == to_white_pai_number(pai_))
        drawn->move_up_p();
}

void TTiles136Logic::tehai_up_pon_p(int pai_)
{
    tehai_y_init_p();
    const int plain = to_white_pai_number(pai_);
    const int red = make_pai_red_f(plain);
    if (!(is_pai_3_f(pai_) || is_pai_5_f(pai_))) {
        tehai_up_exact_f(plain);
        tehai_up_exact_f(plain);
        return;
    }
    const auto by_choice = [&](bool box_checked) {
        if (box_checked) {
            tehai_up_exact_f(red);
            tehai_up_exact_f(plain);
        } else {
            tehai_up_exact_f(plain);
            tehai_up_exact_f(plain);
        }
    };
    if (mj.canUseRed5_PON_c)
        by_choice(items.UseRed5CB && items.UseRed5CB->isChecked());
    else if (mj.canUseRed3_PON_c)
        by_choice(items.UseRed3CB && items.UseRed3CB->isChecked());
    else {
        tehai_up_exact_f(plain);
        if (!tehai_up_exact_f(plain))
            tehai_up_exact_f(red);
    }
}

void TTiles136Logic::tehai_up_minkan_p(int pai_)
{
    tehai_y_init_p();
    for (int i = 0; i < 3; ++i)
        tehai_up_f(pai_);
}

namespace {
// The discard c of a chi where it sits at `lowest` .. `highest` of its suit's nine.
bool chi_fits(int c, int lowest, int highest)
{
    return c >= 0 && c <= 26 && c % 9 >= lowest && c % 9 <= highest;
}
} // namespace

void TTiles136Logic::tehai_up_ue_ti_p()
{
    tehai_y_init_p();
    const int c = mj.curSutehai;
    if (chi_fits(c, 2, 8))
        tehai_up_ti_p(c - 2, c - 1);
}

void TTiles136Logic::tehai_up_naka_ti_p()
{
    tehai_y_init_p();
    const int c = mj.curSutehai;
    if (chi_fits(c, 1, 7))
        tehai_up_ti_p(c - 1, c + 1);
}

void TTiles136Logic::tehai_up_sita_ti_p()
{
    tehai_y_init_p();
    const int c = mj.curSutehai;
    if (chi_fits(c, 0, 6))
        tehai_up_ti_p(c + 1, c + 2);
}

void TTiles136Logic::tehai_up_ti_p(int pai1_, int pai2_)
{
    quietly(lcScene, QStringLiteral("tehai_up_ti_p"), [&] {
        if (mj.canUseRed5_TI_c || mj.canUseRed3_TI_c) {
            const bool red5 = mj.canUseRed5_TI_c && items.UseRed5CB && items.UseRed5CB->isChecked();
            const bool red3 = mj.canUseRed3_TI_c && items.UseRed3CB && items.UseRed3CB->isChecked();
            for (int* p : {&pai1_, &pai2_}) {
                if (red5 && is_pai_5_f(*p) && !is_pai_red_f(*p))
                    *p = make_pai_red_f(*p);
                if (red3 && is_pai_3_f(*p) && !is_pai_red_f(*p))
                    *p = make_pai_red_f(*p);
            }
        }
        // The only tile of its kind in the hand is the red one: that one rises.
        for (int* p : {&pai1_, &pai2_}) {
            const bool only_red = (*p == 2 && bool_one_red_m3_f()) || (*p == 11 && bool_one_red_p3_f()) ||
                                  (*p == 20 && bool_one_red_s3_f()) || (*p == 4 && bool_one_red_m5_f()) ||
                                  (*p == 13 && bool_one_red_p5_f()) || (*p == 22 && bool_one_red_s5_f());
            if (only_red)
                *p = make_pai_red_f(*p);
        }
        tehai_up_exact_f(pai1_);
        tehai_up_exact_f(pai2_);
    });
}

void TTiles136Logic::tehai_up_select_ankan_p()
{
    tehai_y_init_p();
    for (int k = 0; k < 34; ++k) {
        if (!mj.ankanArray[static_cast<std::size_t>(k)])
            continue;
        for (int i = 0; i < 3; ++i)
            tehai_up_f(k);
        if (!tehai_up_f(k))
            tumohai_up_p(k);
    }
}

void TTiles136Logic::tehai_up_select_kakan_p()
{
    tehai_y_init_p();
    for (int k = 0; k < 34; ++k) {
        if (!mj.kakanArray[static_cast<std::size_t>(k)])
            continue;
        tehai_up_f(k);
        tumohai_up_p(k);
    }
}

} // namespace velmor
