#include "lobby_fixture.h"

#include "app/lobby_dialogs.h"
#include "app/updater_dialog.h"
#include "game/interpreters/mahjong_client_replay.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "replay/form_table_replay.h"
#include "table/form_table.h"
#include "base/ini_file.h"
#include "local_http_server.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace velmor::test {
namespace {

TEST_F(ClientTest, AFreshDataFolderGetsTheDefaults)
{
    const Tform_setting& s = *form_setting();
    EXPECT_EQ(s.language_id(), 0);
    EXPECT_EQ(s.translation_id(), 23);
    EXPECT_EQ(s.translation_cb->currentText(), QStringLiteral("Japanese"));
    EXPECT_EQ(s.translation_cb->count(), 43);
    EXPECT_EQ(s.country_id(), 102);
    ASSERT_EQ(s.country_cb->count(), 230);
    EXPECT_EQ(s.country_cb->itemText(0), QStringLiteral("Afghanistan"));
    EXPECT_EQ(s.country_cb->currentText(), QStringLiteral("Japan"));
    EXPECT_EQ(s.country_cb->itemText(229), QStringLiteral("Other"));
    EXPECT_EQ(s.digit_id(), 0);
    EXPECT_EQ(s.digit_group->checkedId(), 0);
    EXPECT_TRUE(s.bool_mat_blue() && !s.bool_mat_green() && !s.bool_mat_black());
    EXPECT_TRUE(s.check_diff_always_on->isChecked());
    EXPECT_TRUE(s.check_diff_always_on_replay->isChecked());
    EXPECT_FALSE(s.check_hide_taskbar->isChecked());
    const ChoiceSettings& c = s.settings().choices;
    for (int size : {c.size_id_sutehai, c.size_id_tehai_me, c.size_id_tehai_other, c.size_id_naki_me, c.size_id_naki_other})
        EXPECT_EQ(size, 2);
    EXPECT_FALSE(c.bool_on_scale_naki || c.bool_on_scale_riti || c.bool_on_scale_agari || c.bool_on_physics);
    EXPECT_TRUE(s.check_mjscore->isChecked());
    EXPECT_FALSE(s.check_keyboard->isChecked());
    EXPECT_TRUE(s.check_space_cut->isChecked());
    EXPECT_EQ(app->i18n().lang_id, TI18n::kJapanese);
}

TEST_F(ClientTest, SettingsAreWrittenAtExitAndReadAtStart)
{
    Tform_setting& s = *form_setting();
    s.language_cb->setCurrentIndex(1);
    s.translation_cb->setCurrentIndex(10);
    s.country_cb->setCurrentIndex(5);
    s.digit_group->button(3)->setChecked(true);
    s.digit_group_replay->button(5)->setChecked(true);
    s.mat_group->button(2)->setChecked(true);
    s.mat_group_replay->button(1)->setChecked(true);
    s.check_diff_always_on->setChecked(false);
    s.check_hide_taskbar->setChecked(true);
    s.check_rate_season->setChecked(true);
    s.sound_cb->setCurrentIndex(2);
    s.start_sound_cb->setCurrentIndex(1);
    s.size_cb[3]->setCurrentIndex(4);
    s.check_physics->setChecked(true);
    s.check_slide_matihai->setChecked(true);
    s.check_keyboard->setChecked(true);
    s.check_mjscore->setChecked(false);
    s.check_space_cut->setChecked(false);
    s.okB->click();
    EXPECT_EQ(app->i18n().lang_id, TI18n::kEnglish);
    EXPECT_TRUE(form1()->key_select);

    app.reset();
    const IniFile ini(data.file(QStringLiteral("mj.ini")));
    EXPECT_EQ(ini.readInteger(QStringLiteral("SETTING"), QStringLiteral("DIGIT")), 3);
    EXPECT_EQ(ini.readString(QStringLiteral("SPACE_CUT"), QStringLiteral("CUT")), QStringLiteral("no"));
    startClient();

    const Tform_setting& r = *form_setting();
    EXPECT_EQ(r.language_id(), 1);
    EXPECT_EQ(app->i18n().lang_id, TI18n::kEnglish);
    EXPECT_EQ(r.translation_id(), 10);
    EXPECT_EQ(r.country_id(), 5);
    EXPECT_EQ(r.country_cb->currentIndex(), 5);
    EXPECT_EQ(r.digit_id(), 3);
    EXPECT_EQ(r.digit_id_replay(), 5);
    EXPECT_TRUE(r.bool_mat_black() && !r.bool_mat_blue());
    EXPECT_TRUE(r.bool_mat_green_replay() && !r.bool_mat_blue_replay());
    EXPECT_FALSE(r.check_diff_always_on->isChecked());
    EXPECT_TRUE(r.check_diff_always_on_replay->isChecked());
    EXPECT_TRUE(r.check_hide_taskbar->isChecked());
    EXPECT_TRUE(r.bool_rate_season());
    const ChoiceSettings& c = r.settings().choices;
    EXPECT_EQ(c.sound_id, 2);
    EXPECT_EQ(c.start_sound_id, 1);
    EXPECT_EQ(c.size_id_naki_me, 4);
    EXPECT_TRUE(c.bool_on_physics && c.bool_on_slide_matihai && !c.bool_on_tehai_big);
    EXPECT_TRUE(form1()->key_select);
    EXPECT_FALSE(form1()->log);
    EXPECT_FALSE(form1()->cut);
    EXPECT_TRUE(r.check_keyboard->isChecked());
}

// The replay's controller gets what the live one gets of the stored settings: at creation the
// name-blank switch, the games-played source, the language and the riichi zoom; after the
// settings' OK the same but the riichi zoom, which stays as created.
TEST_F(ClientTest, TheSettingsReachTheReplaysControllerAtCreationAndAfterOk)
{
    app.reset();
    {
        IniFile ini(data.file(QStringLiteral("mj.ini")));
        ini.writeString("SETTING", "LANGUAGE", "1");
        ini.writeString("SETTING", "SCALE_RITI", "1");
        ini.writeString("SPACE_CUT", "CUT", "no");
        ASSERT_TRUE(ini.save());
    }
    startClient();
    const TMahjongEngine_replay& rmj = *form_table_replay()->mj;
    EXPECT_EQ(rmj.choices().language_id, 1);
    EXPECT_FALSE(rmj.cut);
    EXPECT_EQ(rmj.show_old_rate, lobby()->show_old_rate);
    EXPECT_TRUE(rmj.bool_on_scale_riti);
    EXPECT_EQ(rmj.bool_on_scale_riti, form_table()->mj->choices().bool_on_scale_riti);

    Tform_setting& s = *form_setting();
    s.language_cb->setCurrentIndex(3);
    s.check_space_cut->setChecked(true);
    s.check_scale_riti->setChecked(false);
    lobby()->show_old_rate = true;
    s.okB->click();
    EXPECT_EQ(rmj.choices().language_id, 3);
    EXPECT_EQ(rmj.choices().language_id, form_table()->mj->choices().language_id);
    EXPECT_TRUE(rmj.cut);
    EXPECT_TRUE(rmj.show_old_rate);
    EXPECT_FALSE(form_table()->mj->choices().bool_on_scale_riti);
    EXPECT_TRUE(rmj.bool_on_scale_riti) << "the riichi zoom reaches the replay at creation only";
    // The interpreter blanks names by it.
    EXPECT_EQ(replay_client_f(rmj)->spaceCut_f(QStringLiteral("Ta ro\u3000X")), QStringLiteral("TaroX"));
}

TEST_F(ClientTest, TheRuleTreeKeepsWhichGroupsAreOpen)
{
    QTreeWidget* tree = lobby()->TreeView_rule;
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(tree->topLevelItem(2)->isExpanded());
    tree->topLevelItem(0)->setExpanded(false);
    tree->topLevelItem(2)->setExpanded(true);
    app.reset();
    startClient();
    tree = lobby()->TreeView_rule;
    EXPECT_FALSE(tree->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(tree->topLevelItem(2)->isExpanded());
}

TEST_F(ClientTest, OutOfRangeValuesInTheFileFallBackToTheDefaults)
{
    app.reset();
    {
        IniFile ini(data.file(QStringLiteral("mj.ini")));
        for (const char* key : {"LANGUAGE", "TRANSLATION", "COUNTRY", "DIGIT", "MAT", "SIZE_SUTEHAI", "SOUND"})
            ini.writeString(QStringLiteral("SETTING"), QString::fromLatin1(key), QStringLiteral("999"));
        ini.writeString(QStringLiteral("SETTING"), QStringLiteral("DIGIT_REPLAY"), QStringLiteral("-1"));
        ASSERT_TRUE(ini.save());
    }
    startClient();
    const Tform_setting& s = *form_setting();
    EXPECT_EQ(s.language_id(), 0);
    EXPECT_EQ(s.translation_id(), 23);
    EXPECT_EQ(s.country_id(), 102);
    EXPECT_EQ(s.digit_id(), 0);
    EXPECT_EQ(s.digit_id_replay(), 0);
    EXPECT_TRUE(s.bool_mat_blue());
    EXPECT_EQ(s.settings().choices.size_id_sutehai, 2);
    EXPECT_EQ(s.settings().choices.sound_id, 0);
}

TEST_F(ClientTest, CancelPutsTheStoredChoicesBack)
{
    Tform_setting& s = *form_setting();
    s.language_cb->setCurrentIndex(2);
    s.check_physics->setChecked(true);
    s.check_diff_always_on->setChecked(false);
    s.check_hide_taskbar->setChecked(true);
    s.cancelB->click();
    EXPECT_TRUE(s.check_diff_always_on->isChecked());
    EXPECT_FALSE(s.check_hide_taskbar->isChecked());
    EXPECT_EQ(s.language_id(), 0);
    EXPECT_EQ(s.language_cb->currentIndex(), 0);
    EXPECT_FALSE(s.check_physics->isChecked());
    EXPECT_EQ(app->i18n().lang_id, TI18n::kJapanese);
}

TEST_F(LobbyTest, TheLanguageReCaptionsTheLobbyItsDialogsAndTheSettingsWindow)
{
    EXPECT_EQ(lobby()->reserveB->text(), text("APP_LABEL_RESERVE"));
    const QString japanese = lobby()->reserveB->text();
    form_setting()->language_cb->setCurrentIndex(1);
    form_setting()->okB->click();
    EXPECT_NE(lobby()->reserveB->text(), japanese);
    EXPECT_EQ(lobby()->reserveB->text(), text("APP_LABEL_RESERVE"));
    EXPECT_EQ(lobby()->TreeView_rule->topLevelItem(0)->child(0)->text(0), text("RULE_1"));
    EXPECT_EQ(lobby()->searchD->windowTitle(), text("APP_CAPTION_SEARCH"));
    EXPECT_EQ(form_setting()->windowTitle(), text("APP_CAPTION_SETTING"));
    EXPECT_EQ(form_setting()->tabs->tabText(0), text("APP_LABEL_SETTING_GENERAL"));
    EXPECT_EQ(lobby()->levelRate->item(0)->text(), QString(text("APP_LABEL_RATE_LEVEL")).replace("[num]", "1"));
    EXPECT_EQ(form_setting()->sound_cb->currentIndex(), 0); // re-filled lists keep their choice
}

TEST_F(LobbyTest, TheServerSetsTheCountry)
{
    const std::pair<const char*, int> cases[] = {{"20018%55", 55}, {"20018%0", 0}, {"20018%abc", 102},
                                                 {"20018%229", 229}, {"20018%230", 102}, {"20018", 102}};
    for (const auto& [line, id] : cases) {
        app->settings().choices.country_id = 7;
        deliver(QString::fromLatin1(line));
        const int expected = QLatin1String(line) == QLatin1String("20018") ? 7 : id; // no field: nothing
        EXPECT_EQ(form_setting()->country_id(), expected) << line;
        if (expected != 7) {
            EXPECT_EQ(form_setting()->country_cb->currentIndex(), expected) << line;
        }
    }
}

// The update check runs once the lobby opens, from the web address of the settings file.
class UpdateWiringTest : public ClientTest {
protected:
    void signInWithUpdate(const QByteArray& version)
    {
        http.route("/update.ini", {200, {}, "[INFORMATON]\r\nINFO=Faster tables\r\nVERSION=" + version +
                                                "\r\nURL=" + http.baseUrl().toUtf8() + "/setup.bin\r\nFILE=setup.bin\r\nJUMP=" +
                                                http.baseUrl().toUtf8() + "/update.html\r\n"});
        // The settings are read at start.
        app.reset();
        IniFile ini(data.file(QStringLiteral("mj.ini")));
        ini.writeString(QStringLiteral("SERVER"), QStringLiteral("WEB"), http.baseUrl() + u'/');
        ASSERT_TRUE(ini.save());
        startClient();
        signIn();
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return QFile::exists(data.file(QStringLiteral("download/update.ini"))); }));
    }
    LocalHttpServer http;
};

TEST_F(UpdateWiringTest, AHigherVersionOpensTheOffer)
{
    signInWithUpdate("1.07");
    ASSERT_EQ(http.requests().size(), 1);
    EXPECT_EQ(http.requests().first().path, QByteArray("/update.ini"));
    ASSERT_NE(updater(), nullptr);
    EXPECT_TRUE(updater()->isVisible());
    EXPECT_EQ(updater()->info().version, QStringLiteral("1.07"));
    // A game starting closes the offer with the other dialogs.
    lobby()->closeAll();
    EXPECT_FALSE(updater()->isVisible());
}

TEST_F(UpdateWiringTest, ALowerOrEqualVersionOffersNothing)
{
    signInWithUpdate("1.06");
    EXPECT_EQ(http.requests().size(), 1);
    EXPECT_TRUE(updater() == nullptr || !updater()->isVisible());
}

TEST_F(ClientTest, WithoutAWebAddressNoUpdateIsAskedFor)
{
    signIn();
    EXPECT_EQ(lobby()->updateCheck(), nullptr);
}

} // namespace
} // namespace velmor::test
