// The player's actions and the game commands they send, and what the scene calls back.

#include "game/controllers/mahjong_engine.h"

#include "game/call_helpers.h"
#include "game/names.h"
#include "game/seat_mapping.h"
#include "base/log_categories.h"
#include "base/tile_code.h"
#include "game/controllers/interpreter_host.h"
#include "i18n/i18n.h"

#include <QLocale>

namespace velmor {

namespace {
QString seat_command(const char* code, int myPos)
{
    return QString::fromLatin1(code) + QString::number(myPos);
}

// The red code of a drawn tile whose red flag is set; the plain code otherwise.
int drawn_tile_code(const TableState& mj)
{
    const int t = mj.curTumohai;
    if (t == 4 && mj.curTumohaiIsRed5M) return 35;
    if (t == 13 && mj.curTumohaiIsRed5P) return 36;
    if (t == 22 && mj.curTumohaiIsRed5S) return 37;
    if (t == 2 && mj.curTumohaiIsRed3M) return 38;
    if (t == 11 && mj.curTumohaiIsRed3P) return 39;
    if (t == 20 && mj.curTumohaiIsRed3S) return 40;
    return t;
}
} // namespace

bool TMahjongEngine::red5_box_checked() const { return refs.scene.UseRed5CB && refs.scene.UseRed5CB->isChecked(); }
bool TMahjongEngine::red3_box_checked() const { return refs.scene.UseRed3CB && refs.scene.UseRed3CB->isChecked(); }

// ---------------------------------------------------------------- calls

void TMahjongEngine::pon_p()
{
    quietly(lcGame, QStringLiteral("pon_p"), [this] {
        const int d = curSutehai;
        if (d == kNoTile || TTehaiRecognizer::count_of_f(tr.tehai, static_cast<int>(tr.tehai.size()) - 1, d) < 2)
            return;
        initKuikae_p();
        kuikae_p(d);
        const TableState::RedHoldings& own = red[kMe];
        const bool red5_held = (d == 4 && own.haveRed5M) || (d == 13 && own.haveRed5P) || (d == 22 && own.haveRed5S);
        const bool red3_held = (d == 2 && own.haveRed3M) || (d == 11 && own.haveRed3P) || (d == 20 && own.haveRed3S);
        const bool exposed = (red5_held && (!canUseRed5_PON_c || red5_box_checked())) ||
                             (red3_held && (!canUseRed3_PON_c || red3_box_checked()));
        // The server takes "36" as "with the red tile", whatever the suit.
        send_action_p(seat_command("m%4%", myPos) + (exposed ? QStringLiteral("%36") : QString()));
    });
}

void TMahjongEngine::minkan_p()
{
    quietly(lcGame, QStringLiteral("minkan_p"), [this] {
        if (minkan_possible_f(*this))
            send_action_p(seat_command("m%6%", myPos));
    });
}

void TMahjongEngine::ankan_p()
{
    quietly(lcGame, QStringLiteral("ankan_p"), [this] {
        const int k = single_kind_f(ankanArray);
        if (k >= 0)
            send_action_p(seat_command("m%7%", myPos) + u'%' + QString::number(k));
        else if (k == -2)
            selectAnkan = true;
        else if (beep)
            beep();
    });
}

void TMahjongEngine::kakan_p()
{
    quietly(lcGame, QStringLiteral("kakan_p"), [this] {
        const int k = single_kind_f(kakanArray);
        if (k >= 0)
            send_action_p(seat_command("m%8%", myPos) + u'%' + QString::number(k));
        else if (k == -2)
            selectKakan = true;
        else if (beep)
            beep();
    });
}

void TMahjongEngine::ueti_p()
{
    quietly(lcGame, QStringLiteral("ueti_p"), [this] {
        chi_call_p(*this, ChiPart::Upper, beep, [this](int a, int b) { sendti_p(a, b); });
    });
}

void TMahjongEngine::nakati_p()
{
    quietly(lcGame, QStringLiteral("nakati_p"), [this] {
        chi_call_p(*this, ChiPart::Middle, beep, [this](int a, int b) { sendti_p(a, b); });
    });
}

void TMahjongEngine::sitati_p()
{
    quietly(lcGame, QStringLiteral("sitati_p"), [this] {
        chi_call_p(*this, ChiPart::Lower, beep, [this](int a, int b) { sendti_p(a, b); });
    });
}

void TMahjongEngine::sendti_p(int pai1, int pai2)
{
    quietly(lcGame, QStringLiteral("sendti_p"), [&] {
        const auto send = [&] {
            send_action_p(seat_command("m%5%", myPos) + u'%' + QString::number(pai1) + u'%' + QString::number(pai2));
        };
        if (!red_c) {
            send();
            return;
        }
        const auto red5 = [](int k) { return k == 4 ? 35 : k == 13 ? 36 : k == 22 ? 37 : k; };
        const auto red3 = [](int k) { return k == 2 ? 38 : k == 11 ? 39 : k == 20 ? 40 : k; };
        if (canUseRed5_TI_c || canUseRed3_TI_c) {
            // The player's choice decides; an unchecked choice sends the plain kinds.
            if (canUseRed5_TI_c && red5_box_checked()) {
                pai1 = red5(pai1);
                pai2 = red5(pai2);
                canUseRed5_TI_c = false;
            }
            if (canUseRed3_TI_c && red3_box_checked()) {
                pai1 = red3(pai1);
                pai2 = red3(pai2);
                canUseRed3_TI_c = false;
            }
            send();
            return;
        }
        const TableState::RedHoldings& own = red[kMe];
        const auto held = [&own](int k) {
            switch (k) {
            case 4: return own.haveRed5M ? 35 : k;
            case 13: return own.haveRed5P ? 36 : k;
            case 22: return own.haveRed5S ? 37 : k;
            case 2: return own.haveRed3M ? 38 : k;
            case 11: return own.haveRed3P ? 39 : k;
            case 20: return own.haveRed3S ? 40 : k;
            default: return k;
            }
        };
        pai1 = held(pai1);
        pai2 = held(pai2);
        send();
    });
}

void TMahjongEngine::initKuikae_p() { kuikae.fill(false); }

void TMahjongEngine::kuikae_p(int i)
{
    if (in_range(i, 34))
        kuikae[static_cast<std::size_t>(i)] = true;
}

// ---------------------------------------------------------------- riichi, win, draws

void TMahjongEngine::riti_p()
{
    quietly(lcGame, QStringLiteral("riti_p"), [this] {
        // Riichi still leaves the discard due.
        if (!riti)
            send_action_p(seat_command("m%9%", myPos), false);
    });
}

void TMahjongEngine::agari_p()
{
    quietly(lcGame, QStringLiteral("agari_p"), [this] {
        if (curTumohai != kNoTile && curSutehai == kNoTile)
            tumoA_p();
        else if (curTumohai == kNoTile)
            ronA_p();
    });
}

void TMahjongEngine::tumoA_p()
{
    quietly(lcGame, QStringLiteral("tumoA_p"), [this] {
        if (curTumohai != kNoTile)
            send_action_p(seat_command("m%11%", myPos));
    });
}

void TMahjongEngine::ronA_p()
{
    quietly(lcGame, QStringLiteral("ronA_p"), [this] {
        if (curTumohai == kNoTile)
            send_action_p(seat_command("m%10%", myPos));
    });
}

void TMahjongEngine::kyuhai_p()
{
    quietly(lcGame, QStringLiteral("kyuhai_p"), [this] { send_action_p(seat_command("m%29%", myPos)); });
}

void TMahjongEngine::send_action_p(const QString& t, bool answers_offer)
{
    // The player's own answer to the turn: the countdown must not answer it a second time, even
    // when something arms it again before the server's echo.
    stop_countdown_p();
    if (answers_offer)
        offer_answered = true;
    sendText_p(t);
}

void TMahjongEngine::stop_countdown_p()
{
    if (tiles136) {
        tiles136->timer_time_out.stop();
        tiles136->timer_limit_start.stop();
    }
    hide_timer_p();
}

void TMahjongEngine::start_own_countdown_p()
{
    quietly(lcGame, QStringLiteral("start_own_countdown_p"), [this] {
        if (audience || !tiles136)
            return;
        counter = tiles136->index_sutehaiArray_of[kMe] == 0 ? 16 : interval;
        tiles136->timer_limit_start.start();
    });
}

void TMahjongEngine::pass_p()
{
    quietly(lcGame, QStringLiteral("pass_p"), [this] {
        if (tiles136)
            tiles136->effect_off_current_sutehai_p();
        if (!audience)
            send_action_p(seat_command("m%14%", myPos));
        canPass = false;
        stop_countdown_p();
    });
}

// ---------------------------------------------------------------- the next hand, the game's end

void TMahjongEngine::next_p()
{
    if (audience)
        return;
    quietly(lcGame, QStringLiteral("next_p"), [this] {
        all_timer_off_p();
        for (auto& mark : refs.img_tedasi)
            set_shown(mark, false);
        clear_score_panel_p();
        if (program)
            program->stop_nextTimer_p();
        nextTimeoutTick = 0;
        if (gameover) {
            if (tiles136) {
                tiles136->clear_dora_uradora_p();
                for (int s = 0; s < (sanma_c ? 3 : 4); ++s)
                    tiles136->clear_tenbou_p(s);
            }
            hide_buttons_p();
            show_final_result_p();
            if (tiles136)
                tiles136->clear_all_p();
        } else {
            sound_tenbou_clear_p();
            sendText_p(QStringLiteral("c%11"));
        }
    });
}

void TMahjongEngine::show_final_result_p()
{
    quietly(lcGame, QStringLiteral("show_final_result_p"), [this] {
        bool_game_end = true;
        if (window)
            window->clear_yaku_p();
        set_shown(refs.img_monitor_black, true);
        bring_item_to_front(refs.img_monitor_black);
        for (auto& p : refs.panel_dif)
            set_shown(p, false);
        for (auto& p : refs.panel_score)
            set_shown(p, false);
        set_shown(refs.UseRed5CB, false);
        set_shown(refs.UseRed3CB, false);
        for (vg::TvgObject* item :
             {refs.img_stick_1000_mini.data(), refs.img_stick_100_mini.data(), refs.img_tile_mini.data(),
              refs.label_stick_100_mini.data(), refs.label_stick_1000_mini.data(), refs.label_round_info.data(),
              refs.label_tile_info.data()})
            set_shown(item, false);
        set_item_text(refs.label_name_final, QString());
        set_item_text(refs.label_point_final, QString());
        const int seats = sanma_c ? 3 : 4;
        for (int s = 0; s < seats; ++s) {
            if (final_jyuni[static_cast<std::size_t>(s)] != 1)
                continue;
            const QString first = I18n ? I18n->translate_f(QStringLiteral("RANK_1")) : QStringLiteral("1st");
            set_item_text(refs.label_name_final, first + QStringLiteral("  ") + player_name_of(s));
            set_item_text(refs.label_point_final, QLocale(QLocale::English).toString(final_point[static_cast<std::size_t>(s)]));
            break;
        }
        if (final_jyuni[kMe] == 1)
            sounds.winSoundPlay_p(1 + TTiles136Logic::get_random_number(5));
        else
            sounds.gameoverSoundPlay_p(1 + TTiles136Logic::get_random_number(3));
        set_item_text(refs.label_url_log, QString());
        set_item_text(refs.label_url_user, QString());
        const QString web = window ? window->web_address_f() : QString();
        if (log_id > 0)
            set_item_text(refs.label_url_log, web + QStringLiteral("/log/") + QString::number(log_id));
        if (user_id_1st > 0)
            set_item_text(refs.label_url_user, web + QStringLiteral("/community/user/") + QString::number(user_id_1st));
        timer_final[0].start();
    });
    endLog_p();
}

void TMahjongEngine::saisen_p()
{
    endLog_p();
    quietly(lcGame, QStringLiteral("saisen_p"), [this] {
        hide_buttons_p();
        if (tiles136)
            tiles136->clear_all_p();
        all_timer_off_p();
        clear_diff_panel_p();
        gameover = false;
        initMJ_p();
        for (vg::TvgObject* b : {refs.button_naki_on.data(), refs.button_naki_off.data(), refs.button_ron_on.data(),
                                 refs.button_ron_off.data(), refs.tehai_back.data()})
            set_shown(b, false);
        reset_digit_p();
        if (window)
            window->sendText_normal_p(QStringLiteral("3161"));
        buttonArray[16] = true;
        show_buttons_p(buttonArray);
    });
}

void TMahjongEngine::saisen_cancel_p()
{
    if (window)
        window->sendText_normal_p(QStringLiteral("3162"));
}

// ---------------------------------------------------------------- round switches, table options

namespace {
void focus_chat(TableWindowLink* window)
{
    if (window)
        window->focus_chat_input_p();
}
} // namespace

void TMahjongEngine::naki_ari_p()
{
    if (!audience)
        sendText_p(QStringLiteral("c%30"));
    focus_chat(window);
}

void TMahjongEngine::naki_nasi_p()
{
    if (!audience)
        sendText_p(QStringLiteral("c%31"));
    focus_chat(window);
}

void TMahjongEngine::ron_ari_p()
{
    if (!audience)
        sendText_p(QStringLiteral("c%32"));
    focus_chat(window);
}

void TMahjongEngine::ron_nasi_p()
{
    if (!audience)
        sendText_p(QStringLiteral("c%33"));
    focus_chat(window);
}

void TMahjongEngine::kansen_ok_p()
{
    if (!audience && window)
        window->sendText_normal_p(QStringLiteral("31"));
    focus_chat(window);
}

void TMahjongEngine::kansen_ng_p()
{
    if (!audience && window)
        window->sendText_normal_p(QStringLiteral("32"));
    focus_chat(window);
}

void TMahjongEngine::kansen_list_p()
{
    if (window)
        window->sendText_normal_p(QStringLiteral("34"));
    focus_chat(window);
}

void TMahjongEngine::chat_ok_p()
{
    if (!audience && window)
        window->sendText_normal_p(QStringLiteral("35"));
    focus_chat(window);
}

void TMahjongEngine::chat_ng_p()
{
    if (!audience && window)
        window->sendText_normal_p(QStringLiteral("36"));
    focus_chat(window);
}

// ---------------------------------------------------------------- tile clicks and the right click

void TMahjongEngine::process_tile_click_p(int pai_number_, int index_, bool, bool, bool b_tumo_hai_)
{
    if (audience)
        return;
    quietly(lcGame, QStringLiteral("process_tile_click_p"), [&] {
        const int k = to_white_pai_number(pai_number_);
        const bool blocked = in_range(k, 34) && kuikae[static_cast<std::size_t>(k)];
        const auto refuse = [this] {
            if (beep)
                beep();
        };
        if (selectAnkan) {
            if (in_range(k, 34) && ankanArray[static_cast<std::size_t>(k)])
                send_action_p(seat_command("m%7%", myPos) + u'%' + QString::number(k));
            else
                refuse();
        } else if (selectKakan) {
            if (in_range(k, 34) && kakanArray[static_cast<std::size_t>(k)])
                send_action_p(seat_command("m%8%", myPos) + u'%' + QString::number(k));
            else
                refuse();
        } else if (canSute && discard_sent) {
            // The discard already went; the server's echo ends the turn.
        } else if (canSute && curTumohai != kNoTile) {
            if (riti)
                writetumogiri_p(pai_number_);
            else if (blocked)
                refuse();
            else if (b_tumo_hai_)
                writetumogiri_p(pai_number_);
            else
                writetedasi_p(pai_number_, index_);
        } else if (canSute) {
            if (blocked)
                refuse();
            else
                writetedasi_p(pai_number_, index_);
        }
    });
}

void TMahjongEngine::pass_or_tumogiri_p()
{
    quietly(lcGame, QStringLiteral("pass_or_tumogiri_p"), [this] {
        if (!next_ok) {
            if (canSute && curTumohai != kNoTile && !discard_sent)
                writetumogiri_p(drawn_tile_code(*this));
            if (!canSute && canPass && curTumohai == kNoTile) {
                if (tiles136)
                    tiles136->effect_off_current_sutehai_p();
                if (!audience) {
                    send_action_p(seat_command("m%14%", myPos));
                    stop_countdown_p();
                }
                canPass = false;
            }
            return;
        }
        const vg::TvgObject* next = refs.action_button[11];
        if (audience || !next || !next->isVisible())
            return;
        // Every confirmation of the next hand ends the watchdog's wait.
        if (program)
            program->stop_nextTimer_p();
        if (gameover) {
            hide_buttons_p();
            buttonArray.fill(false);
            buttonArray[12] = buttonArray[15] = true;
            show_buttons_p(buttonArray);
            endLog_p();
            if (window)
                window->sendText_normal_p(QStringLiteral("55"));
        } else {
            sendText_p(QStringLiteral("c%11"));
        }
    });
}


void TMahjongEngine::writetumogiri_p(int i)
{
    quietly(lcGame, QStringLiteral("writetumogiri_p"), [&] {
        discard_sent = true;
        send_action_p(QStringLiteral("m%3%") + QString::number(myPos) + u'%' + QString::number(i) + u'%');
    });
}

void TMahjongEngine::writetedasi_p(int i, int index_)
{
    quietly(lcGame, QStringLiteral("writetedasi_p"), [&] {
        discard_sent = true;
        const QString seat_and_tile = QString::number(myPos) + u'%' + QString::number(i) + u'%';
        if (bool_utf8_mode)
            send_action_p(QStringLiteral("m%37%") + seat_and_tile + QString::number(index_));
        else
            send_action_p(QStringLiteral("m%2%") + seat_and_tile);
    });
}

int TMahjongEngine::getTonPos_f()
{
    return wind_pos_f({kaze1, kaze2, kaze3, kaze4}, {pos1, pos2, pos3, pos4}, 0, sanma_c);
}

void TMahjongEngine::sendText_p(const QString& t)
{
    if (window)
        window->sendText_p(t);
}

void TMahjongEngine::hide_yaku_p()
{
    if (window)
        window->hide_yaku_p();
}

QString TMahjongEngine::get_yaku_name_f(int yaku_id_) const
{
    return I18n ? velmor::get_yaku_name_f(*I18n, yaku_id_) : QString();
}

QString TMahjongEngine::get_agari_name_f(int agari_id_, int hu_, int han_) const
{
    return I18n ? velmor::get_agari_name_f(*I18n, agari_id_, hu_, han_) : QString();
}

QString TMahjongEngine::get_ryukyoku_name_f(int ryukyoku_id_) const
{
    return I18n ? velmor::get_ryukyoku_name_f(*I18n, ryukyoku_id_) : QString();
}

QString TMahjongEngine::get_dora_name_f(int dora_) const
{
    return I18n ? velmor::get_dora_name_f(*I18n, dora_) : QString();
}

void TMahjongEngine::replay_uradoraSoundPlay_p(int pos_)
{
    if (replay)
        replay->uradoraSoundPlay_p(pos_);
}

} // namespace velmor
