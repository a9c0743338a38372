// The game-message interpreter's table-state messages: seats, hand start, deal, dice, rules, the action buttons, recovery.

#include "game/interpreters/mahjong_client.h"

#include "base/log_categories.h"
#include "base/numbers.h"
#include "base/tile_code.h"
#include "game/controllers/interpreter_host.h"
#include "game/controllers/mahjong_engine.h"
#include "game/line_readers.h"
#include "game/table_limits.h"
#include "media/tile_pictures.h"
#include "vg/vg_effects.h"

#include <cmath>

namespace velmor {

namespace {
// Runs a guarded step whose failure writes exactly `diagnostic` (and logs it).
template <typename Body>
bool step(const DiagnosticSink& sink, const QString& diagnostic, Body&& body) noexcept
{
    try {
        body();
        return true;
    } catch (...) {
        try {
            log_failure(lcGame, diagnostic);
            if (sink)
                sink(diagnostic);
        } catch (...) {
            // The log or the sink itself failed: there is nowhere left to say so.
        }
        return false;
    }
}
} // namespace

bool TMahjongClient::sanma_f() const { return mj.sanma_f(); }

void TMahjongClient::send_p(const QString& t) { mj.sendText_p(t); }

void TMahjongClient::debug_line_p(const QString& t) { mj.debug_p(t); }

void TMahjongClient::hd_tedasi_status_p(const QStringList& sl)
{
    const int n = sl.size() == 4 ? 3 : 4;
    std::array<QString, 4> modes = mj.tedasi_status;
    for (int i = 0; i < n; ++i)
        modes[static_cast<std::size_t>(i)] = QString::number(fields.number(sl, i + 1, "155"));
    mj.tedasi_status = modes;
}

void TMahjongClient::hd_seat_info_p(const QStringList& sl)
{
    if (sl.size() == 1)
        return;
    read_seat_line_p(sl, sanma_f(), [this](const QString& t) { debug_line_p(t); }, QStringLiteral("error1"));
}

void TMahjongClient::read_seat_line_p(const QStringList& sl, bool sanma, const DiagnosticSink& sink,
                                      const QString& diagnostic, bool server_name_required)
{
    const int n = sanma ? 3 : 4;
    // First field of each group; the line must be this long for the group to be read.
    // A group of each kind is taken whole or not at all.
    const int server = 1 + 4 * n;
    step(sink, diagnostic, [&] { read_seat_head_f(mj, fields, sl, n); });
    if (sl.size() <= server) {
        if (server_name_required)
            fields.text(sl, server, "seat server name");
        return;
    }
    mj.serverName = sl[server];
    const auto ints = [](TMahjongClient& c, const QStringList& l, int first, int count, const char* what) {
        std::array<int, 4> v{};
        for (int i = 0; i < count; ++i)
            v[i] = c.fields.number(l, first + i, what);
        return v;
    };
    const auto texts = [](TMahjongClient& c, const QStringList& l, int first, int count, const char* what) {
        std::array<QString, 4> v{};
        for (int i = 0; i < count; ++i)
            v[i] = c.fields.text(l, first + i, what);
        return v;
    };
    const auto group = [&](int first, const char* name, const std::function<void(int)>& take) {
        if (sl.size() < first + n)
            return;
        quietly(lcGame, QString::fromLatin1(name), [&] { take(first); });
    };
    int f = server + 1;
    group(f, "seat chips", [&](int first) {
        const auto v = ints(*this, sl, first, n, "seat chips");
        for (int i = 0; i < n; ++i)
            mj.tip[i] = QString::number(v[i]);
    });
    f += n;
    group(f, "seat season ratings", [&](int first) {
        std::array<QString, 4> v{};
        for (int i = 0; i < n; ++i)
            v[i] = rating_text_f(fields, sl, first + i);
        for (int i = 0; i < n; ++i)
            mj.rate_season[i] = v[i];
    });
    f += n;
    group(f, "seat countries", [&](int first) {
        const auto v = ints(*this, sl, first, n, "seat countries");
        for (int i = 0; i < n; ++i)
            mj.country[i] = v[i];
    });
    f += n;
    group(f, "seat chat", [&](int first) {
        const auto v = ints(*this, sl, first, n, "seat chat");
        for (int i = 0; i < n; ++i)
            mj.chat_ok[i] = v[i] != 0;
    });
    f += n;
    group(f, "seat season games", [&](int first) {
        const auto v = ints(*this, sl, first, n, "seat season games");
        for (int i = 0; i < n; ++i)
            mj.siai_season[i] = QString::number(v[i]);
    });
    f += n;
    group(f, "seat games", [&](int first) {
        const auto v = ints(*this, sl, first, n, "seat games");
        for (int i = 0; i < n; ++i)
            mj.siai[i] = QString::number(v[i]);
    });
    f += n;
    group(f, "seat average ranks", [&](int first) {
        const auto v = texts(*this, sl, first, n, "seat average ranks");
        for (int i = 0; i < n; ++i)
            mj.heikin_jyuni[i] = v[i];
    });
    f += n;
    group(f, "seat season average ranks", [&](int first) {
        const auto v = texts(*this, sl, first, n, "seat season average ranks");
        for (int i = 0; i < n; ++i)
            mj.heikin_jyuni_season[i] = v[i];
    });
}

void TMahjongClient::hd_siai_p(const QStringList& sl)
{
    const int n = sanma_f() ? 3 : 4;
    for (int i = 0; i < n; ++i)
        mj.siai[i] = QString::number(fields.number(sl, i + 1, "games played"));
}

void TMahjongClient::hd_round_start_p(const QStringList& sl)
{
    step([this](const QString& t) { debug_line_p(t); }, QStringLiteral("error2"), [&] {
        const int ba = fields.number(sl, 1, "hand start");
        const int kyoku = fields.number(sl, 2, "hand start");
        const int honba = fields.number(sl, 3, "hand start");
        const int ritiBou = fields.number(sl, 4, "hand start");
        mj.ba = ba, mj.kyoku = kyoku, mj.honba = honba, mj.ritiBou = ritiBou;
        mj.clear_score_panel_p();
    });
    if (!recovering)
        send_p(QStringLiteral("c%4"));
    mj.initKyoku_p();
    if (!mj.audience)
        mj.hide_buttons_p();
    mj.refreshWallBreakMarks();
}

void TMahjongClient::hd_haipai_p(const QStringList& sl)
{
    const bool sanma = sanma_f();
    const DiagnosticSink sink = [this](const QString& t) { debug_line_p(t); };
    if (program)
        program->stop_nextTimer_p();

    const int seats = sanma ? 3 : 4;
    for (int seat = 0; seat < seats; ++seat) {
        const QString diagnostic = seat == 0 ? (sanma ? QStringLiteral("error3")
                                                      : QStringLiteral("error3 sl=") + QString::number(sl.size()))
                                             : QStringLiteral("error%1").arg(seat + 3);
        step(sink, diagnostic, [&] { read_hand_p(sl, seat); });
    }
    step(sink, QStringLiteral("error7"), [&] { read_indicators_p(sl, sanma); });

    step(sink, QStringLiteral("error update"), [this] {
        if (mj.sanma_c)
            mj.updateInfo_S_p();
        else
            mj.updateInfo_p();
    });
    step(sink, QStringLiteral("error setHaipai_p"), [this] { mj.setHaipai_p(); });
    quietly(lcGame, QStringLiteral("next_all_off_p"), [this] { mj.next_all_off_p(); });
    step(sink, QStringLiteral("error timer_physics"), [this] {
        if (mj.tiles136 && !mj.tiles136->timer_physics.enabled())
            mj.tiles136->timer_physics.start();
    });
    if (!recovering)
        send_p(QStringLiteral("c%13"));
    step(sink, QStringLiteral("error playingMJ"), [this] {
        if (program && !program->playingMJ() && !recovering) {
            program->set_clientStarting(true);
            quietly(lcGame, QStringLiteral("show the table"), [this] { program->show_table_window_p(true); });
            game_shown_p();
        } else if ((!recovering && !mj.audience) || (sync && mj.audience)) {
            mj.timer_taku_mazeru.start();
        }
    });
    step(sink, QStringLiteral("error show_diff_panel_p"), [this] { mj.show_diff_panel_p(); });
    quietly(lcGame, QStringLiteral("deal buttons"), [this] {
        mj.text_log.deal_p();
        mj.hide_buttons_p();
        set_shown(mj.refs.button_naki_on, false);
        set_shown(mj.refs.button_ron_on, false);
        set_shown(mj.refs.button_naki_off, true);
        set_shown(mj.refs.button_ron_off, true);
    });
}

void TMahjongClient::read_hand_p(const QStringList& sl, int seat) { read_hand_f(mj, fields, sl, seat); }

void TMahjongClient::read_indicators_p(const QStringList& sl, bool sanma)
{
    read_indicators_f(mj, fields, sl, sanma);
}

void TMahjongClient::game_shown_p()
{
    if (program)
        program->set_playingMJ(true);
    mj.sounds.startSoundPlay_p();
    quietly(lcGame, QStringLiteral("start panels"), [this] {
        mj.clear_result_panel_p();
        mj.show_start_panel_p(true);
    });
}

void TMahjongClient::hd_dice_p(const QStringList& sl)
{
    const int d1 = fields.number(sl, 1, "dice");
    const int d2 = fields.number(sl, 2, "dice");
    mj.saikoro1_me1 = d1;
    mj.saikoro1_me2 = d2;
}

void TMahjongClient::hd_wareme_dice_p(const QStringList& sl)
{
    if (sl.size() != 4)
        return;
    if (!(mj.ba == 0 && mj.kyoku == 1))
        mj.wareme_all_off_p();
    mj.hide_timer_p();
    hd_dice_p(sl);
    if (!mj.tiles136)
        return;
    for (int s = 0; s < 4; ++s)
        if (mj.player_name_of(s) == sl[3]) {
            mj.tiles136->wareme_of[s] = true;
            break;
        }
}

void TMahjongClient::hd_start_dice_p(const QStringList& sl)
{
    if (sl.size() == 1) {
        if (!(mj.ba == 0 && mj.kyoku == 1))
            mj.wareme_all_off_p();
        return;
    }
    if (sl.size() != 4)
        return;
    if (!(mj.ba == 0 && mj.kyoku == 1))
        mj.wareme_all_off_p();
    mj.hide_timer_p();
    hd_dice_p(sl);
    if (mj.tiles136)
        for (int s = 0; s < 4; ++s)
            if (mj.player_name_of(s) == sl[3])
                mj.tiles136->wareme_of[s] = true;
    mj.hide_buttons_p();
}

void TMahjongClient::hd_next_hand_p(const QStringList&) { send_p(QStringLiteral("c%11")); }

void TMahjongClient::hd_auto_pass_p(const QStringList& sl)
{
    auto& r = mj.refs;
    const QString& code = sl.first();
    const auto swap = [](vg::TvgObject* hidden, vg::TvgObject* shown) {
        set_shown(hidden, false);
        set_shown(shown, true);
    };
    if (code == QLatin1String("30"))
        swap(r.button_naki_on, r.button_naki_off);
    else if (code == QLatin1String("31"))
        swap(r.button_naki_off, r.button_naki_on);
    else if (code == QLatin1String("32"))
        swap(r.button_ron_on, r.button_ron_off);
    else
        swap(r.button_ron_off, r.button_ron_on);
}

void TMahjongClient::hd_buttons_p(const QStringList& sl)
{
    mj.buttonArray.fill(false);
    for (int i = 1; i < sl.size(); ++i) {
        const int index = fields.number(sl, i, "actions offered");
        if (!in_range(index, static_cast<int>(mj.buttonArray.size()))) {
            qCDebug(lcGame) << "actions offered: index" << index << "outside the buttons";
            return;
        }
        mj.buttonArray[static_cast<std::size_t>(index)] = true;
    }
    mj.buttonArray[13] = false;
    // A new offer waits for its own reply.
    mj.offer_answered = false;
    if (program && program->key_select())
        mj.debug_p(getKeyHelp_f());
    mj.show_buttons_p(mj.buttonArray);
    if (mj.buttonArray[10]) {
        mj.canPass = true;
        mj.counter = mj.interval;
        if (mj.tiles136) {
            mj.tiles136->timer_limit_start.start();
            mj.tiles136->effect_on_current_sutehai_p();
        }
        mj.sounds.confirm1SoundPlay_p();
    }
    if (mj.buttonArray[11]) {
        if (mj.refs.effect_next)
            mj.refs.effect_next->setEnabled(false);
        mj.next_ok = true;
        if (!mj.gameover && program)
            program->start_nextTimer_p();
        if (!mj.audience && program && program->key_select() && window)
            window->focus_chat_input_p();
    }
}

void TMahjongClient::hd_red5_choice_p(const QStringList& sl)
{
    if (sl.first() == QLatin1String("35"))
        mj.canUseRed5_TI_c = true;
    else
        mj.canUseRed5_PON_c = true;
    quietly(lcGame, QStringLiteral("red-five box"), [this] {
        mj.layout_checkbox_p();
        bring_item_to_front(mj.refs.UseRed5CB);
        set_shown(mj.refs.UseRed5CB, true);
    });
    mj.counter_cb_change = 0;
}

void TMahjongClient::hd_kan_candidates_p(const QStringList& sl)
{
    auto& kinds = sl.first() == QLatin1String("20") ? mj.ankanArray : mj.kakanArray;
    kinds.fill(false);
    for (int i = 1; i < sl.size(); ++i) {
        const int kind = fields.number(sl, i, "kan candidates");
        if (!in_range(kind, 34))
            return;
        kinds[static_cast<std::size_t>(kind)] = true;
    }
}

void TMahjongClient::hd_recover_start_p(const QStringList& sl)
{
    if (sl.size() != 1)
        return;
    recovering = true;
    send_p(QStringLiteral("c%41%") + mj.myname);
}

void TMahjongClient::hd_recover_end_p(const QStringList& sl)
{
    recovery_p(sl);
    if (!recovering)
        return;
    recovering = false;
    if (mj.tiles136)
        mj.tiles136->lay_held_rows_p();
    if (program) {
        program->set_clientStarting(true);
        quietly(lcGame, QStringLiteral("show the table"), [this] { program->show_table_window_p(false); });
    }
    game_shown_p();
}

void TMahjongClient::hd_rules_p(const QStringList& sl)
{
    const std::array<bool, 8> flags = rule_flags_f(sl);
    apply_rule_flags_p(mj, flags);
    if (program)
        program->set_table_rules_p(flags);
}

void TMahjongClient::yaku_list_p(const QStringList& slist, int first_yaku, const char* diagnostic)
{
    if (!mj.audience || !window)
        return;
    if (slist.size() < first_yaku) {
        debug_line_p(QString::fromLatin1(diagnostic));
        return;
    }
    window->clear_yaku_p();
    mj.yakuString.clear();
    for (int i = first_yaku; i < slist.size(); ++i)
        window->add_yaku_p(table_name(slist[i], "yaku name"));
    window->update_yaku_p();
    window->show_yaku_p();
}

void TMahjongClient::hdKansen_info_p(const QStringList& slist) { yaku_list_p(slist, 9, "error hdKansen_info_p"); }
void TMahjongClient::hdKansen_info_S_p(const QStringList& slist) { yaku_list_p(slist, 7, "error hdKansen_info_S_p"); }

void TMahjongClient::hd_open_hand_p(const QStringList& sl)
{
    if (!program || !program->kyositu_taku())
        return;
    const bool open = sl.first() == QLatin1String("62");
    const QString who = fields.text(sl, 1, "open hands");
    // The own player's line ends at once, without the message loop.
    if (who == mj.player_name) {
        if (open)
            mj.counter = 100;
        skip_pump_ = true;
        return;
    }
    bool* const modes[4] = {nullptr, &mj.open_modeS, &mj.open_modeT, &mj.open_modeK};
    for (int s = 1; s < 4; ++s) {
        if (mj.player_name_of(s) != who)
            continue;
        *modes[s] = open;
        if (!mj.audience && mj.tiles136) {
            mj.tiles136->tehai_of_p(s, false);
            mj.tiles136->draw_tumohai_of_p(s);
        }
    }
    if (!open)
        mj.counter = mj.interval;
}

void TMahjongClient::hd_spectator_hand_p(const QStringList& sl)
{
    const bool show = sl.first() == QLatin1String("52");
    const QString who = fields.text(sl, 1, "spectator hands");
    if (!mj.tiles136)
        return;
    for (int s = 0; s < 4; ++s) {
        if (mj.player_name_of(s) != who)
            continue;
        mj.tiles136->show_tehai_of[s] = show;
        if (mj.audience)
            mj.tiles136->tehai_of_p(s, false);
    }
    // The hand was laid again without its drawn tile: the one beside it goes too.
    if (mj.audience)
        for (int s = 0; s < 4; ++s)
            if (*mj.tumo_turn_of(s))
                mj.tiles136->draw_tumohai_of_p(s);
}

} // namespace velmor
