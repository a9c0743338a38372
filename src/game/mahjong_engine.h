#pragma once

#include "base/diagnostics.h"
#include "base/timer.h"
#include "game/mahjong_client.h"
#include "game/replay_link.h"
#include "game/sound_cues.h"
#include "game/table_refs.h"
#include "game/table_window_link.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "scene/tiles136_logic.h"

#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace velmor {

class TI18n;

// The controller of the live table: the game as the server reports it (its TableState base), the
// interpreter, the scene, the animation timers, and the commands the player's choices send. It
// judges nothing. The scene reaches it only as TableState and SceneHost.
class TMahjongEngine : public TableState, public SceneHost {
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
    // Template pictures by name: the tile templates and the score digits "img_digit_<glyph>_<colour>".
    TemplateLookup tile_templates;
    vg::TvgObject* bg = nullptr;
    std::function<void()> on_pool_progress;

    // --- owned ---
    std::unique_ptr<TMahjongClient> client;
    std::unique_ptr<TTiles136Logic> tiles136;
    SoundCues sounds;
    QStringList temporarylog, actionlist, resultlist, sasiumaWho, sasiumaDegree, agari_list_final;

    // --- lifecycle ---
    void on_create_p();
    void init_p();
    void on_destroy_p();
    void initMJ_p();
    void initKyoku_p();
    void initTest_p() {}
    void debug_p(const QString& text) const;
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
    void hide_buttons_p();
    // --- effect timers and the panels the resets touch ---
    void all_timer_off_p();
    void adjust_diff_pos_p();
    void set_center_for_sanma_p();
    void init_scale_p() {}          // zoom state: the win presentation fills it
    void clear_score_panel_p() {}   // the score panels' work fills these
    void clear_result_panel_p() {}
    void show_diff_panel_p() {}
    void clear_diff_panel_p() {}
    void clear_lamps_for_new_game_p() {}
    void init_led_pos_p() {}
    void init_panel_dif_position_p() {}

    // --- score digits: six glyph pictures per seat, turned to face it ---
    int digit_id = 0;        // colour of the live digits (settings window)
    int digit_id_replay = 0; // colour the rematch reset uses
    std::array<std::vector<std::unique_ptr<vg::TvgImage>>, 4> array_digit_of; // array_digit_me .. _kami
    std::vector<std::unique_ptr<vg::TvgImage>> array_digit;
    // A hidden clone of glyph 0-12 (10 plus, 11 minus, 12 point) in colour 0-5; nullptr otherwise.
    std::unique_ptr<vg::TvgImage> get_digit_f(int number_, int type_);
    void init_digit_p(int pos_, int type_);
    void set_digit_p(int pos_, int point_, int type_, bool bool_plus_);
    void update_digit_p();
    void reset_digit_p();
    void setup_digit_p();
    void update_flag_p() {}

    // --- name lookups of the yaku panel (the shared lookups over this controller's text lookup;
    // empty without one) ---
    QString get_yaku_name_f(int yaku_id_) const;
    QString get_agari_name_f(int agari_id_, int hu_, int han_) const;
    QString get_ryukyoku_name_f(int ryukyoku_id_) const;
    QString get_dora_name_f(int dora_) const;

    // --- SceneHost: what the scene calls back ---
    void process_tile_click_p(int pai_number_, int index_, bool b_select_kakan_hai_, bool b_select_ankan_hai_,
                              bool b_tumo_hai_) override {}
    void pass_or_tumogiri_p() override {}
    void writetumogiri_p(int i) override;
    void writetedasi_p(int i, int index_) override;
    int getTonPos_f() override;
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

    // --- animation timers: one-shot steps, each switching itself off first ---
    Timer timer_start_panel, timer_hide_sutehai;
    Timer timer_scale, timer_scale_tehai, timer_scale_tehai2;
    std::array<std::array<Timer, 2>, 4> timer_scale_tenbou;   // [seat][timer_scale_tenbou_<seat>, ..2]
    std::array<Timer, 10> timer_tumo_agari;                   // timer_tumo_agari, timer_tumo_agari2 ..
    std::array<std::array<Timer, 4>, 4> timer_ron_agari;      // [winner seat][step]
    Timer timer_agari_tumohai, timer_agari_tehai;
    std::array<Timer, 10> timer_after_agari;
    std::array<Timer, 5> timer_final;
    Timer timer_hako_open, timer_hako_close;
    std::array<Timer, 3> timer_hako_open_n, timer_hako_close_n; // timer_hako_open1 .. 3, timer_hako_close1 .. 3
    Timer timer_hako_10000_in, timer_hako_5000_in, timer_hako_1000_in, timer_hako_100_in;
    std::array<Timer, 3> timer_hako_1000_in_n;                // timer_hako_1000_in1 .. 3
    Timer timer_taku_mazeru, timer_tenbou, timer_matihai, timer_uradora, timer_dora;
    // Every timer with its name, in creation order.
    const std::vector<std::pair<QString, Timer*>>& timers() const { return timers_; }
    bool timers_created() const { return !timers_.empty(); }

private:
    void create_timers_p();
    std::vector<std::pair<QString, Timer*>> timers_;
};

} // namespace velmor
