#include "game/controllers/mahjong_engine.h"
#include "game/controllers/table_scene.h"

#include "base/diagnostics.h"
#include "base/log_categories.h"
#include "game/controllers/interpreter_host.h"
#include "game/names.h"
#include "i18n/i18n.h"
#include "media/tile_pictures.h"

#include <QApplication>

#include <cmath>

namespace velmor {

TMahjongEngine::TMahjongEngine()
{
    sounds.sound_ok = [this] {
        const bool recovering = client && client->recovering;
        const bool sync = client && client->sync;
        return sound_gate_f(recovering, audience, sync);
    };
    sounds.sound_set = [this] { return choices().sound_id; };
    beep = [] { QApplication::beep(); };
    // The live table also shows the season's figures of each seat.
    seat_panels.on_place = [this](int i, int seat) {
        const auto n = static_cast<std::size_t>(i);
        QString* const siai[4] = {&siai_season_me, &siai_season_simo, &siai_season_toi, &siai_season_kami};
        QString* const rates[4] = {&rate_season_me, &rate_season_simo, &rate_season_toi, &rate_season_kami};
        QString* const avgs[4] = {&heikin_jyuni_season_me, &heikin_jyuni_season_simo, &heikin_jyuni_season_toi,
                                  &heikin_jyuni_season_kami};
        *siai[seat] = siai_season[n];
        *rates[seat] = rate_season[n];
        *avgs[seat] = heikin_jyuni_season[n];
    };
}

QString TMahjongEngine::translate_f(const QString& key) const { return I18n ? I18n->translate_f(key) : QString(); }

TMahjongEngine::~TMahjongEngine() { on_destroy_p(); }

void TMahjongEngine::debug_p(const QString& text) const
{
    if (output)
        output(text);
}

bool TMahjongEngine::sanma_f() const { return program && program->sanma_c(); }

// ---------------------------------------------------------------- creation

void TMahjongEngine::on_create_p()
{
    quietly(lcGame, QStringLiteral("init_p"), [this] { init_p(); });
}

void TMahjongEngine::init_p()
{
    quietly(lcGame, QStringLiteral("init_p"), [this] {
        for (vg::TvgObject* label : {refs.label_name_final.data(), refs.label_point_final.data(),
                                       refs.label_url_log.data(), refs.label_url_user.data()})
            if (label)
                label->setPositionX((830 - item_width(label)) / 2);
        set_shown(refs.label_name_final, false);
        set_shown(refs.label_point_final, false);
        agari_list_final.clear();
        init_panel_dif_position_p();
        temporarylog.clear();
        actionlist.clear();
        resultlist.clear();
        sasiumaWho.clear();
        sasiumaDegree.clear();

        for (TTehaiRecognizer* r : {&tr, &trS, &trT, &trK})
            r->setup_p();

        tehai_agari.clear();
        all_tiles_final.clear();
        client = make_client ? make_client(*this) : nullptr;
        tiles136 = std::make_unique<TTiles136Logic>(*this, *this, live_scene_profile());
        tiles136->output = output;
        tiles136->client = client.get();
        lend_scene_items(*tiles136, refs, tile_templates);
        tiles136->bg = bg;
        tiles136->on_pool_progress = on_pool_progress;
        tiles136->sound_ok_f = [this] { return sounds.sound_ok_f(); };
        tiles136->on_create_p();

        raise_turn_lamps_p(refs);

        create_timers_p();
        setup_digit_p();
    });
}

void TMahjongEngine::create_timers_p()
{
    // Each component installs its own table; the controller lists them all under their names.
    score_panels.create_timers_p();
    win.create_timers_p();
    stick_box.create_timers_p();
    final_result.create_timers_p();
    // The developer layout's two reveal steps.
    set_step(timer_agari_tumohai, Firing::OneShot, [this] { on_timer_agari_tumohai_p(); });
    set_step(timer_agari_tehai, Firing::OneShot, [this] { on_timer_agari_tehai_p(); });
    timers_.clear();
    for (const TimerTable* t : {&score_panels.timers, &win.timers, &stick_box.timers, &final_result.timers})
        timers_.insert(timers_.end(), t->timers().begin(), t->timers().end());
}

void TMahjongEngine::release_timers_p()
{
    for (TimerTable* t : {&score_panels.timers, &win.timers, &stick_box.timers, &final_result.timers})
        t->release();
    timers_.clear();
}

// ---------------------------------------------------------------- destruction

void TMahjongEngine::on_destroy_p()
{
    if (!timers_created() && !tiles136 && !client)
        return;
    quietly(lcGame, QStringLiteral("on_destroy_p timers"), [this] { all_timer_off_p(); });
    quietly(lcGame, QStringLiteral("on_destroy_p final wins"), [this] { agari_list_final.clear(); });
    quietly(lcGame, QStringLiteral("on_destroy_p texts"), [this] {
        I18n = nullptr;
        if (replay)
            replay->clear_controller_i18n_p();
    });
    quietly(lcGame, QStringLiteral("on_destroy_p lists"), [this] {
        temporarylog.clear();
        actionlist.clear();
        resultlist.clear();
        sasiumaWho.clear();
        sasiumaDegree.clear();
    });
    quietly(lcGame, QStringLiteral("on_destroy_p scene"), [this] {
        if (tiles136)
            tiles136->on_destroy_p();
    });
    quietly(lcGame, QStringLiteral("on_destroy_p scene reset"), [this] { tiles136.reset(); });
    quietly(lcGame, QStringLiteral("on_destroy_p client reset"), [this] { client.reset(); });
    quietly(lcGame, QStringLiteral("on_destroy_p digits"), [this] {
        for (auto& row : array_digit_of)
            row.clear();
        array_digit.clear();
    });
    quietly(lcGame, QStringLiteral("on_destroy_p winning hand"), [this] {
        tehai_agari.clear();
        all_tiles_final.clear();
        tile_agari = nullptr;
    });
    quietly(lcGame, QStringLiteral("on_destroy_p timer release"), [this] { release_timers_p(); });
}

// ---------------------------------------------------------------- resets

void TMahjongEngine::initMJ_p()
{
    // Its steps reset the pools four times over; one walk, at the end, leaves them the same.
    const TTiles136Logic::PoolWalkOnce poolWalk(tiles136.get());
    guarded(output, QStringLiteral("MJ.initMJ_p"), [this] {
        bool_game_end = false;
        if (tiles136)
            tiles136->init_pool_p();
        quietly(lcGame, QStringLiteral("initMJ_p"), [this] {
            for (vg::TvgObject* item :
                 {refs.img_stick_1000_mini.data(), refs.img_stick_100_mini.data(), refs.img_tile_mini.data(),
                  refs.label_stick_100_mini.data(), refs.label_stick_1000_mini.data(),
                  refs.label_round_info.data(), refs.label_tile_info.data()})
                set_shown(item, true);
        });
        log_id = 0;
        user_id_1st = 0;
        agari_list_final.clear();
        set_shown(refs.label_name_final, false);
        set_shown(refs.label_point_final, false);
        bool_animating_agari = false;
        if (tiles136)
            for (int s = 0; s < 4; ++s)
                tiles136->hide_flag_p(s);

        initKyoku_p();

        if (window)
            window->clear_tweet_texts_p();
        for (auto& mark : refs.img_chat_ng)
            set_shown(mark, false);
        if (window)
            window->reset_tools_for_new_game_p();

        bool_tedasi_index_enabled = true;
        bool_tiles_downloaded = bool_password_downloaded = false;
        set_shown(refs.panel_message, false);
        country.fill(102);

        if (tiles136)
            tiles136->clear_all_p();
        clear_score_panel_p();
        clear_lamps_for_new_game_p();
        for (auto& seat : refs.img_round)
            for (auto& img : seat)
                set_shown(img, false);

        guarded(output, QStringLiteral("MJ.initMJ_p 1"), [this] {
            gameover = logStarting = false;
            daida.fill(false);
            try_red5M_ti = try_red5P_ti = try_red5S_ti = false;
            red5M_ti = red5P_ti = red5S_ti = false;
            hide_buttons_p();
            if (audience) {
                for (vg::TvgObject* b : {refs.button_naki_on.data(), refs.button_naki_off.data(),
                                           refs.button_ron_on.data(), refs.button_ron_off.data()})
                    set_shown(b, false);
                set_item_text(refs.label_point[kKami], QString());
                set_shown(refs.button_getout2, true);
            } else {
                set_shown(refs.button_ron_off, true);
                set_shown(refs.button_naki_off, true);
                set_shown(refs.button_ron_on, false);
                set_shown(refs.button_naki_on, false);
                set_shown(refs.button_getout2, false);
            }
            score_panels.new_game_left_seat_p();
        });

        initKyoku_p();
    });
}

void TMahjongEngine::refreshWallBreakMarks()
{
    if (!wareme_c || !tiles136)
        return;
    tiles136->wareme_of.fill(false);
    if (ba == 0 && kyoku == 1) {
        if (sanma_c)
            updateInfo_S_p();
        else
            updateInfo_p();
    }
    set_wareme_dice_p(saikoro1_me1, saikoro1_me2);
}

void TMahjongEngine::initKyoku_p()
{
    guarded(output, QStringLiteral("MJ.initKyoku_p"), [this] {
        adjust_diff_pos_p();
        if (tiles136)
            tiles136->init_pool_p();
        if (window)
            window->reset_tweet_retry_p();
        bool_animating_agari = bool_show_yaku_delayed = false;
        set_center_for_sanma_p();

        quietly(lcGame, QStringLiteral("initKyoku_p"), [this] {
            const bool always = window && window->check_diff_always_on();
            set_shown(refs.panel_dif[0], always);
            set_shown(refs.panel_dif[1], always);
            set_shown(refs.panel_dif[2], always && !sanma_c);
        });

        guarded(output, QStringLiteral("MJ.initKyoku_p 1"), [this] {
            init_scale_p();
            clear_score_panel_p();
            clear_result_panel_p();
            open_modeS = open_modeT = open_modeK = false;
            openME = openSIMO = openTOI = openKAMI = false;
        });

        guarded(output, QStringLiteral("MJ.initKyoku_p 2"), [this] {
            for (auto& mark : refs.img_tedasi)
                set_shown(mark, false);
            set_shown(refs.panel_message, false);
            try_red5M_ti = try_red5P_ti = try_red5S_ti = false;
            red5M_ti = red5P_ti = red5S_ti = false;
            next_ok = false;
            offer_answered = discard_sent = false;
            if (client) {
                client->checked_yaku = false;
                client->yakuman_string.clear();
                client->initKyoku_p();
            }
            nokoriTumo = sanma_c ? 55 : 70;
        });

        guarded(output, QStringLiteral("MJ.initKyoku_p 3"), [this] {
            if (tiles136)
                tiles136->initKyoku_p();
            for (TTehaiRecognizer* r : {&tr, &trS, &trT, &trK})
                r->reset_count_p();
        });

        clear_hand_marks_p();
        if (client)
            client->afterKan = false;

        guarded(output, QStringLiteral("MJ.initKyoku_p 4"), [this] {
            if (audience)
                return;
            set_shown(refs.button_ron_off, true);
            set_shown(refs.button_naki_off, true);
            set_shown(refs.button_ron_on, false);
            set_shown(refs.button_naki_on, false);
            if (window)
                window->check_red_boxes_p();
        });

        guarded(output, QStringLiteral("MJ.initKyoku_p 5"), [this] {
            doraString.clear();
            canUseRed5_TI_c = canUseRed5_PON_c = false;
            canPass = false;
            // A countdown of the last hand never answers in this one.
            stop_countdown_p();
            set_shown(refs.panel_seat[kKami], !sanma_c);
        });

        if (sanma_c) {
            for (int i = 0; i < 2; ++i) {
                set_shown(refs.img_lamp_on[kKami][i], false);
                set_shown(refs.img_lamp_off[kKami][i], false);
            }
        }
    });
}

// ---------------------------------------------------------------- buttons and effect timers

void TMahjongEngine::setup_button_p()
{
    quietly(lcGame, QStringLiteral("setup_button_p"), [this] {
        for (int i = 0; i < static_cast<int>(refs.action_button.size()); ++i) {
            vg::TvgObject* b = refs.action_button[i];
            if (!b)
                continue;
            set_item_width(b, i >= 18 && i <= 20 ? 180 : 135);
            b->setOpacity(1.0);
            b->setPositionY(608);
        }
        if (refs.button_ron_on && refs.button_ron_off)
            refs.button_ron_on->setPosition(refs.button_ron_off->position());
        if (refs.button_naki_on && refs.button_naki_off)
            refs.button_naki_on->setPosition(refs.button_naki_off->position());
        set_shown(refs.button_ron_off, false);
        set_shown(refs.button_naki_off, false);
    });
}

void TMahjongEngine::hide_buttons_p()
{
    quietly(lcGame, QStringLiteral("hide_buttons_p"), [this] {
        counter = interval;
        buttonArray.fill(false);
        set_shown(refs.UseRed5CB, false);
        set_shown(refs.UseRed3CB, false);
        for (auto& b : refs.action_button)
            set_shown(b, false);
    });
}

void TMahjongEngine::show_buttons_p(const std::array<bool, 23>& values)
{
    if (bool_animating_agari)
        return;
    try {
        const double w = values[19] || values[20] ? 180 : 135;
        if (values[8] && I18n)
            set_item_text(refs.action_button[8], I18n->translate_f(myTumoTurn ? QStringLiteral("LABEL_TSUMO")
                                                                               : QStringLiteral("LABEL_RON")));
        int n = 0;
        for (bool v : values)
            n += v ? 1 : 0;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i])
                bring_item_to_front(refs.action_button[i]);
        constexpr int kRow = 828, kGap = 10;
        std::vector<int> order;
        double x = 0;
        if (n == 1) {
            x = (kRow - static_cast<int>(w)) / 2;
            if (riti && values[8] && tiles136)
                x = std::trunc(tr.count * 53 + tiles136->haipai_of[kMe].X + 6 + 26 - w);
            order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 20, 18, 19};
        } else if (n == 2) {
            x = kRow / 2 - (2 * static_cast<int>(w) + kGap) / 2;
            order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 12};
        } else if (n >= 3 && n <= 7) {
            x = kRow / 2 - (n * static_cast<int>(w) + (n - 1) * kGap) / 2;
            order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        }
        for (int i : order) {
            if (!values[static_cast<std::size_t>(i)] || !refs.action_button[i])
                continue;
            set_item_width(refs.action_button[i], w);
            refs.action_button[i]->setPositionX(x);
            refs.action_button[i]->setVisible(true);
            if (n >= 2)
                x += w + kGap;
        }
    } catch (...) {
        // The buttons placed so far stay.
        quietly(lcGame, QStringLiteral("show_buttons_p report"), [this] {
            log_failure(lcGame, QStringLiteral("show_buttons_p"));
            debug_p(QStringLiteral("show_buttons_p error"));
        });
    }
}

void TMahjongEngine::layout_checkbox_p()
{
    quietly(lcGame, QStringLiteral("layout_checkbox_p"), [this] {
        vg::TvgObject* red5 = refs.UseRed5CB;
        vg::TvgObject* red3 = refs.UseRed3CB;
        for (vg::TvgObject* box : {red5, red3})
            if (box)
                box->setPositionY(646);
        const bool five = canUseRed5_TI_c || canUseRed5_PON_c;
        const bool three = canUseRed3_TI_c || canUseRed3_PON_c;
        if (five && three && red5 && red3) {
            red3->setPositionX((830 - 2 * red3->width() - 10) / 2);
            red5->setPositionX(red3->positionX() + 10 + red5->width());
        } else if (five && red5) {
            red5->setPositionX((830 - red5->width()) / 2);
        } else if (three && red3) {
            red3->setPositionX((830 - red3->width()) / 2);
        }
    });
}

void TMahjongEngine::all_timer_off_p()
{
    quietly(lcGame, QStringLiteral("all_timer_off_p"), [this] {
        // The start panel, the discard markers and the penalty stick-box chain keep running.
        std::vector<const Timer*> keep = stick_box.penalty_chain();
        keep.push_back(&timer_start_panel);
        keep.push_back(&timer_hide_sutehai);
        for (TimerTable* t : {&score_panels.timers, &win.timers, &stick_box.timers, &final_result.timers})
            t->stop_all_except(keep);
    });
}

} // namespace velmor
