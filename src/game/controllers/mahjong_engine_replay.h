#pragma once

#include "base/diagnostics.h"
#include "base/timer.h"
#include "base/timer_steps.h"
#include "game/controllers/replay_driver.h"
#include "game/controllers/replay_window_host.h"
#include "game/presentation/lamps.h"
#include "game/presentation/presentation.h"
#include "game/presentation/score_digits.h"
#include "game/presentation/score_panels.h"
#include "game/presentation/seat_panels.h"
#include "game/presentation/win_chains.h"
#include "game/replay_interpreter_link.h"
#include "game/sound_cues.h"
#include "game/table_refs.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "scene/tiles136_logic.h"

#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velmor {

class TI18n;
class THaihuData;
class TRoundData;

// The controller of the replay viewer: the state of the replayed round (its TableState base, the
// same fields the live table keeps), the replay scene, the interpreter and the window timers. It
// judges nothing and sends nothing: it is always a spectator that sees all four hands. The scene
// reaches it as TableState and SceneHost. Its panels, score digits, win chains and zoom are the
// live table's presentation components over this controller's state and pictures, with the
// replay's presentation profile; what is the window's own it asks of ReplayWindowHost.
//
//   mahjong_engine_replay.cpp   creation, the resets, destruction, the timers, the scene's callbacks
//   replay_engine_hands.cpp     the deal laid out, the hand check, the call helpers and the idle
//                               player actions
// The stepping is a ReplayDriver, which takes its lines through this controller (ReplayLineSink); the
// stepping operations keep their names here as forwarders to it.
class TMahjongEngine_replay : public TableState, public SceneHost, public ReplayLineSink, public PresentationHost {
public:
    TMahjongEngine_replay();
    ~TMahjongEngine_replay() override;
    TMahjongEngine_replay(const TMahjongEngine_replay&) = delete;
    TMahjongEngine_replay& operator=(const TMahjongEngine_replay&) = delete;

    // --- references set by the replay window before on_create_p ---
    QPointer<TI18n> I18n;
    DiagnosticSink output;
    TableRefs refs;
    ReplayWindowHost* window = nullptr;
    TemplateLookup tile_templates;
    // The splash bar while the scene fills its pools: a step per picture list, and its restart.
    std::function<void()> on_pool_progress;
    std::function<void(int maximum)> on_pool_progress_restart;

    // --- owned ---
    std::unique_ptr<TTiles136Logic> tiles136;
    // Makes the interpreter at creation (`client`); without one the controller has none.
    ReplayInterpreterFactory make_client;
    std::unique_ptr<ReplayInterpreterLink> client;
    QStringList temporarylog, actionlist, resultlist, sasiumaWho, sasiumaDegree;

    // --- replay-only state ---
    // The game and the round handed over by the log browser (kept alive while they are shown,
    // so that reopening the log browser cannot take them away).
    std::shared_ptr<THaihuData> haihu;
    std::shared_ptr<TRoundData> round;
    int round_count = 0;
    bool bool_show_maisu = false; // nothing sets it
    int counter_saikoro = 0;
    std::array<int, 4> bar{};     // bar1 .. bar4
    // Head-to-head counts of the last game's result line (1-3: simo, toi, kami as sent).
    std::array<int, 3> winning_count_tmp{}, losing_count_tmp{}, even_count_tmp{};
    std::array<bool, 3> bool_even_tmp{};
    // The players' hand-discard display switches as recorded (tedasi_status_1 .. _4).
    std::array<int, 4> tedasi_status_n{};
    std::array<QString, 4> rate_n{}; // rate_1 .. rate_4 (rounded when read)
    int dora_count = 0;
    // The main window's switches the interpreter reads: games played taken from "58" (else
    // "59"); blanks cut from the names of a win.
    bool show_old_rate = false, cut = false;
    // The riichi zoom as the settings had it when the replay was made: an OK later leaves it.
    bool bool_on_scale_riti = false;
    // Follows the choices, and takes the riichi zoom from them once, now.
    void followChoicesFromCreation(const ChoiceSettings* choices)
    {
        followChoices(choices);
        bool_on_scale_riti = this->choices().bool_on_scale_riti;
    }
    // The replay's sound set, the settings'.
    int sound_id() const { return choices().sound_id_replay; }
    // Season figures instead of the all-time ones: the settings' replay switches, which the
    // replay's settings panel clears.
    bool bool_rate_season() const { return choices().bool_rate_season_replay; }
    bool bool_avg_season() const { return choices().bool_avg_season_replay; }
    QString serverName;
    bool nagasi_mangan = false;
    bool openME_ron = false;
    std::array<int, 4> final_jyuni_of{};

    // --- presentation components shared with the live table ---
    ScoreDigits digits{*this, refs, *this, tile_templates, replay_presentation().digits};
    ScorePanels score_panels{*this, refs, *this, replay_presentation()};
    Lamps lamps{*this, refs, tiles136, kReplayLamps};
    SeatPanels seat_panels{*this, refs, *this, replay_presentation(), lamps, digits};
    WinChains chains{*this, refs, tiles136, *this, replay_presentation()};

    // --- lifecycle ---
    void on_create_p();
    void init_p();
    void on_destroy_p();
    void initKyoku_p();
    void addText_p(const QString& t) override { debug_p(t); }

    // --- ReplayLineSink: what the stepping asks of the controller ---
    bool process_p(const QStringList& fields, const QString& line) override;
    void initMJ_p() override;
    // The start panels and the discard hiding run on past it.
    void all_timer_off_p() override { timers_.stop_all_except({&timer_start_panel, &timer_hide_sutehai}); }
    bool sync() const override { return client && client->sync; }
    void set_sync(bool on) override;
    // One line to the window's hidden memo (without a window, to `output`).
    void debug_p(const QString& t) override;

    // --- the stepping (the driver is made and set by the program; null before) ---
    ReplayDriver* driver = nullptr;
    void init_replay_p() { if (driver) driver->init_replay_p(); }
    void replay_forward_p() { if (driver) driver->replay_forward_p(); }
    void replay_start_p() { if (driver) driver->replay_start_p(); }
    void replay_stop_p() { if (driver) driver->replay_stop_p(); }
    void replay_first_p() { if (driver) driver->replay_first_p(); }
    void replay_last_p() { if (driver) driver->replay_last_p(); }
    void replay_round_last_p() { if (driver) driver->replay_round_last_p(); }
    void replay_round_next_p() { if (driver) driver->replay_round_next_p(); }
    void on_timer_replay_p() { if (driver) driver->on_timer_replay_p(); }
    Timer* timer_replay() { return driver ? &driver->timer_replay : nullptr; }
    void setup_button_p() {}
    void hide_buttons_p() override;
    void show_buttons_p(const std::array<bool, 23>& values) override;

    // --- rule and mode of the table (nothing in the replay sets either) ---
    void set_rule(int rule) { taku_rule = rule; }
    void set_mode(int mode) { taku_mode = mode; }
    bool is_rule_4_player_f() const { return taku_rule >= 0 && taku_rule <= 7; }
    bool is_rule_3_player_f() const { return taku_rule >= 8 && taku_rule <= 11; }
    bool is_rule_wareme_f() const { return (taku_rule >= 4 && taku_rule <= 7) || taku_rule == 10 || taku_rule == 11; }
    bool is_mode_taisen_f() const { return taku_mode == 0; }
    bool is_mode_kansen_f() const { return taku_mode >= 1 && taku_mode <= 3; }
    bool is_mode_replay_f() const { return taku_mode >= 4 && taku_mode <= 6; }
    bool is_mode_close_all_f() const { return taku_mode == 1 || taku_mode == 4; }
    bool is_mode_open_all_f() const { return taku_mode == 2 || taku_mode == 5; }
    bool is_mode_open_1_f() const { return taku_mode == 3 || taku_mode == 6; }

    // --- the window timers (all but the play timer, which is the stepping driver's) ---
    Timer& timer_start_panel = score_panels.timer_start_panel;
    Timer& timer_hide_sutehai = score_panels.timer_hide_sutehai;
    Timer& timer_scale = chains.timer_scale;
    Timer timer_scale_tehai, timer_scale_tehai2;
    std::array<std::array<Timer, 2>, 4> timer_scale_tenbou;   // [seat][me, me2]
    std::array<Timer, 10>& timer_tumo_agari = chains.timer_tumo_agari;
    std::array<std::array<Timer, 4>, 4>& timer_ron_agari = chains.timer_ron_agari;
    Timer timer_agari_tumohai, timer_agari_tehai;
    std::array<Timer, 6> timer_after_agari;                   // timer_after_agari .. timer_after_agari6
    // Every timer with its name, in creation order.
    const std::vector<TimerTable::Entry>& timers() const { return timers_.timers(); }

    // --- the presentation components under the operations' own names ---
    void clear_score_panel_p() { score_panels.clear_score_panel_p(); }
    void clear_result_panel_p() { score_panels.clear_result_panel_p(); }
    void clear_diff_panel_p() { score_panels.clear_diff_panel_p(); }
    void show_diff_panel_p() { score_panels.show_diff_panel_p(); }
    void init_panel_dif_position_p() { score_panels.init_panel_dif_position_p(); }
    void adjust_diff_pos_p() { score_panels.adjust_diff_pos_p(); }
    void show_start_panel_p(bool bool_auto_hide_) { score_panels.show_start_panel_p(bool_auto_hide_); }
    void on_timer_hide_start_panel_p() { score_panels.on_timer_hide_start_panel_p(); }
    void show_score_me_p(int i) { score_panels.show_score_p(kMe, i); }
    void show_score_simo_p(int i) { score_panels.show_score_p(kSimo, i); }
    void show_score_toi_p(int i) { score_panels.show_score_p(kToi, i); }
    void show_score_kami_p(int i) { score_panels.show_score_p(kKami, i); }
    // Nothing in the replay calls these four pairs.
    void show_result_me_p(int rate_, int rank_) { score_panels.show_result_p(kMe, rate_, rank_); }
    void show_result_simo_p(int rate_, int rank_) { score_panels.show_result_p(kSimo, rate_, rank_); }
    void show_result_toi_p(int rate_, int rank_) { score_panels.show_result_p(kToi, rate_, rank_); }
    void show_result_kami_p(int rate_, int rank_) { score_panels.show_result_p(kKami, rate_, rank_); }
    void show_result_text_me_p(const QString& t, int rank_) { score_panels.show_result_text_p(kMe, t, rank_); }
    void show_result_text_simo_p(const QString& t, int rank_) { score_panels.show_result_text_p(kSimo, t, rank_); }
    void show_result_text_toi_p(const QString& t, int rank_) { score_panels.show_result_text_p(kToi, t, rank_); }
    void show_result_text_kami_p(const QString& t, int rank_) { score_panels.show_result_text_p(kKami, t, rank_); }
    void set_center_for_sanma_p() { seat_panels.set_center_for_sanma_p(); }
    // The seat's name label shows the text as it is (the substitute lines' first mark).
    void set_name_label_p(int pos_, const QString& text);
    void tumo_agari_p(int pos_, int delay_) { chains.tumo_agari_p(pos_, delay_); }
    void ron_agari_p(int pos_, int delay_) { chains.ron_agari_p(pos_, delay_); }
    void init_scale_p() { chains.init_scale_p(); }
    void scale_to_p(int x_, int y_, float scale_) { chains.scale_to_p(x_, y_, scale_); }
    void scale_to_tumotehai_p(int pos_) { chains.scale_to_tumotehai_p(pos_); }
    void setup_digit_p() { digits.setup_digit_p(); }
    void init_digit_p(int pos_, int type_) { digits.init_digit_p(pos_, type_); }
    void set_digit_p(int pos_, int point_, int type_) { digits.set_digit_p(pos_, point_, type_, false); }
    void update_digit_p() { digits.update_digit_p(); }
    // The rating and average-rank labels rewritten from the seats' texts (the configuration OK).
    void show_rates_p() { seat_panels.show_rates_p(sanma_c ? 3 : 4); }
    void hide_timer_p();

    // --- PresentationHost ---
    QString translate_f(const QString& key) const override;
    int digit_colour_f() const override { return window ? window->digit_colour_f() : 0; }
    bool keep_differences_shown_f() const override { return window && window->check_diff_always_on(); }
    void set_caption_p(const QString& text) override;
    const InterpreterState* interpreter_f() const override { return client.get(); }
    void clearAfterRon() override { if (client) client->afterRon = false; }
    void refusalBeep() override { if (beep) beep(); }
    SoundCues& cues_f() override { return window ? window->cues_f() : silent_cues_; }
    void diagnostic_p(const QString& text) override { debug_p(text); }

    // --- lamps and seat markers ---
    void init_led_pos_p() { lamps.init_led_pos_p(); }
    void turn_me_on_p() { lamps.turn_on_p(kMe); }
    void turn_simo_on_p() { lamps.turn_on_p(kSimo); }
    void turn_toi_on_p() { lamps.turn_on_p(kToi); }
    void turn_kami_on_p() { lamps.turn_on_p(kKami); }
    void turn_on_p(int pos_) { lamps.turn_on_p(pos_); }
    void turn_on_next_p(int pos_) { lamps.turn_on_next_p(pos_); }
    void turn_all_on_p() { lamps.turn_all_on_p(); }
    void turn_all_off_p() { lamps.turn_all_off_p(); }
    void slide_led_pos_p() { lamps.slide_led_pos_p(); }
    void init_lamp_nokori_oya_p() { lamps.init_lamp_nokori_oya_p(); }
    void set_kaze_me_p(int kaze_) { lamps.set_kaze_p(kMe, kaze_); }
    void set_kaze_simo_p(int kaze_) { lamps.set_kaze_p(kSimo, kaze_); }
    void set_kaze_toi_p(int kaze_) { lamps.set_kaze_p(kToi, kaze_); }
    void set_kaze_kami_p(int kaze_) { lamps.set_kaze_p(kKami, kaze_); }
    // Nothing in the replay shows a turn by wind.
    void turn_on_by_kaze_p(int) {}
    void clear_kaze_p() {}
    // The relative seat (…Pos_f) and the server seat (…Seat_f) of each wind's holder; -1 when
    // none.
    int getNanPos_f() const { return lamps.getPos_f(1); }
    int getSyaPos_f() const { return lamps.getPos_f(2); }
    int getPeiPos_f() const { return lamps.getPos_f(3); }
    int getTonSeat_f() const { return lamps.getSeat_f(0); }
    int getNanSeat_f() const { return lamps.getSeat_f(1); }
    int getSyaSeat_f() const { return lamps.getSeat_f(2); }
    int getPeiSeat_f() const { return lamps.getSeat_f(3); }
    void set_wareme_dice_p(int me1_, int me2_) { lamps.set_wareme_dice_p(me1_, me2_); }
    void wareme_all_off_p() { lamps.lamp_wareme_all_off_p(); }
    void clear_lamp_nokori_oya_p() { lamps.clear_lamp_nokori_oya_p(); }
    void lamp_deoya_all_off_p() { lamps.lamp_deoya_all_off_p(); }

    // --- name lookups of the yaku panel (the shared lookups over this controller's text lookup;
    // empty without one) ---
    QString get_yaku_name_f(int yaku_id_) const;
    QString get_agari_name_f(int agari_id_, int hu_, int han_) const;
    QString get_ryukyoku_name_f(int ryukyoku_id_) const;
    QString get_dora_name_f(int dora_) const;

    // --- dealt hands (replay_engine_hands.cpp) ---
    void setHaipai_p();
    void check_tehai_p();

    // --- call helpers and the idle player actions (replay_engine_hands.cpp) ---
    void initKuikae_p() { kuikae.fill(false); }
    void kuikae_p(int i);
    static int gettrueNum_f(const std::array<bool, 34>& flags);
    void ueti_p();
    void nakati_p();
    void sitati_p();
    void minkan_p();
    void ankan_p();
    void kakan_p();
    void wareme_me_on_p() { set_wareme_p(kMe); }
    void wareme_simo_on_p() { set_wareme_p(kSimo); }
    void wareme_toi_on_p() { set_wareme_p(kToi); }
    void wareme_kami_on_p() { set_wareme_p(kKami); }
    // The platform's default beep of a refused chow or kan (replaced in tests).
    std::function<void()> beep;
    // Nobody plays in a replay: these keep the live table's names and do nothing.
    void clear_tehai_effect_p() {}
    void next_me_on_p() {}
    void next_simo_on_p() {}
    void next_toi_on_p() {}
    void next_kami_on_p() {}
    void next_all_off_p() {}
    void sendti_p(int, int) {}
    void pon_p() {}
    void riti_p() {}
    void tumoA_p() {}
    void ronA_p() {}
    void agari_p() {}
    void kyuhai_p() {}
    void pass_p() {}
    void getout_p() {}
    void yaku_p() {}
    void next_p() {}
    void naki_ari_p() {}
    void naki_nasi_p() {}
    void ron_ari_p() {}
    void ron_nasi_p() {}
    void kansen_ok_p() {}
    void kansen_ng_p() {}
    void kansen_list_p() {}
    void chat_ok_p() {}
    void chat_ng_p() {}
    void saisen_p() {}
    void saisen_cancel_p() {}
    void layout_red5_ti_p() {}
    void layout_red3_ti_p() {}
    void layout_red5_pon_p() {}
    void layout_red3_pon_p() {}
    void tehai_effect_ue_ti_p() {}
    void tehai_effect_naka_ti_p() {}
    void tehai_effect_sita_ti_p() {}
    void tehai_effect_pon_p() {}
    void tehai_effect_minkan_p() {}

    // --- SceneHost: what the scene calls back ---
    void process_tile_click_p(int pai_number_, int index_, bool b_select_kakan_hai_, bool b_select_ankan_hai_,
                              bool b_tumo_hai_) override;
    void pass_or_tumogiri_p() override;
    void writetumogiri_p(int i) override;
    void writetedasi_p(int i, int index_) override;
    void action_scale_to_p(int x_, int y_, int delay_, float scale_) override
    {
        chains.action_scale_to_p(x_, y_, delay_, scale_);
    }
    int getTonPos_f() override { return lamps.getPos_f(0); }
    void update_round_info_p() override { seat_panels.update_round_info_p(); }
    void update_lamp_nokori_oya_p() override { lamps.update_lamp_nokori_oya_p(); }
    void show_round_info_p() override { seat_panels.show_round_info_p(); }
    void update_tumo_info_p() override { seat_panels.update_tumo_info_p(); }
    void lamp_wareme_all_off_p() override { lamps.lamp_wareme_all_off_p(); }
    void set_wareme_p(int pos_) override { lamps.set_wareme_p(pos_); }
    void set_tiitya_p(int pos_) override { lamps.set_tiitya_p(pos_); }
    void set_jikaze_p(int kaze_) override { lamps.set_jikaze_p(kaze_); }
    void updateInfo_p() override { seat_panels.updateInfo_p(); }
    void updateInfo_S_p() override { seat_panels.updateInfo_S_p(); }
    void sendText_p(const QString& t) override;
    void hide_yaku_p() override;
    void sutehaiSoundPlay_p(int pos_, int hit_) override;
    void matihaiSoundPlay_p() override;
    void tehaiSoundPlay_p(int pos_, int tehai_) override;
    void tumoHaiSoundPlay_p(int pos_) override;
    void nakiSoundPlay_p(int pos_) override;
    void hitSoundPlay_p() override;
    void tenbouSoundPlay_p(int pos_, int bou_) override;
    void ritiOkuSoundPlay_p(int pos_) override;
    void openDoraSoundPlay_p() override;
    void uradoraSoundPlay_p(int pos_) override;
    void warning1SoundPlay_p() override;
    void ledSoundPlay_p() override;
    void replay_uradoraSoundPlay_p(int pos_) override;

private:
    void create_timers_p();
    // After a win's points line: the dora in front of the first winner of a discard, every seat's
    // point change, the waiting tiles, the payers' sticks. The last two steps are never armed.
    void after_agari_step_p(int step);
    TimerTable timers_;
    // The cues of a controller without a window: nothing plays.
    SoundCues silent_cues_{replay_sound_profile()};
};

} // namespace velmor
