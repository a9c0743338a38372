#include "replay_window_fixture.h"
#include "replay_round.h"

#include "base/ini_file.h"
#include "media/country_list.h"
#include "game/names.h"
#include "game/presentation/replay_yaku_bar.h"
#include "game/size_presets.h"
#include "scene/template_store.h"
#include "media/sound_request.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::ReplayWindowFixture;
using Button = ReplayControlsView::Button;

namespace {

QString req(const char* name) { return sound_request(QString::fromLatin1(name)); }

class ReplayWindow : public ::testing::Test, public ReplayWindowFixture {
protected:
    void SetUp() override { make(); }

    QRadioButton* radio(const char* name) { return window->findChild<QRadioButton*>(QLatin1String(name)); }
    QPoint centre(const vg::TvgObject* item) const
    {
        return window->vgScene1->mapFromScene(item->sceneBoundingRect().center());
    }
    // Real presses of the mouse on the item, through the view.
    void click(const vg::TvgObject* item) { QTest::mouseClick(window->vgScene1->viewport(), Qt::LeftButton, {}, centre(item)); }
    void key(int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &press);
    }
};

TEST_F(ReplayWindow, IsMadeHiddenWithTheTemplatesTheTablesClone)
{
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->templates().count(), 188 + 8 + 78 + kFlagCount); // tiles, sticks, digits, flags
    EXPECT_EQ(form_table_replay(), window.get());
    window.reset();
    EXPECT_EQ(form_table_replay(), nullptr);
}

TEST_F(ReplayWindow, SizePresetsAndTheirStoredId)
{
    const struct {
        int id, width, height;
        double scale;
    } cases[] = {
        {0, 413, 384, 0.5}, {1, 413, 384, 0.5}, {9, 766, 709, 0.924}, {6, 648, 599, 0.78}, {20, 1186, 1097, 1.4335},
    };
    screen = {1920, 1200};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        window->setup_window_size2_p(c.id);
        EXPECT_EQ(window->size(), QSize(c.width, c.height));
        EXPECT_EQ(window->vgScene1->size(), QSize(c.width, c.height));
        // The preset's window holds the 768-line table and the bar's 48-line strip below it.
        EXPECT_DOUBLE_EQ(window->vgScene1->rootScale(), c.scale * 768 / (768 + 48));
        const ReplayWindowPlace& r = settings.replay;
        // The id as passed, also one the panel never offers.
        EXPECT_EQ(r.table_size_id_replay, c.id);
        EXPECT_EQ(r.table_size_width_mat_replay, c.width);
        EXPECT_EQ(r.table_size_height_mat_replay, c.height);
        EXPECT_FLOAT_EQ(r.table_size_scale_replay, float(c.scale));
    }
    // A stored id out of range becomes 0 when the window is made, and checks no radio.
    for (const int stored : {21, -1}) {
        settings.replay.table_size_id_replay = stored;
        make();
        EXPECT_EQ(settings.replay.table_size_id_replay, 0);
        EXPECT_EQ(window->size(), QSize(413, 384));
        for (const auto& choice : size_choices())
            EXPECT_FALSE(radio(choice.radio)->isChecked()) << choice.radio;
    }
}

TEST_F(ReplayWindow, AWindowRunningOffTheScreenMovesToTheTopKeepingItsLeft)
{
    screen = {1366, 768};
    window->move(50, 300);
    window->setup_window_size2_p(9);
    EXPECT_EQ(window->pos(), QPoint(50, 0));
}

// The replay's size panel offers up to "4 S" on a screen 600-699 high, where the live table's
// offers up to "3 S".
TEST_F(ReplayWindow, TheSizePanelOffersWhatTheScreenHeightAllows)
{
    const struct {
        int height;
        const char* lastEnabled;
        const char* firstDisabled;
    } cases[] = {
        {650, "radio_size_4s", "radio_size_3s"},
        {768, "radio_size_1s", "radio_size_m"},
        {850, "radio_size_4L", "radio_size_5L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        make();
        screen = {1366, c.height};
        window->button_size_changeClick();
        EXPECT_TRUE(window->panel_size_change->isVisibleTo(window.get()));
        EXPECT_TRUE(radio("radio_size_8s")->isEnabled());
        EXPECT_TRUE(radio(c.lastEnabled)->isEnabled());
        EXPECT_FALSE(radio(c.firstDisabled)->isEnabled());
        EXPECT_FALSE(radio("radio_size_9L")->isEnabled());
    }
    // From 1200 up nothing changes: what was disabled stays so.
    screen = {1920, 1200};
    window->button_size_changeClick();
    EXPECT_FALSE(radio("radio_size_9L")->isEnabled());
}

TEST_F(ReplayWindow, TheSizeOkAppliesTheCheckedPresetOrOnlyCloses)
{
    screen = {1920, 1200};
    window->setup_window_size2_p(0);
    window->button_size_changeClick();
    window->BitmapButton1Click();
    EXPECT_FALSE(window->panel_size_change->isVisibleTo(window.get()));
    EXPECT_EQ(window->size(), QSize(413, 384));
    window->button_size_changeClick();
    radio("radio_size_2s")->setChecked(true);
    window->BitmapButton1Click();
    EXPECT_EQ(window->size(), QSize(766, 709));
    EXPECT_EQ(settings.replay.table_size_id_replay, 9);
}

TEST_F(ReplayWindow, AMatChosenByRadioOrSampleShowsAtOnceAndIsStored)
{
    const QImage green = pictures().picture(QStringLiteral("img_mat_green")).toImage();
    window->radio_mat_selectClick(1);
    EXPECT_EQ(window->img_table->picture().toImage(), green);
    EXPECT_EQ(settings.choices.mat_replay, 1);
    window->img_mat_selectClick(2);
    screen = {1920, 1200};
    window->setup_window_size2_p(11);
    window->show();
    window->button_configClick();
    click(window->img_mat_select[1]);
    EXPECT_EQ(window->img_table->picture().toImage(), green);
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(window->radio_mat_select[m]->isChecked(), m == 1);
        EXPECT_EQ(window->effect_mat_select[m]->enabled(), m == 1);
    }
}

TEST_F(ReplayWindow, ADigitColourIsStoredAndTheRowsRedrawn)
{
    table.pointME = 25000;
    window->img_digit_confClick(3);
    EXPECT_TRUE(window->radio_digit[3]->isChecked());
    EXPECT_EQ(settings.choices.digit_id_replay, 3);
    // The rows are drawn again in red.
    ASSERT_EQ(window->mj->digits.rows[0].size(), 6u);
    EXPECT_EQ(window->mj->digits.rows[0].front()->picture().toImage(), window->templates().digit(0, 3)->picture().toImage());
    settings.choices.bool_rate_season_replay = true;
    ASSERT_TRUE(window->mj->bool_rate_season());
    window->mj->rate_me = QStringLiteral("1650");
    const struct {
        const char* games;
        const char* letter;
    } levels[] = {{"250", "b"}, {"500", ""}, {"12000", "ss"}};
    for (const auto& level : levels) {
        window->mj->siai_me = QLatin1String(level.games);
        window->button_configClick();
        window->button_config_okClick();
        EXPECT_FALSE(window->panel_config->isVisible());
        EXPECT_EQ(window->label_rate[0]->text(), QStringLiteral(":1650") + QLatin1String(level.letter));
    }
    EXPECT_FALSE(settings.choices.bool_rate_season_replay);
    EXPECT_FALSE(window->mj->bool_rate_season());
}

TEST_F(ReplayWindow, ItsSettingsSurviveARestartInMjIni)
{
    screen = {1920, 1200};
    window->setup_window_size2_p(12);
    window->spin_replay_time->setValue(750);
    window->trackbar_sound->setValue(0.25);
    window->img_mat_selectClick(2);
    window->img_digit_confClick(4);
    settings.choices.sound_id_replay = 2;
    window.reset();
    ASSERT_TRUE(settings.save());

    const IniFile ini(folder.file(QStringLiteral("mj.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("TABLE_REPLAY"), QStringLiteral("INTERVAL")), QStringLiteral("750"));
    settings = Settings(folder.file(QStringLiteral("mj.ini")));
    make();
    EXPECT_EQ(window->spin_replay_time->value(), 750);
    EXPECT_DOUBLE_EQ(window->trackbar_sound->value(), 0.25);
    EXPECT_EQ(settings.replay.table_size_id_replay, 12);
    EXPECT_TRUE(radio("radio_size_1L")->isChecked());
    EXPECT_TRUE(window->radio_mat_select[2]->isChecked());
    EXPECT_TRUE(window->radio_digit[4]->isChecked());
    EXPECT_EQ(window->sound_id(), 2);
}

TEST_F(ReplayWindow, SoundsPassItsGateOnlyOnceTheReplayIsInStep)
{
    // Nothing handed over yet: the lobby's message cue, played through this window, is silent.
    client.sync = false;
    window->messageSoundPlay_p(0);
    window->uradoraSoundPlay_p(0);
    window->startSoundPlay_p();
    EXPECT_EQ(player.requests(), QStringList{req("play_sound1_start")});
    player.clearRequests();
    client.sync = true;
    window->messageSoundPlay_p(0);
    window->gongSoundPlay_p();
    window->beforeAgariSoundPlay_p(2);
    window->beforeAgariSoundPlay_p(3);
    window->gameoverSoundPlay_p(5);
    EXPECT_EQ(player.requests(), (QStringList{req("play_tr1_message"), req("play_sound1_gong"),
                                              req("play_before_agari2")}));
    // An unknown sound set plays none of the set's cues; the others still play.
    player.clearRequests();
    settings.choices.sound_id_replay = 3;
    window->ponSoundPlay_p(0);
    window->paiSoundPlay_p(0);
    EXPECT_EQ(player.requests(), QStringList{req("play_drop_pai")});
}

TEST_F(ReplayWindow, TheVolumeAtZeroShowsTheMutedSymbolAndIsSentAsText)
{
    window->trackbar_sound->setValue(0);
    EXPECT_FALSE(window->img_sound_on->isVisible());
    EXPECT_TRUE(window->img_sound_off->isVisible());
    EXPECT_EQ(player.requests().last(), volume_request(QStringLiteral("0")));
    EXPECT_EQ(player.volume(), 0.0);
    window->trackbar_sound->setValue(0.5);
    EXPECT_TRUE(window->img_sound_on->isVisible());
    EXPECT_EQ(player.requests().last(), volume_request(QStringLiteral("0.5")));
    EXPECT_FLOAT_EQ(settings.replay.sound_volume_replay, 0.5f);
}

TEST_F(ReplayWindow, TheButtonsStepTheRoundAndFollowTheSteppingsState)
{
    screen = {1920, 1200};
    window->setup_window_size2_p(11);
    window->show();
    driver->hand_over_p(test::five_moves_and_a_win());
    const auto button = [this](Button b) { return window->button_replay[std::size_t(b)]; };
    ASSERT_TRUE(window->button_enabled_f(Button::Forward));
    EXPECT_FALSE(window->button_enabled_f(Button::Stop));
    const int before = int(sink.lines.size());
    click(button(Button::Forward));
    EXPECT_EQ(driver->command_index, 1);
    EXPECT_EQ(sink.lines.size(), before + 1);
    click(button(Button::Play));
    EXPECT_TRUE(driver->timer_replay.enabled());
    EXPECT_TRUE(driver->bool_while_replaying);
    EXPECT_TRUE(window->button_enabled_f(Button::Stop));
    EXPECT_FALSE(window->button_enabled_f(Button::Forward));
    click(button(Button::Stop));
    EXPECT_FALSE(driver->timer_replay.enabled());
    EXPECT_FALSE(driver->bool_while_replaying);
    click(button(Button::Last));
    EXPECT_EQ(driver->command_index, driver->step_count());
    click(button(Button::First));
    EXPECT_EQ(driver->command_index, 0);
    click(button(Button::RoundLast));
    click(button(Button::RoundNext));
    EXPECT_EQ(rounds.calls.filter(QRegularExpression("^(last|next)$")), (QStringList{"last", "next"}));
}

// Space plays and stops, the right arrow steps, Home rewinds; a key does nothing while its
// button may not be pressed.
TEST_F(ReplayWindow, KeysDoWhatTheirButtonsDo)
{
    driver->hand_over_p(test::five_moves_and_a_win());
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(driver->command_index, 2);
    key(Qt::Key_Space);
    EXPECT_TRUE(driver->timer_replay.enabled());
    // Playing: the step and rewind keys wait, Space stops.
    key(Qt::Key_Right);
    key(Qt::Key_Home);
    EXPECT_EQ(driver->command_index, 2);
    key(Qt::Key_Space);
    EXPECT_FALSE(driver->timer_replay.enabled());
    key(Qt::Key_Left);
    EXPECT_EQ(driver->command_index, 2);
    key(Qt::Key_Home);
    EXPECT_EQ(driver->command_index, 0);
}

TEST_F(ReplayWindow, TheIntervalBoxSetsThePlayTimerAndTheStoredInterval)
{
    window->spin_replay_time->setValue(350);
    EXPECT_EQ(driver->timer_replay.interval(), 350);
    EXPECT_EQ(settings.replay.time_replay, 350);
}

TEST_F(ReplayWindow, ExitWhilePlayingStopsEveryTimerHidesAndFreesTheLogBrowser)
{
    driver->hand_over_p(test::five_moves_and_a_win());
    window->show();
    window->button_replay_playClick();
    window->spin_replay_time->setValue(400);
    const int timersOff = sink.timersOff;
    window->button_exitClick();
    EXPECT_FALSE(driver->timer_replay.enabled());
    EXPECT_EQ(sink.timersOff, timersOff + 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(logEnabled, 1);
    EXPECT_EQ(settings.replay.time_replay, 400);
    // The buttons keep the playing state until the next hand-over.
    EXPECT_TRUE(window->button_enabled_f(Button::Stop));
}

TEST_F(ReplayWindow, ADoubleClickHidesThePlaybackBarOnlyWhilePlaying)
{
    screen = {1920, 1200};
    window->setup_window_size2_p(11);
    window->show();
    driver->hand_over_p(test::five_moves_and_a_win());
    // On the bar's empty part, right of the volume.
    const QPoint empty = window->vgScene1->mapFromScene(window->panel_control_replay->mapToScene(QPointF(140, 22)));
    QTest::mouseDClick(window->vgScene1->viewport(), Qt::LeftButton, {}, empty);
    EXPECT_TRUE(window->panel_control_replay->isVisible());
    window->button_replay_playClick();
    QTest::mouseDClick(window->vgScene1->viewport(), Qt::LeftButton, {}, empty);
    EXPECT_FALSE(window->panel_control_replay->isVisible());
    window->button_replay_stopClick();
    EXPECT_TRUE(window->panel_control_replay->isVisible());
}

TEST_F(ReplayWindow, HoverShowsTheDifferencesAndTheReplaysOwnOptionKeepsThem)
{
    const auto shown = [this] {
        return std::array<bool, 3>{window->panel_dif[0]->isVisible(), window->panel_dif[1]->isVisible(),
                                   window->panel_dif[2]->isVisible()};
    };
    table.sanma_c = true;
    window->dif_enter_p();
    EXPECT_EQ(shown(), (std::array<bool, 3>{true, true, false}));
    settings.choices.diff_always_on = false;
    settings.choices.diff_always_on_replay = true;
    window->dif_leave_p();
    EXPECT_EQ(shown(), (std::array<bool, 3>{true, true, false}));
    settings.choices.diff_always_on = true;
    settings.choices.diff_always_on_replay = false;
    window->dif_leave_p();
    EXPECT_EQ(shown(), (std::array<bool, 3>{false, false, false}));
    table.sanma_c = false;
    window->dif_enter_p();
    EXPECT_EQ(shown(), (std::array<bool, 3>{true, true, true}));
}

// ---------------------------------------------------------------- the yaku panel

TEST_F(ReplayWindow, AWinListsItsYakuAndDoraAndCentresTheSummary)
{
    i18n.lang_id = TI18n::kJapanese;
    client.bool_yaku_mode_latest = true;
    client.bool_yaku_array[1] = true;  // riichi
    client.bool_yaku_array[0] = true;  // menzen tsumo
    client.bool_yaku_array[7] = true;  // tanyao
    client.dora_count = 2;
    client.yaku_type = 0;
    client.agari_hu = 30;
    client.agari_han = 4;
    window->show_yaku_p(client, false);
    const QStringList lines = window->memo_yaku->lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], i18n.translate_f(QStringLiteral("YAKU_1")));
    EXPECT_EQ(lines[1], i18n.translate_f(QStringLiteral("YAKU_0")));
    EXPECT_TRUE(window->img_monitor_black->isVisible());
    ASSERT_TRUE(window->panel_yaku_replay->isVisible());
    const QString summary = window->label_yaku_replay->text();
    const QString bs = i18n.translate_f(QStringLiteral("TAG_BS"));
    EXPECT_TRUE(summary.startsWith(u' ' + lines[0] + u' ' + bs + lines[1] + u' ' + bs + lines[2]));
    EXPECT_TRUE(summary.endsWith(u']'));
    const int width = std::min<int>(int(summary.size()) * 16, 760);
    EXPECT_EQ(window->panel_yaku_replay->width(), width);
    EXPECT_EQ(window->panel_yaku_replay->x(), std::lround((830 - width) / 2.0));
    EXPECT_EQ(window->panel_yaku_replay->y(), 167);

    // A click hides the bar; the next win shows it again.
    screen = {1920, 1200};
    window->setup_window_size2_p(11);
    window->show();
    click(window->panel_yaku_replay);
    EXPECT_FALSE(window->panel_yaku_replay->isVisible());
    window->show_yaku_p(client, false);
    EXPECT_TRUE(window->panel_yaku_replay->isVisible());
}

// The yaku of a win are listed in the panel's fixed order: 1, 18, 2, 11, 12, 13, 14, 0, 5, 3, 4,
// 6, 7, 8, 9, 10, 54, 15, 16, 17, then 19 to 53; so 18 comes directly after 1 and before 2.
TEST_F(ReplayWindow, TheYakuAreListedInTheirFixedOrder)
{
    const std::vector<int> order = [] {
        std::vector<int> o{1, 18, 2, 11, 12, 13, 14, 0, 5, 3, 4, 6, 7, 8, 9, 10, 54, 15, 16, 17};
        for (int i = 19; i <= 53; ++i)
            o.push_back(i);
        return o;
    }();
    const auto names = [this](const std::vector<int>& ids) {
        QStringList out;
        for (const int id : ids)
            out << get_yaku_name_f(i18n, id);
        return out;
    };
    const struct {
        const char* what;
        std::vector<int> set;
        std::vector<int> listed;
    } cases[] = {
        {"riichi, ippatsu, double riichi", {2, 18, 1}, {1, 18, 2}},
        {"ippatsu and menzen tsumo", {0, 18}, {18, 0}},
        {"the last of the first block and the first after it", {54, 10, 15}, {10, 54, 15}},
        {"every yaku", order, order},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        client.bool_yaku_array.fill(false);
        for (const int id : c.set)
            client.bool_yaku_array[static_cast<std::size_t>(id)] = true;
        client.bool_yaku_mode_latest = true;
        client.dora_count = 0;
        window->show_yaku_p(client, false);
        EXPECT_EQ(window->memo_yaku->lines(), names(c.listed));
    }
}

// The hint box on the playback bar has its caption in the player's language and switches the
// controller's hint flag and the hints of the tiles on the table.
TEST_F(ReplayWindow, TheHintBoxSwitchesTheTilesHints)
{
    make(true);
    i18n.set_language(1);
    EXPECT_EQ(window->checkbox_hint->text(), i18n.translate_f(QStringLiteral("REPLAY_LABEL_HINT")));
    EXPECT_EQ(window->checkbox_hint->text(), QStringLiteral("Hints"));
    i18n.set_language(0);
    EXPECT_EQ(window->checkbox_hint->text(), QStringLiteral("ヒント"));
    TMahjongEngine_replay& mj = *window->mj;
    mj.frontName = QStringLiteral("Taro");
    mj.tiles136->show_tehai_of.fill(true);
    window->driver->hand_over_p(test::replay_round());
    window->setup_window_size2_p(10);
    window->show();
    ASSERT_FALSE(mj.tiles136->tile_tehai_of[0].empty());
    const auto hints = [&mj] {
        int on = 0, all = 0;
        for (const auto& row : mj.tiles136->tile_tehai_of)
            for (const TTileObject* t : row)
                if (t && t->pai_image_2d)
                    ++all, on += t->pai_image_2d->showHint();
        return std::pair<int, int>(on, all);
    };
    EXPECT_FALSE(mj.bool_hint_on);
    EXPECT_EQ(hints().first, 0);
    click(window->checkbox_hint);
    EXPECT_TRUE(window->checkbox_hint->isChecked());
    EXPECT_TRUE(mj.bool_hint_on);
    EXPECT_EQ(hints().first, hints().second);
    EXPECT_GE(hints().second, 4 * 13);
    EXPECT_TRUE(window->img_seat[0][0]->showHint());
    // The bulb beside it toggles the box the same way.
    click(window->img_hint);
    EXPECT_FALSE(window->checkbox_hint->isChecked());
    EXPECT_FALSE(mj.bool_hint_on);
    EXPECT_EQ(hints().first, 0);
}

TEST_F(ReplayWindow, AWinWithoutYakuFlagsShowsAnEmptyMonitorAndNoBar)
{
    client.bool_yaku_mode_latest = true;
    client.dora_count = 3;
    window->add_yaku_p(QStringLiteral("old"));
    window->show_yaku_p(client, false);
    EXPECT_TRUE(window->memo_yaku->lines().isEmpty());
    EXPECT_TRUE(window->img_monitor_black->isVisible());
    EXPECT_FALSE(window->panel_yaku_replay->isVisible());
}

TEST_F(ReplayWindow, DrawsNameTheirKindAndResultsNotByIdKeepTheCallersLines)
{
    client.bool_yaku_mode_latest = true;
    client.bool_ryukyoku_nagasi = true;
    window->show_yaku_p(client, false);
    EXPECT_EQ(window->memo_yaku->lines(), QStringList{i18n.translate_f(QStringLiteral("YAKU_34"))});
    EXPECT_FALSE(window->panel_yaku_replay->isVisible());

    client.bool_ryukyoku_nagasi = false;
    client.bool_ryukyoku_riti4 = true;
    window->show_yaku_p(client, true);
    EXPECT_EQ(window->memo_yaku->lines(), QStringList{i18n.translate_f(QStringLiteral("DRAW_8"))});

    client.bool_yaku_mode_latest = false;
    window->clear_yaku_p();
    window->add_yaku_p(QStringLiteral("line"));
    window->hide_yaku_p();
    window->show_yaku_p(client, false);
    EXPECT_EQ(window->memo_yaku->lines(), QStringList{QStringLiteral("line")});
    EXPECT_TRUE(window->img_monitor_black->isVisible());
}

TEST(ReplayYakuBar, WidthPerCharacterCapAndCentre)
{
    const struct {
        int chars, lang;
        YakuBarPlace at;
    } cases[] = {
        {80, TI18n::kEnglish, {35, 760}},
        {40, TI18n::kEnglish, {215, 400}},
        {40, TI18n::kJapanese, {95, 640}},
        {40, 4, {175, 480}},
        {0, TI18n::kEnglish, {415, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(yaku_bar_place_f(QString(c.chars, u'x'), c.lang, 830), c.at) << c.chars << " " << c.lang;
}

TEST_F(ReplayWindow, TheSeparatorIsEmptyForTheFirstEntryOnly)
{
    window->bool_tag_added = false;
    EXPECT_EQ(window->get_bs_f(), QString());
    EXPECT_EQ(window->get_bs_f(), i18n.translate_f(QStringLiteral("TAG_BS")));
}

} // namespace
