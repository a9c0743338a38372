#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>

// Settings that could not be written (a line break in a value, a file that cannot be written).
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // velmor.settings

namespace velmor {

// Every value of mj.ini, one struct per part of the file, each field with its default. The file's
// section and key names are known only to settings.cpp.

// The game server and the service's addresses. These are the user's to edit: a key the file has is
// never rewritten, and a one-run server override never reaches them.
struct ServerSettings {
    QString host = QStringLiteral("127.0.0.1");
    int port = 9990;
    // The service's web-site base URL (pages, update information, round files).
    QString web;
    // The Twitter API's base URL.
    QString twitter_api;
};

// The settings window's choices.
struct ChoiceSettings {
    static constexpr int kLanguages = 4;
    static constexpr int kTranslations = 43;
    static constexpr int kTranslationJapanese = 23;
    static constexpr int kCountries = 230;
    static constexpr int kCountryJapan = 102;
    static constexpr int kDigitColours = 5;       // yellow, orange, pink, red, white
    static constexpr int kDigitColoursReplay = 6; // and blue
    static constexpr int kMats = 3;               // blue, green, black
    static constexpr int kSoundSets = 3;
    static constexpr int kStartSounds = 3;
    static constexpr int kTileSizes = 5;

    int language_id = 0;
    int translation_id = kTranslationJapanese;
    int country_id = kCountryJapan;
    int last_table_list_requested = 0;
    int last_table_level_requested = 0;
    // Live table display.
    int digit_id = 0;
    int mat = 0;
    bool diff_always_on = true;
    bool hide_taskbar = false;
    bool bool_rate_season = false;
    bool bool_avg_season = false;
    // Replay display.
    int digit_id_replay = 0;
    int mat_replay = 0;
    bool diff_always_on_replay = true;
    bool bool_rate_season_replay = false;
    bool bool_avg_season_replay = false;
    // Sounds, tile sizes and effects.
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
};

// Twitter: the posting switch, and the application's OAuth consumer key and secret (configured by
// hand in the file, never written by the program; posting stays off while either is empty).
struct ApiSettings {
    bool bool_twitter_on = false;
    QString consumer_key;
    QString consumer_secret;
};

// The accounts last used; their passwords are in the keyring.
struct AccountSettings {
    QString id;
    QString web_id;
};

// The lobby's options.
struct LobbyOptions {
    bool log = true;         // the text game log
    bool key_select = false; // keyboard play of the table
    bool cut = true;         // blanks removed from names in the text game log
};

// The log browser's sizes.
struct LogPanelSizes {
    int log_panel_width = 700;
    int log_panel_height = 300;
    int menu_width = 100;
    int list_width = 380;
    int round_width = 200;
    int col_width_date = 150;
    int col_width_rule = 170;
    int col_width_round = 130;
    int col_width_round_result = 130;
};

// The live table window's size and position.
struct TableWindowPlace {
    int table_size_id = 0;
    // Not stored: the file holds a size of an earlier run; a first start picks one for the screen.
    bool table_size_chosen = false;
    int table_size_chat = 70;
    int table_size_width = 0;
    int table_size_height = 0;
    float table_size_scale = 0.5f;
    int table_size_width_mat = 0;
    int table_size_height_mat = 0;
    int table_x = 0;
    int table_y = 0;
};

// The replay window's size, place, step interval and volume.
struct ReplayWindowPlace {
    static constexpr int kMinInterval = 100;
    static constexpr int kMaxInterval = 5000;

    int table_size_id_replay = 0;
    int table_x_replay = 0;
    int table_y_replay = 0;
    int table_size_width_replay = 0;
    int table_size_height_replay = 0;
    int table_size_width_mat_replay = 0;
    int table_size_height_mat_replay = 0;
    float table_size_scale_replay = 0.5f;
    // Milliseconds between two steps of the play timer.
    int time_replay = 200;
    // 0 to 1.
    float sound_volume_replay = 0.5f;
};

// Which groups of the lobby's rule tree are open, by group index from 0.
struct RuleTreeState {
    std::map<int, bool> expanded;
    // A group never stored is open when it is the first.
    bool isExpanded(int group) const;
    void setExpanded(int group, bool open) { expanded[group] = open; }
};

// Passwords and tokens that older versions kept in the file in plain text.
struct LegacySecrets {
    std::optional<QString> password;     // of the account last used
    std::optional<QString> web_password; // of the web account
    std::optional<QString> twitter_token;
    std::optional<QString> twitter_secret;
    bool any() const { return password || web_password || twitter_token || twitter_secret; }
};

// Says that the choices were written. A follower connects with itself as the context, so that a
// closed window is disconnected on its own.
class SettingsNotice : public QObject {
    Q_OBJECT
signals:
    void choicesChanged();
};

// The settings file: read once at start, written once at exit. Windows and controllers are given
// this object (or the part they need) and never open the file themselves. The values are held
// here only: a table reads its choices from `choices` where it uses them, and follows a change
// through notice().
class Settings {
public:
    // Every default, kept in memory only: save() writes nothing.
    Settings() = default;
    // Reads the file; a missing file, key or unusable value gives the default.
    explicit Settings(QString path);

    const QString& path() const { return path_; }

    // Writes every value into the file, keeping what else it holds. False when the file cannot be
    // written or a value was refused (a line break in it); a refused value is reported to
    // velmor.settings and everything else is written all the same.
    bool save() const;

    // The plain-text secrets an older file holds, to be moved to the keyring; then
    // removeLegacySecrets() takes them out of the file at once.
    LegacySecrets legacySecrets() const;
    bool removeLegacySecrets() const;

    // Every writer of `choices` (the settings window's OK, the tables' panels) calls this once its
    // writing is done.
    void choicesWritten() { notice_.get()->choicesChanged(); }
    const SettingsNotice& notice() const { return *notice_.get(); }

    ServerSettings server;
    ChoiceSettings choices;
    ApiSettings api;
    AccountSettings account;
    LobbyOptions options;
    LogPanelSizes log_panel;
    TableWindowPlace table;
    ReplayWindowPlace replay;
    RuleTreeState rule_tree;

private:
    void load();

    // The followers belong to this object: copying or assigning values keeps them where they are.
    class NoticeHolder {
    public:
        NoticeHolder() : notice_(std::make_unique<SettingsNotice>()) {}
        NoticeHolder(const NoticeHolder&) : NoticeHolder() {}
        NoticeHolder& operator=(const NoticeHolder&) { return *this; }
        SettingsNotice* get() const { return notice_.get(); }

    private:
        std::unique_ptr<SettingsNotice> notice_;
    };

    QString path_;
    NoticeHolder notice_;
};

} // namespace velmor
