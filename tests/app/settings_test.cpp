// The settings through the real start-up: what the settings window confirms reaches the live
// table at once and at the next start, what it cancels reaches nothing, and a fresh data folder
// gets the file it always got.
#include "client_fixture.h"

#include "base/ini_file.h"
#include "game/controllers/mahjong_engine.h"
#include "media/picture_store.h"
#include "replay/form_table_replay.h"
#include "stored_defaults.h"
#include "table/form_table.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include <functional>
#include <vector>

namespace velmor::test {
namespace {

// A choice of the settings window that the live table reads: how the player makes it (never the
// default), and whether the table has it.
struct TableChoice {
    const char* name;
    std::function<void(Tform_setting&)> choose;
    std::function<bool(const Tform_table&, const Application&)> reached;
};

TableChoice size_choice(const char* name, std::size_t box, int ChoiceSettings::*field)
{
    return {name, [box](Tform_setting& s) { s.size_cb[box]->setCurrentIndex(4); },
            [field](const Tform_table& t, const Application&) { return t.mj->tileSize(field) == 4; }};
}

// With `replayToo` the replay's controller takes the switch as well.
TableChoice switch_choice(const char* name, QCheckBox* Tform_setting::*box, bool ChoiceSettings::*field,
                          bool replayToo = false)
{
    return {name, [box](Tform_setting& s) { (s.*box)->setChecked(true); },
            [field, replayToo](const Tform_table& t, const Application&) {
                return t.mj->choices().*field && (!replayToo || form_table_replay()->mj->choices().*field);
            }};
}

std::vector<TableChoice> table_choices()
{
    using S = Tform_setting;
    using T = ChoiceSettings;
    return {
        size_choice("SIZE_SUTEHAI", 0, &T::size_id_sutehai),
        size_choice("SIZE_TEHAI_ME", 1, &T::size_id_tehai_me),
        size_choice("SIZE_TEHAI_OTHER", 2, &T::size_id_tehai_other),
        size_choice("SIZE_NAKI_ME", 3, &T::size_id_naki_me),
        size_choice("SIZE_NAKI_OTHER", 4, &T::size_id_naki_other),
        switch_choice("SCALE_NAKI", &S::check_scale_naki, &T::bool_on_scale_naki, true),
        switch_choice("SCALE_RITI", &S::check_scale_riti, &T::bool_on_scale_riti),
        switch_choice("SCALE_AGARI", &S::check_scale_agari, &T::bool_on_scale_agari, true),
        switch_choice("PHYSICS", &S::check_physics, &T::bool_on_physics, true),
        switch_choice("TEHAI_BIG", &S::check_tehai_big, &T::bool_on_tehai_big, true),
        switch_choice("SLIDE_MATIHAI", &S::check_slide_matihai, &T::bool_on_slide_matihai, true),
        switch_choice("HINT", &S::check_hint, &T::bool_hint_on),
        switch_choice("RATE_SEASON", &S::check_rate_season, &T::bool_rate_season),
        switch_choice("AVG_SEASON", &S::check_avg_season, &T::bool_avg_season),
        {"DIGIT", [](S& s) { s.digit_group->button(3)->setChecked(true); },
         [](const Tform_table& t, const Application&) { return t.mj->digit_colour_f() == 3; }},
        {"DIGIT_REPLAY", [](S& s) { s.digit_group_replay->button(5)->setChecked(true); },
         [](const Tform_table& t, const Application&) { return t.mj->choices().digit_id_replay == 5; }},
        {"MAT", [](S& s) { s.mat_group->button(1)->setChecked(true); },
         [](const Tform_table& t, const Application& a) {
             return t.img_table->picture().cacheKey() == a.pictures().picture("img_mat_green").cacheKey();
         }},
        {"MAT_REPLAY", [](S& s) { s.mat_group_replay->button(2)->setChecked(true); },
         [](const Tform_table&, const Application& a) {
             return form_table_replay()->img_table->picture().cacheKey() ==
                    a.pictures().picture("img_mat_black").cacheKey();
         }},
        {"SOUND_REPLAY", [](S& s) { s.sound_replay_cb->setCurrentIndex(1); },
         [](const Tform_table&, const Application&) {
             return form_table_replay()->sound_id() == 1 && form_table_replay()->mj->sound_id() == 1;
         }},
        {"SOUND", [](S& s) { s.sound_cb->setCurrentIndex(2); },
         [](const Tform_table& t, const Application&) { return t.mj->choices().sound_id == 2; }},
        {"START_SOUND", [](S& s) { s.start_sound_cb->setCurrentIndex(1); },
         [](const Tform_table& t, const Application&) { return t.mj->choices().start_sound_id == 1; }},
        {"DIFF_ALWAYS_ON", [](S& s) { s.check_diff_always_on->setChecked(false); },
         [](const Tform_table& t, const Application&) { return !t.check_diff_always_on(); }},
        {"LANGUAGE", [](S& s) { s.language_cb->setCurrentIndex(1); },
         [](const Tform_table& t, const Application&) { return t.mj->choices().language_id == 1; }},
    };
}

class SettingsTest : public ClientTest {
protected:
    void expectReached(bool reached, const char* when)
    {
        for (const TableChoice& c : choices)
            EXPECT_EQ(c.reached(*form_table(), *app), reached) << c.name << " " << when;
    }
    void restart()
    {
        app.reset();
        startClient();
    }
    const std::vector<TableChoice> choices = table_choices();
};

TEST_F(SettingsTest, EveryTableChoiceReachesTheControllerOnOkAndAtTheNextStart)
{
    expectReached(false, "before");
    for (const TableChoice& c : choices)
        c.choose(*form_setting());
    expectReached(false, "before OK");
    form_setting()->okB->click();
    expectReached(true, "after OK");
    restart();
    expectReached(true, "at the next start");
}

// The replay's size reset in the settings window takes the replay window back to its first preset.
TEST_F(SettingsTest, TheReplaySizeResetGivesTheReplayWindowItsFirstPreset)
{
    Tform_table_replay& replay = *form_table_replay();
    replay.setup_window_size2_p(10);
    const QSize large = replay.size();
    ASSERT_EQ(app->settings().replay.table_size_id_replay, 10);
    form_setting()->button_size_reset_replay->click();
    EXPECT_EQ(app->settings().replay.table_size_id_replay, 0);
    EXPECT_NE(replay.size(), large);
}

TEST_F(SettingsTest, CancelLeavesTheTableAndTheFileAsTheyWere)
{
    // Every control of the window changed, the table's to the values the checks look for.
    Tform_setting& s = *form_setting();
    for (QCheckBox* box : s.findChildren<QCheckBox*>())
        box->toggle();
    for (QComboBox* list : s.findChildren<QComboBox*>())
        list->setCurrentIndex(list->count() - 1);
    for (QButtonGroup* group : s.findChildren<QButtonGroup*>())
        group->buttons().last()->setChecked(true);
    for (const TableChoice& c : choices)
        c.choose(s);
    s.cancelB->click();
    expectReached(false, "after cancel");

    app.reset();
    const IniFile ini(data.file(QStringLiteral("mj.ini")));
    for (const StoredValue& v : kFreshSettingsFile) {
        // The table windows' sizes are those they chose for the screen.
        if (QLatin1String(v.section) != QLatin1String("TABLE") && QLatin1String(v.section) != QLatin1String("TABLE_REPLAY")) {
            EXPECT_EQ(ini.readString(v.section, v.key), QLatin1String(v.text)) << v.section << " " << v.key;
        }
    }
    startClient();
    expectReached(false, "at the next start");
}

TEST_F(SettingsTest, TheTablePanelsChoicesAreShownByTheSettingsWindowAndKeptAtExit)
{
    // The season figures switched on in the settings window first: the panel's confirm clears them.
    Tform_setting& s = *form_setting();
    s.show();
    s.check_rate_season->setChecked(true);
    s.check_avg_season->setChecked(true);
    s.okB->click();
    ASSERT_TRUE(form_table()->mj->bool_rate_season());

    Tform_table& t = *form_table();
    t.button_config->click();
    t.radio_digitClick(3);
    t.radio_mat_selectClick(2);
    t.button_config_okClick();
    EXPECT_EQ(t.img_table->picture().cacheKey(), app->pictures().picture("img_mat_black").cacheKey());

    s.show();
    EXPECT_EQ(s.digit_group->checkedId(), 3);
    EXPECT_EQ(s.mat_group->checkedId(), 2);
    EXPECT_FALSE(s.check_rate_season->isChecked());
    EXPECT_FALSE(s.check_avg_season->isChecked());
    // Confirming the window keeps them.
    s.okB->click();
    EXPECT_EQ(t.mj->digit_colour_f(), 3);

    form_quit()->confirmB->click();
    app.reset();
    const IniFile ini(data.file(QStringLiteral("mj.ini")));
    EXPECT_EQ(ini.readInteger("SETTING", "DIGIT", -1), 3);
    EXPECT_EQ(ini.readInteger("SETTING", "MAT", -1), 2);
    EXPECT_FALSE(ini.readBool("SETTING", "RATE_SEASON", true));
    EXPECT_FALSE(ini.readBool("SETTING", "AVG_SEASON", true));

    startClient();
    EXPECT_EQ(form_table()->mj->digit_colour_f(), 3);
    EXPECT_EQ(form_table()->img_table->picture().cacheKey(), app->pictures().picture("img_mat_black").cacheKey());
    form_setting()->show();
    EXPECT_EQ(form_setting()->digit_group->checkedId(), 3);
    EXPECT_EQ(form_setting()->mat_group->checkedId(), 2);
}

TEST_F(SettingsTest, AFreshDataFolderGetsTheFileItAlwaysGot)
{
    app.reset();
    const IniFile ini(data.file(QStringLiteral("mj.ini")));
    EXPECT_EQ(ini.sections(), QStringList({"SETTING", "API", "LOG_PANEL", "OPTIONS", "SPACE_CUT", "TABLE",
                                           "TABLE_REPLAY", "SERVER", "RULE_TREE", "MY_ACCOUNT"}));
    for (const StoredValue& v : kFreshSettingsFile) {
        SCOPED_TRACE(std::string(v.section) + " " + v.key);
        // The table windows store the size they chose for the screen.
        if (QLatin1String(v.section) == QLatin1String("TABLE") || QLatin1String(v.section) == QLatin1String("TABLE_REPLAY")) {
            EXPECT_TRUE(ini.valueExists(v.section, v.key));
        } else {
            EXPECT_EQ(ini.readString(v.section, v.key, "missing"), QLatin1String(v.text));
        }
    }
    EXPECT_EQ(ini.keys("RULE_TREE"), QStringList({"EXPANDED_1", "EXPANDED_2", "EXPANDED_3", "EXPANDED_4"}));
    EXPECT_TRUE(ini.readBool("RULE_TREE", "EXPANDED_1"));
    EXPECT_FALSE(ini.readBool("RULE_TREE", "EXPANDED_2", true) || ini.readBool("RULE_TREE", "EXPANDED_3", true) ||
                 ini.readBool("RULE_TREE", "EXPANDED_4", true));
}

} // namespace
} // namespace velmor::test
