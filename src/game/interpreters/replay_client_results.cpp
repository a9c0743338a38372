// The replay interpreter's result lines: wins, points, draws, penalties, the game's end, the
// substitute player, the waits and the ranking table, and the result descriptions by id.

#include "game/interpreters/mahjong_client_replay.h"

#include "base/input_text.h"
#include "base/log_categories.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "game/ranking.h"
#include "game/table_limits.h"

namespace velmor {

namespace {
// No point total or change of a real game comes near this, either way.
constexpr int kPointBound = 10'000'000;

int points_f(FieldReader& fields, const QString& text, const char* what)
{
    const QStringList one{text};
    const int v = fields.number(one, 0, what);
    if (v <= -kPointBound || v >= kPointBound)
        throw MessageFieldError(std::string(what) + ": out of range");
    return v;
}

// The draw and penalty kinds, at most one set.
using DrawFlag = bool InterpreterState::*;
constexpr DrawFlag kDrawFlags[12] = {
    &InterpreterState::bool_ryukyoku_normal,         &InterpreterState::bool_ryukyoku_tyonbo,
    &InterpreterState::bool_ryukyoku_nagasi,         &InterpreterState::bool_ryukyoku_kaze4,
    &InterpreterState::bool_ryukyoku_riti4,          &InterpreterState::bool_ryukyoku_riti4_tyonbo,
    &InterpreterState::bool_ryukyoku_kan4,           &InterpreterState::bool_ryukyoku_agari3,
    &InterpreterState::bool_ryukyoku_agari3_tyonbo,  &InterpreterState::bool_ryukyoku_kyuhai,
    &InterpreterState::bool_ryukyoku_tumo_agari_tyonbo, &InterpreterState::bool_ryukyoku_ron_agari_tyonbo,
};
} // namespace

void TMahjongClient_replay::set_draw_kind_p(bool InterpreterState::*kind)
{
    for (DrawFlag f : kDrawFlags)
        this->*f = f == kind;
}

// ---------------------------------------------------------------- result descriptions by id

void TMahjongClient_replay::mv_yaku_type_p(const QStringList& sl)
{
    set_draw_kind_p(nullptr);
    bool_yaku_mode_latest = true;
    yaku_type = fields.number(sl, 2, "81");
    if (yaku_type >= 60 && yaku_type <= 68)
        agari_type = yaku_type - 58;
}

void TMahjongClient_replay::mv_hu_han_p(const QStringList& sl)
{
    set_draw_kind_p(nullptr);
    bool_yaku_mode_latest = true;
    agari_hu = fields.number(sl, 2, "82");
    agari_han = fields.number(sl, 3, "82");
}

void TMahjongClient_replay::mv_ryukyoku_kind_p(const QStringList& sl)
{
    bool_yaku_mode_latest = true;
    ryukyoku_type = fields.number(sl, 2, "83");
}

void TMahjongClient_replay::mv_yaku_ids_p(const QStringList& sl)
{
    bool_yaku_mode_latest = true;
    set_draw_kind_p(nullptr);
    bool_yaku_array.fill(false);
    for (int i = 2; i < sl.size(); ++i) {
        bool ok = false;
        const int id = sl[i].toInt(&ok);
        if (ok && in_range(id, 55))
            bool_yaku_array[static_cast<std::size_t>(id)] = true;
        else
            mj.debug_p(QStringLiteral("error"));
    }
}

void TMahjongClient_replay::mv_dora_count_p(const QStringList& sl)
{
    bool_yaku_mode_latest = true;
    dora_count = fields.number(sl, 2, "80");
}

// ---------------------------------------------------------------- wins

void TMahjongClient_replay::tumoA_p(const QString& who)
{
    const int seat = move_seat_f(who);
    if (seat < 0)
        return;
    stop_countdown_p();
    mj.tumo_agari = true;
    mj.ron_agari = false;
    afterRon = false;
    mj.clear_diff_panel_p();
    quietly(lcGame, QStringLiteral("replay tumo_agari_p"), [&] { mj.tumo_agari_p(seat, 100); });
    afterTumo = true;
}

void TMahjongClient_replay::ronA_p(const QString& who)
{
    const int seat = move_seat_f(who);
    if (seat < 0)
        return;
    if (mj.tiles136)
        mj.tiles136->clear_effect_sutehai_count_p();
    afterRon = true;
    turn_p(who);
    stop_countdown_p();
    mj.ron_agari = true;
    mj.tumo_agari = false;
    open_ron_p(who);
    if (mj.tiles136)
        mj.tiles136->effect_on_current_sutehai_ron_p();
    mj.clear_diff_panel_p();
}

void TMahjongClient_replay::open_ron_p(const QString& who)
{
    const int seat = play_seat_f(who);
    if (seat < 0) {
        mj.debug_p(QStringLiteral("error client open_ron_p=") + quoted(who));
        return;
    }
    *mj.open_of(seat) = true;
    mj.ron_agari_p(seat, 100);
}

bool TMahjongClient_replay::agari_point_p(const QStringList& changes)
{
    return step_p(QStringLiteral("error1"), [&] {
        std::array<int, 4> d{};
        for (int k = 0; k < 4; ++k)
            d[static_cast<std::size_t>(k)] = points_f(fields, changes.value(k), "agari_point_p");
        if (mj.tiles136)
            quietly(lcGame, QStringLiteral("replay clear_riti_p"), [&] { mj.tiles136->clear_riti_p(); });
        mj.degree = d;
        for (int k = 0; k < 4; ++k)
            if (int* p = mj.hand_point_of(*mj.pos_of(k)))
                *p = d[static_cast<std::size_t>(k)];
        if (mj.tiles136)
            for (int s = 0; s < 4; ++s)
                if (*mj.open_of(s) && *mj.hand_point_of(s) > 0)
                    mj.tiles136->open_pos = s;
        mj.timer_after_agari[0].setInterval(afterRon ? 2800 : 4800);
        mj.timer_after_agari[0].start();
    });
}

void TMahjongClient_replay::after_agari_point_p(const QStringList& changes, const QStringList& totals)
{
    const int n = static_cast<int>(totals.size());
    QStringList d = changes;
    while (d.size() < 4)
        d << QStringLiteral("0");
    std::array<int, 4> p = mj.point;
    for (int k = 0; k < n; ++k)
        p[static_cast<std::size_t>(k)] = points_f(fields, totals[k], "after_agari_point_p");
    if (!agari_point_p(d))
        return;
    mj.point = p;
    if (n == 3)
        mj.updateInfo_S_p();
    else
        mj.updateInfo_p();
}

void TMahjongClient_replay::ryukyoku_p(const QStringList& changes)
{
    step_p(QStringLiteral("errorAtRyukyoku_p"), [&] {
        std::array<int, 4> d{};
        for (int k = 0; k < 4; ++k)
            d[static_cast<std::size_t>(k)] = points_f(fields, changes.value(k), "ryukyoku_p");
        if (mj.window)
            mj.window->endSoundPlay_p();
        TTiles136Logic* scene = mj.tiles136.get();
        if (scene)
            quietly(lcGame, QStringLiteral("replay clear_riti_p"), [&] { scene->clear_riti_p(); });
        for (int k = 0; k < 4; ++k)
            if (int* p = mj.hand_point_of(*mj.pos_of(k)))
                *p = d[static_cast<std::size_t>(k)];
        for (int k = 0; k < 4; ++k)
            if (d[static_cast<std::size_t>(k)] < 0 && scene && in_range(*mj.pos_of(k), 4))
                scene->drawTenbou_p(d[static_cast<std::size_t>(k)], *mj.pos_of(k));
        const bool big = std::any_of(d.begin(), d.end(), [](int v) { return v >= 4000; });
        if (!big && scene) {
            if (mj.ritiS)
                scene->openS_p();
            if (mj.ritiT)
                scene->openT_p();
            if (mj.ritiK)
                scene->openK_p();
        }
        if (mj.my_point != 0)
            mj.show_score_me_p(mj.my_point);
        if (mj.simo_point != 0)
            mj.show_score_simo_p(mj.simo_point);
        if (mj.toi_point != 0)
            mj.show_score_toi_p(mj.toi_point);
        if (mj.kami_point != 0 && !mj.sanma_c)
            mj.show_score_kami_p(mj.kami_point);
    });
}

void TMahjongClient_replay::gameover_p(const QStringList& finals)
{
    const int n = static_cast<int>(finals.size());
    std::vector<int> totals(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        totals[static_cast<std::size_t>(k)] = points_f(fields, finals[k], "gameover_p");
    uki1 = uki2 = uki3 = uki1_S = uki2_S = false;
    for (int k = 0; k < n; ++k)
        mj.point[static_cast<std::size_t>(k)] = totals[static_cast<std::size_t>(k)];
    const int base = n == 3 ? 35000 : 25000;
    const auto above = std::count_if(totals.begin(), totals.end(), [base](int v) { return v >= base; });
    if (n == 3) {
        uki1_S = above == 1;
        uki2_S = above == 2;
    } else {
        uki1 = above == 1;
        uki2 = above == 2;
        uki3 = above == 3;
    }
    const std::vector<int> order = final_rank_order_f(totals, mj.kaze1);
    std::array<int, 4> rank_of_seat{};
    for (int r = 0; r < n; ++r)
        rank_of_seat[static_cast<std::size_t>(order[static_cast<std::size_t>(r)])] = r + 1;
    const auto rank = [&](int server_seat) { return in_range(server_seat, n) ? rank_of_seat[static_cast<std::size_t>(server_seat)] : 0; };
    jyuni = rank(mj.myPos);
    const std::array<int, 4> placed = {mj.myPos, mj.simoPos, mj.toiPos, mj.kamiPos};
    for (int s = 0; s < n; ++s)
        mj.final_jyuni[static_cast<std::size_t>(s)] = rank(placed[static_cast<std::size_t>(s)]);
    for (int k = 0; k < n; ++k)
        if (in_range(*mj.pos_of(k), 4))
            mj.final_point[static_cast<std::size_t>(*mj.pos_of(k))] = totals[static_cast<std::size_t>(k)];
    for (int r = 0; r < n; ++r) {
        const auto seat = static_cast<std::size_t>(order[static_cast<std::size_t>(r)]);
        mj.jyuni_name[static_cast<std::size_t>(r)] = mj.name[seat];
        mj.jyuni_point[static_cast<std::size_t>(r)] = QString::number(totals[seat]);
    }
    mj.gameover = true;
    if (n == 3)
        mj.updateInfo_S_p();
    else
        mj.updateInfo_p();
}

bool TMahjongClient_replay::isYakuman_f(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("地和"),       QStringLiteral("天和"),         QStringLiteral("四暗刻"),
        QStringLiteral("四槓子"),     QStringLiteral("国士無双"),     QStringLiteral("大三元"),
        QStringLiteral("小四喜"),     QStringLiteral("字一色"),       QStringLiteral("緑一色"),
        QStringLiteral("清老頭"),     QStringLiteral("九蓮宝燈"),     QStringLiteral("大四喜"),
        QStringLiteral("国士無双十三面待"), QStringLiteral("九蓮宝燈九面待"), QStringLiteral("四暗刻単騎"),
        QStringLiteral("数え役満"),   QStringLiteral("大車輪"),       QStringLiteral("紅孔雀"),
        QStringLiteral("金門橋"),     QStringLiteral("四連刻"),
    };
    return names.contains(name);
}

QString TMahjongClient_replay::spaceCut_f(const QString& text) const
{
    if (!mj.cut)
        return text;
    QString t = text;
    t.remove(u' ');
    t.remove(QChar(0x3000));
    return t;
}

// ---------------------------------------------------------------- the result lines

void TMahjongClient_replay::mv_ron_p(const QStringList& sl) { ronA_p(fields.text(sl, 2, "10")); }

void TMahjongClient_replay::mv_tumo_agari_p(const QStringList& sl) { tumoA_p(fields.text(sl, 2, "11")); }

QStringList TMahjongClient_replay::point_fields_f(const QStringList& sl, bool totals) const
{
    // Changes in fields 2-5 and totals in 6-9; three players use 2-4 and 6-8.
    const int n = mj.sanma_c ? 3 : 4;
    QStringList out;
    for (int k = 0; k < n; ++k)
        out << sl.value((totals ? 6 : 2) + k);
    return out;
}

void TMahjongClient_replay::points_p(const QStringList& sl)
{
    const int need = mj.sanma_c ? 9 : 10;
    if (sl.size() < need) {
        fail_p(QStringLiteral("errorAtAgari_point_p"));
        return;
    }
    after_agari_point_p(point_fields_f(sl, false), point_fields_f(sl, true));
}

void TMahjongClient_replay::mv_agari_point_p(const QStringList& sl)
{
    if (!guard_p("errorAtAgari_point_p", [&] { points_p(sl); }))
        line_ok_ = false;
    if (mj.window)
        mj.window->show_yaku_p();
}

void TMahjongClient_replay::mv_agari_tip_p(const QStringList& sl)
{
    guard_p("チップ関連エラーです報告してください", [&] {
        const int n = mj.sanma_c ? 3 : 4;
        for (int k = 0; k < n; ++k)
            (void)points_f(fields, sl.value(2 + k), "agari_tip_p");
    });
}

void TMahjongClient_replay::mv_dora_text_p(const QStringList& sl)
{
    mj.doraString = table_name(fields.text(sl, 2, "21"), "dora name");
    if (mj.window)
        mj.window->add_yaku_p(QStringLiteral(" ") + mj.doraString);
}

void TMahjongClient_replay::mv_yaku_list_p(const QStringList& sl)
{
    if (mj.window)
        mj.window->clear_yaku_p();
    mj.yakuString.clear();
    checked_yaku = false;
    for (int i = 2; i < sl.size(); ++i) {
        const QString field = table_name(sl[i], "yaku name");
        if (mj.window)
            mj.window->add_yaku_p(QStringLiteral(" ") + field);
        mj.yakuString += QStringLiteral(" ") + field;
        if (isYakuman_f(field))
            yakuman_string += field;
        const auto decide = [&](const QString& mark, bool penalty) {
            if (field.contains(mark)) {
                mj.tyonbo = penalty;
                mj.nagasi_mangan = !penalty;
                mj.tumo_agari = mj.ron_agari = false;
                checked_yaku = true;
            } else if (!checked_yaku) {
                mj.tyonbo = mj.nagasi_mangan = false;
            }
        };
        decide(QStringLiteral("チョンボ"), true);
        decide(QStringLiteral("流し満貫"), false);
    }
    if (mj.window)
        mj.window->show_yaku_p();
}

void TMahjongClient_replay::mv_title_p(const QStringList& sl)
{
    mj.agariString = table_name(fields.text(sl, 2, "22"), "win name");
    if (mj.agariString.contains(QStringLiteral("数え役満")))
        yakuman_string = QStringLiteral("数え役満");
    if (mj.window) {
        mj.window->set_label_yaku_p(mj.agariString);
        mj.window->show_yaku_p();
    }
}

void TMahjongClient_replay::open_or_close_p(const QStringList& sl, int first_field, int seats)
{
    for (int k = 0; k < seats; ++k) {
        const QString who = QString::number(k);
        if (sl.value(first_field + k) == QLatin1String("1"))
            open_p(who);
        else
            close_p(who);
    }
}

void TMahjongClient_replay::show_draw_title_p()
{
    if (!mj.window)
        return;
    mj.window->set_label_yaku_p(QStringLiteral("流局"));
    mj.window->show_yaku_p();
}

void TMahjongClient_replay::draw_changes_p(const QStringList& sl)
{
    QStringList d;
    const int n = mj.sanma_c ? 3 : 4;
    for (int k = 0; k < n; ++k)
        d << sl.value(2 + k);
    if (n == 3)
        d << QStringLiteral("0");
    ryukyoku_p(d);
}

void TMahjongClient_replay::mv_draw_p(const QStringList& sl)
{
    set_draw_kind_p(&InterpreterState::bool_ryukyoku_normal);
    draw_changes_p(sl);
    if (sl.size() == 10) {
        if (mj.tiles136)
            mj.tiles136->timer_tehai_ryukyoku[kMe].start();
        open_or_close_p(sl, 6, 4);
    } else if (sl.size() == 8) {
        if (mj.tiles136)
            mj.tiles136->timer_tehai_ryukyoku[kMe].start();
        open_or_close_p(sl, 5, 3);
    }
    show_draw_title_p();
}

void TMahjongClient_replay::mv_gameover_p(const QStringList& sl)
{
    const int n = mj.sanma_c ? 3 : 4;
    QStringList finals;
    for (int k = 0; k < n; ++k)
        finals << sl.value(2 + k);
    gameover_p(finals);
}

void TMahjongClient_replay::mv_abortive_draw_p(const QStringList& sl)
{
    const QString& move = sl[1];
    if (move == QLatin1String("29")) {
        set_draw_kind_p(&InterpreterState::bool_ryukyoku_kyuhai);
        stop_countdown_p();
    } else if (move == QLatin1String("16")) {
        set_draw_kind_p(&InterpreterState::bool_ryukyoku_riti4);
    } else if (move == QLatin1String("17")) {
        set_draw_kind_p(&InterpreterState::bool_ryukyoku_agari3);
    } else if (move == QLatin1String("18")) {
        set_draw_kind_p(&InterpreterState::bool_ryukyoku_kaze4);
    } else {
        set_draw_kind_p(&InterpreterState::bool_ryukyoku_kan4);
    }
    if (mj.window)
        mj.window->endSoundPlay_p();
    whenRyukyoku_p();
    if (move == QLatin1String("16")) {
        for (int k = 0; k < seats_f(); ++k)
            open_p(QString::number(k));
    } else if (move == QLatin1String("29")) {
        if (sl.size() == 3) {
            if (mj.tiles136)
                mj.tiles136->sound_tehai_me_p();
            open_p(sl[2]);
        }
        show_draw_title_p();
    }
}

void TMahjongClient_replay::mv_draw_points_p(const QStringList& sl)
{
    const QString& move = sl[1];
    bool_yaku_mode_latest = true;
    if (move == QLatin1String("141")) {
        bool_yaku_array.fill(false);
        set_draw_kind_p(&InterpreterState::bool_ryukyoku_normal);
        draw_changes_p(sl);
        if (mj.tiles136)
            mj.tiles136->timer_tehai_ryukyoku[kMe].start();
        open_or_close_p(sl, 10, 4);
        show_draw_title_p();
        return;
    }
    struct Penalty {
        const char* move;
        DrawFlag kind;
        bool opens;
    };
    static constexpr Penalty kPenalties[] = {
        {"142", &InterpreterState::bool_ryukyoku_nagasi, true},
        {"143", &InterpreterState::bool_ryukyoku_tyonbo, true},
        {"144", &InterpreterState::bool_ryukyoku_riti4_tyonbo, true},
        {"146", &InterpreterState::bool_ryukyoku_tumo_agari_tyonbo, false},
        {"147", &InterpreterState::bool_ryukyoku_ron_agari_tyonbo, false},
    };
    for (const Penalty& p : kPenalties) {
        if (move != QLatin1String(p.move))
            continue;
        const bool chombo = move != QLatin1String("142");
        if (chombo)
            afterTyonbo = true;
        set_draw_kind_p(p.kind);
        if (p.opens)
            open_or_close_p(sl, 10, 4);
        if (chombo && mj.window)
            mj.window->chonboSoundPlay_p(0);
        if (!guard_p("errorAtAgari_point_p", [&] { points_p(sl); }))
            line_ok_ = false;
        if (mj.window)
            mj.window->show_yaku_p();
        return;
    }
}

// ---------------------------------------------------------------- substitute, waits, ranking

void TMahjongClient_replay::set_substitute_p(const QStringList& sl, bool on)
{
    const QString seat = fields.text(sl, 1, "substitute");
    const QString name = fields.text(sl, 2, "substitute");
    bool ok = false;
    const int i = seat.toInt(&ok);
    if (!ok || !in_range(i, seats_f())) {
        fail_p(QStringLiteral("error seat=") + quoted(line_));
        return;
    }
    mj.daida[static_cast<std::size_t>(i)] = on;
    const std::array<const QString*, 4> names = {&mj.player_name, &mj.player_nameS, &mj.player_nameT, &mj.player_nameK};
    for (int s = 0; s < 4; ++s) {
        if (*names[static_cast<std::size_t>(s)] != name)
            continue;
        if (mj.tiles136)
            mj.tiles136->daida_of[static_cast<std::size_t>(s)] = on;
        mj.set_name_label_p(s, on ? QStringLiteral("代打君") : name);
    }
    if (mj.sanma_c)
        mj.updateInfo_S_p();
    else
        mj.updateInfo_p();
}

void TMahjongClient_replay::dead_p(const QStringList& sl) { set_substitute_p(sl, true); }

void TMahjongClient_replay::recovery_p(const QStringList& sl) { set_substitute_p(sl, false); }

void TMahjongClient_replay::hd_matihai_info_p(const QStringList& sl)
{
    // No hand waits on more kinds than there are.
    if (!check_p(sl.size() - 2 <= 34) || !mj.tiles136)
        return;
    for (int i = 2; i < sl.size(); ++i)
        mj.tiles136->matihai_list << sl[i];
}

void TMahjongClient_replay::hd_ranking_info_p(const QStringList& sl)
{
    if (!mj.window)
        return;
    mj.window->clear_Data_ranking_p();
    for (int j = 2; j < sl.size() && j - 2 < 30; ++j)
        mj.window->set_Data_ranking_cell_p((j - 2) % 3, (j - 2) / 3, sl[j]);
}

} // namespace velmor
