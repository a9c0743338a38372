// Life of the scene: creation with its timers and anchors, the per-hand reset, the scene reset,
// the stop of all timers and destruction.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"

#include <QCoreApplication>

namespace velmor {

namespace {
QString seat_timer_name(const char* family, int seat)
{
    return QString::fromLatin1(family) + QLatin1Char('_') + seat_suffix(seat);
}

const char* const kSeatLetter[4] = {"", "S", "T", "K"};
} // namespace

TTiles136Logic::TTiles136Logic(TableState& state, SceneHost& host_, const SceneProfile& profile_)
    : mj(state), host(host_), profile(profile_)
{
}

TTiles136Logic::~TTiles136Logic() { on_destroy_p(); }

void TTiles136Logic::debug_p(const QString& t) const
{
    if (output)
        output(t);
}

void TTiles136Logic::let_events_run_p() const
{
    // Teardown never runs the event loop: a handler it would run could reach a half-freed scene.
    if (!destroying_)
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
}

// ---------------------------------------------------------------- creation

void TTiles136Logic::on_create_p()
{
    // Creation abandons the rest silently.
    quietly(lcScene, QStringLiteral("on_create_p"), [this] {
        prepare_box2d_p();
        create_timers_p();
        matihai_list.clear();
        init_p();
    });
}

void TTiles136Logic::create_timers_p()
{
    timers_.release();
    std::vector<TimerStep> rows;
    // Step, interval, firing, action; the steps of later work are filled in by their files.
    for (int s = 0; s < 4; ++s)
        rows.push_back({&timer_sutehai_move[s], seat_timer_name("timer_sutehai_move", s), 50, Firing::OneShot,
                        [this, s] { on_timer_sutehai_moved_p(s); }});
    rows.push_back({&timer_physics, "timer_physics", 40, Firing::Repeating, [this] { on_timer_physics(); }});
    for (int s = 0; s < 4; ++s)
        rows.push_back({&timer_tehai_open[s], seat_timer_name("timer_tehai_open", s), 200, Firing::OneShot,
                        [this, s] { on_timer_tehai_open_p(s); }});
    for (int s = 0; s < 4; ++s)
        rows.push_back({&timer_tehai_open_tumo[s], seat_timer_name("timer_tehai_open_tumo", s), 200,
                        Firing::OneShot, [this, s] { on_timer_tehai_open_tumo_p(s); }});
    for (int s = 0; s < 4; ++s)
        rows.push_back({&timer2_tehai_open_tumo[s], seat_timer_name("timer2_tehai_open_tumo", s), 200,
                        Firing::OneShot, [this, s] { on_timer_tehai_open_p(s); }});
    // The exhaustive-draw chain runs me, simo, toi and, at four players, kami.
    for (int s = 0; s < 4; ++s)
        rows.push_back({&timer_tehai_ryukyoku[s], seat_timer_name("timer_tehai_ryukyoku", s), 200, Firing::OneShot,
                        [this, s] { on_timer_tehai_ryukyoku_p(s); }});
    rows.push_back({&timer_riti_oku, "timer_riti_oku", 1200, Firing::OneShot, [this] { on_timer_riti_oku(); }});
    rows.push_back({&timer_open_dora, "timer_open_dora", 800, Firing::OneShot, [this] { on_timer_open_dora(); }});
    for (int i = 0; i < 5; ++i)
        rows.push_back({&timer_uradora[i], QStringLiteral("timer_uradora%1").arg(i + 1), 100 + 200 * i,
                        Firing::OneShot, [this, i] { on_timer_uradora(i); }});
    for (int s = 0; s < 4; ++s)
        rows.push_back({&timer_freeze[s], seat_timer_name("timer_freeze", s), 500, Firing::OneShot,
                        [this, s] { freeze_tenbou_with_pos_p(s); }});
    // The countdown tick and the display tick fire until their own steps stop them.
    rows.push_back({&timer_time_out, "timer_time_out", 1000, Firing::Repeating, [this] { on_timer_time_out(); }});
    rows.push_back({&timer_limit_start, "timer_limit_start", 3000, Firing::OneShot, [this] { on_timer_limit_start(); }});
    rows.push_back({&timer_led, "timer_led", 50, Firing::Repeating, [this] { on_timer_led(); }});
    rows.push_back({&timer_select_ankan, "timer_select_ankan", 1000, Firing::OneShot, [this] { on_timer_select_ankan(); }});
    rows.push_back({&timer_select_kakan, "timer_select_kakan", 1000, Firing::OneShot, [this] { on_timer_select_kakan(); }});
    rows.push_back({&timer_naki_ron, "timer_naki_ron", 1000, Firing::OneShot, [this] { on_timer_naki_ron(); }});
    rows.push_back({&timer_sute, "timer_sute", 1000, Firing::OneShot, [this] { on_timer_sute(); }});
    std::erase_if(rows, [this](const TimerStep& row) {
        if (!profile.timers_left_out.contains(row.name))
            return false;
        row.timer->stop();
        row.timer->setInterval(0);
        return true;
    });
    timers_.install(std::move(rows));
}

void TTiles136Logic::init_p()
{
    guarded(lcScene, output, QStringLiteral("init_p"), [this] {
        setup_pool_p();
        bou100_count = 10;
        bou1000_count = 4;
        bou5000_count = 2;
        bou10000_count = 1;
        for (int s = 0; s < 4; ++s) {
            tile_sutehai_of[s] = {};
            tile_tehai_of[s] = {};
            naki_list_of[s] = {};
        }
        const SceneAnchors& a = profile.anchors;
        sute_base_of = a.sute_base;
        sute_of = sute_base_of;
        haipai_of = a.haipai;
        tehai_open = a.tehai_open;
        tehaiS_open = a.tehaiS_open;
        tehaiK_open = a.tehaiK_open;
        naki1_of = a.naki1;
        yama_of = a.yama;
        yama_ue_of = a.yama_ue;
        yama_kubomi_of = a.yama_kubomi;
        riti_loc_of = a.riti_loc;
    });
}

// ---------------------------------------------------------------- per-hand reset

void TTiles136Logic::initKyoku_p()
{
    guarded(lcScene, output, QStringLiteral("initKyoku_p"), [this] {
        timer_physics.stop();
        point_matihai_loc = 0;
        matihai_list.clear();
        bool_sound_off = false;
        tedasi_index_of = {-1, -1, -1, -1};
        open_pos = -1;
        bool_first_tumo_done = false;
        forget_held_rows_p();
        for (int s = 0; s < 4; ++s) {
            tile_sutehai_of[s] = {};
            tile_tehai_of[s] = {};
            naki_list_of[s] = {};
            pon_of[s].fill(kNoTile);
            usedRed5_of[s].fill(false);
            usedRed3_of[s].fill(false);
            sutehaiArray_of[s].fill(-1);
            sutehaiArrayD_of[s].fill(false);
            nakiArray_of[s].fill(-1);
        }
        sute_of = sute_base_of;
        nakiCt_of = {};
        kanAll = 0;
        ritiSengen_of = {};
        isTedasi_of = {};
        index_sutehaiArray_of = {};
        tumo_pai_of = {-1, -1, -1, -1};
        bool_adjust_naki_simo = false;
        bool_adjust_naki_toi = false;
    });
    // The shared glows leave whatever tile they were on; a failure here is silent.
    quietly(lcScene, QStringLiteral("initKyoku_p glows"), [this] {
        for (vg::TvgEffect* glow : {items.effect_tile_glow_yellow, items.effect_tile_glow_blue})
            if (glow)
                glow->setParent(nullptr);
    });
}

// ---------------------------------------------------------------- scene reset

void TTiles136Logic::release_list_p(TileList& list, const QString& name)
{
    guarded(lcScene, output, name, [&list] {
        for (TTileObject* t : list)
            if (t)
                t->hide_p();
    });
    list.clear();
}

void TTiles136Logic::release_effects_p(EffectStore& store, const QString& name)
{
    guarded(lcScene, output, name, [&store] {
        for (auto& effect : store)
            if (effect)
                effect->setParent(nullptr);
        store.clear();
    });
}

void TTiles136Logic::release_store_p(TileStore& store, const QString& name, bool per_entry)
{
    guarded(lcScene, output, name, [&] {
        for (std::size_t i = 0; i < store.size(); ++i) {
            if (!per_entry) {
                if (store[i])
                    store[i]->hide_p();
                continue;
            }
            try {
                if (store[i])
                    store[i]->hide_p();
            } catch (...) {
                log_failure(lcScene, name);
                debug_p(QStringLiteral("error at clear_all_p [4] +") + QString::number(i));
            }
        }
        // The live table frees the objects with the reset; the replay keeps them for the next
        // hand's factories to take again.
        if (profile.reset_frees_tiles)
            store.clear();
    });
}

void TTiles136Logic::clear_references_p()
{
    // The reset releases every sprite object: nothing may keep naming them.
    for (int s = 0; s < 4; ++s) {
        tile_sutehai_of[s].clear();
        naki_list_of[s].clear();
        haipai_physics_of[s].clear();
        array_tenbou_of[s].clear();
    }
    tile_tumo.clear();
    tile_wanpai.clear();
    images_back.clear();
    tile_haipai = {};
    tile_rinsyan = {};
    tile_current_tumo_of = {};
    tile_current_sute_of = {};
    tile_current_sutehai_table = nullptr;
    ritibou_of = {};
}

void TTiles136Logic::clear_all_p()
{
    const bool done = guarded(lcScene, output, QStringLiteral("at clear_all_p"), [this] {
        init_pool_p();
        clear_tedasi_effects_all_p();
        clear_tedasi_effects_sutehai_all_p();
        effect_off_current_sutehai_ron_p();
        init_bou_shown_p();
        clear_effect_sutehai_count_p();
        if (physics_)
            physics_->clear_forces();
        for (auto* refs : {&tile_dora, &tile_uradora})
            for (TTileObject*& t : *refs) {
                if (t)
                    t->hide_p();
                t = nullptr;
            }
        release_effects_p(effect_naki_list, QStringLiteral("at clear_all_p 1"));
        release_effects_p(effect_tehai_dora_list, QStringLiteral("at clear_all_p 3"));
        for (int s = 0; s < 4; ++s)
            release_list_p(tile_yama_of[s], QStringLiteral("clear tile_yama") + QLatin1String(kSeatLetter[s]));
        forget_held_rows_p();
        for (int s = 0; s < 4; ++s)
            release_list_p(tile_tehai_of[s], QStringLiteral("clear tehai") + QLatin1String(kSeatLetter[s]));
        release_store_p(paiset_2d, QStringLiteral("at clear_all_p 4"), true);
        release_store_p(paiset_2d_physics, QStringLiteral("at clear_all_p 5"), false);
        for (int s = 0; s < 4; ++s)
            clear_tenbou_p(s);
        clear_riti_p();
        clear_references_p();
        if (profile.reset_frees_tiles)
            free_all_p();
        else
            release_kept_objects_p();
    });
    if (!done)
        clear_references_p();
}

void TTiles136Logic::free_all_p()
{
    guarded(lcScene, output, QStringLiteral("at free_all_p"), [this] {
        guarded(lcScene, output, QStringLiteral("at free_all_p 4"), [this] { paiset_2d.clear(); });
        guarded(lcScene, output, QStringLiteral("at free_all_p 5"), [this] { paiset_2d_physics.clear(); });
        guarded(lcScene, output, QStringLiteral("at free_all_p 6"), [this] {
            for (auto& stick : stick_2d_physics)
                if (stick)
                    stick->hide_p();
            stick_2d_physics.clear();
        });
        quietly(lcScene, QStringLiteral("free_all_p images"), [this] { images.clear(); });
    });
    taken_since_clear = {};
}

void TTiles136Logic::time_all_off_p()
{
    quietly(lcScene, QStringLiteral("time_all_off_p"), [this] {
        const Timer* spared = profile.timer_spared_by_stop.isEmpty() ? nullptr
                                                                      : timers_.find(profile.timer_spared_by_stop);
        timers_.stop_all_except({spared});
    });
}

// ---------------------------------------------------------------- destruction

void TTiles136Logic::on_destroy_p()
{
    if (!physics_ && timers_.empty())
        return;
    destroying_ = true;
    // Timers first: no step may run on a half-destroyed scene.
    timers_.release();
    quietly(lcScene, QStringLiteral("on_destroy_p clear_all_p"), [this] { clear_all_p(); });
    quietly(lcScene, QStringLiteral("on_destroy_p free_all_p"), [this] { free_all_p(); });
    quietly(lcScene, QStringLiteral("on_destroy_p clear_pool_p"), [this] { clear_pool_p(); });
    quietly(lcScene, QStringLiteral("on_destroy_p flags"), [this] {
        for (auto& flag : img_flag_of) {
            if (flag)
                flag->setVisible(false);
            flag = nullptr;
        }
        for (auto& cache : cache_flag_of)
            cache.clear();
    });
    quietly(lcScene, QStringLiteral("on_destroy_p lists"), [this] {
        for (int s = 0; s < 4; ++s) {
            tile_yama_of[s].clear();
            tile_tehai_of[s].clear();
        }
        clear_references_p();
        matihai_list.clear();
    });
    quietly(lcScene, QStringLiteral("on_destroy_p stores"), [this] {
        effect_naki_list.clear();
        effect_sutehai_list.clear();
        effect_tehai_dora_list.clear();
    });
    physics_.reset();
    destroying_ = false;
}

} // namespace velmor
