// Opening and closing hands at the end of a hand, after an exhaustive draw, and the winner's
// hand laid as tile tops, its winning tile and the opened row.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/play_geometry.h"
#include "scene/red_marks.h"
#include "scene/scene_host.h"
#include "scene/scene_window_items.h"
#include "scene/table_state.h"
#include "scene/tehai_recognizer.h"
#include "scene/tile_object.h"
#include "vg/vg_image.h"

namespace velmor {

namespace {
const char* const kOpenErrors[4] = {"open_done_p", "openS_done_p", "openT_done_p", "openK_done_p"};
const char* const kCloseErrors[4] = {"close_p", "closeS_p", "closeT_p", "closeK_p"};
} // namespace

int TTiles136Logic::current_tumo_integer_f() const
{
    const std::pair<bool, int> reds[] = {
        {mj.curTumohaiIsRed5M, 35}, {mj.curTumohaiIsRed5P, 36}, {mj.curTumohaiIsRed5S, 37},
        {mj.curTumohaiIsRed3M, 38}, {mj.curTumohaiIsRed3P, 39}, {mj.curTumohaiIsRed3S, 40},
        {mj.curTumohaiIsRedHaku, 41},
    };
    for (const auto& [set, code] : reds)
        if (set)
            return code;
    return mj.curTumohai;
}

void TTiles136Logic::lay_hand_p(int pos_, bool face_up)
{
    lay_row_p(pos_, face_up ? RowFace::Up : RowFace::Back,
              laid_hand_layout(profile.anchors, pos_, mj.size_id_tehai_other()), face_up);
}

void TTiles136Logic::lay_row_p(int pos_, RowFace face, const LaidHandLayout& row, bool with_drawn)
{
    lay_held_rows_p();
    TTehaiRecognizer* counter = mj.counter_of(pos_);
    if (!counter)
        return;
    std::vector<int>& tehai = counter->tehai;
    counter->count = static_cast<int>(tehai.size());
    const int n = counter->count;
    if (face == RowFace::Back && (pos_ == kMe || profile.reveal.every_close_sounds))
        host.tehaiSoundPlay_p(pos_, n);
    // Red tiles show on the first tile of their kind, for this lay only.
    const TableState::RedHoldings& red = mj.red[static_cast<std::size_t>(pos_)];
    mark_held_reds(tehai, red);
    const auto restore_plain = [&tehai] {
        for (int& code : tehai)
            code = to_white_pai_number(code);
    };
    TileList& list = tile_tehai_of[static_cast<std::size_t>(pos_)];
    TileList fresh;
    const auto adopt = [&] {
        restore_plain();
        list.clear();
        for (TTileObject* t : fresh)
            list.push_back(t);
    };
    try {
        // The tops stand beside the old row until all are laid; the faces replace it tile by tile.
        const bool tops = face == RowFace::Top;
        for (int i = 0; i < n; ++i) {
            if (!tops && i < static_cast<int>(list.size()) && list[static_cast<std::size_t>(i)])
                list[static_cast<std::size_t>(i)]->hide_p();
            const int code = face == RowFace::Up ? tehai[static_cast<std::size_t>(i)] : tops ? kTileTop : kBackFace;
            const QPointF at = row.start + row.step * i;
            TTileObject* t = add_tile_with_physics_random(code, pos_, pos_ + 1, at.x(), at.y(), row.pai_size);
            if (t)
                t->index_in_tehai = i;
            fresh.push_back(t);
        }
        if (tops) {
            for (TTileObject* t : list)
                if (t)
                    t->hide_p();
            for (TTileObject* t : fresh)
                if (t)
                    t->show_p();
        }
        TTileObject*& drawn = tile_current_tumo_of[static_cast<std::size_t>(pos_)];
        if (with_drawn && drawn) {
            drawn->hide_p();
            const QPointF at = row.drawn_at(n);
            drawn = add_tile_with_physics_random(current_tumo_integer_f(), pos_, pos_ + 1, at.x(), at.y(), row.pai_size);
            const RevealRules& r = profile.reveal;
            if (!r.zoom_needs_sync || (client && client->sync)) {
                const QPoint zoom = laid_hand_zoom_point(pos_, at, mj.size_id_tehai_other(), r);
                host.action_scale_to_p(zoom.x(), zoom.y(), r.zoom_delay, r.zoom_scale);
            }
        }
    } catch (...) {
        adopt();
        throw;
    }
    adopt();
}

void TTiles136Logic::open_of_p(int pos_)
{
    if (pos_ < kMe || pos_ > kKami)
        return;
    if (pos_ == kMe && items.tehai_back)
        items.tehai_back->setVisible(false);
    guarded(lcScene, output, QString::fromLatin1(kOpenErrors[pos_]), [&] { lay_hand_p(pos_, true); });
}

void TTiles136Logic::open_ron_of_p(int pos_)
{
    if (!profile.reveal.ron_open_is_winner_hand) {
        open_of_p(pos_);
        return;
    }
    if (pos_ == kMe && items.tehai_back)
        items.tehai_back->setVisible(false);
    open_ron_done_of_p(pos_);
}

void TTiles136Logic::close_of_p(int pos_)
{
    if (pos_ < kMe || pos_ > kKami)
        return;
    if (pos_ == kMe && items.tehai_back)
        items.tehai_back->setVisible(false);
    guarded(lcScene, output, QString::fromLatin1(kCloseErrors[pos_]), [&] { lay_hand_p(pos_, false); });
}

void TTiles136Logic::sound_tehai_of_p(int pos_)
{
    if (pos_ >= kMe && pos_ <= kKami)
        timer_tehai_open[static_cast<std::size_t>(pos_)].start();
}

void TTiles136Logic::sound_tumo_tehai_of_p(int pos_)
{
    if (pos_ >= kMe && pos_ <= kKami)
        timer_tehai_open_tumo[static_cast<std::size_t>(pos_)].start();
}

void TTiles136Logic::on_timer_tehai_open_p(int pos_)
{
    if (!profile.reveal.step_timers_sound)
        return;
    host.tehaiSoundPlay_p(pos_, mj.counter_of(pos_)->count);
    let_events_run_p();
}

void TTiles136Logic::on_timer_tehai_open_tumo_p(int pos_)
{
    if (profile.reveal.step_timers_sound) {
        host.tumoHaiSoundPlay_p(pos_);
        let_events_run_p();
    }
    timer2_tehai_open_tumo[static_cast<std::size_t>(pos_)].start();
}

void TTiles136Logic::on_timer_tehai_ryukyoku_p(int pos_)
{
    const int last = mj.sanma_c ? kToi : kKami;
    if (pos_ >= last)
        return;
    Timer& next = timer_tehai_ryukyoku[static_cast<std::size_t>(pos_ + 1)];
    next.setInterval(100 + get_random_number(50));
    next.start();
}

} // namespace velmor
