// The winner's hand as a seated player sees it: tile tops, the drawn tile face up, the hand face up.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/play_geometry.h"
#include "scene/red_marks.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "scene/tehai_recognizer.h"
#include "scene/tile_object.h"

namespace velmor {

namespace {
const char* const kTumohaiErrors[4] = {"open_tumohai_p", "openS_tumohai_p", "openT_tumohai_p", "openK_tumohai_p"};

// The hand's codes red-marked for one lay, plain again when the lay ends however it ends.
class RedMarkedHand {
public:
    RedMarkedHand(std::vector<int>& tehai, const TableState::RedHoldings& red) : tehai_(tehai)
    {
        mark_held_reds(tehai_, red);
    }
    ~RedMarkedHand()
    {
        for (int& code : tehai_)
            code = to_white_pai_number(code);
    }
    RedMarkedHand(const RedMarkedHand&) = delete;
    RedMarkedHand& operator=(const RedMarkedHand&) = delete;

private:
    std::vector<int>& tehai_;
};
} // namespace

void TTiles136Logic::tehai_top_of_p(int pos_)
{
    if (pos_ < kMe || pos_ > kKami)
        return;
    quietly(lcScene, QStringLiteral("tehai_top_p"), [&] {
        TTehaiRecognizer* counter = mj.counter_of(pos_);
        if (!counter)
            return;
        counter->count = static_cast<int>(counter->tehai.size());
        const int n = counter->count;
        const RedMarkedHand marked(counter->tehai, mj.red[static_cast<std::size_t>(pos_)]);
        const WinHandLayout row = win_hand_layout(profile.anchors, pos_, mj.size_id_tehai_other);
        TileList tops;
        for (int i = 0; i < n; ++i) {
            const QPointF at = row.top_at(i);
            TTileObject* t = add_tile_with_physics_random(kTileTop, pos_, pos_ + 1, at.x(), at.y(), row.top_size);
            if (t)
                t->index_in_tehai = i;
            tops.push_back(t);
        }
        TileList& list = tile_tehai_of[static_cast<std::size_t>(pos_)];
        for (TTileObject* t : list)
            if (t)
                t->hide_p();
        for (TTileObject* t : tops)
            if (t)
                t->show_p();
        TTileObject*& drawn = tile_current_tumo_of[static_cast<std::size_t>(pos_)];
        if (drawn) {
            drawn->hide_p();
            const QPointF at = row.drawn_top_at(n);
            drawn = add_tile_with_physics_random(kTileTop, pos_, pos_ + 1, at.x(), at.y(), row.drawn_top_size);
        }
        list = std::move(tops);
    });
}

void TTiles136Logic::open_tumohai_of_p(int pos_)
{
    if (pos_ < kMe || pos_ > kKami)
        return;
    guarded(lcScene, output, QString::fromLatin1(kTumohaiErrors[pos_]), [&] {
        host.tumoHaiSoundPlay_p(pos_);
        TTileObject*& drawn = tile_current_tumo_of[static_cast<std::size_t>(pos_)];
        const TTehaiRecognizer* counter = mj.counter_of(pos_);
        if (!drawn || !counter)
            return;
        drawn->hide_p();
        const WinHandLayout row = win_hand_layout(profile.anchors, pos_, mj.size_id_tehai_other);
        const QPointF at = row.drawn_face_at(counter->count);
        drawn = add_tile_with_physics_random(current_tumo_integer_f(), pos_, pos_ + 1, at.x(), at.y(), row.face_size);
    });
}

void TTiles136Logic::open_tehai_of_p(int pos_, const char* error_name)
{
    if (pos_ < kMe || pos_ > kKami)
        return;
    guarded(lcScene, output, QString::fromLatin1(error_name), [&] {
        TTehaiRecognizer* counter = mj.counter_of(pos_);
        if (!counter)
            return;
        counter->count = static_cast<int>(counter->tehai.size());
        const int n = counter->count;
        const RedMarkedHand marked(counter->tehai, mj.red[static_cast<std::size_t>(pos_)]);
        const WinHandLayout row = win_hand_layout(profile.anchors, pos_, mj.size_id_tehai_other);
        TileList& list = tile_tehai_of[static_cast<std::size_t>(pos_)];
        TileList faces;
        for (int i = 0; i < n; ++i) {
            if (i < static_cast<int>(list.size()) && list[static_cast<std::size_t>(i)])
                list[static_cast<std::size_t>(i)]->hide_p();
            const QPointF at = row.face_at(i);
            TTileObject* t = add_tile_with_physics_random(counter->tehai[static_cast<std::size_t>(i)], pos_, pos_ + 1,
                                                          at.x(), at.y(), row.face_size);
            if (t)
                t->index_in_tehai = i;
            faces.push_back(t);
        }
        list = std::move(faces);
    });
}

} // namespace velmor
