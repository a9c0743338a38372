// The built-in tables: every key the windows look up is in all four, the texts keep their
// placeholders, and the texts the system quotes are the ones shown.
#include "i18n/i18n.h"
#include "i18n/text_tables.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

QStringList missing_keys(const TextTable& table, const QStringList& keys)
{
    QStringList missing;
    for (const QString& key : keys)
        if (!table.contains(key))
            missing.append(key);
    return missing;
}

QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("\\[[a-z_]+\\]"));
    QSet<QString> found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

const TextTables& built_in()
{
    static const TextTables tables = [] {
        QStringList problems;
        TextTables t = load_built_in_text_tables(&problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        return t;
    }();
    return tables;
}

} // namespace

TEST(TextTables, RequiredKeyListCoversNamedKeysAndFamilies)
{
    const QStringList keys = required_text_keys();
    EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size()) << "a key is listed twice";
    const auto count = [&](const QString& prefix) {
        static const QRegularExpression digits(QStringLiteral("^\\d+$"));
        return std::count_if(keys.begin(), keys.end(), [&](const QString& k) {
            return k.startsWith(prefix) && digits.match(k.mid(prefix.size())).hasMatch();
        });
    };
    EXPECT_EQ(count("YAKU_"), 55);
    EXPECT_EQ(count("HAND_TYPE_"), 10);
    EXPECT_EQ(count("DRAW_"), 9);
    EXPECT_EQ(count("RANK_"), 4);
    EXPECT_EQ(count("ROUND_TON_"), 4);
    EXPECT_EQ(count("ROUND_NAN_"), 4);
    EXPECT_EQ(count("ROUND_HONBA_"), 21);
    EXPECT_EQ(count("ROUND_RITI_"), 21);
    EXPECT_EQ(count("RULE_"), 45);
    EXPECT_GE(count("TURN_"), 20);
    for (const char* key : {"APP_MSG_CONNECTIONG_TO_HOST", "APP_MSG_KEYBORD_NOTICE", "APP_LABEL_MINITE",
                            "GAME_MSG_VIEWER_COMMING_IN_TABLE", "RULE", "DORA", "TAG_BS", "RULE_115", "RULE_215",
                            "MSG_RESERVE_LIMIT_TABLE_CLOSED", "COLUMN_PASSWORD", "TWITTER_SETTING"})
        EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << key;
}

TEST(TextTables, EveryTableHoldsEveryRequiredKey)
{
    const QStringList keys = required_text_keys();
    ASSERT_FALSE(keys.isEmpty());
    ASSERT_EQ(built_in().size(), 4u);
    for (const auto& [id, table] : built_in())
        EXPECT_EQ(missing_keys(table, keys).join(' ').toStdString(), "") << "table " << id;
}

TEST(TextTables, CheckFindsAKeyATableLacks)
{
    TextTable table = built_in().at(TI18n::kChineseTraditional);
    table.remove(QStringLiteral("ROUND_RITI_20"));
    EXPECT_EQ(missing_keys(table, required_text_keys()).join(' ').toStdString(), "ROUND_RITI_20");
}

TEST(TextTables, TextsKeepTheEnglishPlaceholdersAndAreNotEmpty)
{
    const TextTable& english = built_in().at(TI18n::kEnglish);
    for (const auto& [id, table] : built_in()) {
        for (auto it = table.begin(); it != table.end(); ++it) {
            EXPECT_TRUE(english.contains(it.key())) << "only in table " << id << ": " << it.key().toStdString();
            EXPECT_EQ(placeholders(it.value()), placeholders(english.value(it.key())))
                << "table " << id << ": " << it.key().toStdString();
            // Only the yaku separator may be empty: Japanese and Chinese separate by the blank alone.
            if (it.key() != QLatin1String("TAG_BS")) {
                EXPECT_FALSE(it.value().trimmed().isEmpty()) << "table " << id << ": " << it.key().toStdString();
            }
        }
    }
}

TEST(TextTables, FilesNameEachKeyOnce)
{
    // The JSON reader would silently keep one of two texts under the same key.
    static const QRegularExpression keyLine(QStringLiteral("^\\s*\"([A-Z0-9_]+)\"\\s*:"));
    const QDir dir(QStringLiteral(VELMOR_TEXT_TABLE_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.json")});
    ASSERT_EQ(files.size(), 4);
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QSet<QString> seen;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            const auto match = keyLine.match(line);
            if (!match.hasMatch())
                continue;
            EXPECT_FALSE(seen.contains(match.captured(1))) << name.toStdString() << ": " << match.captured(1).toStdString();
            seen.insert(match.captured(1));
        }
        EXPECT_EQ(seen.size(), built_in().at(TI18n::kEnglish).size()) << name.toStdString();
    }
}

TEST(TextTables, QuotedTextsAreShownAsQuoted)
{
    struct Case {
        int language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {1, "YAKU_0", "Strongly Closed Hand"},
        {1, "YAKU_14", "Flower On The Mountain"},
        {0, "YAKU_13", "槍槓"},
        {0, "YAKU_53", "九蓮宝燈九面待"},
        {1, "HAND_TYPE_0", "[s] Point & [t] Fan"},
        {0, "HAND_TYPE_0", "[s]符[t]翻"},
        {0, "HAND_TYPE_9", "４倍役満"},
        {0, "DRAW_3", "4人リーチ 流局"},
        {1, "DORA", "Dora"}, // the bonus, not the dragon tiles
        {0, "DORA", "ドラ"},
        {1, "TAG_BS", "& "},
        {0, "ROUND_TON_1", "東1局 "},
        {1, "ROUND_NAN_4", "SOUTH:4 "},
        {1, "ROUND_HONBA_20", "SCENE:20"},
        {0, "ROUND_RITI_0", "リーチ棒×0"},
        {0, "TILE_REMAIN", "残りツモ牌"},
        {0, "RULE_1", "東南戦-赤無-順位戦"},
        {0, "RANK_1", "1位"},
        {0, "APP_LABEL_SEAT", "[table_num]卓"},
        {1, "APP_MSG_SETUP_TABLE_FAILED", "Setting up the table faild. Please re-seated."},
        {1, "APP_MSG_RESERVE_SEAT_SUCCEEDED_NUM",
         "No.[num] seated. The game will start automatically after other participants gather."},
        {0, "APP_LABEL_DIRECT_MESSAGE", "<< 直接メッセージ >>"},
        {0, "GAME_MSG_COM_PLAYER", "代打君"},
        {1, "MENU_DELETE_DATA", "delete"},
        {0, "MSG_POST_DONE", "投稿完了"},
        {1, "TWITTER_INPUT_PIN", "Input PIN"},
    };
    TI18n lookup;
    for (const Case& c : cases) {
        lookup.set_language(c.language);
        EXPECT_EQ(lookup.translate_f(QString::fromLatin1(c.key)), QString::fromUtf8(c.text))
            << c.key << " in language " << c.language;
    }
}

TEST(TextTables, ChineseTablesAreTheirOwn)
{
    TI18n lookup;
    lookup.set_language(2);
    EXPECT_EQ(lookup.translate_f("YAKU_42"), QString::fromUtf8("国士无双"));
    lookup.set_language(3);
    EXPECT_EQ(lookup.translate_f("YAKU_42"), QString::fromUtf8("國士無雙"));
}

TEST(KeyList, ExpandsRangesAndSkipsCommentsAndReportsMalformedLines)
{
    QStringList problems;
    const QStringList keys = expand_key_list(QStringLiteral("# heading\n"
                                                            "DORA   # trailing comment\n"
                                                            "\n"
                                                            "RULE_{101..103}\r\n"
                                                            "TURN_{7..7}\n"
                                                            "lower_case\n"
                                                            "YAKU_{5..2}\n"
                                                            "DRAW_{1..}\n"),
                                             &problems);
    EXPECT_EQ(keys.join(' ').toStdString(), "DORA RULE_101 RULE_102 RULE_103 TURN_7");
    EXPECT_EQ(problems.size(), 3);
}

TEST(TextTableFile, RefusesWhatIsNoTableOfTexts)
{
    for (const char* bad : {"", "[\"A\"]", "{\"A\": 1}", "{\"A\": \"a\",}", "{\"A\": null}"}) {
        QString error;
        EXPECT_FALSE(parse_text_table(QByteArray(bad), &error).has_value()) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
    const auto table = parse_text_table(QByteArray("{\"ROUND_TON_1\": \"東1局 \", \"TAG_BS\": \"\"}"));
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->value("ROUND_TON_1"), QString::fromUtf8("東1局 "));
    EXPECT_TRUE(table->contains("TAG_BS"));
}
