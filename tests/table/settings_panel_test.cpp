// The table settings panel on the real table window: its layout, opening and confirming, and each
// digit colour and mat chosen with a real click on its picture or its radio.

#include "deal_lines.h"
#include "interpreter_fixture.h"

#include "media/picture_store.h"
#include "table/settings_panel.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::TableFixture;

namespace {

// A shown table window with points in every seat, its settings panel open.
struct PanelTable : TableFixture {
    PanelTable()
    {
        auto& mj = *window->mj;
        mj.pointME = 25300, mj.pointSIMO = -1200, mj.pointTOI = 31000, mj.pointKAMI = 8000;
        window->show();
        QApplication::processEvents();
        window->button_config->click();
    }
    // A real press and release of the left button on the item, through the view.
    void click(const vg::TvgObject* item)
    {
        const QPoint at = window->vgScene1->mapFromScene(item->sceneBoundingRect().center());
        QTest::mouseClick(window->vgScene1->viewport(), Qt::LeftButton, {}, at);
    }
};

enum class By { Picture, Radio };

std::vector<int> checked(const auto& radios)
{
    std::vector<int> on;
    for (std::size_t i = 0; i < radios.size(); ++i)
        if (radios[i]->isChecked())
            on.push_back(static_cast<int>(i));
    return on;
}

TEST(SettingsPanelLayout, FitsTheTableAndKeepsItsPartsApart)
{
    const SettingsPanelLayout& l = settings_panel_layout();
    EXPECT_EQ(l.size, QSizeF(158, 316));
    EXPECT_EQ(l.open_at, QPointF(632, 336));
    EXPECT_TRUE(QRectF(0, 0, 830, 768).contains(QRectF(l.open_at, l.size)));
    std::vector<QRectF> parts = {l.digit_title, l.mat_title, l.ok_button};
    parts.insert(parts.end(), l.digit_sample.begin(), l.digit_sample.end());
    parts.insert(parts.end(), l.digit_radio.begin(), l.digit_radio.end());
    parts.insert(parts.end(), l.mat_sample.begin(), l.mat_sample.end());
    parts.insert(parts.end(), l.mat_radio.begin(), l.mat_radio.end());
    for (std::size_t a = 0; a < parts.size(); ++a) {
        EXPECT_TRUE(QRectF(QPointF(), l.size).contains(parts[a])) << a;
        for (std::size_t b = a + 1; b < parts.size(); ++b)
            EXPECT_FALSE(parts[a].intersects(parts[b])) << a << " and " << b;
    }

    // The window builds the panel from it.
    TableFixture f;
    auto& w = *f.window;
    EXPECT_EQ(QSizeF(w.panel_config->width(), w.panel_config->height()), l.size);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(w.img_digit_conf[i]->position(), l.digit_sample[i].topLeft());
        EXPECT_EQ(w.radio_digit[i]->position(), l.digit_radio[i].topLeft());
        EXPECT_EQ(w.img_digit_conf[i]->parentObject(), w.panel_config);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w.img_mat_select[i]->position(), l.mat_sample[i].topLeft());
        EXPECT_EQ(w.radio_mat_select[i]->position(), l.mat_radio[i].topLeft());
    }
    EXPECT_EQ(w.button_config_ok->position(), l.ok_button.topLeft());
}

TEST(SettingsPanel, OpensInFrontAndItsStartingChoicesAreYellowAndBlue)
{
    TableFixture f;
    auto& w = *f.window;
    EXPECT_FALSE(w.panel_config->isVisible());
    EXPECT_EQ(checked(w.radio_digit), std::vector<int>{0});
    EXPECT_EQ(checked(w.radio_mat_select), std::vector<int>{0});
    EXPECT_TRUE(w.effect_mat_select[0]->enabled());
    EXPECT_FALSE(w.effect_mat_select[1]->enabled() || w.effect_mat_select[2]->enabled());

    w.button_key->setEnabled(false);
    w.button_haihu->setEnabled(false);
    w.button_config->click();
    EXPECT_TRUE(w.panel_config->isVisible());
    EXPECT_EQ(w.panel_config->position(), QPointF(632, 336));
    for (QGraphicsItem* other : w.Root1->childItems()) {
        if (other != w.panel_config) {
            EXPECT_LT(other->zValue(), w.panel_config->zValue());
        }
    }
    EXPECT_FALSE(w.button_size->isEnabled());
    EXPECT_FALSE(w.button_config->isEnabled());
    EXPECT_TRUE(w.button_key->isEnabled());
    EXPECT_TRUE(w.button_haihu->isEnabled());
}

TEST(SettingsPanel, ConfirmingClosesItAndShowsTheAllTimeFigures)
{
    struct Case {
        bool sanma;
        std::array<const char*, 4> games;
        std::array<const char*, 4> rate_labels;
    };
    const Case cases[] = {
        {false, {"250", "1000", "99", "10000"}, {":1650b", ":1820", ":1500d", ":2100ss"}},
        {false, {"100", "399", "4000", "9999"}, {":1650c", ":1820a", ":1500s", ":2100s"}},
        {true, {"250", "1000", "99", "10000"}, {":1650b", ":1820", ":1500d", "keep"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sanma ? "three players" : "four players");
        PanelTable t;
        auto& w = *t.window;
        auto& mj = *w.mj;
        mj.sanma_c = c.sanma;
        mj.rate_me = "1650", mj.rate_simo = "1820", mj.rate_toi = "1500", mj.rate_kami = "2100";
        mj.rate_season_me = mj.rate_season_simo = mj.rate_season_toi = mj.rate_season_kami = "1999";
        mj.heikin_jyuni_me = "2.41", mj.heikin_jyuni_simo = "2.50", mj.heikin_jyuni_toi = "2.62",
        mj.heikin_jyuni_kami = "2.33";
        mj.siai_me = c.games[0], mj.siai_simo = c.games[1], mj.siai_toi = c.games[2], mj.siai_kami = c.games[3];
        w.label_rate[kKami]->setText("keep");
        w.label_avg[kKami]->setText("keep");
        t.settings.choices.bool_rate_season = t.settings.choices.bool_avg_season = true;
        ASSERT_TRUE(mj.bool_rate_season() && mj.bool_avg_season());

        t.click(w.button_config_ok);
        EXPECT_FALSE(w.panel_config->isVisible());
        for (QToolButton* b : {w.button_key, w.button_size, w.button_config, w.button_haihu})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(mj.bool_rate_season() || mj.bool_avg_season());
        EXPECT_FALSE(t.settings.choices.bool_rate_season || t.settings.choices.bool_avg_season);
        const std::array<const char*, 4> avgs = {":2.41", ":2.50", ":2.62", c.sanma ? "keep" : ":2.33"};
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(w.label_rate[s]->text(), QLatin1String(c.rate_labels[s])) << "seat " << s;
            EXPECT_EQ(w.label_avg[s]->text(), QLatin1String(avgs[s])) << "seat " << s;
        }
    }
}

TEST(SettingsPanel, EachDigitColourByPictureOrRadioRedrawsTheRowsAtOnce)
{
    const PictureStore& pictures = test::shared_pictures();
    for (const By by : {By::Picture, By::Radio}) {
        for (int colour = 0; colour < 5; ++colour) {
            SCOPED_TRACE((by == By::Picture ? "picture " : "radio ") + std::to_string(colour));
            PanelTable t;
            auto& w = *t.window;
            const int before = (colour + 1) % 5;
            w.radio_digitClick(before);
            t.settings.choices.mat = 2;

            const auto i = static_cast<std::size_t>(colour);
            t.click(by == By::Picture ? static_cast<vg::TvgObject*>(w.img_digit_conf[i]) : w.radio_digit[i]);
            EXPECT_EQ(checked(w.radio_digit), std::vector<int>{colour});
            EXPECT_EQ(t.settings.choices.digit_id, colour);
            EXPECT_EQ(w.mj->digit_colour_f(), colour);
            EXPECT_EQ(t.settings.choices.mat, 2); // the mat is not touched
            for (int s = 0; s < 4; ++s) {
                ASSERT_EQ(w.mj->array_digit_of[s].size(), 6u) << "seat " << s;
                for (const auto& glyph : w.mj->array_digit_of[s])
                    EXPECT_EQ(glyph->picture().cacheKey(), pictures.digit(glyph->pai_number, colour).cacheKey())
                        << "seat " << s;
            }
        }
    }
}

TEST(SettingsPanel, EachMatByPictureShowsItAndByRadioAlsoStoresIt)
{
    const PictureStore& pictures = test::shared_pictures();
    for (const By by : {By::Picture, By::Radio}) {
        for (int mat = 0; mat < 3; ++mat) {
            SCOPED_TRACE((by == By::Picture ? "picture " : "radio ") + std::to_string(mat));
            PanelTable t;
            auto& w = *t.window;
            const int before = (mat + 1) % 3;
            w.radio_mat_selectClick(before);
            t.settings.choices.digit_id = 4;

            const auto i = static_cast<std::size_t>(mat);
            t.click(by == By::Picture ? static_cast<vg::TvgObject*>(w.img_mat_select[i]) : w.radio_mat_select[i]);
            EXPECT_EQ(checked(w.radio_mat_select), std::vector<int>{mat});
            for (int m = 0; m < 3; ++m)
                EXPECT_EQ(w.effect_mat_select[static_cast<std::size_t>(m)]->enabled(), m == mat) << "glow " << m;
            EXPECT_EQ(w.img_table->picture().cacheKey(),
                      pictures.picture(QStringLiteral("img_mat_") + mat_colour_name(mat)).cacheKey());
            EXPECT_EQ(t.settings.choices.mat, by == By::Radio ? mat : before);
            EXPECT_EQ(t.settings.choices.digit_id, 4); // the digit colour is not touched
        }
    }
}

// The open panel on a dealt table, for a person to look at.
TEST(SettingsPanelScreenshot, OpenOnADealtTable)
{
    TI18n i18n;
    i18n.set_language(1);
    TableFixture f(nullptr, 11, nullptr, &i18n);
    auto& w = *f.window;
    test::FakeProgram program;
    w.mj->program = &program;
    live_client_f(*w.mj)->pump = [] {};
    w.mj->I18n = &i18n;
    w.mj->frontName = w.mj->myname = QStringLiteral("Taro");
    for (const QString& l : test::deal_script(false).lines())
        w.mj->client->process_p(l.split(u'%', Qt::SkipEmptyParts), QStringLiteral("8%") + l);
    w.show();
    QApplication::processEvents();
    w.button_config->click();
    w.radio_digitClick(1);
    w.img_mat_selectClick(1);
    QApplication::processEvents();
    const QImage shot = w.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir(QStringLiteral(VELMOR_BUILD_DIR)).filePath(QStringLiteral("settings_panel.png"))));
    EXPECT_EQ(w.radio_digit[1]->text(), i18n.translate_f(QStringLiteral("APP_LABEL_COLOUR_ORANGE")));

    // In every language each caption fits beside its mark (which takes the first 20 units).
    std::vector<const vg::TvgRadioButton*> radios(w.radio_digit.begin(), w.radio_digit.end());
    radios.insert(radios.end(), w.radio_mat_select.begin(), w.radio_mat_select.end());
    for (int language = 0; language < 4; ++language) {
        i18n.set_language(language);
        for (const auto* radio : radios) {
            ASSERT_FALSE(radio->text().isEmpty());
            EXPECT_LE(QFontMetricsF(radio->font()).horizontalAdvance(radio->text()), radio->width() - 20)
                << radio->objectName().toStdString() << " in language " << language;
        }
        EXPECT_LE(QFontMetricsF(w.label_digit_conf->font()).horizontalAdvance(w.label_digit_conf->text()),
                  w.label_digit_conf->width());
    }
    w.mj->program = nullptr;
}

} // namespace
