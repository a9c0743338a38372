#pragma once

// What a fresh settings file holds, key by key in the order of the file: the defaults of the
// README's settings table. Stored files depend on every name and value here.

namespace velmor::test {

struct StoredValue {
    const char* section;
    const char* key;
    const char* text;
};

inline constexpr StoredValue kFreshSettingsFile[] = {
    {"SETTING", "LANGUAGE", "0"},
    {"SETTING", "TRANSLATION", "23"},
    {"SETTING", "COUNTRY", "102"},
    {"SETTING", "LAST_TABLE_LIST", "0"},
    {"SETTING", "LAST_TABLE_LEVEL", "0"},
    {"SETTING", "DIGIT", "0"},
    {"SETTING", "DIGIT_REPLAY", "0"},
    {"SETTING", "MAT", "0"},
    {"SETTING", "MAT_REPLAY", "0"},
    {"SETTING", "RATE_SEASON", "0"},
    {"SETTING", "AVG_SEASON", "0"},
    {"SETTING", "RATE_SEASON_REPLAY", "0"},
    {"SETTING", "AVG_SEASON_REPLAY", "0"},
    {"SETTING", "DIFF_ALWAYS_ON", "1"},
    {"SETTING", "DIFF_ALWAYS_ON_REPLAY", "1"},
    {"SETTING", "HIDE_TASKBAR", "0"},
    {"SETTING", "SOUND", "0"},
    {"SETTING", "SOUND_REPLAY", "0"},
    {"SETTING", "START_SOUND", "0"},
    {"SETTING", "SIZE_SUTEHAI", "2"},
    {"SETTING", "SIZE_TEHAI_ME", "2"},
    {"SETTING", "SIZE_TEHAI_OTHER", "2"},
    {"SETTING", "SIZE_NAKI_ME", "2"},
    {"SETTING", "SIZE_NAKI_OTHER", "2"},
    {"SETTING", "SCALE_NAKI", "0"},
    {"SETTING", "SCALE_RITI", "0"},
    {"SETTING", "SCALE_AGARI", "0"},
    {"SETTING", "PHYSICS", "0"},
    {"SETTING", "TEHAI_BIG", "0"},
    {"SETTING", "SLIDE_MATIHAI", "0"},
    {"SETTING", "HINT", "0"},
    {"API", "TWITTER_ON", "0"},
    {"LOG_PANEL", "Width", "700"},
    {"LOG_PANEL", "Height", "300"},
    {"LOG_PANEL", "Menu_Width", "100"},
    {"LOG_PANEL", "List_Width", "380"},
    {"LOG_PANEL", "Round_Width", "200"},
    {"LOG_PANEL", "COLUMN_DATE", "150"},
    {"LOG_PANEL", "COLUMN_RULE", "170"},
    {"LOG_PANEL", "COLUMN_ROUND", "130"},
    {"LOG_PANEL", "COLUMN_ROUND_RESULT", "130"},
    {"OPTIONS", "MJSCORE", "1"},
    {"OPTIONS", "KEYBORD", "0"},
    {"SPACE_CUT", "CUT", "yes"},
    {"TABLE", "SIZE_ID", "0"},
    {"TABLE", "SIZE_CHAT", "70"},
    {"TABLE", "WIDTH", "0"},
    {"TABLE", "HEIGHT", "0"},
    {"TABLE", "WIDTH_MAT", "0"},
    {"TABLE", "HEIGHT_MAT", "0"},
    {"TABLE", "X", "0"},
    {"TABLE", "Y", "0"},
    {"TABLE", "SCALE", "0.5"},
    {"TABLE_REPLAY", "SIZE_ID", "0"},
    {"TABLE_REPLAY", "X", "0"},
    {"TABLE_REPLAY", "Y", "0"},
    {"TABLE_REPLAY", "WIDTH", "0"},
    {"TABLE_REPLAY", "HEIGHT", "0"},
    {"TABLE_REPLAY", "WIDTH_MAT", "0"},
    {"TABLE_REPLAY", "HEIGHT_MAT", "0"},
    {"TABLE_REPLAY", "SCALE", "0.5"},
    {"TABLE_REPLAY", "INTERVAL", "200"},
    {"TABLE_REPLAY", "VOLUME", "0.5"},
    {"SERVER", "HOST", "127.0.0.1"},
    {"SERVER", "PORT", "9990"},
    {"SERVER", "WEB", ""},
    {"SERVER", "TWITTER_API", ""},
    {"MY_ACCOUNT", "ID", ""},
    {"MY_ACCOUNT", "WEB_ID", ""},
};

} // namespace velmor::test
