#pragma once

#include <QByteArray>
#include <QString>

namespace velmor {

// The Shift-JIS (code page 932) repertoire the server and its tools expect. Conversion uses the
// platform's best fit: a close character where one is mapped, else "?".

// Converts to CP932 and back, so that every character outside the repertoire becomes its substitute.
QString reduce_to_shift_jis(const QString& text);
QByteArray encode_cp932(const QString& text);
QString decode_cp932(const QByteArray& bytes);
// Bytes the text takes in CP932 (after substitution).
int cp932_byte_count(const QString& text);

} // namespace velmor
