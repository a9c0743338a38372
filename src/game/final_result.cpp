// The final result sequence and the table-effect housekeeping.

#include "game/final_result.h"

#include "game/mahjong_engine.h"

namespace velmor {

void FinalResult::create_timers_p()
{
    timers.release();
    std::vector<TimerStep> rows;
    for (int i = 0; i < 5; ++i)
        rows.push_back({&timer_final[i], i == 0 ? QStringLiteral("timer_final") : QStringLiteral("timer_final%1").arg(i + 1), 100});
    rows.push_back({&timer_taku_mazeru, "timer_taku_mazeru", 200, Firing::OneShot, [this] { mj.sounds.mazeruSoundPlay_p(); }});
    timers.install(std::move(rows));
}

void FinalResult::adjust_diff_pos_p()
{
    quietly([this] {
        const bool always = mj.window && mj.window->check_diff_always_on();
        static constexpr QPointF ticked[3] = {{622, 576}, {622, 125}, {137, 125}};
        static constexpr QPointF unticked[3] = {{622, 359}, {381, 125}, {137, 359}};
        for (int i = 0; i < 3; ++i)
            if (mj.refs.panel_dif[i])
                mj.refs.panel_dif[i]->setPosition(always ? ticked[i] : unticked[i]);
    });
}

void FinalResult::set_center_for_sanma_p()
{
    quietly([this] {
        auto& refs = mj.refs;
        if (mj.sanma_c) {
            if (refs.img_cover_for_sanma) {
                refs.img_cover_for_sanma->setPosition(8, 11);
                bring_item_to_front(refs.img_cover_for_sanma);
                refs.img_cover_for_sanma->setVisible(true);
            }
            for (int i = 0; i < 2; ++i) {
                set_shown(refs.img_lamp_on[kKami][i], false);
                set_shown(refs.img_lamp_off[kKami][i], false);
            }
        } else {
            set_shown(refs.img_cover_for_sanma, false);
        }
    });
}

} // namespace velmor
