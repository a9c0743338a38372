#include "game/names.h"

#include "i18n/i18n.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

using namespace velmor;

namespace {

// A lookup that answers "<key>" for every key and remembers what was asked.
struct RecordingLookup {
    QStringList asked;
    TextLookup fn()
    {
        return [this](const QString& key) {
            asked << key;
            return u'<' + key + u'>';
        };
    }
};

TextLookup fixed(std::initializer_list<std::pair<const char*, const char*>> texts)
{
    QHash<QString, QString> table;
    for (const auto& [k, v] : texts)
        table.insert(QString::fromUtf8(k), QString::fromUtf8(v));
    return [table](const QString& key) { return table.value(key); };
}

} // namespace

TEST(Names, YakuKeysExchangeThirteenAndFourteenOnly)
{
    const struct {
        int id;
        const char* key; // nullptr: nothing is looked up and the text is empty
    } cases[] = {{0, "YAKU_0"}, {12, "YAKU_12"}, {13, "YAKU_14"}, {14, "YAKU_13"}, {15, "YAKU_15"},
                 {54, "YAKU_54"}, {55, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        RecordingLookup rec;
        const QString text = get_yaku_name_f(rec.fn(), c.id);
        if (c.key) {
            EXPECT_EQ(rec.asked, QStringList{QString::fromLatin1(c.key)}) << c.id;
            EXPECT_EQ(text, u'<' + QString::fromLatin1(c.key) + u'>');
        } else {
            EXPECT_TRUE(rec.asked.isEmpty()) << c.id;
            EXPECT_TRUE(text.isEmpty()) << c.id;
        }
    }
}

TEST(Names, HandValueFillsFuAndHanOrNamesTheLimit)
{
    const TextLookup en = fixed({{"HAND_TYPE_0", "[s] Point & [t] Fan"}, {"HAND_TYPE_1", "One Limit"},
                                 {"HAND_TYPE_9", "Quadruple Special Hand"}});
    const TextLookup ja = fixed({{"HAND_TYPE_0", "[S]符[t]翻"}});
    EXPECT_EQ(get_agari_name_f(en, 10, 30, 4), "30 Point & 4 Fan");
    EXPECT_EQ(get_agari_name_f(en, 59, 30, 4), "30 Point & 4 Fan");
    EXPECT_EQ(get_agari_name_f(en, -1, 20, 1), "20 Point & 1 Fan");
    EXPECT_EQ(get_agari_name_f(ja, 10, 30, 4), QString::fromUtf8("30符4翻")); // letter case ignored
    EXPECT_EQ(get_agari_name_f(en, 60, 0, 0), "One Limit");
    EXPECT_EQ(get_agari_name_f(en, 68, 0, 0), "Quadruple Special Hand");
    EXPECT_EQ(get_agari_name_f(en, 69, 0, 0), "");
}

TEST(Names, DrawAndDoraNames)
{
    RecordingLookup rec;
    EXPECT_EQ(get_ryukyoku_name_f(rec.fn(), 0), "<DRAW_0>");
    EXPECT_EQ(get_ryukyoku_name_f(rec.fn(), 8), "<DRAW_8>");
    EXPECT_EQ(get_ryukyoku_name_f(rec.fn(), 9), "");
    EXPECT_EQ(get_ryukyoku_name_f(rec.fn(), -1), "");
    const TextLookup ja = fixed({{"DORA", "ドラ"}});
    EXPECT_EQ(get_dora_name_f(ja, 3), QString::fromUtf8("ドラ×3"));
    EXPECT_EQ(get_dora_name_f(ja, 0), QString::fromUtf8("ドラ×0"));
}

TEST(Names, YakuTextReplacesEveryTokenIgnoringCase)
{
    RecordingLookup rec;
    const auto tr = rec.fn();
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"{$YAKU_1}{$TAG_BS}{$YAKU_DORA_2}", "<YAKU_1><TAG_BS><DORA>×2"},
        {" {$TAG_BS}{$YAKU_DORA_7}", " <TAG_BS><DORA>×7"},
        {"{$yaku_13} {$Yaku_14}", "<YAKU_14> <YAKU_13>"},
        {"{$YAKU_55}{$YAKU_DORA_31}{$YAKU_07}", "{$YAKU_55}{$YAKU_DORA_31}{$YAKU_07}"}, // out of range
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expand_yaku_text_f(tr, QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Names, RoundRuleAndRankNames)
{
    RecordingLookup rec;
    const auto tr = rec.fn();
    EXPECT_EQ(round_name_f(tr, 0, 1, 0), "<ROUND_TON_1> <ROUND_HONBA_0>");
    EXPECT_EQ(round_name_f(tr, 1, 4, 3), "<ROUND_NAN_4> <ROUND_HONBA_3>");
    EXPECT_EQ(round_name_f(tr, 2, 1, 1), " <ROUND_HONBA_1>");
    EXPECT_EQ(round_name_f(tr, 0, 5, 0), " <ROUND_HONBA_0>");
    EXPECT_EQ(rule_name_f(tr, "104"), "<RULE_104>");
    EXPECT_EQ(rank_name_f(tr, "2"), "<RANK_2>");
}

TEST(Names, TextLookupOverloadsUseTheCurrentLanguage)
{
    TextTables tables;
    tables[TI18n::kEnglish] = {{"YAKU_14", "Flower On The Mountain"}, {"DORA", "Dragon"}, {"DRAW_2", "End Discards"}};
    tables[TI18n::kJapanese] = {{"YAKU_14", "嶺上開花"}, {"DORA", "ドラ"}};
    TI18n i18n(tables);
    EXPECT_EQ(get_yaku_name_f(i18n, 13), QString::fromUtf8("嶺上開花"));
    EXPECT_EQ(get_dora_name_f(i18n, 3), QString::fromUtf8("ドラ×3"));
    EXPECT_EQ(get_ryukyoku_name_f(i18n, 2), "End Discards"); // English when Japanese lacks it
    i18n.lang_id = TI18n::kEnglish;
    EXPECT_EQ(get_yaku_name_f(i18n, 13), "Flower On The Mountain");
    EXPECT_EQ(get_agari_name_f(i18n, 70, 30, 4), "");
}
