#pragma once

#include <functional>

#include "app/dispatch_targets.h"
#include "base/settings.h"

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

// The settings window. It is created last at start: it shows the stored choices, sets the
// interface language, and stores what the player confirms (OK); cancel leaves the stored choices
// as they were. The stored choices are the settings object's, where the tables read them; OK
// writes them there and tells the settings' followers. The lobby's options (text game log,
// keyboard play, name blanks) are edited here too.
class Tform_setting : public QDialog, public SettingsTarget {
    Q_OBJECT
    Settings& settings_;

public:
    static constexpr int kCountryCount = ChoiceSettings::kCountries;
    static constexpr int kCountryJapan = ChoiceSettings::kCountryJapan;
    static constexpr int kTranslationCount = ChoiceSettings::kTranslations;
    static constexpr int kTranslationJapanese = ChoiceSettings::kTranslationJapanese;
    static constexpr int kDigitColours = ChoiceSettings::kDigitColours;
    static constexpr int kDigitColoursReplay = ChoiceSettings::kDigitColoursReplay;
    static constexpr int kSoundSets = ChoiceSettings::kSoundSets;
    static constexpr int kStartSounds = ChoiceSettings::kStartSounds;
    static constexpr int kTileSizes = ChoiceSettings::kTileSizes;

    Tform_setting(TI18n& i18n, Settings& settings, QWidget* parent = nullptr);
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
    bool diff_always_on() const { return settings_.choices.diff_always_on; }
    bool hide_taskbar() const { return settings_.choices.hide_taskbar; }
    // The confirmed mats (exactly one of each three is set).
    bool bool_mat_blue() const { return settings_.choices.mat == 0; }
    bool bool_mat_green() const { return settings_.choices.mat == 1; }
    bool bool_mat_black() const { return settings_.choices.mat == 2; }
    bool bool_mat_blue_replay() const { return settings_.choices.mat_replay == 0; }
    bool bool_mat_green_replay() const { return settings_.choices.mat_replay == 1; }
    bool bool_mat_black_replay() const { return settings_.choices.mat_replay == 2; }

    // Called after the choices are taken (OK) and the settings have said so.
    std::function<void()> on_applied;
    // Asked by the replay's size reset button: the replay window back to its first size preset.
    std::function<void()> on_replay_size_reset;
    void button_size_reset_replayClick();
    // The way back for a table window grown past the screen: the table's first size.
    std::function<void()> on_table_size_reset;
    void button_size_resetClick();

    // The stored choices that others ask of this window, read from the settings object.
    const Settings& settings() const { return settings_; }
    int language_id() const { return settings_.choices.language_id; }
    int translation_id() const { return settings_.choices.translation_id; }
    int country_id() const { return settings_.choices.country_id; }
    int last_table_list_requested() const { return settings_.choices.last_table_list_requested; }
    int last_table_level_requested() const { return settings_.choices.last_table_level_requested; }
    int digit_id() const { return settings_.choices.digit_id; }
    int digit_id_replay() const { return settings_.choices.digit_id_replay; }
    bool bool_rate_season() const { return settings_.choices.bool_rate_season; }
    bool bool_avg_season() const { return settings_.choices.bool_avg_season; }
    bool bool_rate_season_replay() const { return settings_.choices.bool_rate_season_replay; }
    bool bool_avg_season_replay() const { return settings_.choices.bool_avg_season_replay; }

    // Twitter: the stored posting switch, and whether an account is linked (not stored).
    bool bool_twitter_on() const { return settings_.api.bool_twitter_on; }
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
    QPushButton* button_size_reset_replay = nullptr;
    QPushButton* button_size_reset = nullptr;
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

protected:
    // Each opening shows the stored choices: the table's own panel may have changed some since.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* generalTab();
    QWidget* displayTab();
    QWidget* tableTab();
    void showValues();

    // A check box and the stored choice it shows: put into the box on show and cancel, taken on OK.
    struct CheckedChoice {
        QCheckBox* Tform_setting::*box;
        bool& (*stored)(Settings&);
    };
    static const CheckedChoice kCheckedChoices[];

    TI18n& i18n_;
};

} // namespace velmor
