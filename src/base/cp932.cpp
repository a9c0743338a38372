#include "base/cp932.h"

#include <unicode/ucnv.h>

#include <memory>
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

} // namespace

QByteArray encode_cp932(const QString& text)
{
    UConverter* c = converter();
    if (!c || text.isEmpty())
        return c ? QByteArray() : text.toLatin1();
    ucnv_resetFromUnicode(c);
    const auto* src = reinterpret_cast<const UChar*>(text.utf16());
    const int capacity = UCNV_GET_MAX_BYTES_FOR_STRING(text.size(), ucnv_getMaxCharSize(c));
    QByteArray out(capacity, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int n = ucnv_fromUChars(c, out.data(), capacity, src, static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        return QByteArray();
    out.truncate(n);
    return out;
}

QString decode_cp932(const QByteArray& bytes)
{
    UConverter* c = converter();
    if (!c)
        return QString::fromLatin1(bytes);
    if (bytes.isEmpty())
        return QString();
    ucnv_resetToUnicode(c);
    std::vector<UChar> out(static_cast<std::size_t>(bytes.size()) * 2 + 2);
    UErrorCode status = U_ZERO_ERROR;
    const int n = ucnv_toUChars(c, out.data(), static_cast<int32_t>(out.size()), bytes.constData(),
                                static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        return QString();
    return QString(reinterpret_cast<const QChar*>(out.data()), n);
}

QString reduce_to_shift_jis(const QString& text) { return decode_cp932(encode_cp932(text)); }

int cp932_byte_count(const QString& text) { return static_cast<int>(encode_cp932(text).size()); }

} // namespace velmor
