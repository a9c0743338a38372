#include "base/settings.h"

#include "base/ini_file.h"
#include "stored_defaults.h"
#include "temp_data_folder.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velmor;

namespace {

// A key of the file, a value other than its default as the file holds it, and the field it fills.
struct Key {
    const char* section;
    const char* key;
    const char* text;
    std::function<void(Settings&)> set;
    std::function<bool(const Settings&)> holds;
    // Configured by hand: read, never written.
    bool written = true;
};

template <auto Part, auto Field, class V>
Key key(const char* section, const char* name, V value, const char* text, bool written = true)
{
    return {section, name, text, [value](Settings& s) { (s.*Part).*Field = value; },
            [value](const Settings& s) { return (s.*Part).*Field == value; }, written};
}

Key expanded(const char* name, int group, bool open)
{
    return {"RULE_TREE", name, open ? "1" : "0", [=](Settings& s) { s.rule_tree.setExpanded(group, open); },
            [=](const Settings& s) { return s.rule_tree.isExpanded(group) == open; }};
}

std::vector<Key> every_key()
{
    using S = Settings;
    using C = ChoiceSettings;
    using P = TableWindowPlace;
    using L = LogPanelSizes;
    using R = ReplayWindowPlace;
    return {
        key<&S::server, &ServerSettings::host>("SERVER", "HOST", QString("game.example.org"), "game.example.org"),
        key<&S::server, &ServerSettings::port>("SERVER", "PORT", 9001, "9001"),
        key<&S::server, &ServerSettings::web>("SERVER", "WEB", QString("http://site.example"), "http://site.example"),
        key<&S::server, &ServerSettings::twitter_api>("SERVER", "TWITTER_API", QString("http://api.example"), "http://api.example"),
        key<&S::choices, &C::language_id>("SETTING", "LANGUAGE", 3, "3"),
        key<&S::choices, &C::translation_id>("SETTING", "TRANSLATION", 42, "42"),
        key<&S::choices, &C::country_id>("SETTING", "COUNTRY", 229, "229"),
        key<&S::choices, &C::last_table_list_requested>("SETTING", "LAST_TABLE_LIST", 1001, "1001"),
        key<&S::choices, &C::last_table_level_requested>("SETTING", "LAST_TABLE_LEVEL", 7, "7"),
        key<&S::choices, &C::digit_id>("SETTING", "DIGIT", 4, "4"),
        key<&S::choices, &C::digit_id_replay>("SETTING", "DIGIT_REPLAY", 5, "5"),
        key<&S::choices, &C::mat>("SETTING", "MAT", 2, "2"),
        key<&S::choices, &C::mat_replay>("SETTING", "MAT_REPLAY", 1, "1"),
        key<&S::choices, &C::bool_rate_season>("SETTING", "RATE_SEASON", true, "1"),
        key<&S::choices, &C::bool_avg_season>("SETTING", "AVG_SEASON", true, "1"),
        key<&S::choices, &C::bool_rate_season_replay>("SETTING", "RATE_SEASON_REPLAY", true, "1"),
        key<&S::choices, &C::bool_avg_season_replay>("SETTING", "AVG_SEASON_REPLAY", true, "1"),
        key<&S::choices, &C::diff_always_on>("SETTING", "DIFF_ALWAYS_ON", false, "0"),
        key<&S::choices, &C::diff_always_on_replay>("SETTING", "DIFF_ALWAYS_ON_REPLAY", false, "0"),
        key<&S::choices, &C::hide_taskbar>("SETTING", "HIDE_TASKBAR", true, "1"),
        key<&S::choices, &C::sound_id>("SETTING", "SOUND", 2, "2"),
        key<&S::choices, &C::sound_id_replay>("SETTING", "SOUND_REPLAY", 1, "1"),
        key<&S::choices, &C::start_sound_id>("SETTING", "START_SOUND", 2, "2"),
        key<&S::choices, &C::size_id_sutehai>("SETTING", "SIZE_SUTEHAI", 0, "0"),
        key<&S::choices, &C::size_id_tehai_me>("SETTING", "SIZE_TEHAI_ME", 4, "4"),
        key<&S::choices, &C::size_id_tehai_other>("SETTING", "SIZE_TEHAI_OTHER", 1, "1"),
        key<&S::choices, &C::size_id_naki_me>("SETTING", "SIZE_NAKI_ME", 3, "3"),
        key<&S::choices, &C::size_id_naki_other>("SETTING", "SIZE_NAKI_OTHER", 4, "4"),
        key<&S::choices, &C::bool_on_scale_naki>("SETTING", "SCALE_NAKI", true, "1"),
        key<&S::choices, &C::bool_on_scale_riti>("SETTING", "SCALE_RITI", true, "1"),
        key<&S::choices, &C::bool_on_scale_agari>("SETTING", "SCALE_AGARI", true, "1"),
        key<&S::choices, &C::bool_on_physics>("SETTING", "PHYSICS", true, "1"),
        key<&S::choices, &C::bool_on_tehai_big>("SETTING", "TEHAI_BIG", true, "1"),
        key<&S::choices, &C::bool_on_slide_matihai>("SETTING", "SLIDE_MATIHAI", true, "1"),
        key<&S::choices, &C::bool_hint_on>("SETTING", "HINT", true, "1"),
        key<&S::api, &ApiSettings::bool_twitter_on>("API", "TWITTER_ON", true, "1"),
        key<&S::api, &ApiSettings::consumer_key>("API", "TWITTER_CONSUMER_KEY", QString("ck"), "ck", false),
        key<&S::api, &ApiSettings::consumer_secret>("API", "TWITTER_CONSUMER_SECRET", QString("cs"), "cs", false),
        key<&S::account, &AccountSettings::id>("MY_ACCOUNT", "ID", QString("12345"), "12345"),
        key<&S::account, &AccountSettings::web_id>("MY_ACCOUNT", "WEB_ID", QString("me@example.org"), "me@example.org"),
        key<&S::options, &LobbyOptions::log>("OPTIONS", "MJSCORE", false, "0"),
        key<&S::options, &LobbyOptions::key_select>("OPTIONS", "KEYBORD", true, "1"),
        key<&S::options, &LobbyOptions::cut>("SPACE_CUT", "CUT", false, "no"),
        key<&S::log_panel, &L::log_panel_width>("LOG_PANEL", "Width", 640, "640"),
        key<&S::log_panel, &L::log_panel_height>("LOG_PANEL", "Height", 420, "420"),
        key<&S::log_panel, &L::menu_width>("LOG_PANEL", "Menu_Width", 90, "90"),
        key<&S::log_panel, &L::list_width>("LOG_PANEL", "List_Width", 300, "300"),
        key<&S::log_panel, &L::round_width>("LOG_PANEL", "Round_Width", 210, "210"),
        key<&S::log_panel, &L::col_width_date>("LOG_PANEL", "COLUMN_DATE", 151, "151"),
        key<&S::log_panel, &L::col_width_rule>("LOG_PANEL", "COLUMN_RULE", 171, "171"),
        key<&S::log_panel, &L::col_width_round>("LOG_PANEL", "COLUMN_ROUND", 131, "131"),
        key<&S::log_panel, &L::col_width_round_result>("LOG_PANEL", "COLUMN_ROUND_RESULT", 132, "132"),
        {"TABLE", "SIZE_ID", "5", [](Settings& s) { s.table.table_size_id = 5; },
         [](const Settings& s) { return s.table.table_size_id == 5 && s.table.table_size_chosen; }},
        key<&S::table, &P::table_size_chat>("TABLE", "SIZE_CHAT", 90, "90"),
        key<&S::table, &P::table_size_width>("TABLE", "WIDTH", 700, "700"),
        key<&S::table, &P::table_size_height>("TABLE", "HEIGHT", 650, "650"),
        key<&S::table, &P::table_size_width_mat>("TABLE", "WIDTH_MAT", 690, "690"),
        key<&S::table, &P::table_size_height_mat>("TABLE", "HEIGHT_MAT", 640, "640"),
        key<&S::table, &P::table_x>("TABLE", "X", -20, "-20"),
        key<&S::table, &P::table_y>("TABLE", "Y", 33, "33"),
        key<&S::table, &P::table_size_scale>("TABLE", "SCALE", 1.25f, "1.25"),
        key<&S::replay, &R::table_size_id_replay>("TABLE_REPLAY", "SIZE_ID", 9, "9"),
        key<&S::replay, &R::table_x_replay>("TABLE_REPLAY", "X", 40, "40"),
        key<&S::replay, &R::table_y_replay>("TABLE_REPLAY", "Y", -3, "-3"),
        key<&S::replay, &R::table_size_width_replay>("TABLE_REPLAY", "WIDTH", 772, "772"),
        key<&S::replay, &R::table_size_height_replay>("TABLE_REPLAY", "HEIGHT", 740, "740"),
        key<&S::replay, &R::table_size_width_mat_replay>("TABLE_REPLAY", "WIDTH_MAT", 766, "766"),
        key<&S::replay, &R::table_size_height_mat_replay>("TABLE_REPLAY", "HEIGHT_MAT", 709, "709"),
        key<&S::replay, &R::table_size_scale_replay>("TABLE_REPLAY", "SCALE", 0.924f, "0.924"),
        key<&S::replay, &R::time_replay>("TABLE_REPLAY", "INTERVAL", 750, "750"),
        key<&S::replay, &R::sound_volume_replay>("TABLE_REPLAY", "VOLUME", 0.25f, "0.25"),
        expanded("EXPANDED_1", 0, false),
        expanded("EXPANDED_3", 2, true),
    };
}

bool listed(const std::vector<Key>& keys, const char* section, const char* name)
{
    for (const Key& k : keys)
        if (QLatin1String(k.section) == QLatin1String(section) && QLatin1String(k.key) == QLatin1String(name))
            return true;
    return false;
}

} // namespace

TEST(Settings, AFreshFileHoldsTheDefaultsInItsUsualOrder)
{
    test::TempDataFolder folder;
    const QString path = folder.file("mj.ini");
    ASSERT_TRUE(Settings(path).save());
    const IniFile ini(path);
    QStringList sections;
    QStringList keys;
    for (const auto& v : test::kFreshSettingsFile) {
        if (!sections.contains(QLatin1String(v.section)))
            sections << QLatin1String(v.section);
        keys << QStringLiteral("%1 %2").arg(QLatin1String(v.section), QLatin1String(v.key));
        EXPECT_EQ(ini.readString(v.section, v.key, "missing"), QLatin1String(v.text)) << v.section << " " << v.key;
    }
    EXPECT_EQ(ini.sections(), sections);
    QStringList written;
    for (const QString& section : ini.sections())
        for (const QString& key : ini.keys(section))
            written << section + u' ' + key;
    EXPECT_EQ(written, keys);
}

TEST(Settings, EveryKeyIsReadFromTheFile)
{
    const std::vector<Key> keys = every_key();
    for (const auto& v : test::kFreshSettingsFile)
        EXPECT_TRUE(listed(keys, v.section, v.key)) << v.section << " " << v.key << " is not tried";
    test::TempDataFolder folder;
    const QString path = folder.file("mj.ini");
    {
        IniFile ini(path);
        for (const Key& k : keys)
            ini.writeString(k.section, k.key, k.text);
        ASSERT_TRUE(ini.save());
    }
    const Settings settings(path);
    for (const Key& k : keys)
        EXPECT_TRUE(k.holds(settings)) << k.section << " " << k.key;
}

TEST(Settings, EveryKeyTheProgramWritesSurvivesARestart)
{
    const std::vector<Key> keys = every_key();
    test::TempDataFolder folder;
    const QString path = folder.file("mj.ini");
    {
        Settings before(path);
        for (const Key& k : keys)
            k.set(before);
        ASSERT_TRUE(before.save());
    }
    const IniFile ini(path);
    const Settings after(path);
    for (const Key& k : keys) {
        SCOPED_TRACE(std::string(k.section) + " " + k.key);
        if (k.written) {
            EXPECT_EQ(ini.readString(k.section, k.key), QLatin1String(k.text));
            EXPECT_TRUE(k.holds(after));
        } else {
            EXPECT_FALSE(ini.valueExists(k.section, k.key));
        }
    }
}

TEST(Settings, UnusableValuesGiveTheDefaultAndUsableEdgesAreKept)
{
    const struct {
        const char* section;
        const char* key;
        const char* text;
        std::function<bool(const Settings&)> holds;
    } cases[] = {
        {"SERVER", "HOST", "", [](const Settings& s) { return s.server.host == "127.0.0.1"; }},
        {"SERVER", "PORT", "0", [](const Settings& s) { return s.server.port == 9990; }},
        {"SERVER", "PORT", "65536", [](const Settings& s) { return s.server.port == 9990; }},
        {"SERVER", "PORT", "x", [](const Settings& s) { return s.server.port == 9990; }},
        {"SERVER", "PORT", "65535", [](const Settings& s) { return s.server.port == 65535; }},
        {"SETTING", "COUNTRY", "230", [](const Settings& s) { return s.choices.country_id == 102; }},
        {"SETTING", "MAT", "-1", [](const Settings& s) { return s.choices.mat == 0; }},
        {"SETTING", "DIGIT", "5", [](const Settings& s) { return s.choices.digit_id == 0; }},
        {"SETTING", "DIGIT_REPLAY", "5", [](const Settings& s) { return s.choices.digit_id_replay == 5; }},
        {"SETTING", "DIFF_ALWAYS_ON", "x", [](const Settings& s) { return s.choices.diff_always_on; }},
        {"SETTING", "HINT", "7", [](const Settings& s) { return s.choices.bool_hint_on; }},
        {"SPACE_CUT", "CUT", "", [](const Settings& s) { return s.options.cut; }},
        {"TABLE", "SCALE", "0.05", [](const Settings& s) { return s.table.table_size_scale == 0.5f; }},
        {"TABLE", "SCALE", "20", [](const Settings& s) { return s.table.table_size_scale == 0.5f; }},
        {"TABLE", "SCALE", "abc", [](const Settings& s) { return s.table.table_size_scale == 0.5f; }},
        {"TABLE", "SCALE", "19.5", [](const Settings& s) { return s.table.table_size_scale == 19.5f; }},
        {"TABLE_REPLAY", "INTERVAL", "99", [](const Settings& s) { return s.replay.time_replay == 200; }},
        {"TABLE_REPLAY", "INTERVAL", "5001", [](const Settings& s) { return s.replay.time_replay == 200; }},
        {"TABLE_REPLAY", "INTERVAL", "5000", [](const Settings& s) { return s.replay.time_replay == 5000; }},
        {"TABLE_REPLAY", "VOLUME", "0", [](const Settings& s) { return s.replay.sound_volume_replay == 0.0f; }},
        {"TABLE_REPLAY", "VOLUME", "1", [](const Settings& s) { return s.replay.sound_volume_replay == 1.0f; }},
        {"TABLE_REPLAY", "VOLUME", "1.5", [](const Settings& s) { return s.replay.sound_volume_replay == 0.5f; }},
    };
    for (const auto& c : cases) {
        test::TempDataFolder folder;
        const QString path = folder.file("mj.ini");
        {
            IniFile ini(path);
            ini.writeString(c.section, c.key, c.text);
            ASSERT_TRUE(ini.save());
        }
        EXPECT_TRUE(c.holds(Settings(path))) << c.section << " " << c.key << "=" << c.text;
    }
}

TEST(Settings, WhatTheUserKeepsInTheFileStays)
{
    test::TempDataFolder folder;
    const QString path = folder.file("mj.ini");
    {
        IniFile ini(path);
        ini.writeString("SERVER", "HOST", "game.example.org");
        ini.writeString("SERVER", "PORT", "x");
        ini.writeString("API", "TWITTER_CONSUMER_KEY", "ck");
        ini.writeString("OTHER", "Kept", "7");
        ASSERT_TRUE(ini.save());
    }
    Settings settings(path);
    settings.server.host = "127.0.0.1";
    settings.api.consumer_key.clear();
    ASSERT_TRUE(settings.save());
    const IniFile ini(path);
    EXPECT_EQ(ini.readString("SERVER", "HOST"), "game.example.org");
    EXPECT_EQ(ini.readString("SERVER", "PORT"), "x");
    EXPECT_EQ(ini.readString("API", "TWITTER_CONSUMER_KEY"), "ck");
    EXPECT_EQ(ini.readString("OTHER", "Kept"), "7");
}

TEST(Settings, ARefusedValueIsReportedAndEverythingElseWritten)
{
    static QStringList lines;
    lines.clear();
    const auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (QLatin1String(context.category) == QLatin1String("velmor.settings") && type == QtWarningMsg)
            lines << text;
    });
    test::TempDataFolder folder;
    const QString path = folder.file("mj.ini");
    Settings settings(path);
    settings.account.web_id = "me@example.org\n[SERVER]\nHOST=evil.example";
    settings.choices.language_id = 2;
    const bool saved = settings.save();
    qInstallMessageHandler(previous);

    EXPECT_FALSE(saved);
    EXPECT_EQ(lines, QStringList{"not written, a line break in the value of MY_ACCOUNT WEB_ID"});
    const IniFile ini(path);
    EXPECT_EQ(ini.readInteger("SETTING", "LANGUAGE"), 2);
    EXPECT_EQ(ini.readString("SERVER", "HOST"), "127.0.0.1");
    EXPECT_FALSE(ini.valueExists("MY_ACCOUNT", "WEB_ID"));
    EXPECT_TRUE(ini.valueExists("MY_ACCOUNT", "ID"));
}

TEST(Settings, OldPlainTextSecretsAreHandedOverThenRemoved)
{
    test::TempDataFolder folder;
    const QString path = folder.file("mj.ini");
    {
        IniFile ini(path);
        ini.writeString("MY_ACCOUNT", "ID", "777");
        ini.writeString("MY_ACCOUNT", "PASSWORD", "old-secret");
        ini.writeString("API", "TWITTER_SECRET", "");
        ASSERT_TRUE(ini.save());
    }
    const Settings settings(path);
    const LegacySecrets old = settings.legacySecrets();
    EXPECT_EQ(old.password, QString("old-secret"));
    EXPECT_EQ(old.web_password, std::nullopt);
    EXPECT_EQ(old.twitter_token, std::nullopt);
    EXPECT_EQ(old.twitter_secret, QString()); // there, though empty: it goes too
    ASSERT_TRUE(settings.removeLegacySecrets());
    const IniFile ini(path);
    EXPECT_FALSE(ini.valueExists("MY_ACCOUNT", "PASSWORD"));
    EXPECT_FALSE(ini.valueExists("API", "TWITTER_SECRET"));
    EXPECT_EQ(ini.readString("MY_ACCOUNT", "ID"), "777");
    EXPECT_FALSE(Settings(path).legacySecrets().any());
}

// A follower hears each writing of the choices, and stays with the object it follows: values read
// again from the file and assigned over it keep it there, and a copy has followers of its own.
TEST(Settings, AFollowerHearsEachWritingAndStaysWithItsObject)
{
    test::TempDataFolder folder;
    const QString path = folder.file("mj.ini");
    {
        Settings stored(path);
        stored.choices.digit_id = 3;
        ASSERT_TRUE(stored.save());
    }
    Settings followed;
    int heard = 0;
    QObject context;
    QObject::connect(&followed.notice(), &SettingsNotice::choicesChanged, &context, [&heard] { ++heard; });
    followed.choicesWritten();
    EXPECT_EQ(heard, 1);

    followed = Settings(path);
    EXPECT_EQ(followed.choices.digit_id, 3);
    EXPECT_EQ(heard, 1) << "assigning values says nothing";
    followed.choicesWritten();
    EXPECT_EQ(heard, 2);

    Settings copy = followed;
    copy.choicesWritten();
    EXPECT_EQ(heard, 2) << "the copy's writing is not the followed object's";
    EXPECT_NE(&copy.notice(), &followed.notice());
}
