#include "base/base64.h"

#include <gtest/gtest.h>

using namespace velmor;

TEST(Base64, EncodesAndDecodesBothWays)
{
    EXPECT_EQ(base64_encode("hello"), QByteArray("aGVsbG8="));
    EXPECT_EQ(base64_decode_strict("aGVsbG8=").value(), QByteArray("hello"));
    EXPECT_EQ(base64_decode_strict("").value(), QByteArray());
    const QByteArray binary("\x00\xff\x10\x80", 4);
    EXPECT_EQ(base64_decode_strict(base64_encode(binary)).value(), binary);
}

TEST(Base64, StrictFormFailsOnBadInput)
{
    for (const char* bad : {"aGVsbG8", "aGV$bG8=", "aGVs\nbG8=", "a===", "aGVsbG8=aGVs"})
        EXPECT_FALSE(base64_decode_strict(bad).has_value()) << bad;
}

TEST(Base64, LenientFormIgnoresLineBreaksAndBlanks)
{
    EXPECT_EQ(base64_decode_lenient("aGVs\r\nbG8=\n").value(), QByteArray("hello"));
    EXPECT_EQ(base64_decode_lenient(" aGVs bG8= ").value(), QByteArray("hello"));
    EXPECT_FALSE(base64_decode_lenient("aGV$bG8=").has_value());
}
