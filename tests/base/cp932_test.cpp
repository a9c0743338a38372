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

TEST(Cp932, MapsAsWindowsDoesWhereTheConverterDiffers)
{
    const struct {
        char16_t unit;
        QByteArray bytes;
        char16_t decoded; // what the bytes read back as
    } cases[] = {
        {0x00A2, "\x81\x91", 0xFFE0}, // ¢ → ￠
        {0x00A3, "\x81\x92", 0xFFE1}, // £ → ￡
        {0x00AC, "\x81\xCA", 0xFFE2}, // ¬ → ￢
        {0xFFE0, "\x81\x91", 0xFFE0},
        {0xFFE1, "\x81\x92", 0xFFE1},
        {0xFFE2, "\x81\xCA", 0xFFE2},
        {0x007F, "\x7F", 0x007F},
        {0x0080, "\x80", 0x0080},
        {0x001A, "\x1A", 0x001A},
        {0x001C, "\x1C", 0x001C},
        {0x001B, "\x1B", 0x001B},
        {0x2170, "\xFA\x40", 0x2170}, // ⅰ: the IBM extension's code, not the NEC one
        {0x00F7, "\x81\x80", 0x00F7}, // ÷: 0x80 as a trail byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(c.unit));
        const QString text(QChar(c.unit));
        EXPECT_EQ(encode_cp932(text), c.bytes);
        EXPECT_EQ(cp932_byte_count(text), c.bytes.size());
        EXPECT_EQ(decode_cp932(c.bytes), QString(QChar(c.decoded)));
        EXPECT_EQ(reduce_to_shift_jis(text), QString(QChar(c.decoded)));
        // Amid other text, runs on both sides come through.
        const QString amid = QStringLiteral("a") + text + QString::fromUtf8("あ");
        EXPECT_EQ(encode_cp932(amid), "a" + c.bytes + "\x82\xa0");
        EXPECT_EQ(decode_cp932("a" + c.bytes + "\x82\xa0"), QStringLiteral("a") + QChar(c.decoded) + QString::fromUtf8("あ"));
    }
    EXPECT_EQ(cp932_byte_count(QString::fromUtf8("¢£¬名前")), 10);
}
