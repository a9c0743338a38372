#pragma once

#include <QByteArray>

#include <optional>

namespace velmor {

QByteArray base64_encode(const QByteArray& data);
// Fails on any character outside the alphabet, on bad padding and on a wrong length.
std::optional<QByteArray> base64_decode_strict(const QByteArray& text);
// Ignores line breaks and blanks; other faults make it fail as the strict form does.
std::optional<QByteArray> base64_decode_lenient(const QByteArray& text);

} // namespace velmor
