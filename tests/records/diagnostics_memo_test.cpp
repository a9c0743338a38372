#include "records/diagnostics_memo.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(DiagnosticsMemo, KeepsTheLatestThousandLinesInOrderEachCutToFiveHundredCharacters)
{
    DiagnosticsMemo memo;
    EXPECT_TRUE(memo.isEmpty());
    EXPECT_EQ(memo.toPlainText(), QString());

    memo.append(QStringLiteral("first"));
    memo.append(QString());
    memo.append(QStringLiteral("third"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("first\n\nthird"));

    memo.append(QString(500, u'a'));
    EXPECT_EQ(memo.lastLine(), QString(500, u'a'));
    memo.append(QString(501, u'b'));
    EXPECT_EQ(memo.lastLine(), QString(500, u'b') + QStringLiteral("..."));

    for (int i = 0; i < 1200; ++i)
        memo.append(QString::number(i));
    EXPECT_EQ(memo.lineCount(), 1000);
    const QStringList lines = memo.toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 1000);
    EXPECT_EQ(lines.front(), QStringLiteral("200"));
    EXPECT_EQ(lines.back(), QStringLiteral("1199"));

    memo.clear();
    EXPECT_TRUE(memo.isEmpty());
    EXPECT_EQ(memo.lineCount(), 0);
}

} // namespace
} // namespace velmor
