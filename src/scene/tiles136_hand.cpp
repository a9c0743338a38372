// Hand rows of the four seats, the own hand's tile raise for the call buttons, and the waiting
// tiles slid out at a win.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/deal_geometry.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_image.h"

#include <algorithm>

namespace velmor {

namespace {
// The red tiles a seat may hold, in the order a row marks them: plain code and red code.
struct RedMark {
    bool TableState::RedHoldings::*flag;
    int plain;
    int red;
};
constexpr RedMark kRedMarks[] = {
    {&TableState::RedHoldings::haveRed5M, 4, 35},  {&TableState::RedHoldings::haveRed5P, 13, 36},
    {&TableState::RedHoldings::haveRed5S, 22, 37}, {&TableState::RedHoldings::haveRed3M, 2, 38},
    {&TableState::RedHoldings::haveRed3P, 11, 39}, {&TableState::RedHoldings::haveRed3S, 20, 40},
    {&TableState::RedHoldings::haveRedHaku, 31, 41},
};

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

void TTiles136Logic::tehai_of_p(int pos_, bool bool_can_show_index_)
{
    TTehaiRecognizer* counter = mj.counter_of(pos_);
    if (!counter)
        return;
    guarded(lcScene, output, QString::fromLatin1(kHandErrors[pos_]), [&] {
        std::vector<int>& tehai = counter->tehai;
        counter->count = static_cast<int>(tehai.size());
        // The red tiles the seat holds show on the first tile of their kind, for this row only.
        const TableState::RedHoldings& red = mj.red[pos_];
        for (const RedMark& m : kRedMarks) {
            if (!(red.*m.flag))
                continue;
            for (int& code : tehai)
                if (code == m.plain) {
                    code = m.red;
                    break;
                }
        }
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
            hand_row_layout(profile.anchors, pos_, face_up, mj.bool_on_tehai_big, mj.size_id_tehai_other);

        TileList fresh;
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
