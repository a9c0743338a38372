// The game-message interpreter's draw, discard and call handlers.

#include "game/mahjong_client.h"

#include "base/log_categories.h"
#include "game/interpreter_host.h"
#include "game/mahjong_engine.h"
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
    mj.counter = mj.interval;
    if (show)
        mj.show_timer_p();
    mj.tiles136->timer_limit_start.start();
}

void TMahjongClient::tumo_p(const QString& who, const QString& tile)
{
    quietly(lcGame, QStringLiteral("tumo_p"), [&] {
        TTiles136Logic* scene = mj.tiles136.get();
        if (scene)
            scene->effect_off_current_dora_p();
        turn_p(who);
        const int seat = play_seat_f(who);
        if (scene)
            scene->ritiSengen_of = {};
        // The swap-call marks last until the own next draw.
        mj.initKuikae_p();
        --mj.nokoriTumo;
        mj.update_tumo_info_p();
        mj.sounds.getpaiSoundPlay_p();
        quietly(lcGame, QStringLiteral("tumo_p scene"), [&] {
            const int code = tile_f(tile, "tumo_p");
            if (seat == kMe) {
                if (!recovering && !mj.audience && program && program->key_select())
                    program->focus_chat_input_p();
                if (!mj.audience && scene) {
                    scene->timer_limit_start.setInterval(600);
                    mj.start_own_countdown_p();
                }
            }
            if (scene && in_range(seat, 4))
                scene->tumo_of_p(seat, code);
        });
        mj.mySuteTurn = mj.simoSuteTurn = mj.toiSuteTurn = mj.kamiSuteTurn = false;
        if (afterKan) {
            if (scene)
                scene->showKandora_p();
            afterKan = false;
        }
        after_riti_p();
    });
}

void TMahjongClient::discard_p(const QString& who, const QString& tile, std::optional<QString> slot)
{
    const bool from_hand = slot.has_value();
    const char* name = from_hand ? "tedasi_p" : "tumogiri_p";
    quietly(lcGame, QString::fromLatin1(name), [&] {
        if (!mj.audience && !bool_round_started) {
            bool_round_started = true;
            if (program)
                quietly(lcGame, QStringLiteral("after_round_start_p"), [this] { program->after_round_start_p(); });
        }
        if (program)
            program->stop_nextTimer_p();
        if (!from_hand)
            mj.hand = mj.handS = mj.handT = mj.handK = false;
        mj.counter = mj.interval;
        if (TTiles136Logic* scene = mj.tiles136.get()) {
            scene->timer_limit_start.stop();
            scene->timer_time_out.stop();
        }
        mj.hide_timer_p();
        const int seat = play_seat_f(who);
        mj.sounds.paiSoundPlay_p();
        if (from_hand)
            for (int s = 0; s < 4; ++s)
                *mj.hand_of(s) = s == seat;
        quietly(lcGame, QString::fromLatin1(name) + QStringLiteral(" scene"), [&] {
            const int code = tile_f(tile, name);
            TTiles136Logic* scene = mj.tiles136.get();
            if (!scene || !in_range(seat, 4))
                return;
            if (from_hand)
                scene->sute_of_p(seat, code, number_f(*slot, name));
            else
                scene->tumogiri_of_p(seat, code);
        });
        clear_red_calls_p();
        if (!mj.audience && program)
            program->focus_chat_input_p();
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
    quietly(lcGame, QStringLiteral("pon_p"), [&] {
        turn_p(who);
        const int seat = play_seat_f(who);
        mj.sounds.ponSoundPlay_p();
        arm_call_countdown_p(seat, false);
        if (mj.tiles136 && in_range(seat, 4))
            mj.tiles136->pon_of_p(seat, mj.curSutehai);
        after_riti_p();
        useRed = false;
    });
    clear_red_calls_p();
}

void TMahjongClient::ti_p(const QString& who, const QString& tile1, const QString& tile2)
{
    quietly(lcGame, QStringLiteral("ti_p"), [&] {
        turn_p(who);
        const int seat = play_seat_f(who);
        mj.sounds.tiSoundPlay_p();
        arm_call_countdown_p(seat, false);
        quietly(lcGame, QStringLiteral("ti_p scene"), [&] {
            const int a = tile_f(tile1, "ti_p"), b = tile_f(tile2, "ti_p");
            if (mj.tiles136 && in_range(seat, 4))
                mj.tiles136->ti_of_p(seat, a, b);
        });
        if (seat == kMe) {
            mj.red5M_ti = mj.red5M_ti || mj.try_red5M_ti;
            mj.red5P_ti = mj.red5P_ti || mj.try_red5P_ti;
            mj.red5S_ti = mj.red5S_ti || mj.try_red5S_ti;
            mj.try_red5M_ti = mj.try_red5P_ti = mj.try_red5S_ti = false;
        }
        after_riti_p();
    });
    clear_red_calls_p();
}

void TMahjongClient::minkan_p(const QString& who)
{
    quietly(lcGame, QStringLiteral("minkan_p"), [&] {
        turn_p(who);
        const int seat = play_seat_f(who);
        mj.sounds.kanSoundPlay_p();
        arm_call_countdown_p(seat, false);
        if (mj.tiles136 && in_range(seat, 4))
            mj.tiles136->minkan_of_p(seat, mj.curSutehai);
        if (mj.tiles136)
            ++mj.tiles136->kanAll;
        afterKan = true;
        after_riti_p();
    });
    clear_red_calls_p();
}

void TMahjongClient::ankan_p(const QString& who, const QString& tile)
{
    quietly(lcGame, QStringLiteral("ankan_p"), [&] {
        const int seat = play_seat_f(who);
        mj.sounds.kanSoundPlay_p();
        quietly(lcGame, QStringLiteral("ankan_p scene"), [&] {
            const int code = tile_f(tile, "ankan_p");
            if (mj.tiles136 && in_range(seat, 4))
                mj.tiles136->ankan_of_p(seat, code);
        });
        if (mj.tiles136)
            ++mj.tiles136->kanAll;
        afterKan = true;
    });
    clear_red_calls_p();
}

void TMahjongClient::kakan_p(const QString& who, const QString& tile)
{
    quietly(lcGame, QStringLiteral("kakan_p"), [&] {
        const int seat = play_seat_f(who);
        mj.sounds.kanSoundPlay_p();
        quietly(lcGame, QStringLiteral("kakan_p scene"), [&] {
            const int code = tile_f(tile, "kakan_p");
            if (mj.tiles136 && in_range(seat, 4))
                mj.tiles136->kakan_of_p(seat, code);
        });
        if (mj.tiles136)
            ++mj.tiles136->kanAll;
        afterKan = true;
    });
    clear_red_calls_p();
}

void TMahjongClient::riti_p(const QString& who)
{
    quietly(lcGame, QStringLiteral("riti_p"), [&] {
        const int seat = play_seat_f(who);
        mj.sounds.ritiSoundPlay_p();
        arm_call_countdown_p(seat, true);
        if (mj.tiles136 && in_range(seat, 4)) {
            mj.tiles136->ritiSengen_of[static_cast<std::size_t>(seat)] = true;
            mj.tiles136->draw_riti_of_p(seat);
        }
        afterRiti = true;
    });
    clear_red_calls_p();
}

} // namespace velmor
