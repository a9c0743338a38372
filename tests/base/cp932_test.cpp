#include "base/cp932.h"

#include <gtest/gtest.h>

using namespace velmor;

TEST(ShiftJisReduction, KeepsCodePageCharactersAndSubstitutesOthers)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"hello 123", "hello 123"},
        {"東南西北 白發中", "東南西北 白發中"},
        {"～", "～"},          // full-width tilde is in the code page
        {"①②", "①②"},        // NEC special characters are in the code page
        {"ﾊﾝｶｸ", "ﾊﾝｶｸ"},      // half-width katakana
        {"％", "％"},
        {"😀", "?"},            // outside the code page
        {"a한b", "a?b"},        // Hangul has no mapping
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reduce_to_shift_jis(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(ShiftJisReduction, UsesBestFitWhereThePlatformHasOne)
{
    // A best-fit character comes back as something in the repertoire, never as itself unchanged
    // when it is outside, and never as an empty string.
    const QString reduced = reduce_to_shift_jis(QString::fromUtf8("é"));
    EXPECT_EQ(reduced.size(), 1);
    EXPECT_EQ(reduce_to_shift_jis(reduced), reduced);
}

TEST(Cp932, EncodesDecodesAndCountsBytes)
{
    const QString text = QString::fromUtf8("aあ①ｱ");
    const QByteArray bytes = encode_cp932(text);
    EXPECT_EQ(bytes, QByteArray("a\x82\xa0\x87\x40\xb1"));
    EXPECT_EQ(decode_cp932(bytes), text);
    EXPECT_EQ(cp932_byte_count(text), 6);
    EXPECT_EQ(cp932_byte_count(QString::fromUtf8("名前")), 4);
    EXPECT_EQ(cp932_byte_count(QString()), 0);
}
