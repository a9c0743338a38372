#include "net/line_framer.h"

#include <gtest/gtest.h>

using velmor::LineFramer;

TEST(LineFramer, CutsOnlyAtCrLfAcrossAppends)
{
    LineFramer framer;
    framer.append("ab\r");
    EXPECT_FALSE(framer.takeLine());
    framer.append("\ncd\nef\rgh\r\n\r\nrest");
    EXPECT_EQ(framer.takeLine(), QByteArray("ab"));
    EXPECT_EQ(framer.takeLine(), QByteArray("cd\nef\rgh"));
    EXPECT_EQ(framer.takeLine(), QByteArray(""));
    EXPECT_FALSE(framer.takeLine());
    EXPECT_EQ(framer.pending(), QByteArray("rest"));
}

TEST(LineFramer, ReportsAnUnfinishedLinePastTheCap)
{
    LineFramer framer(8);
    framer.append("12345678");
    EXPECT_FALSE(framer.overflowed());
    framer.append("9");
    EXPECT_TRUE(framer.overflowed());
    framer.clear();
    EXPECT_FALSE(framer.overflowed());
    EXPECT_TRUE(framer.pending().isEmpty());
}

TEST(LineFramer, CompleteLinesDoNotCountAgainstTheCap)
{
    LineFramer framer(8);
    QByteArray many;
    for (int i = 0; i < 1000; ++i)
        many += "line\r\n";
    framer.append(many + "tail");
    int lines = 0;
    while (framer.takeLine())
        ++lines;
    EXPECT_EQ(lines, 1000);
    EXPECT_FALSE(framer.overflowed());
    EXPECT_EQ(framer.pending(), QByteArray("tail"));
}
