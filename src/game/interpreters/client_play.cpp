// The game-message interpreter's draw, discard and call handlers.

#include "game/interpreters/mahjong_client.h"

#include "base/log_categories.h"
#include "game/controllers/interpreter_host.h"
#include "game/controllers/mahjong_engine.h"
#include "game/play_steps.h"
#include "media/tile_pictures.h"

namespace velmor {

namespace {
// A tile or slot field as a number; a text that is none ends the scene step it was meant for.
int number_f(const QString& field, const char* what)
{
    bool ok = false;
    const int v = field.toInt(&ok);
    if (!ok)
        throw MessageFieldError(std::string(what) + ": no number");
    return v;
}

// A tile field: a number that names a tile; anything else ends the scene step it was meant for.
int tile_f(const QString& field, const char* what)
{
    const int code = number_f(field, what);
    if (!is_face_code(code)) {
        qCDebug(lcGame) << what << "names no tile:" << field;
        throw MessageFieldError(std::string(what) + ": no tile");
    }
    return code;
}
// A tile field as a code, none for a text that names no tile (the scene step is then left out).
std::optional<int> tile_or_none(const QString& field, const char* what)
{
    try {
        return tile_f(field, what);
    } catch (const MessageFieldError&) {
        return std::nullopt;
    }
}
} // namespace

int TMahjongClient::play_seat_f(const QString& who) const
{
    // The empty seat of a three-player table plays nothing.
    const int seat = mj.relative_seat_f(who);
    if (sanma_f() && (who == QLatin1String("3") || seat == kKami))
        return -1;
    return seat;
}

void TMahjongClient::clear_red_calls_p()
{
    mj.canUseRed5_TI_c = mj.canUseRed5_PON_c = mj.canUseRed3_TI_c = mj.canUseRed3_PON_c = false;
}

void TMahjongClient::after_riti_p()
{
    if (!afterRiti)
        return;
    mj.show_round_info_p();
    afterRiti = false;
}

void TMahjongClient::arm_call_countdown_p(int seat, bool show)
{
    if (seat != kMe || mj.audience || !mj.tiles136)
        return;
    // The own call's echo makes a discard due (a riichi, shown with the countdown, leaves the
    // reply to the draw as it stands: its discard may already be sent).
    if (!show)
        mj.offer_answered = mj.discard_sent = false;
    mj.counter = mj.interval;
    if (show)
        mj.show_timer_p();
    mj.tiles136->timer_limit_start.start();
}

void TMahjongClient::tumo_p(const QString& who, const QString& tile)
{
    quietly(lcGame, QStringLiteral("tumo_p"),
            [&] { draw_step_p(play_table_f(), play_seat_f(who), tile_or_none(tile, "tumo_p")); });
}

void TMahjongClient::discard_p(const QString& who, const QString& tile, std::optional<QString> slot)
{
    const bool from_hand = slot.has_value();
    const char* name = from_hand ? "tedasi_p" : "tumogiri_p";
    quietly(lcGame, QString::fromLatin1(name), [&] {
        std::optional<int> code = tile_or_none(tile, name);
        std::optional<int> position;
        if (from_hand) {
            bool ok = false;
            position = slot->toInt(&ok);
            if (!ok)
                code.reset(); // a slot that is no number leaves out the scene step
        }
        discard_step_p(play_table_f(), play_seat_f(who), code, position, false);
    });
}

void TMahjongClient::tedasi_with_index_p(const QString& who, const QString& tile, const QString& index)
{
    discard_p(who, tile, index);
}

void TMahjongClient::tedasi_sound_effect1_p(const QString& who, const QString& tile, const QString& /*effect*/)
{
    discard_p(who, tile, QStringLiteral("-1"));
}

void TMahjongClient::tedasi_p(const QString& who, const QString& tile) { discard_p(who, tile, QStringLiteral("-1")); }

void TMahjongClient::tumogiri_p(const QString& who, const QString& tile) { discard_p(who, tile, std::nullopt); }

void TMahjongClient::tumogiri_sound_effect1_p(const QString& who, const QString& tile, const QString& /*effect*/)
{
    discard_p(who, tile, std::nullopt);
}

void TMahjongClient::pon_p(const QString& who)
{
    quietly(lcGame, QStringLiteral("pon_p"), [&] { pon_step_p(play_table_f(), play_seat_f(who)); });
    clear_red_calls_p();
}

void TMahjongClient::ti_p(const QString& who, const QString& tile1, const QString& tile2)
{
    quietly(lcGame, QStringLiteral("ti_p"), [&] {
        std::optional<int> a = tile_or_none(tile1, "ti_p"), b = tile_or_none(tile2, "ti_p");
        chi_step_p(play_table_f(), play_seat_f(who), a, b);
    });
    clear_red_calls_p();
}

void TMahjongClient::minkan_p(const QString& who)
{
    quietly(lcGame, QStringLiteral("minkan_p"), [&] { minkan_step_p(play_table_f(), play_seat_f(who)); });
    clear_red_calls_p();
}

void TMahjongClient::ankan_p(const QString& who, const QString& tile)
{
    quietly(lcGame, QStringLiteral("ankan_p"),
            [&] { kan_step_p(play_table_f(), play_seat_f(who), tile_or_none(tile, "ankan_p"), true); });
    clear_red_calls_p();
}

void TMahjongClient::kakan_p(const QString& who, const QString& tile)
{
    quietly(lcGame, QStringLiteral("kakan_p"),
            [&] { kan_step_p(play_table_f(), play_seat_f(who), tile_or_none(tile, "kakan_p"), false); });
    clear_red_calls_p();
}

void TMahjongClient::riti_p(const QString& who)
{
    quietly(lcGame, QStringLiteral("riti_p"), [&] { riti_step_p(play_table_f(), play_seat_f(who)); });
    clear_red_calls_p();
}

} // namespace velmor
