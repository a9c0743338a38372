#include "base/settings.h"

#include "base/ini_file.h"

#include <climits>
#include <type_traits>
#include <variant>

Q_LOGGING_CATEGORY(lcSettings, "velmor.settings", QtWarningMsg)

namespace velmor {

namespace {

// How the program keeps a key of the file.
enum class Write {
    Always,
    IfMissing, // the user's to edit: written only when the file lacks it
    Never,     // configured by hand, only read
};

// One key of the file and the field it fills. A missing key or a value that does not fit gives the
// field's default (the value in a default-made struct). T are the kinds of field the struct has.
template <class S, class... T>
struct Field {
    const char* section;
    const char* key;
    std::variant<T S::*...> member;
    // Integers: the accepted values, both ends included; floats: the open interval.
    double min = INT_MIN;
    double max = INT_MAX;
    Write write = Write::Always;
    // A flag written "yes" and "no", where anything but "no" is true (else "1" and "0").
    bool yes_no = false;
    // Set to whether the file holds the key.
    bool S::*present = nullptr;
};

constexpr char kServer[] = "SERVER";
constexpr char kSetting[] = "SETTING";
constexpr char kApi[] = "API";
constexpr char kAccount[] = "MY_ACCOUNT";
constexpr char kOptions[] = "OPTIONS";
constexpr char kSpaceCut[] = "SPACE_CUT";
constexpr char kLogPanel[] = "LOG_PANEL";
constexpr char kTable[] = "TABLE";
constexpr char kTableReplay[] = "TABLE_REPLAY";
constexpr char kRuleTree[] = "RULE_TREE";
constexpr char kExpandedPrefix[] = "EXPANDED_";

using C = ChoiceSettings;

const Field<ServerSettings, QString, int> kServerFields[] = {
    {.section = kServer, .key = "HOST", .member = &ServerSettings::host, .write = Write::IfMissing},
    {kServer, "PORT", &ServerSettings::port, 1, 65535, Write::IfMissing},
    {.section = kServer, .key = "WEB", .member = &ServerSettings::web, .write = Write::IfMissing},
    {.section = kServer, .key = "TWITTER_API", .member = &ServerSettings::twitter_api, .write = Write::IfMissing},
};

const Field<ChoiceSettings, int, bool> kChoiceFields[] = {
    {kSetting, "LANGUAGE", &C::language_id, 0, C::kLanguages - 1},
    {kSetting, "TRANSLATION", &C::translation_id, 0, C::kTranslations - 1},
    {kSetting, "COUNTRY", &C::country_id, 0, C::kCountries - 1},
    {kSetting, "LAST_TABLE_LIST", &C::last_table_list_requested},
    {kSetting, "LAST_TABLE_LEVEL", &C::last_table_level_requested},
    {kSetting, "DIGIT", &C::digit_id, 0, C::kDigitColours - 1},
    {kSetting, "DIGIT_REPLAY", &C::digit_id_replay, 0, C::kDigitColoursReplay - 1},
    {kSetting, "MAT", &C::mat, 0, C::kMats - 1},
    {kSetting, "MAT_REPLAY", &C::mat_replay, 0, C::kMats - 1},
    {kSetting, "RATE_SEASON", &C::bool_rate_season},
    {kSetting, "AVG_SEASON", &C::bool_avg_season},
    {kSetting, "RATE_SEASON_REPLAY", &C::bool_rate_season_replay},
    {kSetting, "AVG_SEASON_REPLAY", &C::bool_avg_season_replay},
    {kSetting, "DIFF_ALWAYS_ON", &C::diff_always_on},
    {kSetting, "DIFF_ALWAYS_ON_REPLAY", &C::diff_always_on_replay},
    {kSetting, "HIDE_TASKBAR", &C::hide_taskbar},
    {kSetting, "SOUND", &C::sound_id, 0, C::kSoundSets - 1},
    {kSetting, "SOUND_REPLAY", &C::sound_id_replay, 0, C::kSoundSets - 1},
    {kSetting, "START_SOUND", &C::start_sound_id, 0, C::kStartSounds - 1},
    {kSetting, "SIZE_SUTEHAI", &C::size_id_sutehai, 0, C::kTileSizes - 1},
    {kSetting, "SIZE_TEHAI_ME", &C::size_id_tehai_me, 0, C::kTileSizes - 1},
    {kSetting, "SIZE_TEHAI_OTHER", &C::size_id_tehai_other, 0, C::kTileSizes - 1},
    {kSetting, "SIZE_NAKI_ME", &C::size_id_naki_me, 0, C::kTileSizes - 1},
    {kSetting, "SIZE_NAKI_OTHER", &C::size_id_naki_other, 0, C::kTileSizes - 1},
    {kSetting, "SCALE_NAKI", &C::bool_on_scale_naki},
    {kSetting, "SCALE_RITI", &C::bool_on_scale_riti},
    {kSetting, "SCALE_AGARI", &C::bool_on_scale_agari},
    {kSetting, "PHYSICS", &C::bool_on_physics},
    {kSetting, "TEHAI_BIG", &C::bool_on_tehai_big},
    {kSetting, "SLIDE_MATIHAI", &C::bool_on_slide_matihai},
    {kSetting, "HINT", &C::bool_hint_on},
};

const Field<ApiSettings, bool, QString> kApiFields[] = {
    {kApi, "TWITTER_ON", &ApiSettings::bool_twitter_on},
    {.section = kApi, .key = "TWITTER_CONSUMER_KEY", .member = &ApiSettings::consumer_key, .write = Write::Never},
    {.section = kApi, .key = "TWITTER_CONSUMER_SECRET", .member = &ApiSettings::consumer_secret, .write = Write::Never},
};

const Field<AccountSettings, QString> kAccountFields[] = {
    {kAccount, "ID", &AccountSettings::id},
    {kAccount, "WEB_ID", &AccountSettings::web_id},
};

const Field<LobbyOptions, bool> kOptionFields[] = {
    {kOptions, "MJSCORE", &LobbyOptions::log},
    {kOptions, "KEYBORD", &LobbyOptions::key_select},
    {.section = kSpaceCut, .key = "CUT", .member = &LobbyOptions::cut, .yes_no = true},
};

const Field<LogPanelSizes, int> kLogPanelFields[] = {
    {kLogPanel, "Width", &LogPanelSizes::log_panel_width},
    {kLogPanel, "Height", &LogPanelSizes::log_panel_height},
    {kLogPanel, "Menu_Width", &LogPanelSizes::menu_width},
    {kLogPanel, "List_Width", &LogPanelSizes::list_width},
    {kLogPanel, "Round_Width", &LogPanelSizes::round_width},
    {kLogPanel, "COLUMN_DATE", &LogPanelSizes::col_width_date},
    {kLogPanel, "COLUMN_RULE", &LogPanelSizes::col_width_rule},
    {kLogPanel, "COLUMN_ROUND", &LogPanelSizes::col_width_round},
    {kLogPanel, "COLUMN_ROUND_RESULT", &LogPanelSizes::col_width_round_result},
};

const Field<TableWindowPlace, int, float> kTableFields[] = {
    {.section = kTable, .key = "SIZE_ID", .member = &TableWindowPlace::table_size_id,
     .present = &TableWindowPlace::table_size_chosen},
    {kTable, "SIZE_CHAT", &TableWindowPlace::table_size_chat},
    {kTable, "WIDTH", &TableWindowPlace::table_size_width},
    {kTable, "HEIGHT", &TableWindowPlace::table_size_height},
    {kTable, "WIDTH_MAT", &TableWindowPlace::table_size_width_mat},
    {kTable, "HEIGHT_MAT", &TableWindowPlace::table_size_height_mat},
    {kTable, "X", &TableWindowPlace::table_x},
    {kTable, "Y", &TableWindowPlace::table_y},
    {kTable, "SCALE", &TableWindowPlace::table_size_scale, 0.05, 20.0},
};

using R = ReplayWindowPlace;

const Field<ReplayWindowPlace, int, float> kReplayFields[] = {
    {kTableReplay, "SIZE_ID", &R::table_size_id_replay},
    {kTableReplay, "X", &R::table_x_replay},
    {kTableReplay, "Y", &R::table_y_replay},
    {kTableReplay, "WIDTH", &R::table_size_width_replay},
    {kTableReplay, "HEIGHT", &R::table_size_height_replay},
    {kTableReplay, "WIDTH_MAT", &R::table_size_width_mat_replay},
    {kTableReplay, "HEIGHT_MAT", &R::table_size_height_mat_replay},
    {kTableReplay, "SCALE", &R::table_size_scale_replay, 0.05, 20.0},
    {kTableReplay, "INTERVAL", &R::time_replay, R::kMinInterval, R::kMaxInterval},
    // Both ends are valid volumes; the float range is open.
    {kTableReplay, "VOLUME", &R::sound_volume_replay, -0.0001, 1.0001},
};

// The secrets older files held: where each was and where it goes.
const struct {
    const char* section;
    const char* key;
    std::optional<QString> LegacySecrets::*secret;
} kLegacySecrets[] = {
    {kAccount, "PASSWORD", &LegacySecrets::password},
    {kAccount, "WEB_PASSWORD", &LegacySecrets::web_password},
    {kApi, "TWITTER_TOKEN", &LegacySecrets::twitter_token},
    {kApi, "TWITTER_SECRET", &LegacySecrets::twitter_secret},
};

QString latin1(const char* text) { return QString::fromLatin1(text); }

template <class S, class... T, std::size_t N>
void read_fields(const IniFile& ini, const Field<S, T...> (&fields)[N], S& into)
{
    const S initial;
    for (const auto& f : fields) {
        const QString section = latin1(f.section);
        const QString key = latin1(f.key);
        if (f.present)
            into.*f.present = ini.valueExists(section, key);
        std::visit(
            [&](auto m) {
                using V = std::remove_cvref_t<decltype(into.*m)>;
                if constexpr (std::is_same_v<V, int>) {
                    const int v = ini.readInteger(section, key, initial.*m);
                    into.*m = v >= f.min && v <= f.max ? v : initial.*m;
                } else if constexpr (std::is_same_v<V, bool>) {
                    if (f.yes_no)
                        into.*m = ini.readString(section, key, initial.*m ? QStringLiteral("yes") : QStringLiteral("no")) !=
                                  QLatin1String("no");
                    else
                        into.*m = ini.readBool(section, key, initial.*m);
                } else if constexpr (std::is_same_v<V, QString>) {
                    const QString v = ini.readString(section, key);
                    into.*m = v.isEmpty() ? initial.*m : v;
                } else {
                    static_assert(std::is_same_v<V, float>);
                    bool ok = false;
                    const float v = ini.readString(section, key).toFloat(&ok);
                    into.*m = ok && v > float(f.min) && v < float(f.max) ? v : initial.*m;
                }
            },
            f.member);
    }
}

template <class S, class... T>
QString field_text(const Field<S, T...>& f, const S& from)
{
    return std::visit(
        [&](auto m) {
            const auto& v = from.*m;
            using V = std::remove_cvref_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                if (f.yes_no)
                    return v ? QStringLiteral("yes") : QStringLiteral("no");
                return v ? QStringLiteral("1") : QStringLiteral("0");
            } else if constexpr (std::is_same_v<V, QString>) {
                return v;
            } else {
                return QString::number(v);
            }
        },
        f.member);
}

// False when a value was refused; the others are written all the same.
bool write_value(IniFile& ini, const QString& section, const QString& key, const QString& text)
{
    if (ini.writeString(section, key, text))
        return true;
    qCWarning(lcSettings).noquote() << "not written, a line break in the value of" << section << key;
    return false;
}

template <class S, class... T, std::size_t N>
bool write_fields(IniFile& ini, const Field<S, T...> (&fields)[N], const S& from)
{
    bool all = true;
    for (const auto& f : fields) {
        const QString section = latin1(f.section);
        const QString key = latin1(f.key);
        if (f.write == Write::Never || (f.write == Write::IfMissing && ini.valueExists(section, key)))
            continue;
        all = write_value(ini, section, key, field_text(f, from)) && all;
    }
    return all;
}

void read_rule_tree(const IniFile& ini, RuleTreeState& into)
{
    const QString section = latin1(kRuleTree);
    const QString prefix = latin1(kExpandedPrefix);
    for (const QString& key : ini.keys(section)) {
        if (!key.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const int n = key.mid(prefix.size()).toInt(&ok);
        if (ok && n >= 1)
            into.setExpanded(n - 1, ini.readBool(section, key, n == 1));
    }
}

bool write_rule_tree(IniFile& ini, const RuleTreeState& from)
{
    bool all = true;
    for (const auto& [group, open] : from.expanded)
        all = write_value(ini, latin1(kRuleTree), latin1(kExpandedPrefix) + QString::number(group + 1),
                          open ? QStringLiteral("1") : QStringLiteral("0")) &&
              all;
    return all;
}

} // namespace

bool RuleTreeState::isExpanded(int group) const
{
    const auto it = expanded.find(group);
    return it != expanded.end() ? it->second : group == 0;
}

Settings::Settings(QString path) : path_(std::move(path)) { load(); }

void Settings::load()
{
    const IniFile ini(path_);
    read_fields(ini, kServerFields, server);
    read_fields(ini, kChoiceFields, choices);
    read_fields(ini, kApiFields, api);
    read_fields(ini, kAccountFields, account);
    read_fields(ini, kOptionFields, options);
    read_fields(ini, kLogPanelFields, log_panel);
    read_fields(ini, kTableFields, table);
    read_fields(ini, kReplayFields, replay);
    read_rule_tree(ini, rule_tree);
}

bool Settings::save() const
{
    if (path_.isEmpty())
        return false;
    // What the file holds now, so that keys and comments of others are kept.
    IniFile ini(path_);
    // In the order a fresh file has always had its sections.
    bool all = write_fields(ini, kChoiceFields, choices);
    all = write_fields(ini, kApiFields, api) && all;
    all = write_fields(ini, kLogPanelFields, log_panel) && all;
    all = write_fields(ini, kOptionFields, options) && all;
    all = write_fields(ini, kTableFields, table) && all;
    all = write_fields(ini, kReplayFields, replay) && all;
    all = write_fields(ini, kServerFields, server) && all;
    all = write_rule_tree(ini, rule_tree) && all;
    all = write_fields(ini, kAccountFields, account) && all;
    // The file counts a refused value as a failure too: that one is reported above.
    if (!ini.save() && all) {
        qCWarning(lcSettings).noquote() << "could not write" << path_;
        return false;
    }
    return all;
}

LegacySecrets Settings::legacySecrets() const
{
    LegacySecrets found;
    const IniFile ini(path_);
    for (const auto& s : kLegacySecrets)
        if (ini.valueExists(latin1(s.section), latin1(s.key)))
            found.*s.secret = ini.readString(latin1(s.section), latin1(s.key));
    return found;
}

bool Settings::removeLegacySecrets() const
{
    if (path_.isEmpty())
        return true;
    IniFile ini(path_);
    bool found = false;
    for (const auto& s : kLegacySecrets) {
        found = found || ini.valueExists(latin1(s.section), latin1(s.key));
        ini.deleteKey(latin1(s.section), latin1(s.key));
    }
    if (!found || ini.save())
        return true;
    qCWarning(lcSettings).noquote() << "could not write" << path_;
    return false;
}

} // namespace velmor
