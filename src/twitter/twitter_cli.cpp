#include "twitter/twitter_cli.h"

#include "base/url_opener.h"
#include "twitter/oauth.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>

Q_LOGGING_CATEGORY(lcTwitter, "velmor.twitter", QtWarningMsg)

namespace velmor {

namespace {

bool is_web_address(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// The text after the first "=", and the text before sep in it; a missing separator gives "".
void drop_through_equals(QString& text)
{
    const qsizetype at = text.indexOf(u'=');
    if (at >= 0)
        text.remove(0, at + 1);
}

QString before(const QString& text, const QString& sep)
{
    const qsizetype at = text.indexOf(sep);
    return at >= 0 ? text.left(at) : QString();
}

// A token or secret from the API goes into the Authorization header: printable ASCII only.
bool is_printable(const QString& value)
{
    return std::all_of(value.begin(), value.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

} // namespace

TwitterCli::TwitterCli(const QString& consumerKey, const QString& consumerSecret, QObject* parent)
    : QObject(parent), ConsumerKey(consumerKey), ConsumerSecret(consumerSecret)
{
    unixTime = [] { return oauth::UnixTime(QDateTime::currentMSecsSinceEpoch()); };
    nonceSource = [] { return oauth::MakeNonce([](int n) { return int(QRandomGenerator::global()->bounded(n)); }); };
}

TwitterCli::~TwitterCli()
{
    // A request still running ends without a report.
    if (HttpCli) {
        HttpCli->disconnect(this);
        HttpCli->abort();
    }
}

void TwitterCli::setApiBase(const QString& base)
{
    QString root = base.trimmed();
    while (root.endsWith(u'/'))
        root.chop(1);
    QUrl url(root);
    if (root.isEmpty() || !is_web_address(url)) {
        RequestTokenURL.clear();
        AccessTokenURL.clear();
        UpdateStatusURL.clear();
        authorizeUrl_.clear();
        return;
    }
    RequestTokenURL = root + QStringLiteral("/oauth/request_token");
    AccessTokenURL = root + QStringLiteral("/oauth/access_token");
    UpdateStatusURL = root + QStringLiteral("/1/statuses/update.xml");
    url.setScheme(QStringLiteral("https"));
    authorizeUrl_ = url.toString() + QStringLiteral("/oauth/authorize?oauth_token=");
}

bool TwitterCli::configured() const
{
    return !ConsumerKey.isEmpty() && !ConsumerSecret.isEmpty() && !RequestTokenURL.isEmpty();
}

void TwitterCli::MakeTimestamp() { Timestamp = QString::number(unixTime()); }

void TwitterCli::MakeNonce() { Nonce = nonceSource(); }

void TwitterCli::BuildBaseString(const QString& method, const QString& url)
{
    MakeNonce();
    MakeTimestamp();
    oauth::Parameters p;
    p.callback = RequestKind != kStatusUpdate;
    p.consumerKey = ConsumerKey;
    p.nonce = Nonce;
    p.timestamp = Timestamp;
    p.token = Token;
    p.verifier = Verifier;
    BaseString = oauth::BaseString(method, url, oauth::ParameterString(p), StatusText);
}

void TwitterCli::BuildSignature()
{
    Signature = oauth::Signature(BaseString, oauth::SigningKey(ConsumerSecret, TokenSecret));
}

void TwitterCli::StartAuth(bool skip, bool openBrowser)
{
    LastHttpStatus = 0;
    RequestKind = kRequestToken;
    if (skip) {
        DoFinished();
        return;
    }
    OpenBrowser = openBrowser;
    Step = 1;
    Token.clear();
    TokenSecret.clear();
    AccessToken.clear();
    AccessTokenSecret.clear();
    Verifier.clear();
    BuildBaseString(QStringLiteral("GET"), RequestTokenURL);
    BuildSignature();
    AuthHeader = oauth::RequestTokenHeader({ConsumerKey, Nonce, Timestamp, Token, {}, Signature});
    sendRequest(RequestTokenURL, false, true);
}

void TwitterCli::RequestAccessToken()
{
    Step = 2;
    RequestKind = kAccessToken;
    BuildBaseString(QStringLiteral("GET"), AccessTokenURL);
    BuildSignature();
    AuthHeader = oauth::AccessTokenHeader({ConsumerKey, Nonce, Timestamp, Token, Verifier, Signature});
    sendRequest(AccessTokenURL, false, false);
}

void TwitterCli::SetAccessToken(const QString& token, const QString& secret)
{
    AccessToken = token;
    Token = token;
    AccessTokenSecret = secret;
    TokenSecret = secret;
}

void TwitterCli::UpdateStatus(const QByteArray& text)
{
    RequestKind = kStatusUpdate;
    Step = 5;
    StatusText = oauth::StatusValue(text);
    PostData = oauth::StatusBody(StatusText);
    Verifier.clear();
    BuildBaseString(QStringLiteral("POST"), UpdateStatusURL);
    BuildSignature();
    StatusText.clear();
    AuthHeader = oauth::StatusUpdateHeader({ConsumerKey, Nonce, Timestamp, AccessToken, {}, Signature});
    sendRequest(UpdateStatusURL, true, false);
}

void TwitterCli::OpenAuthorizePage()
{
    if (!authorizeUrl_.isEmpty())
        UrlOpener::current().open(QUrl(authorizeUrl_ + oauth::PercentEncode(Token)));
}

void TwitterCli::DoFinished()
{
    emit finished();
    if (OnFinished)
        OnFinished(*this);
}

void TwitterCli::DoClientCreated()
{
    if (OnClientCreated)
        OnClientCreated(*this);
}

QString TwitterCli::resultText() const
{
    QString text;
    for (const QString& line : ResultLines)
        text += line + u'\n';
    return text;
}

void TwitterCli::sendRequest(const QString& url, bool post, bool acceptAll)
{
    ResultLines.clear();
    if (!configured()) {
        AuthHeader.clear();
        ResultLines << QStringLiteral("ERROR Twitter is not configured");
        LastHttpStatus = 0;
        trace(QStringLiteral("not configured: nothing sent"));
        ProcessResult();
        return;
    }
    // The fields hold one request's state: a request still running is dropped unreported.
    if (HttpCli) {
        HttpCli->disconnect(this);
        HttpCli->abort();
        HttpCli->deleteLater();
    }
    QNetworkRequest request{QUrl(url)};
    if (!Referer.isEmpty())
        request.setRawHeader("Referer", Referer.toUtf8());
    if (acceptAll)
        request.setRawHeader("Accept", "*/*");
    // The API answers these calls itself: a redirect would carry the Authorization header and the
    // status elsewhere, so it ends the request with its own status.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The header line goes out once, with this request.
    const QString prefix = QStringLiteral("Authorization: ");
    if (AuthHeader.startsWith(prefix))
        request.setRawHeader("Authorization", AuthHeader.mid(prefix.size()).toUtf8());
    AuthHeader.clear();
    if (post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        HttpCli = network_.post(request, PostData);
    } else {
        HttpCli = network_.get(request);
    }
    QNetworkReply* reply = HttpCli;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { HttpRequestDone(reply); });
    DoClientCreated();
}

void TwitterCli::HttpRequestDone(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != HttpCli)
        return;
    HttpCli = nullptr;
    QString text = QString::fromUtf8(reply->readAll() + ' ');
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    ResultLines = text.split(u'\n');
    if (ResultLines.size() > 1 && ResultLines.last().isEmpty())
        ResultLines.removeLast();
    LastHttpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (LastHttpStatus >= 300 && LastHttpStatus < 400)
        qCWarning(lcTwitter) << "request" << RequestKind << "answered with a redirect" << LastHttpStatus
                             << "that is not followed";
    trace(QStringLiteral("request %1 answered %2").arg(RequestKind).arg(LastHttpStatus));
    ProcessResult();
}

void TwitterCli::ProcessResult()
{
    if (LastHttpStatus == 200 && Step == 1) {
        ParseRequestToken(resultText());
        if (OpenBrowser && LastHttpStatus == 200)
            OpenAuthorizePage();
    } else if (LastHttpStatus == 200 && Step == 2) {
        ParseAccessData(resultText());
    }
    DoFinished();
}

void TwitterCli::ParseRequestToken(const QString& reply)
{
    if (!reply.contains(QLatin1String("oauth_callback_confirmed=true"))) {
        LastHttpStatus = 0;
        return;
    }
    QString text = reply;
    drop_through_equals(text);
    Token = before(text, QStringLiteral("&oauth_token_secret="));
    drop_through_equals(text);
    TokenSecret = before(text, QStringLiteral("&oauth_callback_confirmed=true"));
    if (!is_printable(Token) || !is_printable(TokenSecret)) {
        qCWarning(lcTwitter) << "request token refused: it holds characters that are not printable";
        Token.clear();
        TokenSecret.clear();
        LastHttpStatus = 0;
    }
}

void TwitterCli::ParseAccessData(const QString& reply)
{
    if (!reply.contains(QLatin1String("user_id"))) {
        LastHttpStatus = 0;
        return;
    }
    QString text = reply;
    drop_through_equals(text);
    AccessToken = before(text, QStringLiteral("&oauth_token_secret="));
    drop_through_equals(text);
    AccessTokenSecret = before(text, QStringLiteral("&user_id="));
    drop_through_equals(text);
    UserId = before(text, QStringLiteral("&screen_name="));
    drop_through_equals(text);
    ScreenName = text;
    if (!is_printable(AccessToken) || !is_printable(AccessTokenSecret)) {
        qCWarning(lcTwitter) << "access token refused: it holds characters that are not printable";
        AccessToken.clear();
        AccessTokenSecret.clear();
        UserId.clear();
        ScreenName.clear();
        LastHttpStatus = 0;
        return;
    }
    Token = AccessToken;
    TokenSecret = AccessTokenSecret;
}

void TwitterCli::trace(const QString& line)
{
    if (TraceOn && TraceTarget)
        TraceTarget(line);
}

} // namespace velmor
