#pragma once

#include "base/timer.h"
#include "game/controllers/replay_driver.h"
#include "game/controllers/replay_link.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "game/controllers/replay_window_host.h"
#include "game/sound_cues.h"
#include "game/presentation/table_centre.h"
#include "game/table_refs.h"
#include "vg/vg_controls.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"
#include "vg/vg_stage.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace velmor {

class LineSender;
class PictureStore;
class Settings;
class SoundPlayer;
class TemplateStore;
class TI18n;
class Tform_table_replay;
struct InterpreterState;
struct TableState;

// The replay window, set while it exists.
Tform_table_replay* form_table_replay();

// The replay window: the scaled table picture of a replayed round with its panels, the playback
// bar, the configuration and size panels, the yaku summary and the program's template store. It is
// made once, hidden, before the live table window, which takes its templates and the two sounds it
// plays through this window's gate.
class Tform_table_replay : public QWidget, public ReplayWindowLink, public ReplayWindowHost, public TableCentreItems, public TableChoiceItems {
    Q_OBJECT
public:
    struct Links {
        Settings* settings = nullptr;           // the stored replay settings and choices
        TI18n* i18n = nullptr;
        const PictureStore* pictures = nullptr; // required
        SoundPlayer* sound_player = nullptr;    // the program's player; null: silence
        // The log browser's controls on again (the exit button).
        std::function<void()> enable_log_control;
        // The lobby window's send path (null: nothing is sent) and its set-up flag's reset.
        LineSender* sender = nullptr;
        std::function<void()> clear_while_set_up;
        // The open game's rounds (the log browser); null: no stepping is made.
        ReplayRoundSource* rounds = nullptr;
        // The screen's pixel size; empty: the primary screen's.
        std::function<QSize()> screen_size;
        // The splash bar while the replay scene fills its pools: a step, and its restart.
        std::function<void()> pool_progress;
        std::function<void(int maximum)> pool_progress_restart;
    };

    explicit Tform_table_replay(Links links, QWidget* parent = nullptr);
    ~Tform_table_replay() override;

    // The templates the live table and the replay scene clone; made with the window.
    const TemplateStore& templates() const { return *templates_; }

    // --- fields ---
    // The replay controller, made with the window and freed before it.
    std::unique_ptr<TMahjongEngine_replay> mj;
    void on_create_p();
    void on_destroy_p();
    bool bool_init_done = false;
    int table_size_w = 0, table_size_h = 0;
    int window_size_pad = 0;
    bool bool_tag_added = false;
    // Sound set 0-2 (any other plays none of the set's sounds): the settings' replay sound set.
    int sound_id() const;
    // The replay's stepping and what it hands its lines to: the window's own over its controller
    // when the window is given the rounds, else whatever a test gives.
    ReplayDriver* driver = nullptr;
    ReplayLineSink* sink = nullptr;
    // Switches off the win chains' and the zoom's timers (the controller's).
    void presentation_timers_off_p();
    // The replay table's state and its interpreter's, which the window's own operations (the
    // sound gate, the yaku panel, the final result) read; a gate without them is closed (nothing
    // has been handed over to play yet).
    TableState* table_state = nullptr;
    const InterpreterState* interpreter_state = nullptr;
    // The ranking table the interpreter fills (three columns, ten rows); no grid shows it.
    std::array<std::array<QString, 10>, 3> Data_ranking{};
    // The dice timer: never on.
    Timer saikoroTimer;
    // The replay's cues through the program's player.
    SoundCues cues{replay_sound_profile()};

    // --- construction and sizing ---
    void setup_window_size2_p(int size_id);
    void button_size_changeClick();
    void BitmapButton1Click();
    void button_configClick();
    void button_config_okClick();
    // Digit colour 0-4 (yellow, orange, pink, red, white): the sample and its radio do the same.
    void img_digit_confClick(int colour);
    void radio_digitClick(int colour) { img_digit_confClick(colour); }
    // Mat 0-2 (blue, green, black): the sample and its radio do the same.
    void img_mat_selectClick(int mat);
    void radio_mat_selectClick(int mat) { img_mat_selectClick(mat); }
    void set_mat_picture_p(int mat);
    // The panel's radios, the digits and the table picture follow the stored replay colour and mat
    // whenever the settings say they changed.
    void followSettings();
    void debug_p(const QString& text) override;
    // Stores the step interval and the volume; the window's destruction does it too.
    void store_settings_p();
    // The seat items, panels and monitors for the controller, which drives them.
    void fill_refs_p(TableRefs& refs);

    // --- controls (replay_controls.cpp) ---
    void button_replay_round_lastClick();
    void button_replay_firstClick();
    void button_replay_stopClick();
    void button_replay_playClick();
    void button_replay_forwardClick();
    void button_replay_lastClick();
    void button_replay_round_nextClick();
    void spin_replay_timeChange();
    void trackbar_soundChange();
    void checkbox_hintChange();
    void img_hintClick();
    void button_exitClick();
    void panel_control_replayDblClick();
    void show_timer_p();
    void hide_timer_p() override;
    // A hover over the centre, a seat wind or a score row shows the other seats' differences;
    // leaving hides them unless the replay keeps them shown.
    void dif_enter_p();
    void dif_leave_p();
    // --- the playback bar as the stepping sees it ---
    using Button = ReplayControlsView::Button;
    ReplayControlsView& controls_view() { return *controls_view_; }
    void set_button_enabled(Button button, bool enabled);
    bool button_enabled_f(Button button) const;
    void show_panel_control_replay_p();
    // What the player is told beside the playback bar (a broken record); empty: nothing shown.
    void show_notice_p(const QString& text);

    // --- sounds (replay_sounds.cpp) ---
    bool sound_ok_f() const;
    void set_volume_p(const QString& text);
    void tumoSoundPlay_p(int) { cues.tumoSoundPlay_p(); }
    void ponSoundPlay_p(int) override { cues.ponSoundPlay_p(); }
    void chonboSoundPlay_p(int) override { cues.chonboSoundPlay_p(); }
    void startSoundPlay_p() { cues.startSoundPlay_p(); }
    void gongSoundPlay_p() { cues.gongSoundPlay_p(); }
    void ritiSoundPlay_p(int) override { cues.ritiSoundPlay_p(); }
    void kanSoundPlay_p(int) override { cues.kanSoundPlay_p(); }
    void ronSoundPlay_p(int) { cues.ronSoundPlay_p(); }
    void endSoundPlay_p() override { cues.endSoundPlay_p(); }
    void tiSoundPlay_p(int) override { cues.tiSoundPlay_p(); }
    void getpaiSoundPlay_p(int) override { cues.getpaiSoundPlay_p(); }
    void ledSoundPlay_p() override { cues.ledSoundPlay_p(); }
    void paiSoundPlay_p(int) override { cues.paiSoundPlay_p(); }
    void nakiSoundPlay_p(int pos_) override { cues.nakiSoundPlay_p(pos_); }
    void sutehaiSoundPlay_p(int pos_, int hit_) override { cues.sutehaiSoundPlay_p(pos_, hit_); }
    void tehaiSoundPlay_p(int pos_, int count_) override { cues.tehaiSoundPlay_p(pos_, count_); }
    void tenbouSoundPlay_p(int pos_, int bou_) override { cues.tenbouSoundPlay_p(pos_, bou_); }
    void ritiOkuSoundPlay_p(int pos_) override { cues.ritiOkuSoundPlay_p(pos_); }
    void tumoHaiSoundPlay_p(int pos_) override { cues.tumoHaiSoundPlay_p(pos_); }
    void openDoraSoundPlay_p() override { cues.openDoraSoundPlay_p(); }
    void winSoundPlay_p(int i) { cues.winSoundPlay_p(i); }
    void hitSoundPlay_p() override { cues.hitSoundPlay_p(); }
    void matihaiSoundPlay_p() override { cues.matihaiSoundPlay_p(); }
    void beforeAgariSoundPlay_p(int i) { cues.beforeAgariSoundPlay_p(i); }
    void gameoverSoundPlay_p(int i) { cues.gameoverSoundPlay_p(i); }

    // --- ReplayWindowLink: what the lobby and the live table play through this window ---
    void messageSoundPlay_p(int) override { cues.messageSoundPlay_p(); }
    void uradoraSoundPlay_p(int pos_) override { cues.uradoraSoundPlay_p(pos_); }
    void clear_controller_i18n_p() override {}

    // --- the yaku panel (replay_yaku_panel.cpp) ---
    void clear_yaku_p() override;
    void add_yaku_p(const QString& text) override;
    // Rebuilds the memo from the interpreter's results when it reports them by id, shows the
    // summary for a win, and shows the monitor.
    void show_yaku_p(const InterpreterState& client, bool sanma);
    void show_yaku_p() override;
    void hide_yaku_p() override;
    void hide_panel_yaku_replay_p() override { panel_yaku_replay->setVisible(false); }
    void set_label_yaku_p(const QString& text) override { label_yaku->setText(text); }

    // --- the rest of ReplayWindowHost (replay_host.cpp) ---
    void sendText_p(const QString& t) override;
    void sendText_normal_p(const QString& t);
    void stop_saikoroTimer_p() override { saikoroTimer.stop(); }
    void clear_Data_ranking_p() override;
    void set_Data_ranking_cell_p(int col_, int row_, const QString& text) override;
    void hide_result_window_p() override { result_window->setVisible(false); }
    void hide_panel_size_change_p() override;
    void hide_panel_config_p() override { panel_config->setVisible(false); }
    void hide_panel_maisu_p(int pos_) override;
    void clear_whileSetUp_p() override;
    bool check_diff_always_on() const override;
    int digit_colour_f() const override;
    void set_caption_p(const QString& text) override;
    SoundCues& cues_f() override { return cues; }
    // The result window: the players by final rank with their final points.
    void show_final_result_p();
    // A game handed over from the log browser: at three players the left seat's panel and lamps
    // go, at four the panel comes back (its lamps stay as they are).
    void set_left_seat_p(bool sanma);
    void show_yaku_replay_p(const QString& text);
    QString get_bs_f();
    void panel_yaku_replayClick();

    // --- components: the scene (the items round the centre are TableCentreItems) ---
    vg::TvgStage* stage() const { return stage_.get(); }
    vg::TvgSceneView* vgScene1 = nullptr;
    vg::TvgObject* Root1 = nullptr;
    vg::TvgImage* img_table = nullptr;
    vg::TvgPanel* panel_yaku_replay = nullptr;
    vg::TvgLabel* label_yaku_replay = nullptr;
    vg::TvgLabel *label_name_final = nullptr, *label_point_final = nullptr, *label_yaku = nullptr;
    vg::TvgPanel* result_window = nullptr;
    // Its rows: rank 1 always highlighted, 2 and 3 highlighted or plain, 4 always plain.
    std::array<vg::TvgPanel*, 3> panel_rank{};                          // panel_rank_1 .. _3
    std::array<vg::TvgLabel*, 4> label_rank{}, label_rank_username{}, label_rank_point{}; // rows 1 .. 4
    std::array<vg::TvgLabel*, 2> label_rank_plain{}, label_rank_username_plain{}, label_rank_point_plain{}; // rows 2, 3
    std::array<vg::TvgPanel*, 4> panel_maisu{};
    std::unique_ptr<vg::TvgGlowEffect> effect_tile_glow_yellow, effect_tile_glow_blue;
    std::unique_ptr<vg::TvgInnerGlowEffect> effect_tile_inner_glow_gray;

    // The playback bar.
    vg::TvgPanel* panel_control_replay = nullptr;
    vg::TvgSpinBox* spin_replay_time = nullptr;
    vg::TvgTrackBar* trackbar_sound = nullptr;
    vg::TvgImage *img_sound_on = nullptr, *img_sound_off = nullptr, *img_hint = nullptr;
    std::array<vg::TvgButton*, ReplayControlsView::ButtonCount> button_replay{};
    vg::TvgCheckBox* checkbox_hint = nullptr;
    // Beside the bar: what went wrong with the round (a broken record), in the player's language.
    vg::TvgLabel* label_replay_notice = nullptr;
    // The strip below the table that holds the bar, in design pixels: nothing of the table lies
    // under the bar.
    static constexpr qreal kBarStripHeight = 48;
    vg::TvgButton *button_config = nullptr, *button_size_change = nullptr, *button_exit = nullptr;

    // The configuration panel.
    // (its choices are TableChoiceItems)
    vg::TvgPanel* panel_config = nullptr;

    // --- components: widgets ---
    QPlainTextEdit* memo_table = nullptr; // hidden diagnostics
    QFrame* panel_size_change = nullptr;
    std::array<QRadioButton*, 18> size_radio{}; // ids 3 .. 20
    QPushButton* BitmapButton1 = nullptr;

    std::function<QSize()> screen_size;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void build_result_window_p();
    void build_scene_p();
    void build_playback_bar_p();
    void build_config_panel_p();
    void build_size_panel_p();
    void register_captions_p();
    QPixmap picture_p(const QString& name) const;

    Links links_;
    // The panel's part of a choice, without storing it: false for a colour or mat it does not offer.
    bool showDigitChoice(int colour);
    bool showMatChoice(int mat);
    int followedDigit_ = -1, followedMat_ = -1;
    std::unique_ptr<ReplayControlsView> controls_view_;
    std::unique_ptr<ReplayDriver> own_driver_;
    std::unique_ptr<TemplateStore> templates_;
    std::unique_ptr<vg::TvgStage> stage_;
};

} // namespace velmor
