// The game-message interpreter's win, draw and game-end handlers, and the result moves that
// reach them.

#include "game/interpreters/mahjong_client.h"

#include "base/input_text.h"
#include "base/log_categories.h"
#include "base/random.h"
#include "game/controllers/interpreter_host.h"
#include "game/controllers/mahjong_engine.h"
#include "game/ranking.h"
#include "game/table_limits.h"
#include "scene/play_geometry.h"
#include "scene/tile_object.h"

namespace velmor {

namespace {
constexpr int kTumoChainMs = 4800;
constexpr int kRonChainMs = 2800;
constexpr int kDrawOpenLimit = 4000;
constexpr int kYakuNameLimit = 55;

// The relative seat of each server seat 0-3; -1 where none is placed.
std::array<int, 4> relative_seats(TMahjongEngine& mj)
{
    std::array<int, 4> seats{};
    for (int s = 0; s < 4; ++s)
        seats[static_cast<std::size_t>(s)] = *mj.pos_of(s);
    return seats;
}

// Reads the values in order into `out`; a value that is no number stops there and says so.
bool read_numbers(const QStringList& values, std::array<int, 4>& out)
{
    for (int i = 0; i < values.size() && i < 4; ++i) {
        bool ok = false;
        const int v = values[i].toInt(&ok);
        if (!ok) {
            qCDebug(lcGame) << "result value is no number:" << values[i];
            return false;
        }
        out[static_cast<std::size_t>(i)] = v;
    }
    return true;
}
} // namespace

int TMahjongClient::result_seat_f(const QString& who, const char* handling) const
{
    const int seat = mj.relative_seat_f(who);
    if (seat < 0 || (sanma_f() && seat == kKami))
        qCDebug(lcGame) << handling << "names no seat of the table:" << who;
    return (sanma_f() && seat == kKami) ? -1 : seat;
}

void TMahjongClient::set_draw_flag_p(bool InterpreterState::*flag)
{
    clear_draw_flags_p();
    this->*flag = true;
}

// ---------------------------------------------------------------- wins

void TMahjongClient::tumoA_p(const QString& who)
{
    quietly(lcGame, QStringLiteral("tumoA_p"), [&] {
        const int seat = result_seat_f(who, "tumoA_p");
        if (seat < 0)
            return;
        afterTumo = mj.bool_animating_agari = mj.bool_show_yaku_delayed = true;
        mj.counter = mj.interval;
        mj.stop_countdown_p();
        mj.tumo_agari = true;
        mj.ron_agari = afterRon = false;
        if (mj.audience) {
            mj.sounds.tumoSoundPlay_p();
            open_p(who);
            mj.sounds.tumoHaiSoundPlay_p(seat);
        }
        mj.clear_diff_panel_p();
        if (!mj.audience)
            mj.tumo_agari_p(seat, 100);
    });
}

void TMahjongClient::ronA_p(const QString& who)
{
    quietly(lcGame, QStringLiteral("ronA_p"), [&] {
        const int seat = result_seat_f(who, "ronA_p");
        if (seat < 0) {
            mj.debug_p(QStringLiteral("error client open_ron_p=") + quoted(who));
            return;
        }
        mj.bool_animating_agari = mj.bool_show_yaku_delayed = true;
        if (mj.tiles136)
            mj.tiles136->clear_effect_sutehai_count_p();
        afterRon = true;
        turn_p(who);
        mj.counter = mj.interval;
        mj.stop_countdown_p();
        mj.ron_agari = true;
        mj.tumo_agari = false;
        mj.sounds.ronSoundPlay_p();
        if (mj.tiles136)
            mj.tiles136->effect_off_current_sutehai_ron_p();
        if (mj.audience)
            open_ron_p(who);
        else
            open_ron2_p(who);
        mj.clear_diff_panel_p();
    });
}

// ---------------------------------------------------------------- opening and closing hands

void TMahjongClient::open_p(const QString& who)
{
    quietly(lcGame, QStringLiteral("open_p"), [&] {
        const int seat = result_seat_f(who, "open_p");
        if (seat < 0)
            return;
        *mj.open_of(seat) = true;
        if (mj.tiles136)
            mj.tiles136->open_of_p(seat);
        mj.tehaiSoundPlay_p(seat, mj.counter_of(seat)->count);
    });
}

void TMahjongClient::open_ron_p(const QString& who)
{
    try {
        const int seat = result_seat_f(who, "open_ron_p");
        if (seat < 0)
            throw MessageFieldError("open_ron_p: no seat");
        *mj.open_of(seat) = true;
        if (mj.tiles136)
            mj.tiles136->open_ron_of_p(seat);
        mj.tehaiSoundPlay_p(seat, mj.counter_of(seat)->count);
    } catch (...) {
        log_failure(lcGame, QStringLiteral("open_ron_p"));
        mj.debug_p(QStringLiteral("error client open_ron_p=") + quoted(who));
    }
}

void TMahjongClient::open_ron2_p(const QString& who)
{
    try {
        const int seat = result_seat_f(who, "open_ron2_p");
        if (seat < 0)
            throw MessageFieldError("open_ron2_p: no seat");
        *mj.open_of(seat) = true;
        quietly(lcGame, QStringLiteral("ron zoom"), [&] {
            const TTileObject* discard = mj.tiles136 ? mj.tiles136->tile_current_sutehai_table : nullptr;
            if (!mj.choices().bool_on_scale_agari || !discard || !sync)
                return;
            if (!discard->pai_image_2d)
                return;
            const QPoint at = ron_zoom_point(discard->pai_type, discard->pai_image_2d->pos());
            mj.action_scale_to_p(at.x(), at.y(), 900, 10.0F);
        });
        mj.ron_agari_p(seat, 100);
    } catch (...) {
        log_failure(lcGame, QStringLiteral("open_ron_p"));
        mj.debug_p(QStringLiteral("error client open_ron_p=") + quoted(who));
    }
}

void TMahjongClient::close_p(const QString& who)
{
    try {
        const int seat = result_seat_f(who, "close_p");
        if (seat < 0)
            throw MessageFieldError("close_p: no seat");
        *mj.close_of(seat) = true;
        mj.tehaiSoundPlay_p(seat, mj.counter_of(seat)->count);
        if (mj.tiles136)
            mj.tiles136->close_of_p(seat);
    } catch (...) {
        log_failure(lcGame, QStringLiteral("close_p"));
        mj.debug_p(QStringLiteral("error client close_p=") + quoted(who));
    }
}

void TMahjongClient::open_or_close_p(const QStringList& sl, int first_field, int seats)
{
    for (int s = 0; s < seats; ++s) {
        const QString who = QString::number(s);
        if (sl.value(first_field + s) == QLatin1String("1"))
            open_p(who);
        else
            close_p(who);
    }
}

// ---------------------------------------------------------------- points

void TMahjongClient::agari_point_p(const QStringList& changes)
{
    quietly(lcGame, QStringLiteral("agari_point_p"), [&] {
        if (mj.tiles136)
            mj.tiles136->clear_riti_p();
        if (!read_numbers(changes, mj.degree))
            mj.debug_p(QStringLiteral("error1"));
        const std::array<int, 4> seats = relative_seats(mj);
        for (int s = 0; s < 4; ++s)
            if (int* p = mj.hand_point_of(seats[static_cast<std::size_t>(s)]))
                *p = mj.degree[static_cast<std::size_t>(s)];
        mj.text_log.agari_p(changes, any_draw_flag_f());
        if (mj.tiles136) {
            const int gains[4] = {mj.my_point, mj.simo_point, mj.toi_point, mj.kami_point};
            for (int seat = kMe; seat <= kKami; ++seat)
                if (*mj.open_of(seat) && gains[seat] > 0)
                    mj.tiles136->open_pos = seat;
        }
        if (mj.audience) {
            // A spectator gets no after-win chain: the waits, the winner's dora or uradora and
            // the sticks follow the points in steps.
            mj.show_matihai_delayed_p(100);
            const int winner = mj.tiles136 ? mj.tiles136->open_pos : -1;
            const bool* riichi = winner >= 0 && winner <= 3 ? mj.riti_of(winner) : nullptr;
            if (riichi && *riichi)
                mj.show_uradora_delayed_p(200, false);
            else
                mj.show_dora_delayed_p(200, false);
            mj.show_tenbou_delayed_p(400);
            return;
        }
        const int chain = afterRon ? kRonChainMs : afterTumo ? kTumoChainMs : 0;
        if (chain > 0) {
            mj.timer_after_agari[0].setInterval(chain);
            mj.timer_after_agari[0].start();
        }
    });
}

void TMahjongClient::after_agari_point_p(const QStringList& changes, const QStringList& scores)
{
    const bool sanma = sanma_f();
    agari_point_p(sanma ? QStringList{changes.value(0), changes.value(1), changes.value(2), QStringLiteral("0")}
                        : changes);
    const int players = sanma ? 3 : 4;
    for (int s = 0; s < players; ++s)
        mj.point[static_cast<std::size_t>(s)] = fields.number(scores, s, "23");
    if (sanma)
        mj.updateInfo_S_p();
    else
        mj.updateInfo_p();
    if (mj.audience)
        return;
    quietly(lcGame, QStringLiteral("rank after a win"), [&] {
        const bool first = mj.pointME > mj.pointSIMO && mj.pointME > mj.pointTOI &&
                           (sanma || mj.pointME > mj.pointKAMI);
        const bool after_win = afterRon || afterTumo;
        if (first && after_win)
            mj.sounds.goodSoundPlay_p(get_random_number(3) + 1);
        // Four players: a first place not won by this hand loses the mark; three players: a
        // first place keeps it and only losing first place does.
        const bool keeps = sanma ? first : first && after_win;
        const bool loses = sanma ? !first && bool_rank1 : first && !after_win && bool_rank1;
        if (keeps)
            bool_rank1 = true;
        else if (loses) {
            bool_rank1 = false;
            mj.sounds.downSoundPlay_p();
        }
    });
}

void TMahjongClient::ryukyoku_p(const QStringList& changes)
{
    quietly(lcGame, QStringLiteral("ryukyoku_p"), [&] {
        if ((!recovering && !mj.audience) || (sync && mj.audience))
            mj.sounds.endSoundPlay_p();
        if (mj.tiles136)
            mj.tiles136->clear_riti_p();
        try {
            std::array<int, 4> change{};
            if (!read_numbers(changes, change) || changes.size() < 4)
                throw MessageFieldError("ryukyoku_p: no number");
            const std::array<int, 4> seats = relative_seats(mj);
            bool big_gain = false;
            for (int s = 0; s < 4; ++s) {
                const int seat = seats[static_cast<std::size_t>(s)];
                const int v = change[static_cast<std::size_t>(s)];
                if (int* p = mj.hand_point_of(seat))
                    *p = v;
                big_gain = big_gain || v >= kDrawOpenLimit;
            }
            mj.text_log.ryukyoku_p(changes);
            if (mj.tiles136) {
                for (int s = 0; s < 4; ++s)
                    if (change[static_cast<std::size_t>(s)] < 0 && seats[static_cast<std::size_t>(s)] >= 0)
                        mj.tiles136->drawTenbou_p(change[static_cast<std::size_t>(s)], seats[static_cast<std::size_t>(s)]);
                // A tenpai payment opens the other riichi hands; a bigger gain (nagashi) does not.
                if (!big_gain)
                    for (int seat = kSimo; seat <= kKami; ++seat)
                        if (*mj.riti_of(seat))
                            mj.tiles136->open_of_p(seat);
            }
            if (mj.yakumansibari_c && !mj.audience)
                for (const char* who : {"0", "1", "2"})
                    open_p(QString::fromLatin1(who));
            const std::array<int, 4> by_seat = {mj.my_point, mj.simo_point, mj.toi_point, mj.kami_point};
            for (int seat = kMe; seat <= (sanma_f() ? kToi : kKami); ++seat)
                if (by_seat[static_cast<std::size_t>(seat)] != 0)
                    mj.score_panels.show_score_p(seat, by_seat[static_cast<std::size_t>(seat)]);
        } catch (...) {
            log_failure(lcGame, QStringLiteral("errorAtRyukyoku_p"));
            mj.debug_p(QStringLiteral("errorAtRyukyoku_p"));
        }
    });
}

// ---------------------------------------------------------------- the game's end

void TMahjongClient::gameover_p(const QStringList& finals)
{
    quietly(lcGame, QStringLiteral("gameover_p"), [&] {
        const bool sanma = sanma_f();
        const int players = sanma ? 3 : 4;
        uki1 = uki2 = uki3 = uki1_S = uki2_S = false;
        for (int s = 0; s < players; ++s) {
            bool ok = false;
            const int v = finals.value(s).toInt(&ok);
            if (!ok) {
                // The ranking runs on the points already held.
                qCDebug(lcGame) << "final points are no number:" << finals.value(s);
                break;
            }
            mj.point[static_cast<std::size_t>(s)] = v;
        }
        const std::vector<int> points(mj.point.begin(), mj.point.begin() + players);
        const int floor = sanma ? 35000 : 25000;
        const auto above = std::count_if(points.begin(), points.end(), [floor](int p) { return p >= floor; });
        if (sanma) {
            uki1_S = above == 1;
            uki2_S = above == 2;
        } else {
            uki1 = above == 1;
            uki2 = above == 2;
            uki3 = above == 3;
        }
        const std::vector<int> order = final_rank_order_f(points, mj.kaze1);
        const auto rank_of = [&](int server_seat) {
            const auto it = std::find(order.begin(), order.end(), server_seat);
            return it == order.end() ? 0 : static_cast<int>(it - order.begin()) + 1;
        };
        const int own_seats[4] = {mj.myPos, mj.simoPos, mj.toiPos, mj.kamiPos};
        for (int seat = 0; seat < players; ++seat)
            mj.final_jyuni[static_cast<std::size_t>(seat)] = rank_of(own_seats[seat]);
        jyuni = mj.final_jyuni[0];
        const std::array<int, 4> seats = relative_seats(mj);
        for (int s = 0; s < players; ++s) {
            const int seat = seats[static_cast<std::size_t>(s)];
            if (seat >= 0 && seat < players)
                mj.final_point[static_cast<std::size_t>(seat)] = points[static_cast<std::size_t>(s)];
        }
        for (int r = 0; r < players; ++r) {
            const auto s = static_cast<std::size_t>(order[static_cast<std::size_t>(r)]);
            mj.jyuni_name[static_cast<std::size_t>(r)] = mj.name[s];
            mj.jyuni_point[static_cast<std::size_t>(r)] = QString::number(mj.point[s]);
        }
        mj.gameover = true;
        if (sanma)
            mj.updateInfo_S_p();
        else
            mj.updateInfo_p();
    });
}

// ---------------------------------------------------------------- the result moves

void TMahjongClient::mv_ron_p(const QStringList& sl)
{
    hide_buttons_unless_watching_p();
    ronA_p(sl.value(2));
}

void TMahjongClient::mv_tumo_agari_p(const QStringList& sl)
{
    hide_buttons_unless_watching_p();
    tumoA_p(sl.value(2));
}

void TMahjongClient::mv_agari_point_p(const QStringList& sl)
{
    try {
        mj.hide_buttons_p();
        const QStringList changes = sl.mid(2, 4);
        const QStringList scores = sl.mid(6, 4);
        if (sl.size() < 10)
            fields.text(sl, 9, "23");
        after_agari_point_p(changes, scores);
        if (window)
            window->show_yaku_p();
    } catch (...) {
        log_failure(lcGame, QStringLiteral("errorAtAgari_point_p"));
        mj.addText_p(QStringLiteral("errorAtAgari_point_p"));
    }
}

void TMahjongClient::mv_agari_tip_p(const QStringList& sl)
{
    hide_buttons_unless_watching_p();
    // Chips change nothing on the table; their values are only read.
    try {
        for (int i = 2; i < (sanma_f() ? 5 : 6); ++i)
            fields.number(sl, i, "24");
    } catch (...) {
        log_failure(lcGame, QStringLiteral("mv_agari_tip_p"));
        mj.debug_p(QStringLiteral("チップ関連エラーです報告してください"));
    }
}

void TMahjongClient::mv_draw_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("move 12"), [&] {
        set_draw_flag_p(&InterpreterState::bool_ryukyoku_normal);
        hide_buttons_unless_watching_p();
        const bool sanma = sanma_f();
        ryukyoku_p({fields.text(sl, 2, "12"), fields.text(sl, 3, "12"), fields.text(sl, 4, "12"),
                    sanma ? QStringLiteral("0") : fields.text(sl, 5, "12")});
        if (sl.size() == 10 || sl.size() == 8) {
            if (mj.tiles136)
                mj.tiles136->timer_tehai_ryukyoku[0].start();
            if (sl.size() == 10)
                open_or_close_p(sl, 6, 4);
            else
                open_or_close_p(sl, 5, 3);
        }
        set_draw_label_p();
        show_panel_p();
    });
}

void TMahjongClient::mv_draw_points_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("move ") + sl.value(1), [&] {
        const QString code = sl.value(1);
        const bool sanma = sanma_f();
        struct Kind {
            const char* code;
            bool InterpreterState::*flag;
            bool penalty, hands;
        };
        static const Kind kinds[] = {
            {"141", &InterpreterState::bool_ryukyoku_normal, false, true},
            {"142", &InterpreterState::bool_ryukyoku_nagasi, false, true},
            {"143", &InterpreterState::bool_ryukyoku_tyonbo, true, true},
            {"144", &InterpreterState::bool_ryukyoku_riti4_tyonbo, true, true},
            {"146", &InterpreterState::bool_ryukyoku_tumo_agari_tyonbo, true, false},
            {"147", &InterpreterState::bool_ryukyoku_ron_agari_tyonbo, true, false},
        };
        const auto* kind = std::find_if(std::begin(kinds), std::end(kinds),
                                        [&](const Kind& k) { return code == QLatin1String(k.code); });
        if (kind == std::end(kinds))
            return;
        // Every field the move uses is there before anything changes.
        fields.text(sl, kind->hands ? 13 : 9, kind->code);
        bool_yaku_mode_latest = true;
        set_draw_flag_p(kind->flag);
        if (kind->penalty)
            afterTyonbo = true;
        if (!mj.audience)
            mj.hide_buttons_p();
        if (kind == std::begin(kinds)) {
            bool_yaku_array.fill(false);
            ryukyoku_p({sl[2], sl[3], sl[4], sanma ? QStringLiteral("0") : sl[5]});
            if (mj.tiles136)
                mj.tiles136->timer_tehai_ryukyoku[0].start();
            open_or_close_p(sl, 10, 4);
            set_draw_label_p();
            show_panel_p();
            return;
        }
        if (kind->hands)
            open_or_close_p(sl, 10, 4);
        if (kind->penalty)
            mj.sounds.chonboSoundPlay_p();
        if (window)
            window->update_yaku_p();
        after_agari_point_p(sanma ? QStringList{sl[2], sl[3], sl[4]} : sl.mid(2, 4),
                            sanma ? QStringList{sl[6], sl[7], sl[8]} : sl.mid(6, 4));
        if (window)
            window->show_yaku_p();
    });
}

void TMahjongClient::mv_abortive_draw_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("move ") + sl.value(1), [&] {
        const QString code = sl.value(1);
        if (code == QLatin1String("29")) {
            mj.hide_buttons_p();
            set_draw_flag_p(&InterpreterState::bool_ryukyoku_kyuhai);
            mj.counter = mj.interval;
            if (mj.tiles136) {
                mj.tiles136->timer_limit_start.stop();
                mj.tiles136->timer_time_out.stop();
            }
            mj.sounds.endSoundPlay_p();
            whenRyukyoku_p();
            if (sl.size() == 3) {
                if (mj.tiles136)
                    mj.tiles136->sound_tehai_me_p();
                open_p(sl[2]);
            }
            set_draw_label_p();
            show_panel_p();
            return;
        }
        bool InterpreterState::*flag = code == QLatin1String("16")   ? &InterpreterState::bool_ryukyoku_riti4
                                       : code == QLatin1String("17") ? &InterpreterState::bool_ryukyoku_agari3
                                       : code == QLatin1String("18") ? &InterpreterState::bool_ryukyoku_kaze4
                                                                     : &InterpreterState::bool_ryukyoku_kan4;
        set_draw_flag_p(flag);
        mj.sounds.endSoundPlay_p();
        if (window)
            window->update_yaku_p();
        whenRyukyoku_p();
        if (flag == &InterpreterState::bool_ryukyoku_riti4)
            for (int s = 0; s < (sanma_f() ? 3 : 4); ++s)
                open_p(QString::number(s));
        if (window)
            window->show_yaku_p();
    });
}

void TMahjongClient::mv_gameover_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("move 13"), [&] {
        fields.text(sl, sanma_f() ? 4 : 5, "13");
        gameover_p(sl.mid(2, sanma_f() ? 3 : 4));
    });
}

void TMahjongClient::mv_yaku_names_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("move 20"), [&] {
        if (window)
            window->clear_yaku_p();
        mj.yakuString.clear();
        // No hand holds more names than there are yaku.
        const int last = static_cast<int>(std::min<qsizetype>(sl.size(), 2 + kYakuNameLimit));
        if (last < sl.size())
            qCDebug(lcGame) << "move 20 names more yaku than a hand holds:" << sl.size() - 2;
        for (int i = 2; i < last; ++i) {
            const QString name = table_name(sl[i], "yaku name");
            if (window)
                window->add_yaku_p(QStringLiteral(" ") + name);
            mj.yakuString += QStringLiteral(" ") + name;
        }
        hide_buttons_unless_watching_p();
        show_panel_p();
    });
}

void TMahjongClient::mv_dora_name_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("move 21"), [&] {
        mj.doraString = table_name(fields.text(sl, 2, "21"), "dora name");
        hide_buttons_unless_watching_p();
        if (window)
            window->add_yaku_p(QStringLiteral(" ") + mj.doraString);
    });
}

void TMahjongClient::mv_agari_name_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("move 22"), [&] {
        mj.agariString = table_name(fields.text(sl, 2, "22"), "win name");
        hide_buttons_unless_watching_p();
        if (window)
            window->set_label_yaku_p(mj.agariString);
        show_panel_p();
    });
}

void TMahjongClient::hide_buttons_unless_watching_p()
{
    if (!mj.audience)
        mj.hide_buttons_p();
}

void TMahjongClient::set_draw_label_p()
{
    if (window)
        window->set_label_yaku_p(QStringLiteral("流局"));
}

void TMahjongClient::show_panel_p()
{
    if (!window)
        return;
    window->update_yaku_p();
    window->show_yaku_p();
}

} // namespace velmor
