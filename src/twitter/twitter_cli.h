#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QNetworkReply;

// velmor.twitter: what the Twitter client and the win tweet refuse.
Q_DECLARE_LOGGING_CATEGORY(lcTwitter)

namespace velmor {

// The OAuth 1.0 client for the Twitter API: links an account by the PIN flow (a request token,
// the authorize page in the browser, the PIN exchanged for an access token) and posts status
// updates signed with the access token. Every request is asynchronous; each outcome is reported
// once through DoFinished (the finished signal, then OnFinished) with the result fields below. The
// client shows nothing itself.
//
// Without a consumer key and secret, or without an API address, no request is sent: each one
// ends at once as a request that could not start.
class TwitterCli : public QObject {
    Q_OBJECT
public:
    // Request kinds, as the owner's handler reads them in RequestKind.
    static constexpr int kRequestToken = 4;
    static constexpr int kAccessToken = 2;
    static constexpr int kStatusUpdate = 5;

    TwitterCli(const QString& consumerKey, const QString& consumerSecret, QObject* parent = nullptr);
    ~TwitterCli() override;

    // The API's base address (mj.ini SERVER TWITTER_API): the three endpoints are its paths, and the
    // authorize page is on the same host over HTTPS.
    void setApiBase(const QString& base);
    // True when requests can be sent.
    bool configured() const;

    void StartAuth(bool skip, bool openBrowser);
    // Exchanges the request token and Verifier (the PIN, set by the caller) for the access token.
    void RequestAccessToken();
    void SetAccessToken(const QString& token, const QString& secret);
    // Posts the status text (UTF-8).
    void UpdateStatus(const QByteArray& text);
    void OpenAuthorizePage();

    virtual void DoFinished();
    virtual void DoClientCreated();

    // What the signer draws; the system clock and a random source unless a test sets them.
    std::function<qint64()> unixTime;
    std::function<QString()> nonceSource;

    // --- set by the owner ---
    std::function<void(TwitterCli&)> OnFinished;
    std::function<void(TwitterCli&)> OnClientCreated;
    QString Referer;
    bool TraceOn = false;
    // Receives trace lines (never a token, secret, header or reply).
    std::function<void(const QString&)> TraceTarget;

    // --- results and state ---
    QString ConsumerKey, ConsumerSecret;
    QString Token, TokenSecret;
    QString AccessToken, AccessTokenSecret;
    QString UserId, ScreenName;
    int Step = 0;
    int RequestKind = 0;
    int LastHttpStatus = 0;
    QString Verifier;
    QStringList ResultLines;
    QString RequestTokenURL, AccessTokenURL, UpdateStatusURL;
    bool OpenBrowser = false;

    // --- the signing values of the current request ---
    QString AuthHeader;
    QString BaseString, Timestamp, Nonce, Signature;
    QString StatusText;
    QByteArray PostData;

    // The reply text as lines with a line end after each.
    QString resultText() const;

signals:
    void finished();

private:
    void MakeTimestamp();
    void MakeNonce();
    void BuildBaseString(const QString& method, const QString& url);
    void BuildSignature();
    void sendRequest(const QString& url, bool post, bool acceptAll);
    void HttpRequestDone(QNetworkReply* reply);
    void ProcessResult();
    void ParseRequestToken(const QString& text);
    void ParseAccessData(const QString& text);
    void trace(const QString& line);

    QNetworkAccessManager network_;
    // The reply of the request in progress; null between requests.
    QPointer<QNetworkReply> HttpCli;
    QString authorizeUrl_;
};

} // namespace velmor
