// The win presentation. Its timer table is complete; the steps come with the presentation work.

#include "game/win_presentation.h"

#include "game/mahjong_engine.h"
#include "game/names.h"

#include <cmath>

namespace velmor {

namespace {
// The name of step i of a timer chain: the chain's name for the first, then name2, name3, ...
QString step_name(const QString& chain, int i) { return i == 0 ? chain : chain + QString::number(i + 1); }
} // namespace

void WinPresentation::create_timers_p()
{
    timers.release();
    std::vector<TimerStep> rows = {
        {&timer_scale, "timer_scale", 100},             // ends the zoom of a call or riichi
        {&timer_scale_tehai, "timer_scale_tehai", 100}, // ends the zoom of a hand
        {&timer_scale_tehai2, "timer_scale_tehai2", 100},
    };
    for (int i = 0; i < 10; ++i)
        rows.push_back({&timer_tumo_agari[i], step_name(QStringLiteral("timer_tumo_agari"), i), 100});
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 4; ++i)
            rows.push_back({&timer_ron_agari[s][i], step_name(QStringLiteral("timer_ron_agari_") + seat_suffix(s), i), 100});
    rows.push_back({&timer_agari_tumohai, "timer_agari_tumohai", 100});
    rows.push_back({&timer_agari_tehai, "timer_agari_tehai", 100});
    // After a win, up to the next-hand button.
    static constexpr int after_agari[10] = {800, 200, 800, 800, 800, 800, 400, 400, 400, 400};
    for (int i = 0; i < 10; ++i)
        rows.push_back({&timer_after_agari[i], step_name(QStringLiteral("timer_after_agari"), i), after_agari[i]});
    timers.install(std::move(rows));
}

void WinPresentation::init_scale_p()
{
    quietly([this] {
        if (vg::TvgImage* table = mj.refs.img_table) {
            table->setScale(1, 1);
            table->setPosition(0, 0);
        }
        for (vg::TvgObject* label : {mj.refs.label_name_final.data(), mj.refs.label_point_final.data(),
                                       mj.refs.label_url_log.data(), mj.refs.label_url_user.data()})
            set_shown(label, false);
    });
}

void WinPresentation::scale_to_p(int x_, int y_, float scale_)
{
    quietly([&] {
        vg::TvgImage* table = mj.refs.img_table;
        if (!table)
            return;
        const double w = table->width(), h = table->height();
        const double x = x_ > w ? w : x_;
        const double y = y_ > h ? h : y_;
        table->setScale(scale_, scale_);
        const double s = scale_ - 1.0;
        table->setPosition(std::trunc(-(w > 0 ? x / w : 0) * w * s), std::trunc(-(h > 0 ? y / h : 0) * h * s));
    });
}

void WinPresentation::action_scale_to_p(int, int, int, float) {}

} // namespace velmor
