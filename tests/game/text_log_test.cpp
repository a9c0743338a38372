// The text game log's action rows: fourteen entries to a row, a bare row for a hand without
// entries, and no rows for a hand longer than eleven rows.

#include "game/controllers/text_log.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(TextGameLogRows, HoldFourteenEntriesUpToElevenRows)
{
    struct Case {
        int entries;
        QList<qsizetype> row_sizes; // entries per row
    };
    const Case cases[] = {
        {0, {0}},
        {14, {14}},
        {15, {14, 1}},
        {154, QList<qsizetype>(11, 14)},
        {155, {}},
    };
    for (const Case& c : cases) {
        QStringList entries;
        for (int i = 0; i < c.entries; ++i)
            entries << QStringLiteral("%1G1m").arg(i % 4 + 1);
        const QStringList rows = TextGameLog::action_rows_f(entries);
        QList<qsizetype> sizes;
        QStringList back;
        for (const QString& row : rows) {
            ASSERT_TRUE(row.startsWith(QStringLiteral("    *"))) << row.toStdString();
            const QStringList items = row.mid(5).split(u' ', Qt::SkipEmptyParts);
            sizes << items.size();
            back << items;
        }
        EXPECT_EQ(sizes, c.row_sizes) << c.entries;
        if (!rows.isEmpty()) {
            EXPECT_EQ(back, entries) << c.entries;
        }
    }
    EXPECT_EQ(TextGameLog::action_rows_f({QStringLiteral("1G1m"), QStringLiteral("2d9m")}),
              QStringList{QStringLiteral("    * 1G1m 2d9m")});
}

} // namespace
} // namespace velmor
