#include "twitter/oauth.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace velmor::oauth {

namespace {

bool is_unreserved(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_' || c == '~';
}

void append_escaped(QString& out, const QString& character, const char* prefix)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const char byte : character.toUtf8()) {
        const auto octet = static_cast<unsigned char>(byte);
        out += QLatin1String(prefix);
        out += QChar(hex[octet >> 4]);
        out += QChar(hex[octet & 0xF]);
    }
}

// Calls fn(code point, the character's UTF-16 units) for each character; a surrogate pair is one.
template <typename Fn>
void for_each_character(const QString& text, Fn&& fn)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            fn(QChar::surrogateToUcs4(c, text[i + 1]), text.mid(i, 2));
            ++i;
        } else {
            fn(char32_t(c.unicode()), QString(c));
        }
    }
}

QString encode(const QString& text, bool keepWide)
{
    QString out;
    out.reserve(text.size() * 3);
    for_each_character(text, [&](char32_t cp, const QString& character) {
        if (is_unreserved(cp) || (keepWide && cp >= 0x100))
            out += character;
        else
            append_escaped(out, character, "%");
    });
    return out;
}

QString quoted(const QString& name, const QString& value) { return name + QStringLiteral("=\"") + value + u'"'; }

QString header_line(const QList<QPair<QString, QString>>& fields)
{
    QStringList parts;
    for (const auto& [name, value] : fields)
        parts << quoted(name, value);
    return QStringLiteral("Authorization: OAuth ") + parts.join(QStringLiteral(", "));
}

const QString kMethod = QStringLiteral("HMAC-SHA1");
const QString kVersion = QStringLiteral("1.0");

} // namespace

QString PercentEncode(const QString& text) { return encode(text, false); }

QString PercentEncodeKeepWide(const QString& text) { return encode(text, true); }

bool HasWideChar(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x100)
            return true;
    return false;
}

qint64 UnixTime(qint64 msSinceEpoch) { return (msSinceEpoch + 500) / 1000; }

QString MakeNonce(const std::function<int(int)>& draw)
{
    QString nonce;
    for (int i = 0; i < 20; ++i)
        nonce += QChar(u'A' + draw(26));
    return nonce;
}

QString StatusValue(const QByteArray& utf8)
{
    const QString text = QString::fromUtf8(utf8);
    return HasWideChar(text) ? PercentEncodeKeepWide(text) : PercentEncode(text);
}

QByteArray StatusBody(const QString& statusValue) { return "status=" + statusValue.toUtf8(); }

QString EncodeStatusForBase(const QString& statusValue)
{
    QString out;
    for_each_character(statusValue, [&](char32_t cp, const QString& character) {
        if (cp == ' ')
            out += QStringLiteral("%2520");
        else if (cp < 0x100)
            out += PercentEncode(character);
        else
            append_escaped(out, character, "%25");
    });
    return out;
}

QString ParameterString(const Parameters& p)
{
    QStringList parts;
    if (p.callback)
        parts << QStringLiteral("oauth_callback=oob");
    parts << QStringLiteral("oauth_consumer_key=") + p.consumerKey;
    parts << QStringLiteral("oauth_nonce=") + p.nonce;
    parts << QStringLiteral("oauth_signature_method=") + kMethod;
    parts << QStringLiteral("oauth_timestamp=") + p.timestamp;
    parts << QStringLiteral("oauth_token=") + p.token;
    if (!p.verifier.isEmpty())
        parts << QStringLiteral("oauth_verifier=") + p.verifier;
    parts << QStringLiteral("oauth_version=") + kVersion;
    return parts.join(u'&');
}

QString BaseString(const QString& method, const QString& url, const QString& parameterString,
                   const QString& statusValue)
{
    QString base = method + u'&' + PercentEncode(url) + u'&' + PercentEncode(parameterString);
    if (!statusValue.isEmpty())
        base += PercentEncode(QStringLiteral("&status=")) + EncodeStatusForBase(statusValue);
    return base;
}

QString SigningKey(const QString& consumerSecret, const QString& tokenSecret)
{
    return PercentEncode(consumerSecret) + u'&' + PercentEncode(tokenSecret);
}

QString Signature(const QString& baseString, const QString& key)
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(baseString.toUtf8(), key.toUtf8(), QCryptographicHash::Sha1).toBase64());
}

QString RequestTokenHeader(const HeaderValues& v)
{
    return header_line({{QStringLiteral("oauth_nonce"), v.nonce},
                        {QStringLiteral("oauth_callback"), QStringLiteral("oob")},
                        {QStringLiteral("oauth_token"), v.token},
                        {QStringLiteral("oauth_signature_method"), kMethod},
                        {QStringLiteral("oauth_timestamp"), v.timestamp},
                        {QStringLiteral("oauth_consumer_key"), v.consumerKey},
                        {QStringLiteral("oauth_signature"), PercentEncode(v.signature)},
                        {QStringLiteral("oauth_version"), kVersion}});
}

QString AccessTokenHeader(const HeaderValues& v)
{
    return header_line({{QStringLiteral("oauth_nonce"), v.nonce},
                        {QStringLiteral("oauth_callback"), QStringLiteral("oob")},
                        {QStringLiteral("oauth_token"), v.token},
                        {QStringLiteral("oauth_verifier"), v.verifier},
                        {QStringLiteral("oauth_signature_method"), kMethod},
                        {QStringLiteral("oauth_timestamp"), v.timestamp},
                        {QStringLiteral("oauth_consumer_key"), v.consumerKey},
                        {QStringLiteral("oauth_signature"), PercentEncode(v.signature)},
                        {QStringLiteral("oauth_version"), kVersion}});
}

QString StatusUpdateHeader(const HeaderValues& v)
{
    // The signature field alone follows a comma and two blanks.
    return header_line({{QStringLiteral("oauth_consumer_key"), v.consumerKey},
                        {QStringLiteral("oauth_signature_method"), kMethod},
                        {QStringLiteral("oauth_timestamp"), v.timestamp},
                        {QStringLiteral("oauth_nonce"), v.nonce},
                        {QStringLiteral("oauth_version"), kVersion},
                        {QStringLiteral("oauth_token"), v.token}}) +
           QStringLiteral(",  ") + quoted(QStringLiteral("oauth_signature"), PercentEncode(v.signature));
}

} // namespace velmor::oauth
