#include "records/record_lists.h"

#include "i18n/i18n.h"
#include "records_test_util.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

RecordRow row(int id, const char* log_id, const char* rule, const char* rank, const char* folder = "0")
{
    RecordRow r;
    r.cells[RecordRow::Id] = QString::number(id);
    r.cells[RecordRow::LogId] = QString::fromLatin1(log_id);
    r.cells[RecordRow::RuleId] = QString::fromLatin1(rule);
    r.cells[RecordRow::MyRank] = QString::fromLatin1(rank);
    r.cells[RecordRow::Folder] = QString::fromLatin1(folder);
    r.cells[RecordRow::MyPoint] = QStringLiteral("100");
    for (auto c : {RecordRow::Point1, RecordRow::Point2, RecordRow::Point3, RecordRow::Point4})
        r.cells[c] = QStringLiteral("0");
    r.cells[RecordRow::StartDate] = QStringLiteral("201107260428%1").arg(id, 2, 10, QChar('0'));
    return r;
}

std::vector<int> counts(const RecordLists& l)
{
    std::vector<int> out;
    for (int id = 0; id < RecordLists::Count; ++id)
        out.push_back(l.count(id));
    return out;
}

} // namespace

TEST(RecordLists, FiltersByPlayersRankAndFavourite)
{
    // Oldest first, as the table is read.
    const std::vector<RecordRow> rows = {
        row(1, "11", "4", "1", "1"),   // four-player, first, favourite
        row(2, "12", "204", "2"),      // three-player, second
        row(3, "13", "204", "4"),      // three-player rank 4: in no rank list
        row(4, "14", "105", "4", "1"), // four-player, fourth, favourite
    };
    RecordLists l;
    l.load(rows, test::bracket_lookup(), TI18n::kEnglish);
    //                                All Fav P4 r1 r2 r3 r4 P3 r1 r2 r3
    EXPECT_EQ(counts(l), (std::vector<int>{4, 2, 2, 1, 0, 0, 1, 2, 0, 1, 0}));
    // Newest first, with the row number of the query.
    EXPECT_EQ(l.at(RecordLists::All, 0)->log_id, "14");
    EXPECT_EQ(l.at(RecordLists::All, 0)->index, 3);
    EXPECT_EQ(l.at(RecordLists::All, 3)->index, 0);
    EXPECT_EQ(l.at(RecordLists::Favorites, 1)->log_id, "11");
    EXPECT_EQ(l.at(RecordLists::Player3, 0)->log_id, "13");
    EXPECT_TRUE(l.at(RecordLists::Player3, 0)->bool_sanma);
    EXPECT_EQ(l.find_in_all("12"), 2);
    EXPECT_EQ(l.find_in_all("99"), -1);
    EXPECT_EQ(l.at(RecordLists::Player3Rank2, 0), l.at(RecordLists::All, 2)); // the same game
    EXPECT_TRUE(l.favourite_flag(RecordLists::Player4Rank4, 0));
    EXPECT_FALSE(l.favourite_flag(RecordLists::Favorites, 0));
    EXPECT_EQ(l.at(RecordLists::All, 4), nullptr);
    EXPECT_EQ(l.at(RecordLists::All, -1), nullptr);
}

TEST(RecordLists, ARowThatCannotBeListedIsSkippedAndOlderGamesStillShow)
{
    const struct {
        const char* name;
        RecordRow bad;
    } cases[] = {
        {"rank 0", row(2, "12", "4", "0")},
        {"rank no number", row(2, "12", "4", "")},
        {"rule no number", row(2, "12", "x", "1")},
        {"folder null", row(2, "12", "4", "1", "")},
    };
    for (const auto& c : cases) {
        // The third-newest row is bad: it is left out, the rows around it are listed.
        const std::vector<RecordRow> rows = {row(1, "11", "4", "1"), c.bad, row(3, "13", "4", "2"),
                                             row(4, "14", "4", "3")};
        RecordLists l;
        l.load(rows, test::bracket_lookup(), TI18n::kEnglish);
        ASSERT_EQ(l.count(RecordLists::All), 3) << c.name;
        EXPECT_EQ(l.at(RecordLists::All, 1)->log_id, "13") << c.name;
        EXPECT_EQ(l.at(RecordLists::All, 2)->log_id, "11") << c.name;
    }
}

TEST(RecordLists, CaptionsCountOnlyListsThatHoldGames)
{
    RecordLists l;
    l.load({}, test::bracket_lookup(), TI18n::kEnglish);
    for (int id = 0; id < RecordLists::Count; ++id)
        EXPECT_FALSE(l.caption(id, test::bracket_lookup()).contains('(')) << id;
    l.load({row(1, "1", "204", "2")}, test::bracket_lookup(), TI18n::kEnglish);
    const QStringList expected = {"<MENU_ALL> (1)", "<MENU_FAVORITE>", "<MENU_4PLAYER>", "<RANK_1>", "<RANK_2>",
                                  "<RANK_3>", "<RANK_4>", "<MENU_3PLAYER> (1)", "<RANK_1>", "<RANK_2> (1)",
                                  "<RANK_3>"};
    for (int id = 0; id < RecordLists::Count; ++id)
        EXPECT_EQ(l.caption(id, test::bracket_lookup()), expected[id]) << id;
}
