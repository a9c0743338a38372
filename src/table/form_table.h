#pragma once

#include "base/settings.h"
#include "base/timer.h"
#include "game/controllers/mahjong_engine.h"
#include "game/controllers/table_window_link.h"
#include "game/presentation/table_centre.h"
#include "table/twitter_link.h"
#include "vg/vg_controls.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"
#include "vg/vg_stage.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velmor {

class LineSender;
class PictureStore;
class SoundPlayer;
class TemplateStore;
class TI18n;
class Tform_table;

// The live table window, set while it exists.
Tform_table* form_table();

// The live table window: the scaled table picture with every sprite, lamp, panel and action
// button on it, and under it the control strip with the chat, the tool buttons and the sound
// player. It is given its controller, lends it the scene items and lets go of it when it goes;
// it creates the Twitter client, and everything the live table sends leaves through its two
// send paths.
class Tform_table : public QWidget, public TableWindowLink, public TableCentreItems, public TableChoiceItems {
    Q_OBJECT
public:
    struct Links {
        // The live controller the window shows and drives; owned by the session (null: none).
        TMahjongEngine* controller = nullptr;
        LineSender* sender = nullptr;            // the lobby window's send path
        Settings* settings = nullptr;            // the stored settings: place, site, switches
        bool bool_utf8_mode = true;              // the lobby window's, copied into the controller
        TI18n* i18n = nullptr;
        ReplayWindowLink* replay = nullptr;      // null: no replay window yet
        SoundPlayer* sound_player = nullptr;     // null: the window makes its own
        TwitterClientFactory twitter_factory;    // empty: no Twitter client
        // The lobby window's part of leaving the table (Tform1.getOutFromTable_p) and its showTimer.
        std::function<void()> get_out_from_table;
        std::function<void()> enable_show_timer;
        // Shows the quit dialog centred over the given window (the close request).
        std::function<void(QWidget*)> show_quit_dialog;
        // Opens a URL in the browser; the settings window hides the taskbar.
        std::function<void(const QString&)> open_url;
        std::function<void()> hide_taskbar;
        // The log browser and the download list.
        std::function<void()> show_log_browser;
        std::function<void()> show_download_list;
        // The program's pictures (null: the window builds its own store).
        const PictureStore* pictures = nullptr;
        // The tile and digit templates the table clones, held by the replay window's owner (null:
        // the window builds its own from the pictures).
        const TemplateStore* templates = nullptr;
        // Called once per filled picture list while the scene fills its pools (the splash bar).
        std::function<void()> pool_progress;
    };

    explicit Tform_table(Links links, QWidget* parent = nullptr);
    ~Tform_table() override;

    // --- fields ---
    // The controller the window was given (not owned).
    TMahjongEngine* mj = nullptr;
    std::unique_ptr<TwitterClientLink> twit;
    TwitterAccountLink* twitter_account = nullptr; // set by the program's Twitter wiring
    Timer timer_twitter_delay;
    QString token, tokenSecret;
    QString text_tweet_last, text_tweet_result;
    QString yaku_text;
    int count_try_resend_tweet = 0;
    bool bool_init_done = false;
    bool bool_tag_added = false;
    int table_size_w = 0, table_size_h = 0;
    int window_size_pad = 0;
    Timer focusTimer, taskbarTimer;

    // --- creation, sizing ---
    void on_create_p();
    void on_destroy_p();
    void setup_window_size2_p(int size_id);
    void button_sizeClick();
    void button_size_ok2Click();
    void panel_controlResize();
    void panel_chatResize();
    void panel_chat_kansenResize();
    void FormResize();
    QString get_bs_f();
    void focusTimerTimer();
    void taskbarTimerTimer();

    // --- send paths, chat, leaving ---
    void sendText_p(const QString& t) override;
    void sendText_normal_p(const QString& t) override;
    void send_text_p();
    void debug_p(const QString& text);
    // Empties the chat memo, with any line still held for it.
    void clearChatMemo();
    void user_exit_p(const QString& name);
    void getout_p();
    // The text game log's hand block and the finished game's record (kept by the controller).
    void kyokuLog_p();
    void endLog_p();
    void button_i18nClick();
    void button_listClick();
    void label_name_click_p(int seat);
    // While watching: the view turns so that relative seat `seat` sits at the bottom (a click on
    // that seat's wind on the centre monitor); the own seat and the empty seat change nothing.
    void turn_view_to_p(int seat);
    void button_result_haihuClick();
    // The hidden developer panel's button: the fixed winning hand laid at the own seat.
    void button_agari_testClick();
    void button_result_homepageClick();

    // --- sound cues (thin forwarders to the controller's cues) ---
    bool sound_ok_f() const;
    void tumoSoundPlay_p() { mj->sounds.tumoSoundPlay_p(); }
    void ponSoundPlay_p() { mj->sounds.ponSoundPlay_p(); }
    void tiSoundPlay_p() { mj->sounds.tiSoundPlay_p(); }
    void kanSoundPlay_p() { mj->sounds.kanSoundPlay_p(); }
    void ronSoundPlay_p() { mj->sounds.ronSoundPlay_p(); }
    void ritiSoundPlay_p() { mj->sounds.ritiSoundPlay_p(); }
    void chonboSoundPlay_p() { mj->sounds.chonboSoundPlay_p(); }
    void getpaiSoundPlay_p() { mj->sounds.getpaiSoundPlay_p(); }
    void endSoundPlay_p() { mj->sounds.endSoundPlay_p(); }
    void startSoundPlay_p() { mj->sounds.startSoundPlay_p(); }
    void messageSoundPlay_p() { mj->sounds.messageSoundPlay_p(); }
    void paiSoundPlay_p() { mj->sounds.paiSoundPlay_p(); }
    void sutehaiSoundPlay_p(int pos_, int hit_) { mj->sounds.sutehaiSoundPlay_p(pos_, hit_); }
    void matihaiSoundPlay_p() { mj->sounds.matihaiSoundPlay_p(); }
    void nakiSoundPlay_p(int pos_) { mj->sounds.nakiSoundPlay_p(pos_); }
    void tehaiSoundPlay_p(int pos_, int tehai_) { mj->sounds.tehaiSoundPlay_p(pos_, tehai_); }
    void tehaiSetupSoundPlay_p() { mj->sounds.tehaiSetupSoundPlay_p(); }
    void tumoHaiSoundPlay_p(int pos_) { mj->sounds.tumoHaiSoundPlay_p(pos_); }
    void hitSoundPlay_p() { mj->sounds.hitSoundPlay_p(); }
    void clickSoundPlay_p() { mj->sounds.clickSoundPlay_p(); }
    void ritiOkuSoundPlay_p(int pos_) { mj->sounds.ritiOkuSoundPlay_p(pos_); }
    void tenbouSoundPlay_p(int pos_, int bou_) { mj->sounds.tenbouSoundPlay_p(pos_, bou_); }
    void tenbouInSoundPlay_p(int pos_, int bou_) { mj->sounds.tenbouInSoundPlay_p(pos_, bou_); }
    void tenbouOpenSoundPlay_p(int pos_, int bou_) { mj->sounds.tenbouOpenSoundPlay_p(pos_, bou_); }
    void openDoraSoundPlay_p() { mj->sounds.openDoraSoundPlay_p(); }
    void uradoraSoundPlay_p(int pos_) { mj->sounds.uradoraSoundPlay_p(pos_); }
    void ledSoundPlay_p() { mj->sounds.ledSoundPlay_p(); }
    void confirm1SoundPlay_p() { mj->sounds.confirm1SoundPlay_p(); }
    void warning1SoundPlay_p() { mj->sounds.warning1SoundPlay_p(); }
    void mazeruSoundPlay_p() { mj->sounds.mazeruSoundPlay_p(); }
    void downSoundPlay_p() { mj->sounds.downSoundPlay_p(); }
    void goodSoundPlay_p(int i) { mj->sounds.goodSoundPlay_p(i); }
    void winSoundPlay_p(int i) { mj->sounds.winSoundPlay_p(i); }
    void gameoverSoundPlay_p(int i) { mj->sounds.gameoverSoundPlay_p(i); }
    void startSoundPlay2_p(int i) { mj->sounds.startSoundPlay2_p(i); }

    // --- TableWindowLink: what the controller and the interpreter ask of the window ---
    void set_name_label_p(int seat, const QString& text) override;
    void focus_chat_input_p() override;
    void start_focusTimer_p() override { focusTimer.start(); }
    // The yaku panel: its lines, kept for the panel's memo.
    QStringList yaku_lines;
    void clear_yaku_p() override;
    void add_yaku_p(const QString& text) override;
    void update_yaku_p() override;
    void show_yaku_p() override;
    // The yaku label: the last hand's win name or draw, kept on the monitor; shown only for a draw
    // that the memo does not name (the server gave no results by id).
    vg::TvgLabel* label_yaku = nullptr;
    // The memo on the monitor that shows the lines is memo_yaku (TableCentreItems).
    void set_label_yaku_p(const QString& text) override;
    void clear_Data_ranking_p() override;
    void set_Data_ranking_cell_p(int col_, int row_, const QString& text) override;
    void hide_yaku_p() override;
    void set_caption_p(const QString& text) override { setWindowTitle(text); }
    void clear_tweet_texts_p() override;
    void reset_tweet_retry_p() override { count_try_resend_tweet = 0; }
    void reset_tools_for_new_game_p() override;
    bool check_diff_always_on() const override;
    QString web_address_f() const override;
    void check_red_boxes_p() override;

    // --- components: the scene (the items round the centre are TableCentreItems) ---
    vg::TvgStage* stage() const { return stage_.get(); }
    vg::TvgSceneView* vgScene1 = nullptr;
    vg::TvgObject* Root1 = nullptr;
    vg::TvgImage* img_table = nullptr;
    // The marks of seats whose chat the player blocks, on their name plates.
    std::array<vg::TvgImage*, 4> img_chat_ng{};
    vg::TvgImage* paiselecter = nullptr;
    vg::TvgPanel* panel_message = nullptr;
    // The developer panel, never shown.
    vg::TvgPanel* panel_developer = nullptr;
    vg::TvgButton* button_agari_test = nullptr;
    vg::TvgLabel *label_name_final = nullptr, *label_point_final = nullptr, *label_url_log = nullptr,
                 *label_url_user = nullptr;
    std::array<vg::TvgButton*, 23> action_button{}; // by buttonArray index
    vg::TvgButton *button_naki_on = nullptr, *button_naki_off = nullptr, *button_ron_on = nullptr,
                  *button_ron_off = nullptr, *button_getout2 = nullptr;
    vg::TvgCheckBox *UseRed5CB = nullptr, *UseRed3CB = nullptr;
    // The glows and marks the scene moves between tiles, with the hidden pictures they park on.
    std::unique_ptr<vg::TvgGlowEffect> effect_tile_glow_yellow, effect_tile_glow_blue;
    // The ranking the server pushes (three columns of ten rows); no view shows it.
    std::array<std::array<QString, 10>, 3> Data_ranking{};
    // The next-hand button's glow; an offer of the next hand switches it off.
    std::unique_ptr<vg::TvgGlowEffect> effect_next;
    std::unique_ptr<vg::TvgInnerGlowEffect> effect_tile_inner_glow_gray;
    std::array<std::unique_ptr<vg::TvgInnerGlowEffect>, 4> effect_tedasi{}; // simo, toi, kami (0 unused)
    std::array<vg::TvgImage*, 4> img_tedasi_tmp{};
    std::array<std::unique_ptr<vg::TvgShadowEffect>, 4> effect_tedasi_sutehai{};
    std::array<vg::TvgImage*, 4> img_tedasi_sutehai_tmp{};
    vg::TvgPanel *panel_config = nullptr, *panel_twitter_conf = nullptr, *panel_twitter_pin = nullptr,
                 *panel_config_twitter = nullptr, *panel_twitter = nullptr;
    // The settings panel's parts: digit colours by colour id (yellow, orange, pink, red, white),
    // mats by mat id (blue, green, black).
    // (the choices themselves are TableChoiceItems)
    vg::TvgLabel *label_digit_conf = nullptr, *label_mat_select = nullptr;

    // --- components: widgets ---
    QWidget* panel_control = nullptr;
    QWidget* panel_chat = nullptr;
    QWidget* panel_chat_kansen = nullptr;
    QPlainTextEdit* memo_table = nullptr;
    QPlainTextEdit *memo_table_kansen_left = nullptr, *memo_table_kansen_right = nullptr;
    QLineEdit* edit_chat_input = nullptr;
    QToolButton *button_list = nullptr, *button_i18n = nullptr, *button_config = nullptr, *button_size = nullptr,
                *button_key = nullptr, *button_haihu = nullptr;
    QWidget* sound_manager = nullptr;
    QFrame* panel_window_size = nullptr;
    std::array<QRadioButton*, 18> size_radio{}; // ids 3 .. 20
    QPushButton* button_size_ok2 = nullptr;

    SoundPlayer* sound_player() const { return player_; }
    // The screen's pixel size, the part of it windows may use, and the width the window frame
    // adds to the client area; tests give their own.
    std::function<QSize()> screen_size;
    std::function<QRect()> available_geometry;
    std::function<int()> frame_width;

    // The arrow-key shortcuts of the keyboard play.
    QAction *rightM = nullptr, *leftM = nullptr, *upM = nullptr, *downM = nullptr;
    void rightMClick();
    void leftMClick();
    void upMClick();
    void downMClick();

    // --- keys, menus and the action buttons' handlers (keys.cpp) ---
    // The chat input's context menu: the clipboard items and, in N4, the key items, whose keys
    // act while the chat input has the focus.
    QMenu* ppm_edit = nullptr;
    QMenu* N4 = nullptr;
    QAction *N1 = nullptr, *N2 = nullptr, *N3 = nullptr;
    // The chat memo's context menu: its one item copies the selection and gives the focus back
    // to the chat input.
    QMenu* ppm_memo = nullptr;
    QAction* Copy2 = nullptr;
    void Copy2Click();
    QAction *switch_ronM = nullptr, *switch_nakiM = nullptr, *ponM = nullptr, *uetiM = nullptr,
            *nakatiM = nullptr, *sitatiM = nullptr, *minkanM = nullptr, *ankanM = nullptr, *kakanM = nullptr,
            *kyuhaiM = nullptr, *agariM = nullptr, *ritiM = nullptr;
    void left_key_p();
    void right_key_p();
    void up_key_p();
    void down_key_p();
    void f3_key_p();
    void f4_key_p();
    void move_paiselecter(int pos);

    // --- the settings panel (settings_panel.cpp) ---
    // Each choice takes effect at once and goes into the stored settings; the confirm button
    // closes the panel and returns the seat panels to the all-time figures.
    void button_configClick();
    void img_digit_confClick(int colour);
    void radio_digitClick(int colour);
    // The picture shows the mat at once; only the radio stores it.
    void img_mat_selectClick(int mat);
    void radio_mat_selectClick(int mat);
    void button_config_okClick();
    // The table picture shows that mat (0 blue, 1 green, 2 black).
    void set_mat_picture_p(int mat);

    // The Twitter client's completion and the delayed tweet.
    void TwitterCallBackProc(int kind, int status);
    void on_timer_twitter_delay_p();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Appends the lines to the chat memo in one go and scrolls to its end.
    void appendChatLines(const QStringList& lines);
    // The chat memo's lines held while a burst of received lines is handled.
    QStringList heldMemoLines_;
    void build_scene_p();
    void build_effects_p();
    void build_control_strip_p();
    void build_size_panel_p();
    void build_settings_panel_p();
    // The panel's part of a choice: the radios, the glows and the table picture.
    void choose_digit_p(int colour);
    void choose_mat_p(int mat);
    // The table picture follows the stored mat whenever the settings say it changed.
    void followSettings();
    int followedMat_ = -1;
    void build_shortcuts_p();
    void build_key_menu_p();
    void build_action_handlers_p();
    void build_view_turn_p();
    // Keyboard play applies: the switch is on and the player is seated.
    bool keys_on_f() const;
    // An arrow key in the chat input goes to the keyboard cursor while keyboard play applies
    // (rather than moving the text caret); true when taken.
    bool chat_arrow_key_p(QEvent* event);
    // Keeps the window inside the available screen area.
    void fit_to_screen_p();
    void register_captions_p();
    void place_size_panel_p();
    void layout_p();
    void fill_refs_p(TableRefs& refs);
    QPixmap picture_p(const QString& name) const;

    Links links_;
    std::unique_ptr<vg::TvgStage> stage_;
    std::unique_ptr<SoundPlayer> own_player_;
    SoundPlayer* player_ = nullptr;
    std::unique_ptr<NullReplayWindow> null_replay_;
    std::unique_ptr<PictureStore> own_pictures_;
    const PictureStore* pictures_ = nullptr;
    std::unique_ptr<TemplateStore> own_templates_;
    const TemplateStore* templates_ = nullptr;
};

} // namespace velmor
