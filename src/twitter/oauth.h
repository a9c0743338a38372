#pragma once

// OAuth 1.0 request signing with HMAC-SHA1, as the Twitter client uses it. Pure functions: the
// nonce and the time come from the caller.
//
// Where this differs from RFC 5849, on purpose, because the service's endpoints accept exactly
// this form:
// - the request URL goes into the base string as configured (no lower-casing, no port removal);
// - the parameter string is a fixed list in name order whose values are inserted unencoded (they
//   are unreserved text); oauth_token is always present, empty while no token is known, and
//   oauth_callback=oob is sent with the access-token request too;
// - a status text travels in the body with every character from U+0100 up as raw UTF-8 and the
//   rest percent-encoded, while the base string carries it as if it had all been percent-encoded
//   (which is what the server recomputes after decoding the body);
// - the Authorization header fields have a fixed order per request that is not sorted, and the
//   status-update header has two blanks before its signature.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace velmor::oauth {

// "A"-"Z", "a"-"z", "0"-"9", ".", "-", "_", "~" kept; everything else as "%XX" of its UTF-8 octets.
QString PercentEncode(const QString& text);
// As PercentEncode, but characters from U+0100 up are copied unchanged.
QString PercentEncodeKeepWide(const QString& text);
// True when the text holds a character from U+0100 up.
bool HasWideChar(const QString& text);

// Seconds since 1970-01-01 UTC, rounded to the nearest second.
qint64 UnixTime(qint64 msSinceEpoch);
// 20 capital letters; draw(n) returns a uniform number in [0, n).
QString MakeNonce(const std::function<int(int)>& draw);

// The status value V of a text to post: percent-encoded, keeping wide characters when it has any.
QString StatusValue(const QByteArray& utf8);
// The body of a status update: "status=" and V in UTF-8.
QByteArray StatusBody(const QString& statusValue);
// V as the base string carries it: each character below U+0100 percent-encoded again (a blank as
// "%2520"), each wider character as "%25" and two hex digits per UTF-8 octet.
QString EncodeStatusForBase(const QString& statusValue);

struct Parameters {
    bool callback = true; // oauth_callback=oob; every request but the status update
    QString consumerKey;
    QString nonce;
    QString timestamp;
    QString token;    // empty for the request-token request
    QString verifier; // present only when not empty
};
// The OAuth parameters in name order, joined with "&".
QString ParameterString(const Parameters& p);

// Method "&" URL "&" parameter string, the two encoded; a non-empty status value follows as
// the encoded "&status=" and EncodeStatusForBase(V).
QString BaseString(const QString& method, const QString& url, const QString& parameterString,
                   const QString& statusValue = {});
QString SigningKey(const QString& consumerSecret, const QString& tokenSecret);
// HMAC-SHA1 of the base string under the key, in Base64.
QString Signature(const QString& baseString, const QString& key);

// The three header lines ("Authorization: OAuth ..."); the signature is given as computed and
// percent-encoded here.
struct HeaderValues {
    QString consumerKey, nonce, timestamp, token, verifier, signature;
};
QString RequestTokenHeader(const HeaderValues& v);
QString AccessTokenHeader(const HeaderValues& v);
QString StatusUpdateHeader(const HeaderValues& v);

} // namespace velmor::oauth
