#include "records/haihu_data.h"
#include "records/round_data.h"

#include "i18n/i18n.h"
#include "records_test_util.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

THaihuData four_player_entry()
{
    THaihuData e;
    e.on_create_p();
    e.rule_id = "4";
    e.username_str = "Bob";
    e.my_rank = "1";
    e.my_point = "-62000";
    e.username1_str = "Alice"; e.rank1_str = "2"; e.point1_str = "1200";
    e.username2_str = "Bob";   e.rank2_str = "1"; e.point2_str = "-62000";
    e.username3_str = "Carol"; e.rank3_str = "3"; e.point3_str = "0";
    e.username4_str = "Dave";  e.rank4_str = "4"; e.point4_str = "123456";
    e.start_date_str = "20110726042833";
    return e;
}

} // namespace

TEST(HaihuData, PlayerTextsShowNameRankAndGroupedPoints)
{
    THaihuData e = four_player_entry();
    e.update_p(test::bracket_lookup(), TI18n::kEnglish);
    EXPECT_EQ(e.result_str, "Bob (<RANK_1> -62,000)");
    EXPECT_EQ(e.player1_str, "Alice (<RANK_2> 1,200)");
    EXPECT_EQ(e.player2_str, "Bob (<RANK_1> -62,000)");
    EXPECT_EQ(e.player3_str, "Carol (<RANK_3> 0)");
    EXPECT_EQ(e.player4_str, "Dave (<RANK_4> 123,456)");
    EXPECT_EQ(e.rule_str, "<RULE_4>");
    EXPECT_EQ(e.date_str, "2011-7-26 4:28");
}

TEST(HaihuData, MissingAndBadFieldsLeaveTheRestAsTheyWere)
{
    const struct {
        const char* name;
        void (*change)(THaihuData&);
        const char* result;
        const char* player3;
        const char* player4;
    } cases[] = {
        {"three-player never gets a fourth seat", [](THaihuData& e) { e.rule_id = "204"; e.bool_sanma = true; },
         "Bob (<RANK_1> -62,000)", "Carol (<RANK_3> 0)", ""},
        {"no own rank gives no own result", [](THaihuData& e) { e.my_rank.clear(); }, "", "Carol (<RANK_3> 0)",
         "Dave (<RANK_4> 123,456)"},
        {"a point that is no number ends the texts there", [](THaihuData& e) { e.point3_str = "x"; },
         "Bob (<RANK_1> -62,000)", "", ""},
        {"a bad own point ends them at once", [](THaihuData& e) { e.my_point.clear(); }, "", "", ""},
    };
    for (const auto& c : cases) {
        THaihuData e = four_player_entry();
        c.change(e);
        e.update_p(test::bracket_lookup(), TI18n::kEnglish);
        EXPECT_EQ(e.result_str, QString::fromUtf8(c.result)) << c.name;
        EXPECT_EQ(e.player3_str, QString::fromUtf8(c.player3)) << c.name;
        EXPECT_EQ(e.player4_str, QString::fromUtf8(c.player4)) << c.name;
        EXPECT_FALSE(e.date_str.isEmpty()) << c.name; // later steps still run
    }
}

TEST(HaihuData, DatesInJapaneseAndEnglish)
{
    const struct {
        const char* text;
        int lang;
        const char* shown;
    } cases[] = {
        {"20110726042833", TI18n::kEnglish, "2011-7-26 4:28"},
        {"20110726042833", TI18n::kJapanese, "平成23年7月26日 4時28分"},
        {"20110726042833", TI18n::kChineseSimplified, "2011-7-26 4:28"},
        {"19890108000500", TI18n::kJapanese, "平成1年1月8日 0時5分"},
        {"20201231235959", TI18n::kEnglish, "2020-12-31 23:59"},
        {"2011072604283399", TI18n::kEnglish, "2011-7-26 4:28"},    // only the first 14 count
        {"2011072604283", TI18n::kEnglish, ""},                      // 13 characters
        {"20111332042833", TI18n::kJapanese, "2011/13/32 04:28:33"}, // no valid date: composed text
        {"2011-7-26 4:28", TI18n::kEnglish, "2011/-7/-2 6 :4::28"},
        {"", TI18n::kEnglish, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(THaihuData::to_datetime_string_f(QString::fromUtf8(c.text), c.lang), QString::fromUtf8(c.shown))
            << c.text << " " << c.lang;
    EXPECT_EQ(TRoundData::to_datetime_string_f("20110726042833", TI18n::kEnglish),
              QString::fromUtf8("平成23年7月26日 4時28分"));
}

TEST(HaihuData, JapaneseDatesTakeTheReiwaEraFromItsFirstDay)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"20181231235959", "平成30年12月31日 23時59分"},
        {"20190430235959", "平成31年4月30日 23時59分"},
        {"20190501000000", "令和1年5月1日 0時0分"},
        {"20191231235900", "令和1年12月31日 23時59分"},
        {"20200101000000", "令和2年1月1日 0時0分"},
        {"20260314093000", "令和8年3月14日 9時30分"},
    };
    for (const auto& c : cases) {
        const QString shown = QString::fromUtf8(c.shown);
        EXPECT_EQ(THaihuData::to_datetime_string_f(QString::fromLatin1(c.text), TI18n::kJapanese), shown) << c.text;
        EXPECT_EQ(TRoundData::to_datetime_string_f(QString::fromLatin1(c.text), TI18n::kEnglish), shown) << c.text;
    }
}

TEST(RoundData, RoundNamesAndResults)
{
    const struct {
        const char* name;
        int ba, kyoku, honba, result_type;
        const char* yaku;
        const char* info;
        const char* result;
    } cases[] = {
        {"east win", 0, 1, 0, 1, "{$YAKU_1}{$TAG_BS}{$YAKU_DORA_2}", "<ROUND_TON_1> <ROUND_HONBA_0>",
         "Carol +12,000 <YAKU_1><TAG_BS><DORA>×2"},
        {"blank first yaku token", 1, 4, 3, 1, " {$TAG_BS}{$YAKU_DORA_7}", "<ROUND_NAN_4> <ROUND_HONBA_3>",
         "Carol +12,000  <TAG_BS><DORA>×7"},
        {"draw kind 0 names the plain draw", 0, 2, 1, 0, "", "<ROUND_TON_2> <ROUND_HONBA_1>", "<DRAW_0>"},
        {"result kind 2", 1, 1, 0, 2, "", "<ROUND_NAN_1> <ROUND_HONBA_0>", "<DRAW_1>"},
        {"unknown kind", 0, 1, 0, 3, "", "<ROUND_TON_1> <ROUND_HONBA_0>", ""},
        {"round wind 2", 2, 1, 5, 0, "", " <ROUND_HONBA_5>", "<DRAW_0>"},
    };
    for (const auto& c : cases) {
        TRoundData r;
        r.on_create_p();
        r.ba = c.ba;
        r.kyoku = c.kyoku;
        r.honba = c.honba;
        r.result_type = c.result_type;
        r.ryukyoku_type = "5"; // never consulted
        r.agari_username = "Carol";
        r.point = 12000;
        r.yaku = QString::fromUtf8(c.yaku);
        r.update_p(test::bracket_lookup());
        EXPECT_EQ(r.round_info_str, QString::fromUtf8(c.info)) << c.name;
        EXPECT_EQ(r.result_str, QString::fromUtf8(c.result)) << c.name;
    }
}
