// The table choices have one home, the program's settings: through the real start-up, a colour
// chosen in the settings window or on a table's own panel reaches both tables, the settings window
// and mj.ini from there.
#include "client_fixture.h"

#include "base/ini_file.h"
#include "game/controllers/mahjong_engine.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "media/picture_store.h"
#include "replay/form_table_replay.h"
#include "scene/template_store.h"
#include "table/form_table.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>

namespace velmor::test {
namespace {

// Colour ids: 0 yellow, 1 orange, 2 pink, 3 red, 4 white, 5 blue.
constexpr int kOrange = 1, kPink = 2, kRed = 3, kWhite = 4;

class SettingsHomeTest : public ClientTest {
protected:
    TMahjongEngine& live() { return *form_table()->mj; }
    TMahjongEngine_replay& replay() { return *form_table_replay()->mj; }

    // Every glyph of the live table's rows is drawn in `colour`.
    ::testing::AssertionResult liveRowsIn(int colour)
    {
        int glyphs = 0;
        for (const auto& row : live().array_digit_of)
            for (const auto& glyph : row) {
                ++glyphs;
                if (glyph->picture().cacheKey() != app->pictures().digit(glyph->pai_number, colour).cacheKey())
                    return ::testing::AssertionFailure() << "a live glyph " << glyph->pai_number << " in another colour";
            }
        if (glyphs == 0)
            return ::testing::AssertionFailure() << "no live glyph";
        return ::testing::AssertionSuccess();
    }
    // Every glyph of the replay's rows is drawn in `colour`.
    ::testing::AssertionResult replayRowsIn(int colour)
    {
        int glyphs = 0;
        for (const auto& row : replay().digits.rows)
            for (const auto& glyph : row) {
                ++glyphs;
                if (glyph->picture().toImage() != app->templates().digit(glyph->pai_number, colour)->picture().toImage())
                    return ::testing::AssertionFailure() << "a replay glyph " << glyph->pai_number << " in another colour";
            }
        if (glyphs == 0)
            return ::testing::AssertionFailure() << "no replay glyph";
        return ::testing::AssertionSuccess();
    }
    // The stored colours after the program has ended.
    std::pair<int, int> storedDigits()
    {
        app.reset();
        const IniFile ini(data.file(QStringLiteral("mj.ini")));
        return {ini.readInteger("SETTING", "DIGIT", -1), ini.readInteger("SETTING", "DIGIT_REPLAY", -1)};
    }
};

TEST_F(SettingsHomeTest, BothControllersReadTheSettingsObjectItself)
{
    EXPECT_EQ(&live().choices(), &app->settings().choices);
    EXPECT_EQ(&replay().choices(), &app->settings().choices);
    // A choice written there is the tables' at once, with nothing pushed.
    app->settings().choices.bool_on_physics = true;
    EXPECT_TRUE(live().choices().bool_on_physics && replay().choices().bool_on_physics);
}

// The replay lays every hand at the middle size (2) whatever the player chose for the live table.
TEST_F(SettingsHomeTest, TheReplayKeepsTheMiddleTileSizesThatTheLiveTableLeaves)
{
    Tform_setting& s = *form_setting();
    s.show();
    s.size_cb[2]->setCurrentIndex(3);
    s.size_cb[0]->setCurrentIndex(4);
    s.okB->click();
    EXPECT_EQ(live().size_id_tehai_other(), 3);
    EXPECT_EQ(live().tileSize(&ChoiceSettings::size_id_sutehai), 4);
    EXPECT_EQ(replay().size_id_tehai_other(), 2);
    EXPECT_EQ(replay().tileSize(&ChoiceSettings::size_id_sutehai), 2);
}

TEST_F(SettingsHomeTest, ColoursConfirmedInTheWindowReachBothTablesAndTheFile)
{
    Tform_setting& s = *form_setting();
    s.show();
    s.digit_group->button(kOrange)->setChecked(true);
    s.digit_group_replay->button(kRed)->setChecked(true);
    s.okB->click();

    EXPECT_EQ(live().digit_colour_f(), kOrange);
    // The replay's panel and rows follow the window's choice; the live table's rematch rows take it.
    EXPECT_TRUE(form_table_replay()->radio_digit[kRed]->isChecked());
    EXPECT_TRUE(replayRowsIn(kRed));
    live().reset_digit_p();
    EXPECT_TRUE(liveRowsIn(kRed));
    EXPECT_EQ(storedDigits(), std::make_pair(kOrange, kRed));
}

TEST_F(SettingsHomeTest, ColoursChosenOnTheTablesPanelsReachBothTablesTheWindowAndTheFile)
{
    Tform_table& t = *form_table();
    t.button_configClick();
    t.radio_digitClick(kPink);
    EXPECT_EQ(live().digit_colour_f(), kPink);
    EXPECT_TRUE(liveRowsIn(kPink));

    Tform_table_replay& r = *form_table_replay();
    r.button_configClick();
    r.radio_digitClick(kWhite);
    EXPECT_TRUE(replayRowsIn(kWhite));
    live().reset_digit_p();
    EXPECT_TRUE(liveRowsIn(kWhite)) << "the live table's rematch rows take the replay's colour";

    Tform_setting& s = *form_setting();
    s.show();
    EXPECT_EQ(s.digit_group->checkedId(), kPink);
    EXPECT_EQ(s.digit_group_replay->checkedId(), kWhite);
    EXPECT_EQ(storedDigits(), std::make_pair(kPink, kWhite));
}

// A mat picked by its picture only is shown, not stored: it stays on the table when another choice
// is written, and gives way when a mat is stored.
TEST_F(SettingsHomeTest, AMatShownByItsPictureStaysUntilAMatIsStored)
{
    Tform_table& t = *form_table();
    const auto shows = [&](const char* mat) {
        return t.img_table->picture().cacheKey() == app->pictures().picture(QLatin1String(mat)).cacheKey();
    };
    t.button_configClick();
    t.img_mat_selectClick(1);
    ASSERT_TRUE(shows("img_mat_green"));
    form_table_replay()->radio_digitClick(kRed);
    t.radio_digitClick(kOrange);
    EXPECT_TRUE(shows("img_mat_green"));
    EXPECT_EQ(app->settings().choices.mat, 0);

    Tform_setting& s = *form_setting();
    s.show();
    s.mat_group->button(2)->setChecked(true);
    s.okB->click();
    EXPECT_TRUE(shows("img_mat_black"));
}

} // namespace
} // namespace velmor::test
