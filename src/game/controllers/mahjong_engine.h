#pragma once

#include "base/log_categories.h"
#include "base/timer.h"
#include "game/controllers/replay_link.h"
#include "game/controllers/table_window_link.h"
#include "game/controllers/text_log.h"
#include "game/interpreter_link.h"
#include "game/presentation/countdown_panel.h"
#include "game/presentation/final_result.h"
#include "game/presentation/lamps.h"
#include "game/presentation/presentation.h"
#include "game/presentation/score_digits.h"
#include "game/presentation/score_panels.h"
#include "game/presentation/seat_panels.h"
#include "game/presentation/stick_box.h"
#include "game/presentation/win_chains.h"
#include "game/presentation/win_presentation.h"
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
#include <vector>

namespace velmor {

class InterpreterHost;
class TI18n;

// The controller of the live table: the game as the server reports it (its TableState base), the
// interpreter, the scene, and the commands the player's choices send. It judges nothing. The
// scene reaches it only as TableState and SceneHost.
//
// Its presentation pieces are components that own their timers and steps (score panels, seat
// panels, lamps, win presentation, stick box, final result, countdown panel); the controller keeps
// the fields and operations under their own names as thin forwarders. Its own operations:
//   mahjong_engine.cpp   creation, the resets, destruction, the action buttons' set-up
//   engine_commands.cpp  the player's actions and game commands, and what the scene calls back
//   deal_layout.cpp      the deal laid out on the table
//   yaku_text.cpp, ranking.cpp  the yaku panel's text and the final ranking, shared with the replay
//   score_digits.cpp     the score digits of the centre and the name lookups
//   developer_hand.cpp   the developer win-hand layout (tehai_agari, all_tiles_final, tile_agari)
//   text_log.cpp         the text game log
class TMahjongEngine : public TableState, public SceneHost, public PresentationHost {
public:
    TMahjongEngine();
    ~TMahjongEngine() override;
    TMahjongEngine(const TMahjongEngine&) = delete;
    TMahjongEngine& operator=(const TMahjongEngine&) = delete;

    // --- references set by the table window before on_create_p ---
    QPointer<TI18n> I18n;
    DiagnosticSink output;
    TableRefs refs;
    TableWindowLink* window = nullptr;
    ReplayWindowLink* replay = nullptr;
    // The session outside the table (game flags, options, the next-hand watchdog); the
    // interpreter reaches it through this one pointer too.
    InterpreterHost* program = nullptr;
    // Makes the interpreter at creation (`client`); without one the controller has none.
    InterpreterFactory make_client;
    // Template pictures by name: the tile templates and the score digits "img_digit_<glyph>_<colour>".
    TemplateLookup tile_templates;
    vg::TvgObject* bg = nullptr;
    std::function<void()> on_pool_progress;

    // --- owned ---
    std::unique_ptr<InterpreterLink> client;
    std::unique_ptr<TTiles136Logic> tiles136;
    SoundCues sounds{live_sound_profile()};
    QStringList temporarylog, actionlist, resultlist, sasiumaWho, sasiumaDegree, agari_list_final;
    // The developer's laid winning hand: its concealed tiles, every tile laid, its winning tile.
    // The scene's stores own the sprites and release them when it is cleared.
    std::vector<TTileObject*> tehai_agari;
    std::vector<TTileObject*> all_tiles_final;
    TTileObject* tile_agari = nullptr;
    std::vector<int> tehai_;
    int pos_agari = 0, agarihai = kNoTile;
    // Season statistics of the relative seats (the seat panels show them).
    QString siai_season_me, siai_season_simo, siai_season_toi, siai_season_kami;
    QString rate_season_me, rate_season_simo, rate_season_toi, rate_season_kami;
    QString heikin_jyuni_season_me, heikin_jyuni_season_simo, heikin_jyuni_season_toi, heikin_jyuni_season_kami;
    // Season figures instead of the all-time ones: the settings' switches, which the table's
    // settings panel clears.
    bool bool_rate_season() const { return choices().bool_rate_season; }
    bool bool_avg_season() const { return choices().bool_avg_season; }

    // --- presentation components ---
    ScoreDigits digits{*this, refs, *this, tile_templates, live_presentation().digits};
    ScorePanels score_panels{*this, refs, *this, live_presentation()};
    Lamps lamps{*this, refs, tiles136};
    SeatPanels seat_panels{*this, refs, *this, live_presentation(), lamps, digits};
    WinChains chains{*this, refs, tiles136, *this, live_presentation()};
    WinPresentation win{*this, tiles136, *this, chains, score_panels};
    StickBox stick_box{*this, tiles136, *this};
    FinalResult final_result{*this, refs, chains, *this};
    CountdownPanel countdown{*this, refs, *this};
    TextGameLog text_log{*this};

    // --- lifecycle ---
    void on_create_p();
    void init_p();
    void on_destroy_p();
    void initMJ_p();
    void initKyoku_p();
    void initTest_p() {}
    void debug_p(const QString& text) const;
    // The table is a three-player table, as the lobby's rule says (false without a session).
    bool sanma_f() const;
    void addText_p(const QString& t) override { debug_p(t); }

    // --- rule and mode of the table ---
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

    // --- the action buttons ---
    void setup_button_p();
    void hide_buttons_p() override;
    // Shows and places the offered buttons in their row; hides none.
    void show_buttons_p(const std::array<bool, 23>& values) override;
    // Places the red-tile boxes for the choices offered now, side by side when both are.
    void layout_checkbox_p();
    // --- effect timers and the panels the resets touch (forwarders to the components) ---
    void all_timer_off_p();
    void adjust_diff_pos_p() { score_panels.adjust_diff_pos_p(); }
    void set_center_for_sanma_p() { seat_panels.set_center_for_sanma_p(); }
    void init_scale_p() { win.init_scale_p(); }
    void scale_to_p(int x_, int y_, float scale_) { win.scale_to_p(x_, y_, scale_); }
    // The spectator's result in steps, and the sticks put back into their box.
    void show_matihai_delayed_p(int delay_) { stick_box.show_matihai_delayed_p(delay_); }
    void show_uradora_delayed_p(int delay_, bool ryukyoku_) { stick_box.show_uradora_delayed_p(delay_, ryukyoku_); }
    void show_dora_delayed_p(int delay_, bool ryukyoku_) { stick_box.show_dora_delayed_p(delay_, ryukyoku_); }
    void show_tenbou_delayed_p(int delay_) { stick_box.show_tenbou_delayed_p(delay_); }
    void sound_tenbou_clear_p() { stick_box.sound_tenbou_clear_p(); }
    void tumo_agari_p(int pos_, int delay_) { win.tumo_agari_p(pos_, delay_); }
    void ron_agari_p(int pos_, int delay_) { win.ron_agari_p(pos_, delay_); }
    void show_score_me_p(int i) { score_panels.show_score_p(kMe, i); }
    void show_score_simo_p(int i) { score_panels.show_score_p(kSimo, i); }
    void show_score_toi_p(int i) { score_panels.show_score_p(kToi, i); }
    void show_score_kami_p(int i) { score_panels.show_score_p(kKami, i); }
    void clear_score_panel_p() { score_panels.clear_score_panel_p(); }
    void clear_result_panel_p() { score_panels.clear_result_panel_p(); }
    void show_diff_panel_p() { score_panels.show_diff_panel_p(); }
    void clear_diff_panel_p() { score_panels.clear_diff_panel_p(); }
    void init_panel_dif_position_p() { score_panels.init_panel_dif_position_p(); }
    void clear_lamps_for_new_game_p() { lamps.clear_lamps_for_new_game_p(); }
    void init_led_pos_p() { lamps.init_led_pos_p(); }
    void set_wareme_dice_p(int me1_, int me2_) { lamps.set_wareme_dice_p(me1_, me2_); }
    // With the wall-break rule on: the marks cleared, the seat panels refreshed at the game's first
    // hand, and the break marked from the stored dice. Both the hand start and the round line do it.
    void refreshWallBreakMarks();
    void wareme_all_off_p() { lamps.lamp_wareme_all_off_p(); }
    void next_all_off_p() {}
    // The deal laid out: hand counters, red flags, walls and hands (deal_layout.cpp).
    void setHaipai_p();
    void check_tehai_p();
    void show_start_panel_p(bool bool_auto_hide_) { score_panels.show_start_panel_p(bool_auto_hide_); }
    void show_timer_p() { countdown.show_timer_p(); }
    void hide_timer_p() { countdown.hide_timer_p(); }

    // --- the turn bars (forwarders to the lamps) ---
    void turn_me_on_p() { lamps.turn_on_p(kMe); }
    void turn_simo_on_p() { lamps.turn_on_p(kSimo); }
    void turn_toi_on_p() { lamps.turn_on_p(kToi); }
    void turn_kami_on_p() { lamps.turn_on_p(kKami); }

    // --- score digits: six glyph pictures per seat, turned to face it ---
    // The colours are the settings': `digit_id` the live digits', `digit_id_replay` the rematch reset's.
    std::array<std::vector<std::unique_ptr<vg::TvgImage>>, 4>& array_digit_of = digits.rows; // array_digit_me .. _kami
    std::vector<std::unique_ptr<vg::TvgImage>> array_digit;
    // A hidden clone of glyph 0-12 (10 plus, 11 minus, 12 point) in colour 0-5; nullptr otherwise.
    std::unique_ptr<vg::TvgImage> get_digit_f(int number_, int type_) { return digits.get_digit_f(number_, type_); }
    void init_digit_p(int pos_, int type_) { digits.init_digit_p(pos_, type_); }
    void set_digit_p(int pos_, int point_, int type_, bool bool_plus_) { digits.set_digit_p(pos_, point_, type_, bool_plus_); }
    void update_digit_p() { digits.update_digit_p(); }
    // The rematch's rows of the starting points, in the replay's colour.
    void reset_digit_p() { digits.reset_digit_p(choices().digit_id_replay); }
    void setup_digit_p() { digits.setup_digit_p(); }

    // --- name lookups of the yaku panel (the shared lookups over this controller's text lookup;
    // empty without one) ---
    QString get_yaku_name_f(int yaku_id_) const;
    QString get_agari_name_f(int agari_id_, int hu_, int han_) const;
    QString get_ryukyoku_name_f(int ryukyoku_id_) const;
    QString get_dora_name_f(int dora_) const;

    // --- the developer win-hand layout (developer_hand.cpp) ---
    // The hand written in agari_ laid face down at relative seat pos_ and turned up in steps,
    // ending with the leave and rematch buttons; an empty text brings only the buttons.
    void draw_agari_p(int pos_, const QString& agari_);
    void open_tumohai_p(int pos_, int agarihai_, int delay_);
    void open_tehai_p(int pos_, int delay_);
    void on_timer_agari_tumohai_p();
    void on_timer_agari_tehai_p();

    // --- the player's actions and the game commands they send (engine_commands.cpp) ---
    // Each checks the little the client knows and sends one command; the server's move line
    // then changes the table. Refused actions send nothing (some beep).
    void pon_p();
    void minkan_p();
    void ankan_p();
    void kakan_p();
    void ueti_p();
    void nakati_p();
    void sitati_p();
    void sendti_p(int pai1, int pai2);
    void initKuikae_p();
    void kuikae_p(int i);
    void riti_p();
    void agari_p();
    void tumoA_p();
    void ronA_p();
    void kyuhai_p();
    void pass_p();
    void next_p();
    void show_final_result_p();
    // The text game log: the current hand's block into the record, and the record of a finished
    // game written once (every way on from the game's end calls it; a game left early writes nothing).
    void kyokuLog_p() { text_log.kyokuLog_p(); }
    bool endLog_p()
    {
        bool ok = true;
        quietly(lcGame, QStringLiteral("endLog_p"), [&] { ok = text_log.endLog_p(); });
        return ok;
    }
    void saisen_p();
    void saisen_cancel_p();
    void naki_ari_p();
    void naki_nasi_p();
    void ron_ari_p();
    void ron_nasi_p();
    void kansen_ok_p();
    void kansen_ng_p();
    void kansen_list_p();
    void chat_ok_p();
    void chat_ng_p();
    void getout_p() {}
    void yaku_p() {}
    // The platform's default beep of a refused action (replaced in tests).
    std::function<void()> beep;
    // The red-tile boxes as the player left them.
    bool red5_box_checked() const;
    bool red3_box_checked() const;
    // The own turn's countdown armed: `counter` 16 before the first own discard of the hand,
    // else `interval`; the start delay stays what the table join set.
    void start_own_countdown_p();
    // The countdown stopped and its panel hidden.
    void stop_countdown_p();
    // A move of the player's own: the countdown stops, the command goes. `answers_offer` false
    // for one that leaves the reply still due (riichi).
    void send_action_p(const QString& t, bool answers_offer = true);

    // --- SceneHost: what the scene calls back ---
    void process_tile_click_p(int pai_number_, int index_, bool b_select_kakan_hai_, bool b_select_ankan_hai_,
                              bool b_tumo_hai_) override;
    void pass_or_tumogiri_p() override;
    void writetumogiri_p(int i) override;
    void writetedasi_p(int i, int index_) override;
    void action_scale_to_p(int x_, int y_, int delay_, float scale_) override { win.action_scale_to_p(x_, y_, delay_, scale_); }
    int getTonPos_f() override;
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
    void sutehaiSoundPlay_p(int pos_, int hit_) override { sounds.sutehaiSoundPlay_p(pos_, hit_); }
    void matihaiSoundPlay_p() override { sounds.matihaiSoundPlay_p(); }
    void tehaiSoundPlay_p(int pos_, int tehai_) override { sounds.tehaiSoundPlay_p(pos_, tehai_); }
    void tumoHaiSoundPlay_p(int pos_) override { sounds.tumoHaiSoundPlay_p(pos_); }
    void nakiSoundPlay_p(int pos_) override { sounds.nakiSoundPlay_p(pos_); }
    void hitSoundPlay_p() override { sounds.hitSoundPlay_p(); }
    void tenbouSoundPlay_p(int pos_, int bou_) override { sounds.tenbouSoundPlay_p(pos_, bou_); }
    void ritiOkuSoundPlay_p(int pos_) override { sounds.ritiOkuSoundPlay_p(pos_); }
    void openDoraSoundPlay_p() override { sounds.openDoraSoundPlay_p(); }
    void uradoraSoundPlay_p(int pos_) override { sounds.uradoraSoundPlay_p(pos_); }
    void warning1SoundPlay_p() override { sounds.warning1SoundPlay_p(); }
    void ledSoundPlay_p() override { sounds.ledSoundPlay_p(); }
    void replay_uradoraSoundPlay_p(int pos_) override;

    // --- PresentationHost: what the presentation components ask of the controller ---
    QString translate_f(const QString& key) const override;
    int digit_colour_f() const override { return choices().digit_id; }
    bool keep_differences_shown_f() const override { return window && window->check_diff_always_on(); }
    void set_caption_p(const QString& text) override
    {
        if (window)
            window->set_caption_p(text);
    }
    const InterpreterState* interpreter_f() const override { return client.get(); }
    void clearAfterRon() override { if (client) client->afterRon = false; }
    void refusalBeep() override { if (beep) beep(); }
    SoundCues& cues_f() override { return sounds; }
    void diagnostic_p(const QString& text) override { debug_p(text); }

    // --- animation timers under their own names (owned by the components) ---
    Timer& timer_start_panel = score_panels.timer_start_panel;
    Timer& timer_hide_sutehai = score_panels.timer_hide_sutehai;
    Timer& timer_scale = chains.timer_scale;
    Timer& timer_scale_tehai = win.timer_scale_tehai;
    Timer& timer_scale_tehai2 = win.timer_scale_tehai2;
    std::array<std::array<Timer, 2>, 4>& timer_scale_tenbou = stick_box.timer_scale_tenbou;
    std::array<Timer, 10>& timer_tumo_agari = chains.timer_tumo_agari;
    std::array<std::array<Timer, 4>, 4>& timer_ron_agari = chains.timer_ron_agari;
    Timer& timer_agari_tumohai = win.timer_agari_tumohai;
    Timer& timer_agari_tehai = win.timer_agari_tehai;
    std::array<Timer, 10>& timer_after_agari = win.timer_after_agari;
    std::array<Timer, 5>& timer_final = final_result.timer_final;
    Timer& timer_hako_open = stick_box.timer_hako_open;
    Timer& timer_hako_close = stick_box.timer_hako_close;
    std::array<Timer, 3>& timer_hako_open_n = stick_box.timer_hako_open_n;
    std::array<Timer, 3>& timer_hako_close_n = stick_box.timer_hako_close_n;
    Timer& timer_hako_10000_in = stick_box.timer_hako_10000_in;
    Timer& timer_hako_5000_in = stick_box.timer_hako_5000_in;
    Timer& timer_hako_1000_in = stick_box.timer_hako_1000_in;
    Timer& timer_hako_100_in = stick_box.timer_hako_100_in;
    std::array<Timer, 3>& timer_hako_1000_in_n = stick_box.timer_hako_1000_in_n;
    Timer& timer_taku_mazeru = final_result.timer_taku_mazeru;
    Timer& timer_tenbou = stick_box.timer_tenbou;
    Timer& timer_matihai = stick_box.timer_matihai;
    Timer& timer_uradora = stick_box.timer_uradora;
    Timer& timer_dora = stick_box.timer_dora;
    // Every timer of the components with its name.
    const std::vector<TimerTable::Entry>& timers() const { return timers_; }
    bool timers_created() const { return !timers_.empty(); }

private:
    void create_timers_p();
    void release_timers_p();
    std::vector<TimerTable::Entry> timers_;
};

} // namespace velmor
