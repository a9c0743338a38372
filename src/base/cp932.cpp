#include "base/cp932.h"

#include <unicode/ucnv.h>

#include <memory>
#include <optional>
#include <vector>

namespace velmor {

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter open_converter()
{
    UErrorCode status = U_ZERO_ERROR;
    Converter c(ucnv_open("windows-31j", &status));
    if (U_FAILURE(status) || !c)
        return nullptr;
    ucnv_setFallback(c.get(), true);
    status = U_ZERO_ERROR;
    ucnv_setSubstChars(c.get(), "?", 1, &status);
    return c;
}

UConverter* converter()
{
    static Converter c = open_converter();
    return c.get();
}

// Where ICU's converter (an IBM variant of the code page) differs from Windows's: it swaps three
// control codes, leaves out U+0080, and has no mapping for the three Latin-1 signs that Windows
// sends to their full-width forms. Names' byte counts and the text the server's tools read
// depend on Windows's choice.
struct Override {
    char16_t unit;
    const char* bytes;
};
constexpr Override kEncodeOverrides[] = {
    {0x001A, "\x1A"}, {0x001C, "\x1C"}, {0x007F, "\x7F"}, {0x0080, "\x80"},
    {0x00A2, "\x81\x91"}, {0x00A3, "\x81\x92"}, {0x00AC, "\x81\xCA"},
};

const char* encode_override(char16_t unit)
{
    for (const Override& o : kEncodeOverrides)
        if (o.unit == unit)
            return o.bytes;
    return nullptr;
}

// The single bytes ICU reads otherwise; the full-width signs it reads as Windows does.
std::optional<char16_t> decode_override(unsigned char byte)
{
    switch (byte) {
    case 0x1A: return char16_t(0x001A);
    case 0x1C: return char16_t(0x001C);
    case 0x7F: return char16_t(0x007F);
    case 0x80: return char16_t(0x0080);
    default: return std::nullopt;
    }
}

bool is_lead_byte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool is_trail_byte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

void append_encoded(UConverter* c, const char16_t* src, qsizetype n, QByteArray& out)
{
    if (n == 0)
        return;
    ucnv_resetFromUnicode(c);
    const int capacity = UCNV_GET_MAX_BYTES_FOR_STRING(n, ucnv_getMaxCharSize(c));
    const qsizetype at = out.size();
    out.resize(at + capacity);
    UErrorCode status = U_ZERO_ERROR;
    const int written = ucnv_fromUChars(c, out.data() + at, capacity, reinterpret_cast<const UChar*>(src),
                                        static_cast<int32_t>(n), &status);
    out.resize(U_FAILURE(status) ? at : at + written);
}

void append_decoded(UConverter* c, const char* src, qsizetype n, QString& out)
{
    if (n == 0)
        return;
    ucnv_resetToUnicode(c);
    std::vector<UChar> buffer(static_cast<std::size_t>(n) * 2 + 2);
    UErrorCode status = U_ZERO_ERROR;
    const int written = ucnv_toUChars(c, buffer.data(), static_cast<int32_t>(buffer.size()), src,
                                      static_cast<int32_t>(n), &status);
    if (!U_FAILURE(status))
        out.append(QStringView(reinterpret_cast<const char16_t*>(buffer.data()), written));
}

} // namespace

QByteArray encode_cp932(const QString& text)
{
    UConverter* c = converter();
    if (!c)
        return text.toLatin1();
    QByteArray out;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The overridden characters are no surrogates, so a run never splits a pair.
        if (const char* bytes = encode_override(units[i])) {
            append_encoded(c, units + runStart, i - runStart, out);
            out.append(bytes);
            runStart = i + 1;
        }
    }
    append_encoded(c, units + runStart, text.size() - runStart, out);
    return out;
}

QString decode_cp932(const QByteArray& bytes)
{
    UConverter* c = converter();
    if (!c)
        return QString::fromLatin1(bytes);
    QString out;
    const char* data = bytes.constData();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        if (is_lead_byte(b) && i + 1 < bytes.size() && is_trail_byte(static_cast<unsigned char>(data[i + 1]))) {
            ++i; // 0x80 as a trail byte is part of its character
            continue;
        }
        if (const auto unit = decode_override(b)) {
            append_decoded(c, data + runStart, i - runStart, out);
            out.append(QChar(*unit));
            runStart = i + 1;
        }
    }
    append_decoded(c, data + runStart, bytes.size() - runStart, out);
    return out;
}

QString reduce_to_shift_jis(const QString& text) { return decode_cp932(encode_cp932(text)); }

int cp932_byte_count(const QString& text) { return static_cast<int>(encode_cp932(text).size()); }

} // namespace velmor
