#include "base/split.h"

#include <gtest/gtest.h>

using velmor::split_fields;
using velmor::split_fields_keep_empty;

struct SplitCase {
    const char* line;
    QStringList expected;
};

TEST(SplitFields, DropsEmptyFieldsSoLaterOnesMoveUp)
{
    const SplitCase cases[] = {
        {"", {}},
        {"%", {}},
        {"%%%%", {}},
        {"a", {"a"}},
        {"a%%b%", {"a", "b"}},
        {"%a", {"a"}},
        {"12%name%%25000%", {"12", "name", "25000"}},
        {"m%1%2%3", {"m", "1", "2", "3"}},
        {"a\nb%c", {"a\nb", "c"}},   // a lone LF is just a character here
        {"a\rb", {"a\rb"}},
        {" % ", {" ", " "}},         // blanks are fields
        {"東%南", {"東", "南"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(split_fields(QString::fromUtf8(c.line)), c.expected) << c.line;
}

TEST(SplitFields, UsesTheGivenSeparator)
{
    EXPECT_EQ(split_fields("x$$y$z", u'$'), QStringList({"x", "y", "z"}));
    EXPECT_EQ(split_fields("1#2##", u'#'), QStringList({"1", "2"}));
    EXPECT_EQ(split_fields("a%b,c", u','), QStringList({"a%b", "c"}));
}

TEST(SplitFieldsKeepEmpty, KeepsPositions)
{
    const SplitCase cases[] = {
        {"", {""}},
        {",", {"", ""}},
        {"a,,b,", {"a", "", "b", ""}},
        {",a", {"", "a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(split_fields_keep_empty(c.line, u','), c.expected) << c.line;
    EXPECT_EQ(split_fields_keep_empty("1..2", u'.'), QStringList({"1", "", "2"}));
}
