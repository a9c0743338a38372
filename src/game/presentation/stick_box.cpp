// The stick box and the settlement sticks.

#include "game/presentation/stick_box.h"

#include "base/log_categories.h"
#include "game/names.h"
#include "game/presentation/presentation.h"
#include "game/sound_cues.h"
#include "scene/interpreter_state.h"
#include "scene/table_state.h"
#include "scene/tiles136_logic.h"

namespace velmor {

void StickBox::create_timers_p()
{
    timers.release();
    const auto open_sound = [this] { host.cues_f().tenbouOpenSoundPlay_p(tiles136 ? tiles136->open_pos : 0, tenbou_open); };
    const auto close_sound = [this] { host.cues_f().tenbouOpenSoundPlay_p(tiles136 ? tiles136->open_pos : 0, tenbou_close); };
    const auto in_sound = [this](const int& count) {
        return [this, &count] { host.cues_f().tenbouInSoundPlay_p(tiles136 ? tiles136->open_pos : 0, count); };
    };
    const auto scene_step = [this](void (TTiles136Logic::*step)(int, bool)) {
        return [this, step] {
            quietly(lcGame, QStringLiteral("create_timers_p scene step"), [&] {
                if (tiles136)
                    (tiles136.get()->*step)(tiles136->open_pos, false);
            });
        };
    };
    std::vector<TimerStep> rows;
    for (int s = 0; s < 4; ++s) {
        const QString name = QStringLiteral("timer_scale_tenbou_") + seat_suffix(s);
        rows.push_back({&timer_scale_tenbou[s][0], name, 100});
        rows.push_back({&timer_scale_tenbou[s][1], name + u'2', 100});
    }
    rows.push_back({&timer_hako_open, "timer_hako_open", 100, Firing::OneShot, open_sound});
    rows.push_back({&timer_hako_close, "timer_hako_close", 100, Firing::OneShot, close_sound});
    for (int i = 0; i < 3; ++i)
        rows.push_back({&timer_hako_open_n[i], QStringLiteral("timer_hako_open%1").arg(i + 1), 100, Firing::OneShot, open_sound});
    for (int i = 0; i < 3; ++i)
        rows.push_back({&timer_hako_close_n[i], QStringLiteral("timer_hako_close%1").arg(i + 1), 100, Firing::OneShot, close_sound});
    rows.push_back({&timer_hako_10000_in, "timer_hako_10000_in", 200, Firing::OneShot, in_sound(tenbou_10000_in)});
    rows.push_back({&timer_hako_5000_in, "timer_hako_5000_in", 200, Firing::OneShot, in_sound(tenbou_5000_in)});
    rows.push_back({&timer_hako_1000_in, "timer_hako_1000_in", 200, Firing::OneShot, in_sound(tenbou_1000_in)});
    rows.push_back({&timer_hako_100_in, "timer_hako_100_in", 200, Firing::OneShot, in_sound(tenbou_100_in)});
    for (int i = 0; i < 3; ++i)
        rows.push_back({&timer_hako_1000_in_n[i], QStringLiteral("timer_hako_1000_in%1").arg(i + 1), 200,
                        Firing::OneShot, in_sound(tenbou_1000_in)});
    rows.push_back({&timer_tenbou, "timer_tenbou", 100, Firing::OneShot, [this] { on_timer_tenbou_p(); }});
    rows.push_back({&timer_matihai, "timer_matihai", 100, Firing::OneShot, [this] {
                        quietly(lcGame, QStringLiteral("timer_matihai"), [this] {
                            if (tiles136)
                                tiles136->show_matihai_p();
                        });
                    }});
    rows.push_back({&timer_uradora, "timer_uradora", 100, Firing::OneShot, scene_step(&TTiles136Logic::showUradora_p)});
    rows.push_back({&timer_dora, "timer_dora", 100, Firing::OneShot, scene_step(&TTiles136Logic::showDora_p)});
    timers.install(std::move(rows));
}

std::vector<const Timer*> StickBox::penalty_chain() const
{
    return {&timer_hako_open_n[0],    &timer_hako_open_n[1],    &timer_hako_open_n[2],
            &timer_hako_close_n[0],   &timer_hako_close_n[1],   &timer_hako_close_n[2],
            &timer_hako_1000_in_n[0], &timer_hako_1000_in_n[1], &timer_hako_1000_in_n[2]};
}

// ---------------------------------------------------------------- a spectator's result

void StickBox::start_after_p(Timer& timer, int delay_)
{
    if (delay_ < 0)
        return;
    timer.setInterval(delay_);
    timer.start();
}

void StickBox::show_matihai_delayed_p(int delay_) { start_after_p(timer_matihai, delay_); }

void StickBox::show_uradora_delayed_p(int delay_, bool ryukyoku_)
{
    if (!ryukyoku_)
        start_after_p(timer_uradora, delay_);
}

void StickBox::show_dora_delayed_p(int delay_, bool ryukyoku_)
{
    if (!ryukyoku_)
        start_after_p(timer_dora, delay_);
}

void StickBox::show_tenbou_delayed_p(int delay_) { start_after_p(timer_tenbou, delay_); }

void StickBox::on_timer_tenbou_p()
{
    quietly(lcGame, QStringLiteral("on_timer_tenbou_p"), [this] {
        if (!tiles136)
            return;
        const int seats[4] = {mj.pos1, mj.pos2, mj.pos3, mj.pos4};
        for (int k = 0; k < 4; ++k)
            if (seats[k] >= 0 && seats[k] <= 3)
                tiles136->drawTenbou_p(mj.degree[static_cast<std::size_t>(k)], seats[k]);
    });
}

// ---------------------------------------------------------------- the stick box

void StickBox::sound_tenbou_clear_p()
{
    quietly(lcGame, QStringLiteral("sound_tenbou_clear_p"), [this] {
        tenbou_open = tenbou_close = 0;
        tenbou_10000_in = tenbou_5000_in = tenbou_1000_in = tenbou_100_in = 0;
        if (!tiles136)
            return;
        TTiles136Logic& scene = *tiles136;
        int c10000 = 0, c5000 = 0, c1000 = 0, c100 = 0;
        for (int seat = 0; seat < 4; ++seat) {
            if (seat == kKami && mj.sanma_c)
                continue;
            quietly(lcGame, QStringLiteral("sound_tenbou_clear_p seat"), [&] {
                for (const TStickObject* stick : scene.array_tenbou_of[static_cast<std::size_t>(seat)]) {
                    if (!stick)
                        continue;
                    c10000 += stick->is_tenbou_10000_f() ? 1 : 0;
                    c5000 += stick->is_tenbou_5000_f() ? 1 : 0;
                    c1000 += stick->is_tenbou_1000_f() ? 1 : 0;
                    c100 += stick->is_tenbou_100_f() ? 1 : 0;
                }
            });
        }
        for (int seat = 0; seat < 4; ++seat)
            scene.clear_tenbou_p(seat);
        tenbou_10000_in = c10000;
        tenbou_5000_in = c5000;
        tenbou_1000_in = c1000;
        tenbou_100_in = c100;
        const int kinds = (c10000 > 0) + (c5000 > 0) + (c1000 > 0) + (c100 > 0);
        if (kinds == 0)
            return;
        if (const InterpreterState* state = host.interpreter_f(); state && state->afterTyonbo) {
            start_penalty_boxes_p();
            return;
        }
        timer_hako_open.start();
        int slot = 1;
        const std::pair<int, Timer*> ins[4] = {
            {c100, &timer_hako_100_in}, {c1000, &timer_hako_1000_in}, {c5000, &timer_hako_5000_in}, {c10000, &timer_hako_10000_in}};
        for (const auto& [count, timer] : ins) {
            if (count <= 0)
                continue;
            timer->setInterval(slot * 500 + 100);
            timer->start();
            ++slot;
        }
        timer_hako_close.setInterval(kinds * 500 + 700);
        timer_hako_close.start();
    });
}

void StickBox::start_penalty_boxes_p()
{
    // An interval of 0 leaves that step of the box silent.
    const auto start = [](Timer& timer, int interval) {
        timer.setInterval(interval);
        if (interval > 0)
            timer.start();
    };
    const int others = mj.sanma_c ? 2 : 3;
    for (int n = 0; n < others; ++n) {
        const int r1 = TTiles136Logic::get_random_number(100);
        const int in = r1 + TTiles136Logic::get_random_number(300);
        start(timer_hako_open_n[static_cast<std::size_t>(n)], r1);
        start(timer_hako_1000_in_n[static_cast<std::size_t>(n)], in);
        start(timer_hako_close_n[static_cast<std::size_t>(n)], r1 + 300 + in);
    }
}

} // namespace velmor
