// The replay interpreter's table-state lines: players, games played, round, deal, dice, rule
// flags, the recorded button and kan lists, the wall break.

#include "game/interpreters/mahjong_client_replay.h"

#include "base/input_text.h"
#include "base/log_categories.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "game/line_readers.h"

namespace velmor {

int TMahjongClient_replay::seats_f() const { return mj.sanma_c ? 3 : 4; }

void TMahjongClient_replay::hd_tedasi_status_p(const QStringList& sl)
{
    // Six fields: four players; otherwise three.
    const int n = sl.size() == 6 ? 4 : 3;
    std::array<QString, 4> modes = mj.tedasi_status;
    for (int i = 0; i < n; ++i)
        modes[static_cast<std::size_t>(i)] = QString::number(fields.number(sl, i + 2, "155"));
    mj.tedasi_status = modes;
}

void TMahjongClient_replay::hd_seat_info_p(const QStringList& sl)
{
    if (sl.size() == 1)
        return;
    const int n = seats_f();
    if (!step_p(QStringLiteral("error1"), [&] { read_seat_head_f(mj, fields, sl, n); }))
        return;
    const int server = 1 + 4 * n;
    quietly(lcGame, QStringLiteral("replay server name"), [&] { mj.serverName = fields.text(sl, server, "server"); });
    // The later groups are each taken whole or not at all.
    const int size = static_cast<int>(sl.size());
    const int tips = server + 1, rates = tips + n, countries = rates + n;
    if (size > tips)
        quietly(lcGame, QStringLiteral("replay chips"), [&] {
            std::array<QString, 4> v = mj.tip;
            for (int i = 0; i < n; ++i)
                v[static_cast<std::size_t>(i)] = QString::number(fields.number(sl, tips + i, "chips"));
            mj.tip = v;
        });
    if (size > rates)
        quietly(lcGame, QStringLiteral("replay ratings"), [&] {
            std::array<QString, 4> v = mj.rate_n;
            for (int i = 0; i < n; ++i)
                v[static_cast<std::size_t>(i)] = rating_text_f(fields, sl, rates + i);
            mj.rate_n = v;
        });
    if (size > countries + n - 1)
        quietly(lcGame, QStringLiteral("replay countries"), [&] {
            std::array<int, 4> v = mj.country;
            for (int i = 0; i < n; ++i)
                v[static_cast<std::size_t>(i)] = fields.number(sl, countries + i, "countries");
            mj.country = v;
        });
    if (mj.window)
        mj.window->clear_whileSetUp_p();
}

void TMahjongClient_replay::hd_siai_p(const QStringList& sl)
{
    const bool old = sl.first() == QLatin1String("58");
    if (old != mj.show_old_rate)
        return;
    const int n = seats_f();
    std::array<QString, 4> siai = mj.siai;
    for (int i = 0; i < n; ++i)
        siai[static_cast<std::size_t>(i)] = QString::number(fields.number(sl, i + 1, "games played"));
    mj.siai = siai;
}

void TMahjongClient_replay::hd_bar_p(const QStringList& sl)
{
    const int n = sl.first() == QLatin1String("65") ? 4 : 3;
    std::array<int, 4> bar = mj.bar;
    for (int i = 0; i < n; ++i)
        bar[static_cast<std::size_t>(i)] = fields.number(sl, i + 1, "bars");
    mj.bar = bar;
}

void TMahjongClient_replay::hd_round_start_p(const QStringList& sl)
{
    const bool ok = step_p(QStringLiteral("error2"), [&] {
        const int ba = fields.number(sl, 1, "round");
        const int kyoku = fields.number(sl, 2, "round");
        const int honba = fields.number(sl, 3, "round");
        const int ritiBou = fields.number(sl, 4, "round");
        // A round a real game cannot have.
        if (!in_range(ba, 4) || kyoku < 1 || kyoku > 4 || !in_range(honba, 100) || !in_range(ritiBou, 100))
            throw MessageFieldError("round: out of range");
        mj.ba = ba, mj.kyoku = kyoku, mj.honba = honba, mj.ritiBou = ritiBou;
    });
    if (!ok)
        return;
    mj.clear_score_panel_p();
    mj.initKyoku_p();
    if (!mj.wareme_c)
        return;
    if (mj.tiles136)
        mj.tiles136->wareme_of.fill(false);
    if (mj.ba == 0 && mj.kyoku == 1) {
        if (mj.sanma_c)
            mj.updateInfo_S_p();
        else
            mj.updateInfo_p();
    }
    mj.set_wareme_dice_p(mj.saikoro1_me1, mj.saikoro1_me2);
}

void TMahjongClient_replay::hd_haipai_p(const QStringList& sl)
{
    const bool sanma = mj.sanma_c;
    const int seats = sanma ? 3 : 4;
    // The deal is taken whole or not at all.
    const auto haipai = mj.haipai;
    const auto dora = mj.dora, uradora = mj.uradora;
    const auto restore = [&] {
        mj.haipai = haipai;
        mj.dora = dora;
        mj.uradora = uradora;
    };
    for (int seat = 0; seat < seats; ++seat) {
        const QString diagnostic = seat == 0 ? (sanma ? QStringLiteral("error3")
                                                      : QStringLiteral("error3 sl=") + QString::number(sl.size()))
                                             : QStringLiteral("error%1").arg(seat + 3);
        if (!step_p(diagnostic, [&] { read_hand_f(mj, fields, sl, seat); })) {
            restore();
            return;
        }
    }
    if (!step_p(QStringLiteral("error7"), [&] { read_indicators_f(mj, fields, sl, sanma); })) {
        restore();
        return;
    }
    step_p(QStringLiteral("error update"), [this] {
        if (mj.sanma_c)
            mj.updateInfo_S_p();
        else
            mj.updateInfo_p();
    });
    step_p(QStringLiteral("error setHaipai"), [this] { mj.setHaipai_p(); });
    mj.next_all_off_p();
    step_p(QStringLiteral("error timer_physics"), [this] {
        if (mj.tiles136 && !mj.tiles136->timer_physics.enabled())
            mj.tiles136->timer_physics.start();
    });
    mj.clear_result_panel_p();
    mj.show_start_panel_p(true);
    mj.show_diff_panel_p();
}

void TMahjongClient_replay::hd_game_counts_p(const QStringList& sl)
{
    const int groups = mj.sanma_c ? 2 : 3;
    std::array<int, 3> win = mj.winning_count_tmp, lose = mj.losing_count_tmp, even = mj.even_count_tmp;
    std::array<bool, 3> tie = mj.bool_even_tmp;
    for (int g = 0; g < groups; ++g) {
        const int f = 1 + 4 * g;
        win[static_cast<std::size_t>(g)] = fields.number(sl, f, "156");
        lose[static_cast<std::size_t>(g)] = fields.number(sl, f + 1, "156");
        even[static_cast<std::size_t>(g)] = fields.number(sl, f + 2, "156");
        tie[static_cast<std::size_t>(g)] = fields.number(sl, f + 3, "156") != 0;
    }
    mj.winning_count_tmp = win, mj.losing_count_tmp = lose, mj.even_count_tmp = even, mj.bool_even_tmp = tie;
}

void TMahjongClient_replay::hd_dice_p(const QStringList& sl)
{
    const int d1 = fields.number(sl, 1, "dice");
    const int d2 = fields.number(sl, 2, "dice");
    if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) {
        fail_p(QStringLiteral("error dice=") + quoted(line_));
        return;
    }
    mj.saikoro1_me1 = d1;
    mj.saikoro1_me2 = d2;
}

void TMahjongClient_replay::hd_dora_count_p(const QStringList& sl) { mj.dora_count = fields.number(sl, 1, "57"); }

void TMahjongClient_replay::hd_buttons_p(const QStringList& sl)
{
    step_p(QStringLiteral("ボタンエラーです　報告してください"), [&] {
        std::array<bool, 23> on{};
        for (int i = 1; i < sl.size(); ++i) {
            const int k = fields.number(sl, i, "buttons");
            if (!in_range(k, 23))
                throw MessageFieldError("buttons: out of range");
            on[static_cast<std::size_t>(k)] = true;
        }
        mj.buttonArray = on;
    });
}

void TMahjongClient_replay::hd_kan_candidates_p(const QStringList& sl)
{
    const bool closed = sl.first() == QLatin1String("20");
    const QString diagnostic = closed ? QStringLiteral("アンカンエラーです報告してください")
                                      : QStringLiteral("加カンエラーです報告してください");
    step_p(diagnostic, [&] {
        std::array<bool, 34> kinds{};
        for (int i = 1; i < sl.size(); ++i) {
            const int k = fields.number(sl, i, "kan list");
            if (!in_range(k, 34))
                throw MessageFieldError("kan list: out of range");
            kinds[static_cast<std::size_t>(k)] = true;
        }
        (closed ? mj.ankanArray : mj.kakanArray) = kinds;
    });
}

void TMahjongClient_replay::hd_recover_start_p(const QStringList& sl)
{
    if (sl.size() == 1)
        recovering = true;
}

void TMahjongClient_replay::hd_recover_end_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("replay recovery_p"), [&] { recovery_p(sl); });
    recovering = false;
}

void TMahjongClient_replay::hd_rules_p(const QStringList& sl) { apply_rule_flags_p(mj, rule_flags_f(sl)); }

void TMahjongClient_replay::wall_break_p(const QStringList& sl, bool every_match)
{
    const int d1 = fields.number(sl, 1, "wall break");
    const int d2 = fields.number(sl, 2, "wall break");
    if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) {
        fail_p(QStringLiteral("error dice=") + quoted(line_));
        return;
    }
    if (mj.window) {
        mj.window->stop_saikoroTimer_p();
        mj.window->hide_timer_p();
    }
    mj.counter_saikoro = 0;
    me1 = sl[1];
    me2 = sl[2];
    wareme_name = sl[3];
    mj.saikoro1_me1 = d1;
    mj.saikoro1_me2 = d2;
    if (!mj.tiles136)
        return;
    const std::array<const QString*, 4> names = {&mj.player_name, &mj.player_nameS, &mj.player_nameT, &mj.player_nameK};
    for (int s = 0; s < 4; ++s)
        if (*names[static_cast<std::size_t>(s)] == wareme_name) {
            mj.tiles136->wareme_of[static_cast<std::size_t>(s)] = true;
            if (!every_match)
                break;
        }
}

void TMahjongClient_replay::hd_wareme_dice_p(const QStringList& sl)
{
    if (sl.size() != 4)
        return;
    if (!(mj.ba == 0 && mj.kyoku == 1))
        mj.wareme_all_off_p();
    wall_break_p(sl, false);
}

void TMahjongClient_replay::hd_start_dice_p(const QStringList& sl)
{
    if (sl.size() == 1) {
        if (!(mj.ba == 0 && mj.kyoku == 1))
            mj.wareme_all_off_p();
        return;
    }
    if (sl.size() != 4)
        return;
    wall_break_p(sl, true);
    mj.hide_buttons_p();
}

} // namespace velmor
