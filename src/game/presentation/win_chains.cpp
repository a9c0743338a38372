// The tsumo and ron chains and the zoom of the table picture.

#include "game/presentation/win_chains.h"

#include "base/log_categories.h"
#include "game/names.h"
#include "game/presentation/presentation.h"
#include "game/presentation/table_zoom.h"
#include "game/sound_cues.h"
#include "game/table_refs.h"
#include "scene/interpreter_state.h"
#include "scene/play_geometry.h"
#include "scene/table_state.h"
#include "scene/tile_object.h"
#include "scene/tiles136_logic.h"

namespace velmor {

namespace {
// The name of step i of a timer chain: the chain's name for the first, then name2, name3, ...
QString step_name(const QString& chain, int i) { return i == 0 ? chain : chain + QString::number(i + 1); }

bool seat_in_range(int seat) { return seat >= kMe && seat <= kKami; }

// Stops nothing: sets the timer's interval and starts it, as each step does for the next.
void arm(Timer& next, int interval)
{
    next.setInterval(interval);
    next.start();
}
void arm(Timer& next) { next.start(); }

constexpr void (TTiles136Logic::*kOpenTehai[4])() = {&TTiles136Logic::open_tehai_p, &TTiles136Logic::openS_tehai_p,
                                                      &TTiles136Logic::openT_tehai_p, &TTiles136Logic::openK_tehai_p};
} // namespace

WinChains::WinChains(TableState& mj, TableRefs& refs, std::unique_ptr<TTiles136Logic>& tiles136,
                     PresentationHost& host, const PresentationProfile& profile)
    : mj(mj), refs(refs), tiles136(tiles136), host(host), profile(profile)
{
    show_dora = [this](int seat, bool ura) {
        if (!this->tiles136)
            return;
        if (ura)
            this->tiles136->showUradora_p(seat, false);
        else
            this->tiles136->showDora_p(seat, false);
    };
}

std::vector<TimerStep> WinChains::zoom_rows()
{
    return {{&timer_scale, "timer_scale", 100, Firing::OneShot, [this] { on_timer_scale_p(); }}};
}

std::vector<TimerStep> WinChains::tumo_rows()
{
    std::vector<TimerStep> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back({&timer_tumo_agari[static_cast<std::size_t>(i)], step_name(QStringLiteral("timer_tumo_agari"), i),
                        100, Firing::OneShot, [this, i] { tumo_step_p(i); }});
    return rows;
}

std::vector<TimerStep> WinChains::ron_rows()
{
    std::vector<TimerStep> rows;
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 4; ++i)
            rows.push_back({&timer_ron_agari[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)],
                            step_name(QStringLiteral("timer_ron_agari_") + seat_suffix(s), i),
                            i == 2 ? profile.ron_third_created_ms : 100, Firing::OneShot,
                            [this, s, i] { ron_step_p(s, i); }});
    return rows;
}

void WinChains::stop_p()
{
    timer_scale.stop();
    for (Timer& t : timer_tumo_agari)
        t.stop();
    for (auto& chain : timer_ron_agari)
        for (Timer& t : chain)
            t.stop();
}

// ---------------------------------------------------------------- entries

void WinChains::tumo_agari_p(int pos_, int delay_)
{
    if (tiles136)
        tiles136->open_pos = pos_;
    pos_scale_tumo_agari = pos_;
    if (delay_ < 0 && profile.refuses_negative_delay)
        return;
    arm(timer_tumo_agari[0], delay_);
}

void WinChains::ron_agari_p(int pos_, int delay_)
{
    if (delay_ < 0 && profile.refuses_negative_delay)
        return;
    if (seat_in_range(pos_))
        arm(timer_ron_agari[static_cast<std::size_t>(pos_)][0], delay_);
}

// ---------------------------------------------------------------- the chains

void WinChains::tumo_step_p(int step)
{
    const int S = pos_scale_tumo_agari;
    const bool seat = seat_in_range(S);
    TTiles136Logic* scene = tiles136.get();
    quietly(lcGame, step_name(QStringLiteral("timer_tumo_agari"), step), [&] {
        switch (step) {
        case 0:
            if (S == kMe)
                set_shown(refs.tehai_back, false);
            host.cues_f().tumoSoundPlay_p();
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
            if (mj.choices().bool_on_scale_agari)
                scale_to_tumotehai_p(S);
            arm(timer_tumo_agari[4], 400);
            break;
        case 4:
            if (mj.choices().bool_on_scale_agari)
                init_scale_p();
            arm(timer_tumo_agari[5], 800);
            break;
        case 5:
            if (seat && scene) {
                host.cues_f().tehaiSoundPlay_p(S, mj.counter_of(S)->count);
                (scene->*kOpenTehai[S])();
                if (refs.img_table)
                    refs.img_table->repaint();
            }
            arm(timer_tumo_agari[6], 400);
            break;
        case 6:
            if (seat && show_dora)
                show_dora(S, *mj.riti_of(S));
            arm(timer_tumo_agari[7]);
            break;
        default: // the end of the chain, and the steps nothing starts
            break;
        }
    });
}

void WinChains::ron_step_p(int seat, int step)
{
    TTiles136Logic* scene = tiles136.get();
    auto& chain = timer_ron_agari[static_cast<std::size_t>(seat)];
    quietly(lcGame, step_name(QStringLiteral("timer_ron_agari_") + seat_suffix(seat), step), [&] {
        switch (step) {
        case 0:
            set_shown(refs.tehai_back, false);
            if (profile.ron_voice_first)
                host.cues_f().ronSoundPlay_p();
            arm(chain[1], 100);
            break;
        case 1:
            if (profile.ron_setup_cue)
                host.cues_f().tehaiSetupSoundPlay_p();
            if (scene)
                scene->tehai_top_of_p(seat);
            arm(chain[2], 800);
            break;
        case 2:
            if (scene) {
                host.cues_f().tehaiSoundPlay_p(seat, mj.counter_of(seat)->count);
                (scene->*kOpenTehai[seat])();
            }
            if (refs.img_table)
                refs.img_table->repaint();
            arm(chain[3], profile.ron_last_step_ms);
            break;
        default:
            if (profile.ron_zooms_on_discard)
                scale_to_ronpai_p();
            break;
        }
    });
}

// ---------------------------------------------------------------- the zoom

// The zoom is seen by whoever hears the table: a seated player unless the game is being recovered,
// a spectator (the replay always) while in step with the table.
bool WinChains::zoom_allowed_f() const
{
    const InterpreterState* client = host.interpreter_f();
    return sound_gate_f(client && client->recovering, mj.audience, client && client->sync);
}

void WinChains::scale_to_p(int x_, int y_, float scale_)
{
    if (vg::TvgImage* table = refs.img_table)
        zoom_table_about(*table, x_, y_, scale_);
}

void WinChains::action_scale_to_p(int x_, int y_, int delay_, float scale_)
{
    if (!zoom_allowed_f() || (delay_ < 0 && profile.refuses_negative_delay))
        return;
    for (std::size_t s = 0; s < 4; ++s) {
        bool_tedasi_shown[s] = refs.img_tedasi[s] && refs.img_tedasi[s]->isVisible();
        if (profile.zoom_hides_marks)
            set_shown(refs.img_tedasi[s], false);
    }
    timer_scale.stop();
    timer_scale.setInterval(delay_);
    scale_to_p(x_, y_, scale_);
    timer_scale.start();
}

void WinChains::on_timer_scale_p()
{
    init_scale_p();
    for (std::size_t s = 0; s < 4; ++s)
        set_shown(refs.img_tedasi[s], bool_tedasi_shown[s]);
}

void WinChains::init_scale_p()
{
    if (vg::TvgImage* table = refs.img_table) {
        table->setScale(1);
        table->setPosition(0, 0);
        table->setVisible(true);
    }
    if (profile.zoom_end_hides_final_labels)
        for (auto& label : {refs.label_name_final, refs.label_point_final, refs.label_url_log, refs.label_url_user})
            set_shown(label, false);
}

void WinChains::scale_to_tumotehai_p(int pos_)
{
    if (!seat_in_range(pos_) || !tiles136)
        return;
    // The hands' origins as the scene has them now (a seat rotation or a resize moves them).
    SceneAnchors anchors = tiles136->profile.anchors;
    anchors.tehai_open = tiles136->tehai_open;
    anchors.tehaiS_open = tiles136->tehaiS_open;
    anchors.tehaiK_open = tiles136->tehaiK_open;
    anchors.haipai = tiles136->haipai_of;
    const QPoint at = tumo_zoom_point(anchors, pos_, mj.counter_of(pos_)->count);
    scale_to_p(at.x(), at.y(), 5.0F);
}

void WinChains::scale_to_ronpai_p()
{
    const TTileObject* discard = tiles136 ? tiles136->tile_current_sutehai_table : nullptr;
    const InterpreterState* client = host.interpreter_f();
    if (!discard || !discard->pai_image_2d || !client || !client->sync)
        return;
    if (const std::optional<QPoint> at = ronpai_zoom_point(discard->pai_type, discard->pai_image_2d->pos()))
        action_scale_to_p(at->x(), at->y(), 900, 10.0F);
}

} // namespace velmor
