// The turn countdown and the automatic action when the own player's time runs out
// (timer_limit_start, timer_time_out, timer_led).

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"

#include <stdexcept>

namespace velmor {

void TTiles136Logic::on_timer_limit_start()
{
    timer_limit_start.stop();
    timer_time_out.start();
}

void TTiles136Logic::countdown_done_p(bool hide_panel)
{
    if (hide_panel && items.panel_limit)
        items.panel_limit->setVisible(false);
    timer_time_out.stop();
    timer_limit_start.stop();
    host.warning1SoundPlay_p();
}

void TTiles136Logic::countdown_kan_p(const char* code, const std::array<bool, 34>& kinds)
{
    // A code outside the kinds ends the walk; the ending below still runs.
    try {
        const std::vector<int>& tehai = mj.tr.tehai;
        for (int i = static_cast<int>(tehai.size()) - 1; i >= 0; --i) {
            const int k = tehai[static_cast<std::size_t>(i)];
            if (!in_range(k, 34))
                break;
            if (!kinds[static_cast<std::size_t>(k)])
                continue;
            host.sendText_p(QString::fromLatin1(code) + QString::number(mj.myPos) + u'%' + QString::number(k));
            mj.offer_answered = true;
            if (items.panel_limit)
                items.panel_limit->setVisible(false);
            break;
        }
    } catch (...) {
        log_failure(lcScene, QStringLiteral("countdown_kan_p"));
    }
    mj.selectAnkan = mj.selectKakan = false;
    countdown_done_p(false);
}

void TTiles136Logic::on_timer_time_out()
{
    quietly(lcScene, QStringLiteral("on_timer_time_out"), [this] {
        if (mj.counter >= 0) {
            if (items.label_limit)
                items.label_limit->setText(QString::number(mj.counter));
            if (items.panel_limit)
                items.panel_limit->setVisible(true);
            --mj.counter;
            return;
        }
        // Time is up: the first case that applies acts, once. A discard already sent or an offer
        // already answered (before the server's echo) gets no second reply.
        if (mj.offer_answered || (mj.canSute && mj.discard_sent)) {
            timer_time_out.stop();
            if (items.panel_limit)
                items.panel_limit->setVisible(false);
        } else if (mj.canSute && mj.curTumohai != kNoTile) {
            int code = mj.curTumohai;
            const std::pair<bool, int> reds[] = {{mj.curTumohaiIsRed5M, 35}, {mj.curTumohaiIsRed5P, 36},
                                                 {mj.curTumohaiIsRed5S, 37}, {mj.curTumohaiIsRed3M, 38},
                                                 {mj.curTumohaiIsRed3P, 39}, {mj.curTumohaiIsRed3S, 40}};
            for (const auto& [on, red] : reds)
                if (on)
                    code = red;
            host.writetumogiri_p(code);
            countdown_done_p(true);
        } else if (mj.canSute) {
            const std::vector<int>& tehai = mj.tr.tehai;
            if (!tehai.empty()) {
                const int last = tehai.back();
                const bool blocked = in_range(last, 34) && mj.kuikae[static_cast<std::size_t>(last)];
                if (!blocked)
                    host.writetedasi_p(last, static_cast<int>(tehai.size()) - 1);
            }
            countdown_done_p(true);
        } else if (!mj.audience && mj.selectAnkan && !mj.selectKakan) {
            countdown_kan_p("m%7%", mj.ankanArray);
        } else if (!mj.audience && !mj.selectAnkan && mj.selectKakan) {
            countdown_kan_p("m%8%", mj.kakanArray);
        } else if (mj.buttonArray[10] && mj.curSutehai != kNoTile) {
            effect_off_current_sutehai_p();
            host.sendText_p(QStringLiteral("m%14%") + QString::number(mj.myPos));
            mj.canPass = false;
            mj.offer_answered = true;
            countdown_done_p(true);
        }
        // Otherwise nothing applies yet; the next tick tries again.
    });
}

void TTiles136Logic::sound_led_p(int interval_, int count_)
{
    timer_led.stop();
    led_counter = 0;
    led_counter_limit = count_;
    if (interval_ < 0)
        throw std::range_error("sound_led_p: negative interval");
    timer_led.setInterval(interval_);
    timer_led.start();
}

void TTiles136Logic::on_timer_led()
{
    ++led_counter;
    if (led_counter < led_counter_limit)
        host.ledSoundPlay_p();
    else
        timer_led.stop();
}

} // namespace velmor
