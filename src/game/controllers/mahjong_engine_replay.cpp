#include "game/controllers/mahjong_engine_replay.h"
#include "game/controllers/table_scene.h"

#include "base/input_text.h"
#include "base/log_categories.h"
#include "game/names.h"
#include "i18n/i18n.h"
#include "scene/scene_profile.h"

#include <QApplication>

namespace velmor {

namespace {
QString numbered(const QString& base, int i) { return i == 0 ? base : base + QString::number(i + 1); }
constexpr const char* kSeatSuffix[4] = {"me", "simo", "toi", "kami"};
} // namespace

TMahjongEngine_replay::TMahjongEngine_replay()
{
    // Always a spectator.
    audience = true;
    beep = [] { QApplication::beep(); };
}

TMahjongEngine_replay::~TMahjongEngine_replay() { on_destroy_p(); }

void TMahjongEngine_replay::debug_p(const QString& t)
{
    if (window)
        window->debug_p(t);
    else if (output)
        output(t);
}

bool TMahjongEngine_replay::process_p(const QStringList& fields, const QString& line)
{
    if (!client) {
        qCDebug(lcGame).noquote() << "replay line without an interpreter:" << line;
        debug_p(QStringLiteral("error client=") + quoted(line));
        return false;
    }
    return client->process_p(fields, line);
}

void TMahjongEngine_replay::set_sync(bool on)
{
    if (client)
        client->sync = on;
}

// ---------------------------------------------------------------- creation

void TMahjongEngine_replay::on_create_p()
{
    quietly(lcGame, QStringLiteral("replay on_create_p"), [this] { init_p(); });
}

void TMahjongEngine_replay::init_p()
{
    // The replay lays every hand at the middle sizes, whatever the player chose for the live table.
    middleTileSizes = true;
    init_panel_dif_position_p();
    interval = 10;
    temporarylog.clear();
    actionlist.clear();
    resultlist.clear();
    sasiumaWho.clear();
    sasiumaDegree.clear();
    for (TTehaiRecognizer* r : {&tr, &trS, &trT, &trK})
        r->setup_p();

    tiles136 = std::make_unique<TTiles136Logic>(*this, *this, replay_scene_profile());
    tiles136->output = [this](const QString& t) { debug_p(t); };
    lend_scene_items(*tiles136, refs, tile_templates);
    // The spectator's sound gate: sounds while the interpreter is in step with the table.
    tiles136->sound_ok_f = [this] { return client && client->sync; };
    tiles136->on_pool_progress = on_pool_progress;
    tiles136->on_pool_progress_restart = on_pool_progress_restart;
    tiles136->on_create_p();

    raise_turn_lamps_p(refs);

    client = make_client ? make_client(*this) : nullptr;
    tiles136->client = client.get();
    create_timers_p();

    audience = true;
    tiles136->show_tehai_of = {};
    setup_digit_p();
}

void TMahjongEngine_replay::create_timers_p()
{
    timers_.release();
    std::vector<TimerStep> rows = score_panels.timer_rows();
    for (TimerStep& row : chains.zoom_rows())
        rows.push_back(std::move(row));
    rows.push_back({&timer_scale_tehai, "timer_scale_tehai", 100});
    rows.push_back({&timer_scale_tehai2, "timer_scale_tehai2", 100});
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 2; ++i)
            rows.push_back({&timer_scale_tenbou[s][i],
                            numbered(QStringLiteral("timer_scale_tenbou_") + QLatin1String(kSeatSuffix[s]), i), 100});
    for (std::vector<TimerStep> chain : {chains.tumo_rows(), chains.ron_rows()})
        for (TimerStep& row : chain)
            rows.push_back(std::move(row));
    rows.push_back({&timer_agari_tumohai, "timer_agari_tumohai", 100});
    rows.push_back({&timer_agari_tehai, "timer_agari_tehai", 100});
    static constexpr int kAfterAgari[6] = {800, 200, 800, 800, 800, 800};
    for (int i = 0; i < 6; ++i)
        rows.push_back({&timer_after_agari[i], numbered(QStringLiteral("timer_after_agari"), i), kAfterAgari[i],
                        Firing::OneShot, [this, i] { after_agari_step_p(i); }});
    timers_.install(std::move(rows));
}

void TMahjongEngine_replay::after_agari_step_p(int step)
{
    TTiles136Logic* scene = tiles136.get();
    const auto arm = [this](int next, int interval) {
        Timer& timer = timer_after_agari[static_cast<std::size_t>(next)];
        timer.setInterval(interval);
        timer.start();
    };
    quietly(lcGame, numbered(QStringLiteral("timer_after_agari"), step), [&] {
        switch (step) {
        case 0:
            for (int s = 0; s < 4; ++s) {
                quietly(lcGame, QStringLiteral("after_agari_step_p seat"), [&] {
                    if (!*open_of(s) || *hand_point_of(s) <= 0)
                        return;
                    if (scene)
                        scene->open_pos = s;
                    if (!client || !client->afterRon)
                        return;
                    client->afterRon = false;
                    if (chains.show_dora)
                        chains.show_dora(s, *riti_of(s));
                });
            }
            arm(1, 200);
            break;
        case 1:
            for (int s = 0; s < 4; ++s) {
                const int change = *hand_point_of(s);
                if (change != 0 && !(s == kKami && sanma_c))
                    score_panels.show_score_p(s, change);
            }
            arm(2, 800);
            break;
        case 2:
            if (choices().bool_on_slide_matihai && scene)
                scene->show_matihai_p();
            arm(3, 400);
            break;
        case 3:
            if (!scene)
                return;
            for (int k = 0; k < 4; ++k) {
                const int seat = *pos_of(k);
                if (in_range(seat, 4))
                    scene->drawTenbou_p(degree[static_cast<std::size_t>(k)], seat);
            }
            break;
        default:
            break;
        }
    });
}

// ---------------------------------------------------------------- destruction

void TMahjongEngine_replay::on_destroy_p()
{
    quietly(lcGame, QStringLiteral("on_destroy_p timers"), [this] { all_timer_off_p(); });
    quietly(lcGame, QStringLiteral("on_destroy_p scene"), [this] {
        if (!tiles136)
            return;
        tiles136->clear_all_p();
        tiles136->clear_pool_p();
        tiles136->on_destroy_p();
    });
    quietly(lcGame, QStringLiteral("on_destroy_p scene reset"), [this] { tiles136.reset(); });
    quietly(lcGame, QStringLiteral("on_destroy_p lists"), [this] {
        temporarylog.clear();
        actionlist.clear();
        resultlist.clear();
        sasiumaWho.clear();
        sasiumaDegree.clear();
        client.reset();
    });
    quietly(lcGame, QStringLiteral("on_destroy_p texts"), [this] { I18n = nullptr; });
    quietly(lcGame, QStringLiteral("on_destroy_p timer release"), [this] { timers_.release(); });
}

// ---------------------------------------------------------------- resets

void TMahjongEngine_replay::initMJ_p()
{
    // The clear and the round's reset each reset the pools; one walk, at the end, leaves them the same.
    const TTiles136Logic::PoolWalkOnce poolWalk(tiles136.get());
    quietly(lcGame, QStringLiteral("replay initMJ_p"), [this] {
        if (tiles136)
            for (int s = 0; s < 4; ++s)
                tiles136->hide_flag_p(s);
        bool_tedasi_index_enabled = true;
        if (window) {
            window->hide_result_window_p();
            window->hide_panel_yaku_replay_p();
            window->hide_panel_size_change_p();
            window->hide_panel_config_p();
        }
        country.fill(102);
        if (tiles136)
            tiles136->clear_all_p();
        clear_score_panel_p();
        lamps.clear_lamp_nokori_oya_p();
        lamp_deoya_all_off_p();
        lamps.lamp_wareme_all_off_p();
        for (auto& seat : refs.img_round)
            for (auto& img : seat)
                set_shown(img, false);
        gameover = logStarting = false;
        daida.fill(false);
        try_red5M_ti = try_red5P_ti = try_red5S_ti = false;
        red5M_ti = red5P_ti = red5S_ti = false;
        score_panels.new_game_left_seat_p();
        initKyoku_p();
    });
}

void TMahjongEngine_replay::initKyoku_p()
{
    quietly(lcGame, QStringLiteral("replay initKyoku_p"), [this] {
        adjust_diff_pos_p();
        if (tiles136)
            tiles136->init_pool_p();
        set_center_for_sanma_p();
        init_scale_p();
        openME = openSIMO = openTOI = openKAMI = false;
        clear_score_panel_p();
        clear_result_panel_p();
        open_modeS = open_modeT = open_modeK = false;
        set_shown(refs.tehai_back, choices().bool_on_tehai_big);
        if (window)
            window->hide_panel_yaku_replay_p();
        for (int s = 0; s < 4; ++s) {
            set_shown(refs.img_tedasi[s], false);
            if (window)
                window->hide_panel_maisu_p(s);
        }
        try_red5M_ti = try_red5P_ti = try_red5S_ti = false;
        red5M_ti = red5P_ti = red5S_ti = false;
        next_ok = false;
        if (client) {
            client->checked_yaku = false;
            client->afterRon = true;
            client->yakuman_string.clear();
            client->initKyoku_p();
        }
        nokoriTumo = sanma_c ? 55 : 70;
        if (tiles136)
            tiles136->initKyoku_p();
        for (TTehaiRecognizer* r : {&tr, &trS, &trT, &trK})
            r->reset_count_p();
        clear_hand_marks_p();
        if (client)
            client->afterKan = false;
        canUseRed5_TI_c = canUseRed5_PON_c = canPass = false;
        show_left_seat_p(refs, sanma_c);
    });
}

void TMahjongEngine_replay::hide_buttons_p()
{
    // The replay window has no action buttons.
    counter = interval;
    buttonArray.fill(false);
}

// The replay window has no action buttons to show.
void TMahjongEngine_replay::show_buttons_p(const std::array<bool, 23>& /*values*/) {}

// ---------------------------------------------------------------- name lookups

QString TMahjongEngine_replay::get_yaku_name_f(int yaku_id_) const
{
    return I18n ? velmor::get_yaku_name_f(*I18n, yaku_id_) : QString();
}
QString TMahjongEngine_replay::get_agari_name_f(int agari_id_, int hu_, int han_) const
{
    return I18n ? velmor::get_agari_name_f(*I18n, agari_id_, hu_, han_) : QString();
}
QString TMahjongEngine_replay::get_ryukyoku_name_f(int ryukyoku_id_) const
{
    return I18n ? velmor::get_ryukyoku_name_f(*I18n, ryukyoku_id_) : QString();
}
QString TMahjongEngine_replay::get_dora_name_f(int dora_) const
{
    return I18n ? velmor::get_dora_name_f(*I18n, dora_) : QString();
}

// ---------------------------------------------------------------- what the window does

QString TMahjongEngine_replay::translate_f(const QString& key) const
{
    return I18n ? I18n->translate_f(key) : QString();
}

void TMahjongEngine_replay::set_caption_p(const QString& text)
{
    if (window)
        window->set_caption_p(text);
}

void TMahjongEngine_replay::hide_timer_p()
{
    if (window)
        window->hide_timer_p();
}

// ---------------------------------------------------------------- SceneHost

void TMahjongEngine_replay::set_name_label_p(int pos_, const QString& text)
{
    if (in_range(pos_, kSeats) && refs.scene.label_name[pos_])
        refs.scene.label_name[pos_]->setText(text);
}
void TMahjongEngine_replay::sendText_p(const QString& t)
{
    if (window)
        window->sendText_p(t);
}
void TMahjongEngine_replay::hide_yaku_p()
{
    if (window)
        window->hide_yaku_p();
}
void TMahjongEngine_replay::sutehaiSoundPlay_p(int pos_, int hit_)
{
    if (window)
        window->sutehaiSoundPlay_p(pos_, hit_);
}
void TMahjongEngine_replay::matihaiSoundPlay_p()
{
    if (window)
        window->matihaiSoundPlay_p();
}
void TMahjongEngine_replay::tehaiSoundPlay_p(int pos_, int tehai_)
{
    if (window)
        window->tehaiSoundPlay_p(pos_, tehai_);
}
void TMahjongEngine_replay::tumoHaiSoundPlay_p(int pos_)
{
    if (window)
        window->tumoHaiSoundPlay_p(pos_);
}
void TMahjongEngine_replay::nakiSoundPlay_p(int pos_)
{
    if (window)
        window->nakiSoundPlay_p(pos_);
}
void TMahjongEngine_replay::hitSoundPlay_p()
{
    if (window)
        window->hitSoundPlay_p();
}
void TMahjongEngine_replay::tenbouSoundPlay_p(int pos_, int bou_)
{
    if (window)
        window->tenbouSoundPlay_p(pos_, bou_);
}
void TMahjongEngine_replay::ritiOkuSoundPlay_p(int pos_)
{
    if (window)
        window->ritiOkuSoundPlay_p(pos_);
}
void TMahjongEngine_replay::openDoraSoundPlay_p()
{
    if (window)
        window->openDoraSoundPlay_p();
}
void TMahjongEngine_replay::uradoraSoundPlay_p(int pos_)
{
    if (window)
        window->uradoraSoundPlay_p(pos_);
}
// The countdown's warning belongs to a player's own turn, which a replay never has.
void TMahjongEngine_replay::warning1SoundPlay_p() {}
void TMahjongEngine_replay::ledSoundPlay_p()
{
    if (window)
        window->ledSoundPlay_p();
}
void TMahjongEngine_replay::replay_uradoraSoundPlay_p(int pos_) { uradoraSoundPlay_p(pos_); }

} // namespace velmor
