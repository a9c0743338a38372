// Point sticks and riichi sticks: the stock per hand, the payments laid in front of the seats and
// the riichi sticks.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "scene/play_geometry.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"

namespace velmor {

void TTiles136Logic::init_bou_shown_p()
{
    bou100_count_shown = bou1000_count_shown = bou5000_count_shown = bou10000_count_shown = 0;
}

void TTiles136Logic::clear_tenbou_p(int pos_)
{
    guarded(lcScene, output, QStringLiteral("at clear_tenbou_p"), [&] {
        if (!in_range(pos_, 4))
            return;
        for (TStickObject* s : array_tenbou_of[pos_])
            if (s)
                s->hide_p();
        array_tenbou_of[pos_].clear();
    });
}

void TTiles136Logic::clear_riti_p()
{
    quietly(lcScene, QStringLiteral("clear_riti_p"), [this] {
        for (TStickObject*& s : ritibou_of) {
            if (s)
                s->hide_p();
            s = nullptr;
        }
    });
}

namespace {
// Takes one stick of at most `value` from a stock of `per_player` x players, falling back to the
// next smaller value; 0 when nothing is left.
int take_stick(int& shown, int stock, int value, const std::function<int()>& smaller)
{
    if (shown >= stock)
        return smaller ? smaller() : 0;
    ++shown;
    return value;
}
} // namespace

int TTiles136Logic::get_bou100_f()
{
    return take_stick(bou100_count_shown, bou100_count * (mj.sanma_c ? 3 : 4), 100, {});
}
int TTiles136Logic::get_bou1000_f()
{
    return take_stick(bou1000_count_shown, bou1000_count * (mj.sanma_c ? 3 : 4), 1000, [this] { return get_bou100_f(); });
}
int TTiles136Logic::get_bou5000_f()
{
    return take_stick(bou5000_count_shown, bou5000_count * (mj.sanma_c ? 3 : 4), 5000, [this] { return get_bou1000_f(); });
}
int TTiles136Logic::get_bou10000_f()
{
    return take_stick(bou10000_count_shown, bou10000_count * (mj.sanma_c ? 3 : 4), 10000,
                      [this] { return get_bou5000_f(); });
}

void TTiles136Logic::drawTenbou_p(int ten, int pos)
{
    const StickSplit split = split_payment(ten, [this](int value) {
        switch (value) {
        case 10000: return get_bou10000_f();
        case 5000: return get_bou5000_f();
        case 1000: return get_bou1000_f();
        case 100: return get_bou100_f();
        default: return 0;
        }
    });
    if (ten >= 0)
        return;
    show_tenbou_p(pos, split.n100, split.n1000, split.n5000, split.n10000);
}

TPointD TTiles136Logic::get_tenbou_position_f(int pos_) const
{
    const QPointF p = tenbou_position(profile.anchors, pos_);
    return TPointD{p.x(), p.y(), 0, 0};
}

void TTiles136Logic::show_tenbou_p(int pos_, int num100_, int num1000_, int num5000_, int num10000_)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, QStringLiteral("show_tenbou_p"), [&] {
        if (!timer_physics.enabled())
            timer_physics.start();
        host.tenbouSoundPlay_p(pos_, num100_ + num1000_ + num5000_ + num10000_);
        int i = 0;
        const auto lay = [&](int value, int count) {
            for (int k = 0; k < count; ++k, ++i) {
                const QPointF at = tenbou_stick_at(profile.anchors, pos_, i);
                if (TStickObject* stick = drawBou_physics_p(value, at.x(), at.y(), tenbou_vertical(pos_)))
                    array_tenbou_of[pos_].push_back(stick);
            }
        };
        lay(10000, num10000_);
        lay(5000, num5000_);
        lay(1000, num1000_);
        lay(100, num100_);
        for (TStickObject* stick : array_tenbou_of[pos_])
            stick->pos = pos_;
    });
}

TStickObject* TTiles136Logic::drawBou_physics_p(int tensu_, double x_, double y_, bool vertical_)
{
    switch (tensu_) {
    case 100:
    case 1000:
    case 5000:
    case 10000: return add_stick_with_physics_random(tensu_, vertical_ ? 1 : 0, x_, y_);
    default: return nullptr;
    }
}

void TTiles136Logic::freeze_tenbou_with_pos_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, QStringLiteral("freeze_tenbou_with_pos_p"), [&] {
        for (TStickObject* stick : array_tenbou_of[pos_])
            if (stick)
                stick->freeze_p();
    });
}

void TTiles136Logic::draw_riti_of_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, QStringLiteral("draw_riti_p"), [&] {
        TStickObject*& stick = ritibou_of[pos_];
        if (stick) {
            stick->hide_p();
            stick = nullptr;
        }
        const QPoint at = riti_loc_of[pos_];
        stick = drawTenbou_f(1000, tenbou_vertical(pos_) ? 1 : 0, at.x(), at.y());
        if (profile.riichi_stick_over_monitor && stick && stick->image_2d)
            raise_riichi_stick_p(*stick->image_2d);
        if (!bool_changing_position && (!sound_ok_f || sound_ok_f()))
            timer_riti_oku.start();
    });
}

void TTiles136Logic::raise_riichi_stick_p(vg::TvgImage& pic)
{
    // The spot lies on the edge of the centre display, which lies on the table picture: the stick
    // goes onto the display, above everything on it (the display's bands keep the spot clear).
    vg::TvgObject* centre = items.img_monitor_black ? items.img_monitor_black->parentObject() : nullptr;
    if (!centre || !img_table || centre == img_table) {
        pic.bringToFront();
        return;
    }
    pic.setPosition(img_table->mapToItem(centre, pic.position()));
    pic.setParentObject(centre);
    pic.bringToFront();
}

void TTiles136Logic::drawRiti_p()
{
    const bool flags[4] = {mj.riti, mj.ritiS, mj.ritiT, mj.ritiK};
    for (int s = 0; s < 4; ++s) {
        if (s == kKami && mj.sanma_c && !mj.boo_mahjong)
            continue;
        if (flags[s])
            draw_riti_of_p(s);
    }
}

void TTiles136Logic::on_timer_riti_oku()
{
    timer_riti_oku.stop();
    host.ritiOkuSoundPlay_p(0);
    let_events_run_p();
}

} // namespace velmor
