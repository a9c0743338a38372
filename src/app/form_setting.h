#pragma once

#include <functional>

#include "app/dispatch_targets.h"
#include "media/country_list.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;

namespace velmor {

class TI18n;

// The country list of the settings window, in id order (ids are sent to the server).
QStringList setting_country_names();
// The 43 chat translation languages, in id order (23 Japanese).
QStringList setting_translation_names();

// The settings window. It is created last at start: it reads mj.ini (section "SETTING", and
// "API" for the Twitter switch), sets the interface language and keeps the choices that the lobby,
// the table windows and the login read. It writes its sections back when it is destroyed. The
// lobby's own options (text game log, keyboard play, name blanks) live in the lobby window and are
// edited here.
class Tform_setting : public QDialog, public SettingsTarget {
    Q_OBJECT
public:
    static constexpr int kCountryCount = velmor::kCountryCount;
    static constexpr int kCountryJapan = velmor::kCountryJapan;
    static constexpr int kTranslationCount = 43;
    static constexpr int kTranslationJapanese = 23;
    static constexpr int kDigitColours = 5;      // yellow, orange, pink, red, white
    static constexpr int kDigitColoursReplay = 6; // and blue
    static constexpr int kSoundSets = 3;
    static constexpr int kStartSounds = 3;
    static constexpr int kTileSizes = 5;

    explicit Tform_setting(TI18n& i18n, QWidget* parent = nullptr);
    ~Tform_setting() override;

    // "20018": that entry of the country list; a text that is no number gives 102.
    void set_country_p(const QString& text) override;
    // The OK button: takes the choices, applies the language and closes the window.
    void okBClick();
    // The cancel button: puts the stored choices back into the controls.
    void cancelBClick();
    // Hiding the desktop's taskbar has no counterpart here: both do nothing.
    void hide_taskbar_p() {}
    void show_taskbar_p() {}

    // The confirmed states of the check boxes (an open, unconfirmed edit does not count).
    bool diff_always_on() const { return diffAlwaysOn_; }
    bool hide_taskbar() const { return hideTaskbar_; }

    // Called after the choices are taken (OK), so that the program pushes them where they are used.
    std::function<void()> on_applied;

    // Interface and chat.
    int language_id = 0;
    int translation_id = kTranslationJapanese;
    int country_id = kCountryJapan;
    int last_table_list_requested = 0;
    int last_table_level_requested = 0;

    // Live table display.
    int digit_id = 0;
    bool bool_mat_blue = true;
    bool bool_mat_green = false;
    bool bool_mat_black = false;
    bool bool_rate_season = false;
    bool bool_avg_season = false;
    // Replay display.
    int digit_id_replay = 0;
    bool bool_mat_blue_replay = true;
    bool bool_mat_green_replay = false;
    bool bool_mat_black_replay = false;
    bool bool_rate_season_replay = false;
    bool bool_avg_season_replay = false;

    // Table options pushed into both table controllers.
    int sound_id = 0;
    int sound_id_replay = 0;
    int start_sound_id = 0;
    int size_id_sutehai = 2;
    int size_id_tehai_me = 2;
    int size_id_tehai_other = 2;
    int size_id_naki_me = 2;
    int size_id_naki_other = 2;
    bool bool_on_scale_naki = false;
    bool bool_on_scale_riti = false;
    bool bool_on_scale_agari = false;
    bool bool_on_physics = false;
    bool bool_on_tehai_big = false;
    bool bool_on_slide_matihai = false;
    bool bool_hint_on = false;

    // Twitter.
    bool bool_twitter_on = false;
    bool bool_twitter_init_done = false;

    // Controls.
    QTabWidget* tabs = nullptr;
    QComboBox* language_cb = nullptr;
    QComboBox* translation_cb = nullptr;
    QComboBox* country_cb = nullptr;
    QButtonGroup* digit_group = nullptr;
    QButtonGroup* digit_group_replay = nullptr;
    QButtonGroup* mat_group = nullptr;
    QButtonGroup* mat_group_replay = nullptr;
    QCheckBox* check_diff_always_on = nullptr;
    QCheckBox* check_diff_always_on_replay = nullptr;
    QCheckBox* check_hide_taskbar = nullptr;
    QCheckBox* check_rate_season = nullptr;
    QCheckBox* check_avg_season = nullptr;
    QComboBox* sound_cb = nullptr;
    QComboBox* sound_replay_cb = nullptr;
    QComboBox* start_sound_cb = nullptr;
    std::array<QComboBox*, 5> size_cb{};
    QCheckBox* check_scale_naki = nullptr;
    QCheckBox* check_scale_riti = nullptr;
    QCheckBox* check_scale_agari = nullptr;
    QCheckBox* check_physics = nullptr;
    QCheckBox* check_tehai_big = nullptr;
    QCheckBox* check_slide_matihai = nullptr;
    QCheckBox* check_hint = nullptr;
    QCheckBox* check_keyboard = nullptr;
    QCheckBox* check_mjscore = nullptr;
    QCheckBox* check_space_cut = nullptr;
    QCheckBox* check_twitter = nullptr;
    QPushButton* okB = nullptr;
    QPushButton* cancelB = nullptr;

private:
    QWidget* generalTab();
    QWidget* displayTab();
    QWidget* tableTab();
    void readIni();
    void writeIni() const;
    void showValues();

    // A check box and the stored choice it shows: put into the box on show and cancel, taken on OK.
    struct CheckedChoice {
        QCheckBox* Tform_setting::*box;
        bool Tform_setting::*value;
    };
    static const CheckedChoice kCheckedChoices[];

    TI18n& i18n_;
    // The stored states of the check boxes that other windows read directly.
    bool diffAlwaysOn_ = true;
    bool diffAlwaysOnReplay_ = true;
    bool hideTaskbar_ = false;
};

} // namespace velmor
