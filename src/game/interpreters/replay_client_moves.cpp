// The replay interpreter's move handlers: draws, discards, calls, riichi, hands opened and
// closed. A move the recorded table cannot have made (a seat outside the table, a tile that is
// none or that the seat does not hold, a draw past the wall) is refused before anything changes.

#include "game/interpreters/mahjong_client_replay.h"

#include "base/input_text.h"
#include "base/log_categories.h"
#include "base/tile_code.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "game/line_readers.h"
#include "game/play_steps.h"
#include "media/tile_pictures.h"

namespace velmor {

int TMahjongClient_replay::play_seat_f(const QString& who) const
{
    const int seat = mj.relative_seat_f(who);
    // The empty seat of a three-player table plays nothing.
    if (mj.sanma_c && (who == QLatin1String("3") || seat == kKami))
        return -1;
    return in_range(seat, 4) ? seat : -1;
}

int TMahjongClient_replay::move_seat_f(const QString& who)
{
    const int seat = play_seat_f(who);
    if (seat < 0)
        fail_p(QStringLiteral("error seat=") + quoted(line_));
    return seat;
}

int TMahjongClient_replay::move_tile_f(const QString& text)
{
    bool ok = false;
    const int code = text.toInt(&ok);
    if (!ok || !is_face_code(code)) {
        fail_p(QStringLiteral("error tile=") + quoted(line_));
        return -1;
    }
    return code;
}

int TMahjongClient_replay::held_f(int seat, int kind, bool with_drawn) const
{
    const TTehaiRecognizer* counter = mj.counter_of(seat);
    if (!counter)
        return 0;
    int n = TTehaiRecognizer::count_of_f(counter->tehai, static_cast<int>(counter->tehai.size()) - 1, kind);
    if (with_drawn && mj.curTumohai == kind && *mj.tumo_turn_of(seat))
        ++n;
    return n;
}

bool TMahjongClient_replay::check_p(bool allowed)
{
    if (!allowed)
        fail_p(QStringLiteral("error move=") + quoted(line_));
    return allowed;
}

void TMahjongClient_replay::stop_countdown_p()
{
    mj.counter = mj.interval;
    if (mj.tiles136)
        mj.tiles136->timer_time_out.stop();
    mj.hide_timer_p();
}

void TMahjongClient_replay::turn_p(const QString& who)
{
    const int seat = play_seat_f(who);
    if (seat >= 0)
        mj.lamps.turn_on_p(seat);
}

void TMahjongClient_replay::nextOK_p(const QString& who)
{
    switch (play_seat_f(who)) {
    case kMe: mj.next_me_on_p(); break;
    case kSimo: mj.next_simo_on_p(); break;
    case kToi: mj.next_toi_on_p(); break;
    case kKami: mj.next_kami_on_p(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- the move lines

void TMahjongClient_replay::mv_tedasi_index_p(const QStringList& sl)
{
    tedasi_with_index_p(fields.text(sl, 2, "37"), fields.text(sl, 3, "37"), fields.text(sl, 4, "37"));
}

void TMahjongClient_replay::mv_tumo_p(const QStringList& sl) { tumo_p(fields.text(sl, 2, "1"), fields.text(sl, 3, "1")); }

void TMahjongClient_replay::mv_tedasi_p(const QStringList& sl)
{
    if (sl.size() == 4)
        tedasi_with_index_p(sl[2], sl[3], QString::number(TTiles136Logic::get_random_number(12)));
    else if (sl.size() == 5)
        tedasi_sound_effect1_p(sl[2], sl[3], sl[4]);
    else
        fail_p(QStringLiteral("error move=") + quoted(line_));
}

void TMahjongClient_replay::mv_tumogiri_p(const QStringList& sl)
{
    if (sl.size() == 4)
        tumogiri_p(sl[2], sl[3]);
    else if (sl.size() == 5)
        tumogiri_sound_effect1_p(sl[2], sl[3], sl[4]);
    else
        fail_p(QStringLiteral("error move=") + quoted(line_));
}

void TMahjongClient_replay::mv_ti_p(const QStringList& sl)
{
    ti_p(fields.text(sl, 2, "5"), fields.text(sl, 3, "5"), fields.text(sl, 4, "5"));
}

void TMahjongClient_replay::mv_pon_p(const QStringList& sl)
{
    if (sl.size() == 4)
        useRed = true;
    else if (sl.size() == 3)
        useRed = false;
    pon_p(fields.text(sl, 2, "4"));
}

void TMahjongClient_replay::mv_minkan_p(const QStringList& sl)
{
    if (!guard_p("errorAtMinkan", [&] { minkan_p(fields.text(sl, 2, "6")); }))
        line_ok_ = false;
}

void TMahjongClient_replay::mv_ankan_p(const QStringList& sl)
{
    mj.selectAnkan = mj.selectKakan = false;
    if (!guard_p("errorAtAnkan", [&] { ankan_p(fields.text(sl, 2, "7"), fields.text(sl, 3, "7")); }))
        line_ok_ = false;
}

void TMahjongClient_replay::mv_kakan_p(const QStringList& sl)
{
    mj.selectAnkan = mj.selectKakan = false;
    if (!guard_p("errorAtKakan", [&] { kakan_p(fields.text(sl, 2, "8"), fields.text(sl, 3, "8")); }))
        line_ok_ = false;
}

void TMahjongClient_replay::mv_riti_p(const QStringList& sl) { riti_p(fields.text(sl, 2, "9")); }

// ---------------------------------------------------------------- the handlers

void TMahjongClient_replay::tumo_p(const QString& who, const QString& tile)
{
    const int seat = move_seat_f(who);
    if (seat < 0)
        return;
    const int code = move_tile_f(tile);
    if (code < 0 || !check_p(mj.nokoriTumo > 0))
        return;
    mj.next_all_off_p();
    draw_step_p(play_table_f(), seat, code);
}

void TMahjongClient_replay::discard_p(const QString& who, const QString& tile, const QString* index, bool from_hand,
                                      bool clear_effect)
{
    const int seat = move_seat_f(who);
    if (seat < 0)
        return;
    const int code = move_tile_f(tile);
    if (code < 0)
        return;
    const int kind = to_white_pai_number(code);
    int slot = -1;
    if (index) {
        bool ok = false;
        slot = index->toInt(&ok);
        if (!check_p(ok && in_range(slot, 14)))
            return;
    }
    if (mj.tiles136) {
        const bool drawn = mj.curTumohai == kind && *mj.tumo_turn_of(seat);
        if (!check_p(from_hand ? held_f(seat, kind, true) > 0 : drawn))
            return;
    }
    discard_step_p(play_table_f(), seat, code, from_hand ? std::optional<int>(slot) : std::nullopt, clear_effect);
}

void TMahjongClient_replay::tedasi_with_index_p(const QString& who, const QString& tile, const QString& index)
{
    discard_p(who, tile, &index, true, false);
}

void TMahjongClient_replay::tedasi_p(const QString& who, const QString& tile)
{
    discard_p(who, tile, nullptr, true, false);
}

void TMahjongClient_replay::tedasi_sound_effect1_p(const QString& who, const QString& tile, const QString& /*kind*/)
{
    discard_p(who, tile, nullptr, true, true);
}

void TMahjongClient_replay::tumogiri_p(const QString& who, const QString& tile)
{
    discard_p(who, tile, nullptr, false, true);
}

void TMahjongClient_replay::tumogiri_sound_effect1_p(const QString& who, const QString& tile, const QString& /*kind*/)
{
    discard_p(who, tile, nullptr, false, true);
}

void TMahjongClient_replay::pon_p(const QString& who)
{
    const int seat = move_seat_f(who);
    if (seat < 0 || !check_p(mj.curSutehai != kNoTile && (!mj.tiles136 || held_f(seat, mj.curSutehai, false) >= 2)))
        return;
    pon_step_p(play_table_f(), seat);
}

void TMahjongClient_replay::ti_p(const QString& who, const QString& tile1, const QString& tile2)
{
    const int seat = move_seat_f(who);
    if (seat < 0)
        return;
    const int a = move_tile_f(tile1);
    if (a < 0)
        return;
    const int b = move_tile_f(tile2);
    if (b < 0)
        return;
    if (!check_p(mj.curSutehai != kNoTile && (!mj.tiles136 || (held_f(seat, to_white_pai_number(a), false) > 0 &&
                                                               held_f(seat, to_white_pai_number(b), false) > 0))))
        return;
    chi_step_p(play_table_f(), seat, a, b);
}

void TMahjongClient_replay::minkan_p(const QString& who)
{
    const int seat = move_seat_f(who);
    if (seat < 0 || !check_p(mj.curSutehai != kNoTile && (!mj.tiles136 || held_f(seat, mj.curSutehai, false) >= 3)))
        return;
    minkan_step_p(play_table_f(), seat);
}

void TMahjongClient_replay::closed_or_added_kan_p(const QString& who, const QString& tile, bool closed)
{
    const int seat = move_seat_f(who);
    if (seat < 0)
        return;
    const int code = move_tile_f(tile);
    if (code < 0)
        return;
    const int kind = to_white_pai_number(code);
    if (!check_p(!mj.tiles136 || held_f(seat, kind, true) >= (closed ? 4 : 1)))
        return;
    kan_step_p(play_table_f(), seat, code, closed);
}

void TMahjongClient_replay::ankan_p(const QString& who, const QString& tile) { closed_or_added_kan_p(who, tile, true); }

void TMahjongClient_replay::kakan_p(const QString& who, const QString& tile) { closed_or_added_kan_p(who, tile, false); }

void TMahjongClient_replay::riti_p(const QString& who)
{
    const int seat = move_seat_f(who);
    if (seat < 0)
        return;
    riti_step_p(play_table_f(), seat);
}

void TMahjongClient_replay::open_p(const QString& who) { lay_hand_p(who, true); }

void TMahjongClient_replay::close_p(const QString& who) { lay_hand_p(who, false); }

void TMahjongClient_replay::lay_hand_p(const QString& who, bool open)
{
    const int seat = play_seat_f(who);
    if (seat < 0) {
        mj.debug_p((open ? QStringLiteral("error client open_p=") : QStringLiteral("error client close_p=")) + quoted(who));
        return;
    }
    *(open ? mj.open_of(seat) : mj.close_of(seat)) = true;
    if (!mj.tiles136)
        return;
    if (open)
        mj.tiles136->open_of_p(seat);
    else
        mj.tiles136->close_of_p(seat);
}

} // namespace velmor
