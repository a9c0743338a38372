// Draws and discards: the drawn tile of each seat, the discard rows with their cursors and
// records, the riichi discard lying sideways, and settling the newest discard at the next draw.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/random.h"
#include "base/tile_code.h"
#include "scene/play_geometry.h"
#include "scene/red_marks.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_image.h"

#include <algorithm>
#include <cmath>

namespace velmor {

namespace {
const char* const kSeatLetter[4] = {"", "S", "T", "K"};

QString seat_name(const char* family, int seat)
{
    return QString::fromLatin1(family) + QLatin1String(kSeatLetter[in_range(seat, 4) ? seat : 0]) + QStringLiteral("_p");
}

bool open_mode_of(const TableState& mj, int seat)
{
    switch (seat) {
    case kSimo: return mj.open_modeS;
    case kToi: return mj.open_modeT;
    case kKami: return mj.open_modeK;
    default: return true;
    }
}

// The seat now holds the red tile it drew.
void take_drawn_red(TableState& mj, TableState::RedHoldings& red)
{
    if (mj.curTumohaiIsRed5M || mj.curTumohaiIsRed5P || mj.curTumohaiIsRed5S || mj.curTumohaiIsRed3M ||
        mj.curTumohaiIsRed3P || mj.curTumohaiIsRed3S || mj.curTumohaiIsRedHaku)
        set_red_holding(red, mj.curTumohai, true);
}

// A red tile that leaves the hand: the holding of its kind is cleared.
void give_up_red(int code, TableState::RedHoldings& red)
{
    clear_red_holding_of(red, code);
}
// A discard by `seat`: the own choices of the turn are over, the turn passes to the discarder's
// row and no seat holds a drawn tile any more.
void mark_discard_turn(TableState& mj, std::array<int, 4>& tumo_pai_of, int seat)
{
    if (seat == kMe) {
        mj.selectAnkan = mj.selectKakan = false;
        mj.try_red5M_ti = mj.try_red5P_ti = mj.try_red5S_ti = false;
        mj.canSute = false;
    }
    for (int s = 0; s < 4; ++s) {
        *mj.tumo_turn_of(s) = false;
        *mj.sute_turn_of(s) = s == seat;
    }
    tumo_pai_of.fill(-1);
}
} // namespace

void TTiles136Logic::tumo_of_p(int pos_, int I)
{
    if (!in_range(pos_, 4))
        return;
    // The draws fail silently.
    quietly(lcScene, seat_name("tumo", pos_), [&] {
        const bool after_kan = client && client->afterKan;
        timer_physics.stop();
        if (!after_kan)
            redraw_sutehai_p(last_sute_pos);
        clear_tumohai_of_p(pos_);
        get_tumo_p(after_kan);
        tumo_pai_of.fill(-1);
        tumo_pai_of[pos_] = I;
        if (pos_ == kMe)
            mj.canSute = true;
        mj.curSutehai = kNoTile;
        mj.clear_sutehai_red_p();
        mj.map_tumohai_p(I);
        for (int s = 0; s < 4; ++s)
            *mj.tumo_turn_of(s) = s == pos_;

        bool face_down;
        if (pos_ == kMe)
            face_down = mj.audience && !show_tehai_of[kMe];
        else
            face_down = (!mj.audience && !open_mode_of(mj, pos_)) || (mj.audience && !show_tehai_of[pos_]);
        TTehaiRecognizer* counter = mj.counter_of(pos_);
        const int n = counter->count;
        const DrawnTilePlace place = drawn_tile_place(profile.anchors, pos_, n, !face_down, mj.choices().bool_on_tehai_big,
                                                      mj.size_id_tehai_other());
        TTileObject* t = drawPai_f(face_down ? kTileTop : I, pos_, where::kDrawnMe + pos_, place.at.x(), place.at.y(),
                                   place.pai_size);
        if (!t)
            return;
        t->index_in_tehai = static_cast<int>(counter->tehai.size());
        t->b_tumohai = true;
        t->where = where::kDrawnMe + pos_;
        tile_current_tumo_of[pos_] = t;
    });
}

void TTiles136Logic::clear_tumohai_of_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, seat_name("clear_tumohai", pos_), [&] {
        // The reference stays: a second release finds the sprite released already.
        if (TTileObject* t = tile_current_tumo_of[pos_])
            t->hide_p();
    });
}

void TTiles136Logic::sute_of_p(int pos_, int I, int index_)
{
    if (!in_range(pos_, 4))
        return;
    guarded(lcScene, output, seat_name("sute", pos_), [&] {
        if (index_ >= 0)
            tedasi_index_of[pos_] = index_;
        mark_discard_turn(mj, tumo_pai_of, pos_);
        mj.curSutehai = I;
        mj.clear_sutehai_red_p();
        TableState::RedHoldings& red = *mj.red_of(pos_);
        take_drawn_red(mj, red);
        if (is_pai_red_f(I) || I == 41) {
            give_up_red(I, red);
            mj.curSutehai = to_white_pai_number(I);
        }
        TTehaiRecognizer& counter = *mj.counter_of(pos_);
        if (std::find(counter.tehai.begin(), counter.tehai.end(), mj.curSutehai) == counter.tehai.end() &&
            mj.curSutehai != mj.curTumohai)
            qCDebug(lcScene) << "sute_p: seat" << pos_ << "discards" << I << "which its hand does not hold";
        if (mj.curTumohai != kNoTile) {
            for (int& code : counter.tehai)
                if (code == mj.curSutehai) {
                    code = mj.curTumohai;
                    break;
                }
            counter.sort_p();
        } else {
            counter.remove_tile_p(mj.curSutehai);
        }
        mj.curTumohai = kNoTile;
        tehai_of_p(pos_, true);
        mj.map_sutehai_p(I);
        if (TTileObject*& t = tile_current_tumo_of[pos_]) {
            t->hide_p();
            t = nullptr;
        }
        lay_discard_p(pos_, I);
        tedasi_effect_on_sutehai_p(pos_);
    });
}

void TTiles136Logic::tumogiri_of_p(int pos_, int I)
{
    if (!in_range(pos_, 4))
        return;
    guarded(lcScene, output, seat_name("tumogiri", pos_), [&] {
        if (tedasi_index_of[pos_] >= 0) {
            clear_tedasi_effect_p(pos_);
            clear_tedasi_effect_sutehai_p(pos_);
        }
        if (items.img_tedasi[pos_])
            items.img_tedasi[pos_]->setVisible(false);
        tedasi_index_of[pos_] = -1;
        mark_discard_turn(mj, tumo_pai_of, pos_);
        mj.curTumohai = kNoTile;
        mj.map_sutehai_p(I);
        if (TTileObject*& t = tile_current_tumo_of[pos_]) {
            t->hide_p();
            t = nullptr;
        }
        lay_discard_p(pos_, I);
    });
}

void TTiles136Logic::lay_discard_p(int pos_, int I)
{
    const bool riti = ritiSengen_of[pos_];
    draw_sutehai_p(I, pos_, riti, false);
    if (riti)
        *mj.riti_of(pos_) = true;
    mj.clear_tumohai_red_p();
    // A record past its 30 entries drops the discard silently.
    int& count = index_sutehaiArray_of[pos_];
    if (count < kDiscardRecord) {
        sutehaiArray_of[pos_][static_cast<std::size_t>(count)] = riti ? I + kSideways : I;
        ++count;
    }
}

TTiles136Logic::DiscardSlot TTiles136Logic::discard_slot_p(int sute_pos_, bool b_riti_)
{
    const DiscardRowLayout& row = discard_row_layout(sute_pos_);
    const int n = static_cast<int>(tile_sutehai_of[sute_pos_].size());
    const TPointD& origin = sute_base_of[sute_pos_];
    const QPointF c = n == 0 ? QPointF(origin.X, origin.Y) : QPointF(sute_of[sute_pos_].X, sute_of[sute_pos_].Y);
    const QPointF p = b_riti_ ? c + row.riti_slot : c;
    const QPointF l(std::round(p.x()), std::round(p.y()));
    last_sute_pos_physics_of[sute_pos_] = TPointD{l.x(), l.y(), 0, 0};
    const QPointF next = next_discard_cursor(sute_pos_, origin, c, l, b_riti_, n + 1);
    sute_of[sute_pos_].X = next.x();
    sute_of[sute_pos_].Y = next.y();
    return {n, p, b_riti_ ? row.pai_type_riti : row.pai_type, b_riti_ ? row.riti_sprite_offset : QPointF()};
}

void TTiles136Logic::keep_discard_p(int sute_pos_, TTileObject* t)
{
    tile_sutehai_of[sute_pos_].push_back(t);
    tile_current_sute_of[sute_pos_] = t;
    tile_current_sutehai_table = t;
}

void TTiles136Logic::draw_sutehai_p(int pai_number_, int sute_pos_, bool b_riti_, bool b_recovery_)
{
    if (!in_range(sute_pos_, 4))
        return;
    if (!mj.choices().bool_on_physics) {
        draw_sutehai_plain_p(pai_number_, sute_pos_, b_riti_, b_recovery_);
        return;
    }
    guarded(lcScene, output, QStringLiteral("draw_sutehai_p"), [&] {
        prepare_sutehai_moved_p(sute_pos_);
        const DiscardSlot slot = discard_slot_p(sute_pos_, b_riti_);
        const QPointF start = slot.at + discard_start_offset(sute_pos_, slot.n, b_riti_, profile);
        QPointF settle = slot.at;
        if (!discard_starts_row(slot.n))
            settle += discard_settle_back_direction(sute_pos_) * (4 + get_random_f(4));
        TTileObject* t;
        if (b_riti_)
            t = add_tile_with_physics_random(pai_number_, slot.pai_type, where::kDiscard, start.x(), start.y(),
                                             slot.offset.x(), slot.offset.y(), kDiscardSizeId, false);
        else
            t = add_tile_with_physics_random(pai_number_, slot.pai_type, where::kDiscard, start.x(), start.y(),
                                             kDiscardSizeId);
        if (!t)
            return;
        t->target_pad_x = static_cast<int>(slot.offset.x());
        t->target_pad_y = static_cast<int>(slot.offset.y());
        t->target_x = settle.x();
        t->target_y = settle.y();
        keep_discard_p(sute_pos_, t);
        last_sute_pos = sute_pos_;
        effect_on_current_dora_p();
        effect_sutehai_count_p(sute_pos_, pai_number_);
    });
}

void TTiles136Logic::draw_sutehai_plain_p(int pai_number_, int sute_pos_, bool b_riti_, bool /*b_recovery_*/)
{
    if (!in_range(sute_pos_, 4))
        return;
    guarded(lcScene, output, QStringLiteral("draw_sutehai_p"), [&] {
        const DiscardSlot slot = discard_slot_p(sute_pos_, b_riti_);
        TTileObject* t = drawPai_f(pai_number_, slot.pai_type, where::kDiscard, slot.at.x(), slot.at.y(), kDiscardSizeId);
        if (!t)
            return;
        // Kept for a later settling; a discard laid at its place shows no offset.
        t->target_pad_x = static_cast<int>(slot.offset.x());
        t->target_pad_y = static_cast<int>(slot.offset.y());
        t->target_x = slot.at.x();
        t->target_y = slot.at.y();
        keep_discard_p(sute_pos_, t);
        last_sute_pos = sute_pos_;
    });
}

void TTiles136Logic::redraw_sutehai_p(int last_sute_pos_)
{
    if (!mj.choices().bool_on_physics || !in_range(last_sute_pos_, 4))
        return;
    quietly(lcScene, QStringLiteral("redraw_sutehai_p"), [&] {
        tile_current_sutehai_table = nullptr;
        TileList& row = tile_sutehai_of[last_sute_pos_];
        TTileObject*& current = tile_current_sute_of[last_sute_pos_];
        if (row.empty() || !current)
            return;
        const bool arrow = items.img_tedasi[last_sute_pos_] && items.img_tedasi[last_sute_pos_]->isVisible();
        const int code = current->pai_Integer, type = current->pai_type, where_ = current->where;
        const double x = current->target_x, y = current->target_y;
        const int px = current->target_pad_x, py = current->target_pad_y;
        current->hide_p();
        current = nullptr;
        row.pop_back();
        TTileObject* t = add_tile_with_physics_random(code, type, where_, x, y, px, py, kDiscardSizeId, false);
        if (!t)
            return;
        t->target_x = x, t->target_y = y;
        t->target_pad_x = px, t->target_pad_y = py;
        keep_discard_p(last_sute_pos_, t);
        if (arrow)
            tedasi_effect_on_sutehai_p(last_sute_pos_);
        const std::size_t n = row.size();
        if (n == 2 || n == 8 || n == 14)
            host.sutehaiSoundPlay_p(last_sute_pos_, 5);
        show_maisu_of_p(last_sute_pos_);
    });
}

void TTiles136Logic::darken_p()
{
    quietly(lcScene, QStringLiteral("darken_p"), [this] { effect_gray_current_sutehai_p(); });
}

} // namespace velmor
