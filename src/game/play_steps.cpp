#include "game/play_steps.h"

#include "scene/interpreter_state.h"
#include "scene/table_state.h"
#include "scene/tiles136_logic.h"

namespace velmor {

namespace {
void clear_red_calls_p(TableState& mj)
{
    mj.canUseRed5_TI_c = mj.canUseRed5_PON_c = mj.canUseRed3_TI_c = mj.canUseRed3_PON_c = false;
}

void after_riti_p(const PlayTable& t)
{
    if (!t.client.afterRiti)
        return;
    t.policy.show_round_info_p();
    t.client.afterRiti = false;
}

bool at_table(int seat) { return in_range(seat, 4); }
} // namespace

void draw_step_p(const PlayTable& t, int seat, std::optional<int> code)
{
    if (t.scene)
        t.scene->effect_off_current_dora_p();
    t.policy.turn_p(seat);
    if (t.scene)
        t.scene->ritiSengen_of = {};
    // The swap-call marks last until the next draw.
    t.policy.initKuikae_p();
    --t.mj.nokoriTumo;
    t.policy.update_tumo_info_p();
    t.policy.sound_p(PlayPolicy::Sound::Draw, seat);
    // A tile field that names no tile leaves out the scene's step alone: the countdown is still
    // armed and the focus still moves.
    t.policy.before_draw_p(seat);
    if (code && t.scene && at_table(seat))
        t.scene->tumo_of_p(seat, *code);
    t.mj.mySuteTurn = t.mj.simoSuteTurn = t.mj.toiSuteTurn = t.mj.kamiSuteTurn = false;
    if (t.client.afterKan) {
        if (t.scene)
            t.scene->showKandora_p();
        t.client.afterKan = false;
    }
    after_riti_p(t);
}

void discard_step_p(const PlayTable& t, int seat, std::optional<int> code, std::optional<int> slot, bool effect)
{
    const bool from_hand = slot.has_value();
    t.policy.before_discard_p();
    if (!from_hand)
        t.mj.hand = t.mj.handS = t.mj.handT = t.mj.handK = false;
    t.mj.counter = t.mj.interval;
    if (t.scene) {
        t.scene->timer_limit_start.stop();
        t.scene->timer_time_out.stop();
    }
    t.policy.hide_timer_p();
    t.policy.sound_p(PlayPolicy::Sound::Discard, seat);
    if (from_hand)
        for (int s = 0; s < 4; ++s)
            *t.mj.hand_of(s) = s == seat;
    if (code && t.scene && at_table(seat)) {
        if (from_hand)
            t.scene->sute_of_p(seat, *code, *slot);
        else
            t.scene->tumogiri_of_p(seat, *code);
    }
    t.policy.after_discard_p(!from_hand, effect);
    clear_red_calls_p(t.mj);
}

void pon_step_p(const PlayTable& t, int seat)
{
    t.policy.turn_p(seat);
    t.policy.sound_p(PlayPolicy::Sound::Pon, seat);
    t.policy.after_call_p(seat, false);
    if (t.scene && at_table(seat))
        t.scene->pon_of_p(seat, t.mj.curSutehai);
    after_riti_p(t);
    t.client.useRed = false;
    clear_red_calls_p(t.mj);
}

void chi_step_p(const PlayTable& t, int seat, std::optional<int> tile1, std::optional<int> tile2)
{
    t.policy.turn_p(seat);
    t.policy.sound_p(PlayPolicy::Sound::Chi, seat);
    t.policy.after_call_p(seat, false);
    if (tile1 && tile2 && t.scene && at_table(seat))
        t.scene->ti_of_p(seat, *tile1, *tile2);
    if (seat == kMe) {
        TableState& mj = t.mj;
        mj.red5M_ti = mj.red5M_ti || mj.try_red5M_ti;
        mj.red5P_ti = mj.red5P_ti || mj.try_red5P_ti;
        mj.red5S_ti = mj.red5S_ti || mj.try_red5S_ti;
        mj.try_red5M_ti = mj.try_red5P_ti = mj.try_red5S_ti = false;
    }
    after_riti_p(t);
    clear_red_calls_p(t.mj);
}

void minkan_step_p(const PlayTable& t, int seat)
{
    t.policy.turn_p(seat);
    t.policy.sound_p(PlayPolicy::Sound::Kan, seat);
    t.policy.after_call_p(seat, false);
    if (t.scene && at_table(seat))
        t.scene->minkan_of_p(seat, t.mj.curSutehai);
    if (t.scene)
        ++t.scene->kanAll;
    t.client.afterKan = true;
    after_riti_p(t);
    clear_red_calls_p(t.mj);
}

void kan_step_p(const PlayTable& t, int seat, std::optional<int> code, bool closed)
{
    t.policy.sound_p(PlayPolicy::Sound::Kan, seat);
    if (code && t.scene && at_table(seat)) {
        if (closed)
            t.scene->ankan_of_p(seat, *code);
        else
            t.scene->kakan_of_p(seat, *code);
    }
    if (t.scene)
        ++t.scene->kanAll;
    t.client.afterKan = true;
    clear_red_calls_p(t.mj);
}

void riti_step_p(const PlayTable& t, int seat)
{
    t.policy.sound_p(PlayPolicy::Sound::Riichi, seat);
    t.policy.after_call_p(seat, true);
    if (t.scene && at_table(seat)) {
        t.scene->ritiSengen_of[static_cast<std::size_t>(seat)] = true;
        t.scene->draw_riti_of_p(seat);
    }
    t.client.afterRiti = true;
    clear_red_calls_p(t.mj);
}

} // namespace velmor
