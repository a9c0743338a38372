// The winner's hand shown in three steps by the controller's win sequence: the hand standing as
// tile tops, the winning drawn tile face up, the hand face up.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"

namespace velmor {

namespace {
const char* const kSeatLetter[4] = {"", "S", "T", "K"};

QString seat_name(const char* family, int seat, const char* ending)
{
    return QString::fromLatin1(family) + QLatin1String(kSeatLetter[seat]) + QLatin1String(ending);
}
} // namespace

void TTiles136Logic::tehai_top_of_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, seat_name("tehai", pos_, "_top_p"), [&] {
        const WinnerRows rows = winner_rows(profile.anchors, pos_, mj.size_id_tehai_other(), profile.reveal);
        lay_row_p(pos_, RowFace::Top, rows.tops, false);
        TTileObject*& drawn = tile_current_tumo_of[static_cast<std::size_t>(pos_)];
        if (!drawn)
            return;
        drawn->hide_p();
        const bool face = pos_ == kToi && profile.reveal.opposite_drawn_top_face;
        const QPointF at = rows.tops.drawn_at(mj.counter_of(pos_)->count);
        drawn = add_tile_with_physics_random(face ? current_tumo_integer_f() : kTileTop, pos_, pos_ + 1, at.x(),
                                             at.y(), rows.drawn_top_size);
    });
}

void TTiles136Logic::open_tumohai_of_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    guarded(lcScene, output, seat_name("open", pos_, "_tumohai_p"), [&] {
        host.tumoHaiSoundPlay_p(pos_);
        TTileObject*& drawn = tile_current_tumo_of[static_cast<std::size_t>(pos_)];
        if (!drawn)
            return;
        drawn->hide_p();
        const LaidHandLayout faces =
            winner_rows(profile.anchors, pos_, mj.size_id_tehai_other(), profile.reveal).faces;
        const QPointF at = faces.drawn_at(mj.counter_of(pos_)->count);
        drawn = add_tile_with_physics_random(current_tumo_integer_f(), pos_, pos_ + 1, at.x(), at.y(), faces.pai_size);
    });
}

void TTiles136Logic::open_tehai_of_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    guarded(lcScene, output, seat_name("open", pos_, "_tehai_p"), [&] { lay_winner_faces_p(pos_); });
}

void TTiles136Logic::open_ron_done_of_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    guarded(lcScene, output, seat_name("open", pos_, "_ron_done_p"), [&] { lay_winner_faces_p(pos_); });
}

void TTiles136Logic::lay_winner_faces_p(int pos_)
{
    lay_row_p(pos_, RowFace::Up, winner_rows(profile.anchors, pos_, mj.size_id_tehai_other(), profile.reveal).faces,
              false);
}

} // namespace velmor
