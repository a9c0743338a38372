// The game-message interpreter's move and result messages handled inline, and the two combined point handlers.

#include "game/interpreters/mahjong_client.h"

#include "base/input_text.h"
#include "base/log_categories.h"
#include "base/random.h"
#include "game/controllers/interpreter_host.h"
#include "game/controllers/mahjong_engine.h"
#include "scene/play_geometry.h"
#include "scene/tiles136_logic.h"

namespace velmor {

namespace {
constexpr int kYakuIds = 55;

// A guarded move whose failure writes exactly `diagnostic` into the table's memo.
template <typename Body>
void with_diagnostic(TMahjongEngine& mj, const QString& diagnostic, Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
        try {
            log_failure(lcGame, diagnostic);
            mj.debug_p(diagnostic);
        } catch (...) {
            // The log or the memo itself failed: there is nowhere left to say so.
        }
    }
}
// A move the hand cannot hold (a draw from an empty wall, a discard past the seat's full discard
// record) is refused before anything changes, with its diagnostic, as the replay refuses it.
bool refused_move(TMahjongEngine& mj, const QStringList& sl, bool allowed, const char* why)
{
    if (allowed)
        return false;
    const QString line = sl.join(u'%');
    qCDebug(lcGame).noquote() << "move refused," << why << "in" << line;
    mj.debug_p(QStringLiteral("error move=") + quoted(line));
    return true;
}

bool discard_row_full(const TMahjongEngine& mj, int seat)
{
    return mj.tiles136 && in_range(seat, 4) && mj.tiles136->index_sutehaiArray_of[seat] >= kDiscardRecord;
}
} // namespace

void TMahjongClient::mv_matihai_p(const QStringList& sl) { hd_matihai_info_p(sl); }

void TMahjongClient::mv_tedasi_index_p(const QStringList& sl)
{
    if (refused_move(mj, sl, !discard_row_full(mj, play_seat_f(sl.value(2))), "the discard record is full"))
        return;
    tedasi_with_index_p(sl.value(2), sl.value(3), sl.value(4));
}

void TMahjongClient::mv_tumo_p(const QStringList& sl)
{
    if (refused_move(mj, sl, mj.nokoriTumo > 0, "the wall is empty"))
        return;
    if (!mj.audience)
        mj.hide_buttons_p();
    tumo_p(sl.value(2), sl.value(3));
}

void TMahjongClient::mv_tedasi_p(const QStringList& sl)
{
    if (refused_move(mj, sl, !discard_row_full(mj, play_seat_f(sl.value(2))), "the discard record is full"))
        return;
    // Any other length does nothing.
    if (sl.size() == 4)
        tedasi_with_index_p(sl[2], sl[3], QString::number(get_random_number(12)));
    else if (sl.size() == 5)
        tedasi_sound_effect1_p(sl[2], sl[3], sl[4]);
}

void TMahjongClient::mv_tumogiri_p(const QStringList& sl)
{
    if (refused_move(mj, sl, !discard_row_full(mj, play_seat_f(sl.value(2))), "the discard record is full"))
        return;
    if (sl.size() == 4)
        tumogiri_p(sl[2], sl[3]);
    else if (sl.size() == 5)
        tumogiri_sound_effect1_p(sl[2], sl[3], sl[4]);
}

void TMahjongClient::mv_ti_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("move 5"), [&] {
        if (!mj.audience)
            mj.hide_buttons_p();
        ti_p(fields.text(sl, 2, "5"), fields.text(sl, 3, "5"), fields.text(sl, 4, "5"));
    });
}

void TMahjongClient::mv_pon_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("move 4"), [&] {
        // A fourth field says the caller showed a red tile.
        if (sl.size() == 4)
            useRed = true;
        else if (sl.size() == 3)
            useRed = false;
        if (!mj.audience)
            mj.hide_buttons_p();
        pon_p(fields.text(sl, 2, "4"));
    });
}

void TMahjongClient::mv_minkan_p(const QStringList& sl)
{
    with_diagnostic(mj, QStringLiteral("errorAtMinkan"), [&] {
        if (!mj.audience)
            mj.hide_buttons_p();
        minkan_p(fields.text(sl, 2, "6"));
    });
}

void TMahjongClient::mv_ankan_p(const QStringList& sl)
{
    with_diagnostic(mj, QStringLiteral("errorAtAnkan"), [&] {
        mj.selectAnkan = mj.selectKakan = false;
        if (!mj.audience)
            mj.hide_buttons_p();
        ankan_p(fields.text(sl, 2, "7"), fields.text(sl, 3, "7"));
    });
}

void TMahjongClient::mv_kakan_p(const QStringList& sl)
{
    with_diagnostic(mj, QStringLiteral("errorAtKakan"), [&] {
        mj.selectAnkan = mj.selectKakan = false;
        if (!mj.audience)
            mj.hide_buttons_p();
        kakan_p(fields.text(sl, 2, "8"), fields.text(sl, 3, "8"));
    });
}

void TMahjongClient::mv_riti_p(const QStringList& sl)
{
    if (!mj.audience)
        mj.hide_buttons_p();
    riti_p(sl.value(2));
}

void TMahjongClient::mv_riti_announced_p(const QStringList& sl)
{
    if (program) {
        if (sl.size() == 3)
            program->kiti_sound_play_p();
        else if (sl.size() == 4)
            program->kiti_sound_p(sl[3]);
    }
    if (!mj.audience)
        mj.hide_buttons_p();
    riti_p(sl.value(2));
}

void TMahjongClient::yaku_result_p()
{
    bool_yaku_mode_latest = true;
    clear_draw_flags_p();
}

void TMahjongClient::clear_draw_flags_p()
{
    bool_ryukyoku_normal = bool_ryukyoku_tyonbo = bool_ryukyoku_nagasi = bool_ryukyoku_kaze4 = false;
    bool_ryukyoku_riti4 = bool_ryukyoku_riti4_tyonbo = bool_ryukyoku_kan4 = bool_ryukyoku_agari3 = false;
    bool_ryukyoku_agari3_tyonbo = bool_ryukyoku_kyuhai = bool_ryukyoku_tumo_agari_tyonbo = false;
    bool_ryukyoku_ron_agari_tyonbo = false;
}

void TMahjongClient::mv_yaku_type_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("move 81"), [&] {
        yaku_result_p();
        yaku_type = fields.number(sl, 2, "81");
    });
}

void TMahjongClient::mv_hu_han_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("move 82"), [&] {
        yaku_result_p();
        agari_hu = fields.number(sl, 2, "82");
        agari_han = fields.number(sl, 3, "82");
    });
}

void TMahjongClient::mv_ryukyoku_kind_p(const QStringList&) { bool_yaku_mode_latest = true; }

void TMahjongClient::mv_yaku_ids_p(const QStringList& sl)
{
    const DiagnosticSink sink = [this](const QString& t) { mj.debug_p(t); };
    try {
        yaku_result_p();
        bool_yaku_array.fill(false);
        for (int i = 2; i < sl.size(); ++i) {
            bool ok = false;
            const int id = sl[i].toInt(&ok);
            if (!ok || !in_range(id, kYakuIds)) {
                qCDebug(lcGame) << "move 79: no yaku id" << sl[i];
                sink(QStringLiteral("error"));
                continue;
            }
            bool_yaku_array[static_cast<std::size_t>(id)] = true;
        }
    } catch (...) {
        log_failure(lcGame, QStringLiteral("move 79"));
        sink(QStringLiteral("error ?"));
    }
}

void TMahjongClient::mv_dora_count_p(const QStringList& sl)
{
    quietly(lcGame, QStringLiteral("move 80"), [&] {
        bool_yaku_mode_latest = true;
        dora_count = fields.number(sl, 2, "80");
        if (window)
            window->update_yaku_p();
    });
}

} // namespace velmor
