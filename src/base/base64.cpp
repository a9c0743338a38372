#include "base/base64.h"

namespace velmor {

QByteArray base64_encode(const QByteArray& data) { return data.toBase64(); }

std::optional<QByteArray> base64_decode_strict(const QByteArray& text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    auto result = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return result.decoded;
}

std::optional<QByteArray> base64_decode_lenient(const QByteArray& text)
{
    QByteArray compact;
    compact.reserve(text.size());
    for (const char ch : text) {
        if (ch != '\r' && ch != '\n' && ch != ' ' && ch != '\t')
            compact.append(ch);
    }
    return base64_decode_strict(compact);
}

} // namespace velmor
