// The lookup: language mapping, English fallback, missing keys, and captions that follow the
// language.
#include "i18n/i18n.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace velmor;

namespace {

// Japanese lacks FALLBACK, Chinese (simplified) holds a key that English lacks.
TextTables small_tables()
{
    TextTables tables;
    tables[TI18n::kEnglish] = {{"PON", "Pon"}, {"FALLBACK", "Only English"}, {"TITLE", "Table"}};
    tables[TI18n::kJapanese] = {{"PON", "ポン"}, {"TITLE", "卓"}};
    tables[TI18n::kChineseSimplified] = {{"PON", "碰"}, {"TITLE", "牌桌"}, {"ONLY_CHINESE", "中文"}};
    return tables;
}

} // namespace

TEST(TI18nLanguage, SettingsLanguageMapsToTableId)
{
    const std::pair<int, int> cases[] = {{0, 23}, {1, 10}, {2, 4}, {3, 5}, {-1, 23}, {4, 23}};
    for (const auto& [language, table] : cases)
        EXPECT_EQ(TI18n::lang_id_for_language(language), table) << language;
    TI18n lookup(small_tables());
    EXPECT_EQ(lookup.lang_id, TI18n::kJapanese);
    lookup.set_language(3);
    EXPECT_EQ(lookup.lang_id, TI18n::kChineseTraditional);
}

TEST(TI18nLookup, CurrentLanguageThenEnglish)
{
    TI18n lookup(small_tables());
    QSignalSpy missing(&lookup, &TI18n::missingKey);
    EXPECT_EQ(lookup.translate_f("PON"), QString::fromUtf8("ポン"));
    EXPECT_EQ(lookup.translate_f("FALLBACK"), "Only English");
    lookup.set_language(2);
    EXPECT_EQ(lookup.translate_f("PON"), QString::fromUtf8("碰"));
    // Traditional Chinese has no table here: every key comes from English.
    lookup.set_language(3);
    EXPECT_EQ(lookup.translate_f("PON"), "Pon");
    EXPECT_EQ(missing.count(), 0);
}

TEST(TI18nLookup, MissingKeyGivesEmptyTextAndIsReportedOncePerKey)
{
    TI18n lookup(small_tables());
    QSignalSpy missing(&lookup, &TI18n::missingKey);
    EXPECT_EQ(lookup.translate_f("NO_SUCH_KEY"), QString());
    EXPECT_TRUE(lookup.translate_f("NO_SUCH_KEY").isEmpty());
    lookup.set_language(1);
    EXPECT_TRUE(lookup.translate_f("NO_SUCH_KEY").isEmpty());
    // Held by neither the current table nor English: empty and reported, like a key in no table.
    EXPECT_TRUE(lookup.translate_f("ONLY_CHINESE").isEmpty());
    EXPECT_TRUE(lookup.has_key("ONLY_CHINESE"));
    EXPECT_FALSE(lookup.has_key("NO_SUCH_KEY"));
    ASSERT_EQ(missing.count(), 2);
    EXPECT_EQ(missing.at(0).at(0).toString(), "NO_SUCH_KEY");
    EXPECT_EQ(missing.at(1).at(0).toString(), "ONLY_CHINESE");
}

TEST(TI18nLookup, RoundHonbaBeyondTheTableIsMissing)
{
    TI18n lookup;
    QSignalSpy missing(&lookup, &TI18n::missingKey);
    EXPECT_FALSE(lookup.translate_f("ROUND_HONBA_20").isEmpty());
    EXPECT_TRUE(lookup.translate_f("ROUND_HONBA_21").isEmpty());
    EXPECT_EQ(missing.count(), 1);
}

TEST(TI18nCaptions, FollowTheLanguage)
{
    TI18n lookup(small_tables());
    QWidget window;
    auto* label = new QLabel(&window);
    auto* button = new QPushButton(&window);
    auto* group = new QGroupBox(&window);
    auto* menu = new QMenu(&window);
    auto* action = new QAction(&window);
    QString custom;
    lookup.register_text(&window, "TITLE");
    lookup.register_text(label, "PON");
    lookup.register_text(button, "FALLBACK");
    lookup.register_text(group, "TITLE");
    lookup.register_text(menu, "TITLE");
    lookup.register_text(action, "PON");
    lookup.register_caption(&window, "PON", [&custom](const QString& text) { custom = "[" + text + "]"; });
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("卓"));
    EXPECT_EQ(label->text(), QString::fromUtf8("ポン"));
    EXPECT_EQ(button->text(), "Only English");
    EXPECT_EQ(custom, QString::fromUtf8("[ポン]"));

    lookup.set_language(1);
    EXPECT_EQ(window.windowTitle(), "Table");
    EXPECT_EQ(label->text(), "Pon");
    EXPECT_EQ(group->title(), "Table");
    EXPECT_EQ(menu->title(), "Table");
    EXPECT_EQ(action->text(), "Pon");
    EXPECT_EQ(custom, "[Pon]");

    lookup.set_language(2);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("牌桌"));
    EXPECT_EQ(label->text(), QString::fromUtf8("碰"));
    EXPECT_EQ(button->text(), "Only English");
}

TEST(TI18nCaptions, ATargetRegisteredAgainKeepsOnlyItsNewKey)
{
    TI18n lookup(small_tables());
    QPushButton button;
    lookup.register_text(&button, "PON");
    lookup.register_text(&button, "TITLE");
    EXPECT_EQ(lookup.caption_count(), 1);
    lookup.set_language(1);
    EXPECT_EQ(button.text(), "Table");
}

TEST(TI18nCaptions, DestroyedOwnersAreDropped)
{
    TI18n lookup(small_tables());
    auto label = std::make_unique<QLabel>();
    auto owner = std::make_unique<QObject>();
    int applied = 0;
    lookup.register_text(label.get(), "PON");
    lookup.register_caption(owner.get(), "TITLE", [&applied](const QString&) { ++applied; });
    lookup.register_caption(nullptr, "TITLE", [&applied](const QString&) { ++applied; });
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(lookup.caption_count(), 2);

    label.reset();
    owner.reset();
    lookup.set_language(1);
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(lookup.caption_count(), 0);
}

TEST(TI18nCaptions, ACaptionMayDestroyOrRegisterOthersWhileReCaptioning)
{
    TI18n lookup(small_tables());
    auto doomed = std::make_unique<QLabel>();
    QLabel late;
    QObject owner;
    int calls = 0;
    lookup.register_caption(&owner, "PON", [&](const QString&) {
        if (++calls == 2) {
            doomed.reset();
            lookup.register_text(&late, "TITLE");
        }
    });
    lookup.register_text(doomed.get(), "PON");
    lookup.set_language(1);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(late.text(), "Table");
    EXPECT_EQ(lookup.caption_count(), 2);
    lookup.set_language(0);
    EXPECT_EQ(late.text(), QString::fromUtf8("卓"));
}
