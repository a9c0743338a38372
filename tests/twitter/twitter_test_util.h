#pragma once

// What the Twitter tests share: a recorder for opened pages, a reader of the Authorization header
// and an independent check of its signature the way a server recomputes it.

#include "local_http_server.h"
#include "recording_opener.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QMap>
#include <QMessageAuthenticationCode>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace velmor::test {

// The fields of an "OAuth a="x", b="y"" header value, in their order, values as sent.
inline QList<std::pair<QByteArray, QByteArray>> oauth_fields(const QByteArray& header)
{
    QList<std::pair<QByteArray, QByteArray>> fields;
    QByteArray rest = header.startsWith("OAuth ") ? header.mid(6) : QByteArray();
    for (const QByteArray& part : rest.split(',')) {
        const QByteArray item = part.trimmed();
        const qsizetype eq = item.indexOf('=');
        if (eq > 0 && item.endsWith('"') && item.at(eq + 1) == '"')
            fields.append({item.left(eq), item.mid(eq + 2, item.size() - eq - 3)});
    }
    return fields;
}

inline QByteArray field_value(const QList<std::pair<QByteArray, QByteArray>>& fields, const QByteArray& name)
{
    for (const auto& [n, v] : fields)
        if (n == name)
            return v;
    return {};
}

// A form body's parameters, decoded ("+" is a blank; raw octets are taken as they are).
inline QList<std::pair<QByteArray, QByteArray>> form_parameters(const QByteArray& body)
{
    QList<std::pair<QByteArray, QByteArray>> params;
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        QByteArray name = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        name.replace('+', ' ');
        value.replace('+', ' ');
        params.append({QByteArray::fromPercentEncoding(name), QByteArray::fromPercentEncoding(value)});
    }
    return params;
}

// The signature a server computes for the request: every oauth_ field but the signature and the
// body's parameters, encoded, sorted and joined; the URL from the Host header and the path.
inline QByteArray server_signature(const LocalHttpServer::Request& request, const QByteArray& consumerSecret,
                                   const QByteArray& tokenSecret)
{
    const auto enc = [](const QByteArray& s) { return QUrl::toPercentEncoding(QString::fromUtf8(s)); };
    QList<std::pair<QByteArray, QByteArray>> params;
    for (const auto& [name, value] : oauth_fields(request.headers.value("authorization")))
        if (name != "oauth_signature")
            params.append({enc(QByteArray::fromPercentEncoding(name)), enc(QByteArray::fromPercentEncoding(value))});
    if (request.headers.value("content-type") == "application/x-www-form-urlencoded")
        for (const auto& [name, value] : form_parameters(request.body))
            params.append({enc(name), enc(value)});
    std::sort(params.begin(), params.end());
    QByteArray joined;
    for (const auto& [name, value] : params)
        joined += (joined.isEmpty() ? "" : "&") + name + '=' + value;
    QByteArray path = request.path;
    if (const qsizetype q = path.indexOf('?'); q >= 0)
        path.truncate(q);
    const QByteArray url = "http://" + request.headers.value("host") + path;
    const QByteArray base = request.method + '&' + enc(url) + '&' + enc(joined);
    const QByteArray key = enc(consumerSecret) + '&' + enc(tokenSecret);
    return QMessageAuthenticationCode::hash(base, key, QCryptographicHash::Sha1).toBase64();
}

// The signature the request carries, decoded from its header.
inline QByteArray sent_signature(const LocalHttpServer::Request& request)
{
    return QByteArray::fromPercentEncoding(field_value(oauth_fields(request.headers.value("authorization")),
                                                       "oauth_signature"));
}

} // namespace velmor::test
