// The win presentation: each chain is a row of one-shot timers whose step does its work and arms
// the next. A failing step ends its own chain only.

#include "game/win_presentation.h"

#include "base/log_categories.h"
#include "game/mahjong_engine.h"
#include "game/names.h"
#include "game/table_zoom.h"
#include "scene/play_geometry.h"
#include "scene/tile_object.h"

namespace velmor {

namespace {
// The name of step i of a timer chain: the chain's name for the first, then name2, name3, ...
QString step_name(const QString& chain, int i) { return i == 0 ? chain : chain + QString::number(i + 1); }

bool seat_in_range(int seat) { return seat >= kMe && seat <= kKami; }

// The intervals the timers are created with; the steps that arm a timer with another interval
// set it as they arm it.
constexpr int kTumoSteps[10] = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
constexpr int kRonSteps[4] = {100, 100, 100, 100};
constexpr int kAfterSteps[10] = {800, 200, 800, 800, 800, 800, 400, 400, 400, 400};
constexpr int kNextButton = 11;
} // namespace

void WinPresentation::arm(Timer& next, int interval)
{
    next.setInterval(interval);
    next.start();
}

void WinPresentation::create_timers_p()
{
    timers.release();
    std::vector<TimerStep> rows = {
        {&timer_scale, "timer_scale", 100, Firing::OneShot, [this] { on_timer_scale_p(); }},
        {&timer_scale_tehai, "timer_scale_tehai", 100},
        {&timer_scale_tehai2, "timer_scale_tehai2", 100},
    };
    for (int i = 0; i < 10; ++i)
        rows.push_back({&timer_tumo_agari[i], step_name(QStringLiteral("timer_tumo_agari"), i), kTumoSteps[i],
                        Firing::OneShot, [this, i] { tumo_step_p(i); }});
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 4; ++i)
            rows.push_back({&timer_ron_agari[s][i],
                            step_name(QStringLiteral("timer_ron_agari_") + seat_suffix(s), i), kRonSteps[i],
                            Firing::OneShot, [this, s, i] { ron_step_p(s, i); }});
    rows.push_back({&timer_agari_tumohai, "timer_agari_tumohai", 100});
    rows.push_back({&timer_agari_tehai, "timer_agari_tehai", 100});
    for (int i = 0; i < 10; ++i)
        rows.push_back({&timer_after_agari[i], step_name(QStringLiteral("timer_after_agari"), i), kAfterSteps[i],
                        Firing::OneShot, [this, i] { after_agari_step_p(i); }});
    timers.install(std::move(rows));
}

// ---------------------------------------------------------------- entries

void WinPresentation::tumo_agari_p(int pos_, int delay_)
{
    if (mj.tiles136)
        mj.tiles136->open_pos = pos_;
    pos_scale_tumo_agari = pos_;
    arm(timer_tumo_agari[0], delay_);
}

void WinPresentation::ron_agari_p(int pos_, int delay_)
{
    if (seat_in_range(pos_))
        arm(timer_ron_agari[static_cast<std::size_t>(pos_)][0], delay_);
}

// ---------------------------------------------------------------- the chains

void WinPresentation::tumo_step_p(int step)
{
    const int S = pos_scale_tumo_agari;
    const bool seat = seat_in_range(S);
    TTiles136Logic* scene = mj.tiles136.get();
    quietly(lcGame, step_name(QStringLiteral("timer_tumo_agari"), step), [&] {
        switch (step) {
        case 0:
            if (S == kMe)
                set_shown(mj.refs.tehai_back, false);
            mj.sounds.tumoSoundPlay_p();
            arm(timer_tumo_agari[1]);
            break;
        case 1:
            if (seat && scene)
                scene->tehai_top_of_p(S);
            arm(timer_tumo_agari[2], 800);
            break;
        case 2:
            if (seat && scene)
                scene->open_tumohai_of_p(S);
            arm(timer_tumo_agari[3], 800);
            break;
        case 3:
            if (mj.bool_on_scale_agari)
                scale_to_tumotehai_p(S);
            arm(timer_tumo_agari[4], 400);
            break;
        case 4:
            if (mj.bool_on_scale_agari)
                init_scale_p();
            arm(timer_tumo_agari[5], 800);
            break;
        case 5:
            if (seat && scene) {
                mj.sounds.tehaiSoundPlay_p(S, mj.counter_of(S)->count);
                static constexpr void (TTiles136Logic::*open[4])() = {
                    &TTiles136Logic::open_tehai_p, &TTiles136Logic::openS_tehai_p,
                    &TTiles136Logic::openT_tehai_p, &TTiles136Logic::openK_tehai_p};
                (scene->*open[S])();
                if (mj.refs.img_table)
                    mj.refs.img_table->repaint();
            }
            arm(timer_tumo_agari[6], 400);
            break;
        case 6:
            if (seat && scene) {
                if (*mj.riti_of(S))
                    scene->showUradora_p(S, false);
                else
                    scene->showDora_p(S, false);
            }
            arm(timer_tumo_agari[7]);
            break;
        default: // the end of the chain, and the steps nothing starts
            break;
        }
    });
}

void WinPresentation::ron_step_p(int seat, int step)
{
    TTiles136Logic* scene = mj.tiles136.get();
    auto& chain = timer_ron_agari[static_cast<std::size_t>(seat)];
    quietly(lcGame, step_name(QStringLiteral("timer_ron_agari_") + seat_suffix(seat), step), [&] {
        switch (step) {
        case 0:
            set_shown(mj.refs.tehai_back, false);
            arm(chain[1]);
            break;
        case 1:
            mj.sounds.tehaiSetupSoundPlay_p();
            if (scene)
                scene->tehai_top_of_p(seat);
            arm(chain[2], 800);
            break;
        case 2:
            mj.sounds.tehaiSoundPlay_p(seat, mj.counter_of(seat)->count);
            if (scene) {
                static constexpr void (TTiles136Logic::*open[4])() = {
                    &TTiles136Logic::open_tehai_p, &TTiles136Logic::openS_tehai_p,
                    &TTiles136Logic::openT_tehai_p, &TTiles136Logic::openK_tehai_p};
                (scene->*open[seat])();
            }
            if (mj.refs.img_table)
                mj.refs.img_table->repaint();
            arm(chain[3], 500);
            break;
        default:
            scale_to_ronpai_p();
            break;
        }
    });
}

void WinPresentation::after_agari_step_p(int step)
{
    TTiles136Logic* scene = mj.tiles136.get();
    TMahjongClient* client = mj.client.get();
    quietly(lcGame, step_name(QStringLiteral("timer_after_agari"), step), [&] {
        switch (step) {
        case 0:
            for (int seat = kMe; seat <= kKami; ++seat) {
                if (!*mj.open_of(seat) || *mj.hand_point_of(seat) <= 0)
                    continue;
                if (scene)
                    scene->open_pos = seat;
                const bool riti = *mj.riti_of(seat);
                // Only the first riichi winner shows the uradora; after it nobody shows a dora.
                if (client && client->afterRon && riti) {
                    client->afterRon = false;
                    if (scene)
                        scene->showUradora_p(seat, false);
                }
                if (client && client->afterRon && !riti && scene)
                    scene->showDora_p(seat, false);
            }
            arm(timer_after_agari[1]);
            break;
        case 1:
            if (mj.audience)
                return;
            for (int seat = kMe; seat <= (mj.sanma_c ? kToi : kKami); ++seat)
                if (const int change = *mj.hand_point_of(seat); change != 0)
                    mj.score_panels.show_score_p(seat, change);
            arm(timer_after_agari[2], 800);
            break;
        case 2:
            if (mj.bool_on_slide_matihai && scene)
                scene->show_matihai_p();
            arm(timer_after_agari[3], 400);
            break;
        case 3:
            for (int k = 0; k < 4; ++k) {
                const int r = *mj.pos_of(k);
                if (!seat_in_range(r))
                    continue;
                const int d = mj.degree[static_cast<std::size_t>(k)];
                *mj.hand_point_of(r) = d;
                if (scene)
                    scene->drawTenbou_p(d, r);
            }
            arm(timer_after_agari[4]);
            break;
        case 4:
        case 5:
        case 9: // 6 and 10 repeat the offer of the next hand
            mj.bool_animating_agari = false;
            mj.hide_buttons_p();
            mj.buttonArray[kNextButton] = true;
            mj.show_buttons_p(mj.buttonArray);
            break;
        case 6:
        case 7:
        case 8:
            arm(timer_after_agari[static_cast<std::size_t>(step + 1)]);
            break;
        default:
            break;
        }
    });
}

// ---------------------------------------------------------------- the zoom

void WinPresentation::scale_to_p(int x_, int y_, float scale_)
{
    if (vg::TvgImage* table = mj.refs.img_table)
        zoom_table_about(*table, x_, y_, scale_);
}

void WinPresentation::action_scale_to_p(int x_, int y_, int delay_, float scale_)
{
    const bool recovering = mj.client && mj.client->recovering;
    const bool sync = mj.client && mj.client->sync;
    if (!((!recovering && !mj.audience) || (sync && mj.audience)))
        return;
    for (std::size_t s = 0; s < 4; ++s) {
        bool_tedasi_shown[s] = mj.refs.img_tedasi[s] && mj.refs.img_tedasi[s]->isVisible();
        set_shown(mj.refs.img_tedasi[s], false);
    }
    timer_scale.stop();
    timer_scale.setInterval(delay_);
    scale_to_p(x_, y_, scale_);
    timer_scale.start();
}

void WinPresentation::on_timer_scale_p()
{
    init_scale_p();
    for (std::size_t s = 0; s < 4; ++s)
        set_shown(mj.refs.img_tedasi[s], bool_tedasi_shown[s]);
}

void WinPresentation::init_scale_p()
{
    if (vg::TvgImage* table = mj.refs.img_table) {
        table->setScale(1);
        table->setPosition(0, 0);
    }
    for (auto& label : {mj.refs.label_name_final, mj.refs.label_point_final, mj.refs.label_url_log,
                        mj.refs.label_url_user})
        set_shown(label, false);
}

void WinPresentation::scale_to_tumotehai_p(int pos_)
{
    if (!seat_in_range(pos_) || !mj.tiles136)
        return;
    const QPoint at = tumo_zoom_point(mj.tiles136->profile.anchors, pos_, mj.counter_of(pos_)->count);
    scale_to_p(at.x(), at.y(), 5.0F);
}

void WinPresentation::scale_to_ronpai_p()
{
    const TTileObject* discard = mj.tiles136 ? mj.tiles136->tile_current_sutehai_table : nullptr;
    if (!discard || !discard->pai_image_2d || !mj.client || !mj.client->sync)
        return;
    if (const std::optional<QPoint> at = ronpai_zoom_point(discard->pai_type, discard->pai_image_2d->pos()))
        action_scale_to_p(at->x(), at->y(), 900, 10.0F);
}

} // namespace velmor
