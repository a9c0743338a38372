// Calls and their meld layout: pon, open kan, closed kan and chii, the added kan, the meld
// records and the red tiles a meld shows.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/play_geometry.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_image.h"

namespace velmor {

namespace {
const char* const kSeatLetter[4] = {"", "S", "T", "K"};

QString seat_name(const char* family, int seat, const char* ending = "_p")
{
    return QString::fromLatin1(family) + QLatin1String(kSeatLetter[in_range(seat, 4) ? seat : 0]) +
           QLatin1String(ending);
}

// Where a sprite lies along its seat's meld row.
double along_row(int seat, QPointF p) { return seat == kMe || seat == kToi ? p.x() : p.y(); }

QPointF sprite_position(const TTileObject* t)
{
    return t && t->pai_image_2d ? t->pai_image_2d->position() : QPointF();
}

// Where a meld tile's body lies (its picture when it has none).
QPointF body_position(const TTileObject* t)
{
    if (t && t->mybody) {
        const b2Vec2 p = t->mybody->GetPosition();
        return {p.x, p.y};
    }
    return sprite_position(t);
}

void clear_red_holding(TableState::RedHoldings& red, int plain)
{
    switch (plain) {
    case 4: red.haveRed5M = false; break;
    case 13: red.haveRed5P = false; break;
    case 22: red.haveRed5S = false; break;
    case 2: red.haveRed3M = false; break;
    case 11: red.haveRed3P = false; break;
    case 20: red.haveRed3S = false; break;
    default: break;
    }
}

int red_five_of(int plain)
{
    switch (plain) {
    case 4: return 35;
    case 13: return 36;
    case 22: return 37;
    default: return plain;
    }
}

int red_three_of(int plain)
{
    switch (plain) {
    case 2: return 38;
    case 11: return 39;
    case 20: return 40;
    default: return plain;
    }
}
} // namespace

int TTiles136Logic::call_direction_f(int pos_, int fallback) const
{
    int d = fallback;
    for (int s = 0; s < 4; ++s)
        if (s != pos_ && *const_cast<TableState&>(mj).sute_turn_of(s))
            d = call_direction(s, pos_);
    return d;
}

// ---------------------------------------------------------------- calls

void TTiles136Logic::pon_of_p(int pos_, int I)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, seat_name("pon", pos_), [&] {
        redraw_sutehai_p(last_sute_pos);
        const int w = call_direction_f(pos_, -1);
        TTehaiRecognizer& counter = *mj.counter_of(pos_);
        counter.remove_tile_p(I);
        counter.remove_tile_p(I);
        tehai_of_p(pos_, false);
        if (in_range(nakiCt_of[pos_], kMeldSlots))
            pon_of[pos_][static_cast<std::size_t>(nakiCt_of[pos_])] = I;
        if (pos_ == kMe)
            mj.canSute = true;
        darken_p();
        naki_of_f(pos_, w, kNoTile, I, I, I);
        tehai_of_p(pos_, false);
    });
}

void TTiles136Logic::minkan_of_p(int pos_, int I)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, seat_name("minkan", pos_), [&] {
        redraw_sutehai_p(last_sute_pos);
        // The server sends an open kan right after a discard; without one no tile is laid.
        const int w = call_direction_f(pos_, -1);
        TTehaiRecognizer& counter = *mj.counter_of(pos_);
        for (int k = 0; k < 3; ++k)
            counter.remove_tile_p(I);
        tehai_of_p(pos_, false);
        darken_p();
        // Such a kan holds the red tile of its kind.
        kan_red_ = (mj.red_c && is_pai_5_f(I)) || (mj.red3_c && is_pai_3_f(I));
        naki_of_f(pos_, w, I, I, I, I);
        kan_red_ = false;
        mj.curSutehai = mj.curTumohai = kNoTile;
        if (pos_ == kMe)
            mj.canSute = false;
    });
}

void TTiles136Logic::ankan_of_p(int pos_, int I)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, seat_name("ankan", pos_), [&] {
        TableState::RedHoldings& red = *mj.red_of(pos_);
        if (mj.curTumohaiIsRed5M || mj.curTumohaiIsRed5P || mj.curTumohaiIsRed5S) {
            if (mj.curTumohai == 4)
                red.haveRed5M = true;
            if (mj.curTumohai == 13)
                red.haveRed5P = true;
            if (mj.curTumohai == 22)
                red.haveRed5S = true;
        }
        clear_tumohai_of_p(pos_);
        TTehaiRecognizer& counter = *mj.counter_of(pos_);
        if (mj.curTumohai == I) {
            mj.curTumohai = kNoTile;
            for (int k = 0; k < 3; ++k)
                counter.remove_tile_p(I);
        } else {
            for (int& code : counter.tehai)
                if (code == I) {
                    code = mj.curTumohai;
                    break;
                }
            for (int k = 0; k < 3; ++k)
                counter.remove_tile_p(I);
            counter.sort_p();
        }
        tehai_of_p(pos_, false);
        naki_ankan_of_p(pos_, I);
        mj.curSutehai = mj.curTumohai = kNoTile;
    });
}

void TTiles136Logic::ti_of_p(int pos_, int i1, int i2)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, seat_name("ti", pos_), [&] {
        redraw_sutehai_p(last_sute_pos);
        TableState::RedHoldings& red = *mj.red_of(pos_);
        const int k1 = to_white_pai_number(i1), k2 = to_white_pai_number(i2);
        if (k1 != i1)
            clear_red_holding(red, k1);
        if (k2 != i2)
            clear_red_holding(red, k2);
        TTehaiRecognizer& counter = *mj.counter_of(pos_);
        counter.remove_tile_p(k1);
        counter.remove_tile_p(k2);
        tehai_of_p(pos_, false);
        darken_p();
        if (profile.chi_called_tile_last)
            naki_of_f(pos_, 3, kNoTile, i2, i1, mj.curSutehai);
        else
            naki_of_f(pos_, 3, kNoTile, mj.curSutehai, i1, i2);
        if (pos_ == kMe)
            mj.canSute = true;
    });
}

// ---------------------------------------------------------------- meld layout

void TTiles136Logic::naki_of_f(int pos_, int w1, int i1, int i2, int i3, int i4)
{
    if (!in_range(pos_, 4))
        return;
    try {
        lay_meld_p(pos_, w1, i1, i2, i3, i4);
    } catch (...) {
        log_failure(lcScene, seat_name("naki", pos_, "_f"));
        if (pos_ == kMe)
            debug_p(QStringLiteral("error"));
        else if (pos_ == kKami)
            debug_p(QStringLiteral("error nakiK_f"));
    }
}

void TTiles136Logic::lay_meld_p(int pos_, int w1, int i1, int i2, int i3, int i4)
{
    if (!bool_sound_off)
        host.nakiSoundPlay_p(pos_);
    const MeldRowLayout& m = meld_row_layout(pos_);
    TileList& list = naki_list_of[pos_];
    double s = m.first_start;
    if (pos_ == kToi && profile.melds.opposite_first_meld_at_anchor)
        s = naki1_of[kToi].X;
    if (!list.empty()) {
        s = along_row(pos_, sprite_position(list.back()));
        if (pos_ == kSimo)
            s += 33;
    }
    const bool adjust = (pos_ == kSimo && bool_adjust_naki_simo) || (pos_ == kToi && bool_adjust_naki_toi);
    const int n = nakiCt_of[pos_];
    const bool slot = in_range(n, kMeldSlots);

    std::vector<MeldTile> tiles = meld_lay_order(w1, i1, i2, i3, i4);
    const bool kan = i1 != kNoTile;
    // Red marks: the called discard's own, or one tile from the hand.
    bool red5_discard = false, red5_hand = false, red3_discard = false, red3_hand = false;
    const bool discard5 = mj.curSutehaiIsRed5M || mj.curSutehaiIsRed5P || mj.curSutehaiIsRed5S;
    const bool discard3 = mj.curSutehaiIsRed3M || mj.curSutehaiIsRed3P || mj.curSutehaiIsRed3S;
    if (i2 == i3 && i3 == i4) {
        if (discard5) {
            red5_discard = true;
            if (slot)
                usedRed5_of[pos_][static_cast<std::size_t>(n)] = true;
        } else if (kan && i1 == i2 && mj.red_c) {
            red5_hand = true;
        }
        if (discard3) {
            red3_discard = true;
            if (slot)
                usedRed3_of[pos_][static_cast<std::size_t>(n)] = true;
        } else if (kan && i1 == i2 && mj.red3_c) {
            red3_hand = true;
        }
    } else {
        red5_discard = discard5;
        red3_discard = discard3;
    }
    if ((client && client->useRed) || kan_red_) {
        const int plain = to_white_pai_number(i4);
        if (is_pai_5_f(plain)) {
            if (!discard5)
                red5_hand = true;
            if (slot)
                usedRed5_of[pos_][static_cast<std::size_t>(n)] = true;
            clear_red_holding(*mj.red_of(pos_), plain);
        } else if (is_pai_3_f(plain)) {
            if (!discard3)
                red3_hand = true;
            if (slot)
                usedRed3_of[pos_][static_cast<std::size_t>(n)] = true;
            clear_red_holding(*mj.red_of(pos_), plain);
        }
    }
    const auto mark = [&tiles](int index, int (*to_red)(int)) {
        if (in_range(index, static_cast<int>(tiles.size())))
            tiles[static_cast<std::size_t>(index)].code = to_red(tiles[static_cast<std::size_t>(index)].code);
    };
    int red_discard_at = meld_red_discard_index(w1, kan);
    if (profile.melds.opposite_call_red_on_first_tile && w1 == 2 && pos_ != kMe)
        red_discard_at = 0;
    if (profile.melds.kami_left_kan_red_on_third_tile && w1 == 3 && kan && pos_ == kKami)
        red_discard_at = 2;
    if (red5_discard)
        mark(red_discard_at, red_five_of);
    if (red5_hand)
        mark(meld_red_hand_index(w1), red_five_of);
    if (red3_discard)
        mark(red_discard_at, red_three_of);
    if (red3_hand)
        mark(meld_red_hand_index(w1), red_three_of);

    const std::vector<QPointF> places = meld_places(pos_, tiles, s, adjust);
    // Made from the meld's far end in towards the row's start, so the tile nearest the start
    // (the meld's end on the seat's right) comes last; kept nearest first, as the next meld
    // starts from the far end.
    std::vector<TTileObject*> made(tiles.size(), nullptr);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const std::size_t k = tiles.size() - 1 - i;
        const MeldTile& tile = tiles[k];
        const QPointF at = places[k];
        const std::optional<QPointF>& pad = tile.sideways ? m.pad_sideways : m.pad_upright;
        const int set = tile.sideways ? m.set_sideways : m.set_upright;
        made[k] = pad ? add_tile_with_physics_random(tile.code, set, m.where, at.x(), at.y(), pad->x(), pad->y(),
                                                     m.pai_size, true)
                      : add_tile_with_physics_random(tile.code, set, m.where, at.x(), at.y(), m.pai_size);
    }
    TileList laid;
    for (TTileObject* t : made)
        if (t)
            laid.push_back(t);
    if (slot && !tiles.empty())
        for (std::size_t k = 0; k < tiles.size() && k < 4; ++k)
            nakiArray_of[pos_][4 * static_cast<std::size_t>(n) + k] = tiles[k].code + (tiles[k].sideways ? kSideways : 0);
    if (slot && profile.melds.opposite_kan_records_third_sideways && w1 == 2 && kan && (pos_ == kMe || pos_ == kSimo)) {
        auto* record = &nakiArray_of[pos_][4 * static_cast<std::size_t>(n)];
        record[1] -= kSideways;
        record[2] += kSideways;
    }
    ++nakiCt_of[pos_];
    list.insert(list.end(), laid.begin(), laid.end());
    if (mj.choices().bool_on_scale_naki && !laid.empty())
        quietly(lcScene, QStringLiteral("naki zoom"), [&] {
            // Onto the tile made last: the meld's end at the seat's right.
            const QPointF p = sprite_position(laid.front());
            const QPoint z = meld_zoom_point(pos_, p.x(), p.y(), profile.meld_zoom);
            host.action_scale_to_p(z.x(), z.y(), 900, 4.0f);
        });
    if (pos_ == kSimo)
        bool_adjust_naki_simo = w1 == 3;
    if (pos_ == kToi)
        bool_adjust_naki_toi = w1 == 3;
}

void TTiles136Logic::naki_ankan_of_p(int pos_, int I)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, seat_name("naki_ankan", pos_), [&] {
        if (!bool_sound_off)
            host.nakiSoundPlay_p(pos_);
        const MeldRowLayout& m = meld_row_layout(pos_);
        TileList& list = naki_list_of[pos_];
        double s;
        if (list.empty()) {
            s = pos_ == kMe ? 797 : pos_ == kSimo ? 30 : pos_ == kToi ? naki1_of[kToi].X : 626;
        } else {
            const TTileObject* last = list.back();
            s = along_row(pos_, sprite_position(last));
            if (pos_ == kSimo || pos_ == kToi)
                s += last->pai_type == m.set_upright ? 33 : 44;
        }
        const std::array<QPointF, 4> places = closed_kan_places(pos_, s);
        const std::array<int, 4> codes{kBackFace, I, I, kBackFace};
        for (std::size_t k = 0; k < 4; ++k)
            if (TTileObject* t = add_tile_with_physics_random(codes[k], m.set_upright, m.where, places[k].x(),
                                                              places[k].y(), m.pai_size))
                list.push_back(t);
        const int n = nakiCt_of[pos_];
        if (in_range(n, kMeldSlots))
            for (std::size_t k = 0; k < 4; ++k)
                nakiArray_of[pos_][4 * static_cast<std::size_t>(n) + k] = codes[k];
        ++nakiCt_of[pos_];
        if (mj.choices().bool_on_scale_naki) {
            const QPoint z = closed_kan_zoom_point(pos_, s, profile.meld_zoom);
            host.action_scale_to_p(z.x(), z.y(), 900, 4.0f);
        }
    });
}

TPointD TTiles136Logic::naki_kakan_of_f(int pos_, int tile_)
{
    TPointD point{-100, -100, 0, -1};
    if (!in_range(pos_, 4))
        return point;
    guarded(lcScene, output, seat_name("naki_kakan", pos_, "_f"), [&] {
        const TileList& list = naki_list_of[pos_];
        const int kind = to_white_pai_number(tile_);
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            const TTileObject* t = list[static_cast<std::size_t>(i)];
            if (!t || to_white_pai_number(t->pai_Integer) != kind)
                continue;
            const QPointF b = body_position(t);
            const bool upright = t->pai_type == meld_row_layout(pos_).set_upright;
            switch (pos_) {
            case kMe: point.X = b.x() - 38, point.Y = naki1_of[kMe].Y; break;
            case kSimo: point.X = naki1_of[kSimo].X, point.Y = b.y() + (upright ? 33 : 44); break;
            case kToi: point.X = b.x() + (upright ? 33 : 44), point.Y = naki1_of[kToi].Y; break;
            default: point.X = naki1_of[kKami].X, point.Y = b.y() - 33; break;
            }
            point.I = i;
            break;
        }
        if (nakiCt_of[pos_] > 1 && point.I != static_cast<int>(list.size()) - 1) {
            const QPointF shift = added_kan_shift(pos_);
            for (std::size_t i = static_cast<std::size_t>(point.I + 1); i < list.size(); ++i)
                if (list[i])
                    list[i]->move_body_p(shift.x(), shift.y());
        }
    });
    return point;
}

void TTiles136Logic::kakan_of_p(int pos_, int I)
{
    if (!in_range(pos_, 4))
        return;
    guarded(lcScene, output, seat_name("kakan", pos_), [&] {
        if (is_pai_red_f(I))
            I = to_white_pai_number(I);
        TTehaiRecognizer& counter = *mj.counter_of(pos_);
        if (mj.curTumohai == I) {
            mj.curTumohai = kNoTile;
            clear_tumohai_of_p(pos_);
        } else {
            clear_tumohai_of_p(pos_);
            for (int& code : counter.tehai)
                if (code == I) {
                    code = mj.curTumohai;
                    break;
                }
            TableState::RedHoldings& red = *mj.red_of(pos_);
            red.haveRed5M |= mj.curTumohaiIsRed5M;
            red.haveRed5P |= mj.curTumohaiIsRed5P;
            red.haveRed5S |= mj.curTumohaiIsRed5S;
            red.haveRed3M |= mj.curTumohaiIsRed3M;
            red.haveRed3P |= mj.curTumohaiIsRed3P;
            red.haveRed3S |= mj.curTumohaiIsRed3S;
            counter.sort_p();
            tehai_of_p(pos_, false);
        }
        const TPointD point = naki_kakan_of_f(pos_, I);
        host.sutehaiSoundPlay_p(pos_, 5);
        int k = -1;
        for (int slot = 0; slot < kMeldSlots && k < 0; ++slot)
            if (pon_of[pos_][static_cast<std::size_t>(slot)] == I)
                k = slot;
        TTileObject* added = nullptr;
        if (k >= 0) {
            const std::size_t ks = static_cast<std::size_t>(k);
            int code = I;
            const bool red_kind = is_pai_5_f(I) || is_pai_3_f(I);
            if (mj.red_c && red_kind && !usedRed5_of[pos_][ks] && !usedRed3_of[pos_][ks])
                code = is_pai_5_f(I) ? red_five_of(I) : (mj.red3_c ? red_three_of(I) : I);
            const MeldRowLayout& m = meld_row_layout(pos_);
            added = add_tile_with_physics_random(code, m.set_upright, m.where, point.X, point.Y, m.pai_size);
            nakiArray_of[pos_][4 * ks + 3] = I;
        }
        if (pos_ == kMe && profile.melds.added_kan_clears_current_tiles) {
            mj.curSutehai = mj.curTumohai = kNoTile;
            mj.canSute = false;
        }
        if (!added)
            return;
        TileList& list = naki_list_of[pos_];
        const std::size_t at = static_cast<std::size_t>(std::min(point.I + 1, static_cast<int>(list.size())));
        TileList grown;
        grown.reserve(list.size() + 1);
        grown.insert(grown.end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(at));
        grown.push_back(added);
        grown.insert(grown.end(), list.begin() + static_cast<std::ptrdiff_t>(at), list.end());
        list.swap(grown);
    });
}

} // namespace velmor
