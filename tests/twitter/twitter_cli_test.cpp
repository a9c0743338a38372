#include "twitter/twitter_cli.h"

#include "fake_game_server.h"
#include "local_http_server.h"
#include "twitter_test_util.h"

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::FakeGameServer;
using velmor::test::LocalHttpServer;

namespace {

struct Client {
    Client(const QString& key = "ckey", const QString& secret = "csecret") : cli(key, secret)
    {
        cli.setApiBase(http.baseUrl() + "/");
        cli.nonceSource = [this] { return QString("NONCE%1").arg(++nonces); };
        cli.unixTime = [] { return qint64(1300000000); };
        cli.OnFinished = [this](TwitterCli& c) {
            ++finished;
            kinds << c.RequestKind;
            statuses << c.LastHttpStatus;
        };
        cli.OnClientCreated = [this](TwitterCli&) { ++sent; };
    }
    // Makes one request of that kind with a stored account.
    void request(int kind)
    {
        cli.SetAccessToken("AT-0", "ATS-0");
        if (kind == TwitterCli::kStatusUpdate) {
            cli.UpdateStatus("hi");
        } else if (kind == TwitterCli::kRequestToken) {
            cli.StartAuth(false, true);
        } else {
            cli.Verifier = "1";
            cli.RequestAccessToken();
        }
    }
    bool waitFinished(int count = 1)
    {
        return FakeGameServer::waitUntil([&] { return finished >= count; });
    }

    LocalHttpServer http;
    test::RecordingOpener opener;
    TwitterCli cli;
    int nonces = 0;
    int finished = 0;
    int sent = 0; // requests handed to the network
    QList<int> kinds, statuses;
};

} // namespace

TEST(TwitterCli, StatusUpdateIsAPostThatAServerCanVerify)
{
    for (const char* text : {"a b!", "あ 東1局 +8000 x2", "Hello Ladies + Gentlemen, a signed OAuth request!"}) {
        SCOPED_TRACE(text);
        Client c;
        c.http.route("/1/statuses/update.xml", {200, {}, "<status/>"});
        c.cli.SetAccessToken("AT-1", "ATS");
        c.cli.UpdateStatus(QByteArray(text));
        ASSERT_TRUE(c.waitFinished());
        ASSERT_EQ(c.http.requests().size(), 1);
        const LocalHttpServer::Request& r = c.http.requests()[0];
        EXPECT_EQ(r.method, QByteArray("POST"));
        EXPECT_EQ(r.path, QByteArray("/1/statuses/update.xml"));
        EXPECT_EQ(r.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        ASSERT_TRUE(r.body.startsWith("status="));
        // The server reads the status back as it was typed.
        EXPECT_EQ(test::form_parameters(r.body).value(0).second, QByteArray(text));
        const auto fields = test::oauth_fields(r.headers.value("authorization"));
        ASSERT_EQ(fields.size(), 7);
        EXPECT_EQ(fields[0].first, QByteArray("oauth_consumer_key"));
        EXPECT_EQ(fields[6].first, QByteArray("oauth_signature"));
        EXPECT_EQ(test::field_value(fields, "oauth_token"), QByteArray("AT-1"));
        EXPECT_EQ(test::sent_signature(r), test::server_signature(r, "csecret", "ATS"));
        EXPECT_EQ(c.kinds, QList<int>{TwitterCli::kStatusUpdate});
        EXPECT_EQ(c.statuses, QList<int>{200});
        EXPECT_TRUE(c.cli.StatusText.isEmpty());
    }
}

TEST(TwitterCli, PinFlowFetchesARequestTokenOpensTheAuthorizePageAndObtainsTheAccessToken)
{
    Client c;
    c.cli.Referer = "http://site.example/";
    c.http.route("/oauth/request_token", {200, {}, "oauth_token=RT-1&oauth_token_secret=RTS&oauth_callback_confirmed=true"});
    c.http.route("/oauth/access_token",
                 {200, {}, "oauth_token=AT-1&oauth_token_secret=ATS&user_id=42&screen_name=abc"});

    c.cli.StartAuth(false, true);
    ASSERT_TRUE(c.waitFinished());
    ASSERT_EQ(c.http.requests().size(), 1);
    const LocalHttpServer::Request first = c.http.requests()[0];
    EXPECT_EQ(first.method, QByteArray("GET"));
    EXPECT_EQ(first.path, QByteArray("/oauth/request_token"));
    EXPECT_EQ(first.headers.value("accept"), QByteArray("*/*"));
    EXPECT_EQ(first.headers.value("referer"), QByteArray("http://site.example/"));
    EXPECT_TRUE(first.headers.value("authorization").contains("oauth_token=\"\""));
    EXPECT_EQ(test::sent_signature(first), test::server_signature(first, "csecret", ""));
    EXPECT_EQ(c.cli.Token, QString("RT-1"));
    EXPECT_EQ(c.cli.TokenSecret, QString("RTS"));
    EXPECT_EQ(c.opener.opened,
              QList<QUrl>{QUrl(QString("https://127.0.0.1:%1/oauth/authorize?oauth_token=RT-1").arg(c.http.port()))});

    c.cli.Verifier = "1234567";
    c.cli.RequestAccessToken();
    ASSERT_TRUE(c.waitFinished(2));
    ASSERT_EQ(c.http.requests().size(), 2);
    const LocalHttpServer::Request second = c.http.requests()[1];
    EXPECT_EQ(second.path, QByteArray("/oauth/access_token"));
    const auto fields = test::oauth_fields(second.headers.value("authorization"));
    EXPECT_EQ(test::field_value(fields, "oauth_token"), QByteArray("RT-1"));
    EXPECT_EQ(test::field_value(fields, "oauth_verifier"), QByteArray("1234567"));
    EXPECT_EQ(test::sent_signature(second), test::server_signature(second, "csecret", "RTS"));
    EXPECT_NE(test::field_value(fields, "oauth_nonce"),
              test::field_value(test::oauth_fields(first.headers.value("authorization")), "oauth_nonce"));

    EXPECT_EQ(c.kinds, (QList<int>{TwitterCli::kRequestToken, TwitterCli::kAccessToken}));
    EXPECT_EQ(c.statuses, (QList<int>{200, 200}));
    EXPECT_EQ(c.cli.AccessToken, QString("AT-1"));
    EXPECT_EQ(c.cli.AccessTokenSecret, QString("ATS"));
    EXPECT_EQ(c.cli.UserId, QString("42"));
    // The last value keeps the appended blank and the line end of the reply.
    EXPECT_EQ(c.cli.ScreenName, QString("abc \n"));
    EXPECT_EQ(c.cli.Token, QString("AT-1"));
    EXPECT_EQ(c.cli.TokenSecret, QString("ATS"));
}

TEST(TwitterCli, FailuresAreReportedThroughTheFinishedEventWithTheirStatus)
{
    struct Case {
        const char* name;
        const char* path;
        LocalHttpServer::Response response;
        int kind;
        int status;
    };
    const Case cases[] = {
        {"a refused post", "/1/statuses/update.xml", {401, {}, "<error/>"}, TwitterCli::kStatusUpdate, 401},
        {"a request token that is not confirmed", "/oauth/request_token",
         {200, {}, "oauth_token=RT&oauth_token_secret=RTS"}, TwitterCli::kRequestToken, 0},
        {"an access token without the user", "/oauth/access_token", {200, {}, "oauth_token=AT&oauth_token_secret=S"},
         TwitterCli::kAccessToken, 0},
        {"a server error", "/oauth/request_token", {503, {}, ""}, TwitterCli::kRequestToken, 503},
        {"a connection closed without an answer", "/1/statuses/update.xml", {200, {}, "", 0, true},
         TwitterCli::kStatusUpdate, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Client c;
        c.http.route(k.path, k.response);
        c.request(k.kind);
        ASSERT_TRUE(c.waitFinished());
        EXPECT_EQ(c.finished, 1);
        EXPECT_EQ(c.kinds.value(0), k.kind);
        EXPECT_EQ(c.statuses.value(0), k.status);
        EXPECT_TRUE(c.opener.opened.isEmpty());
        if (k.kind == TwitterCli::kStatusUpdate) {
            EXPECT_EQ(c.cli.AccessToken, QString("AT-0"));
            EXPECT_EQ(c.cli.AccessTokenSecret, QString("ATS-0"));
        } else if (k.kind == TwitterCli::kRequestToken) {
            EXPECT_TRUE(c.cli.AccessToken.isEmpty()); // a new authorisation unlinks the client
            if (k.status == 0) {
                EXPECT_TRUE(c.cli.Token.isEmpty());
            }
        } else {
            EXPECT_EQ(c.cli.AccessToken, QString("AT-0"));
        }
    }
}

TEST(TwitterCli, WithoutConsumerKeySecretOrApiAddressNothingIsSent)
{
    struct Case {
        const char* key;
        const char* secret;
        bool api;
    };
    for (const Case& k : {Case{"", "csecret", true}, Case{"ckey", "", true}, Case{"ckey", "csecret", false}}) {
        SCOPED_TRACE(std::string(k.key) + "/" + k.secret + (k.api ? "" : " no api"));
        Client c(k.key, k.secret);
        c.http.route("/1/statuses/update.xml", {200, {}, "<status/>"});
        c.http.route("/oauth/request_token", {200, {}, "oauth_token=RT&oauth_token_secret=S&oauth_callback_confirmed=true"});
        if (!k.api)
            c.cli.setApiBase("");
        EXPECT_FALSE(c.cli.configured());
        c.cli.SetAccessToken("AT", "ATS");
        c.cli.UpdateStatus("hi");
        c.cli.StartAuth(false, true);
        // Each request ends at once, as one that could not start.
        EXPECT_EQ(c.finished, 2);
        EXPECT_EQ(c.statuses, (QList<int>{0, 0}));
        EXPECT_TRUE(c.cli.ResultLines.value(0).startsWith("ERROR "));
        EXPECT_EQ(c.sent, 0);
        EXPECT_TRUE(c.opener.opened.isEmpty());
    }
}

TEST(TwitterCli, StartAuthWithSkipOnlyReports)
{
    Client c;
    c.cli.SetAccessToken("AT", "ATS");
    c.cli.StartAuth(true, true);
    EXPECT_EQ(c.kinds, QList<int>{TwitterCli::kRequestToken});
    EXPECT_EQ(c.statuses, QList<int>{0});
    EXPECT_EQ(c.cli.AccessToken, QString("AT"));
    EXPECT_EQ(c.sent, 0);
}

TEST(TwitterCli, ARedirectIsNotFollowedSoTheAccountNeverLeavesTheApi)
{
    struct Case {
        const char* name;
        const char* path;
        int status;
        int kind;
    };
    for (const Case& k : {Case{"302 on the request token", "/oauth/request_token", 302, TwitterCli::kRequestToken},
                          Case{"307 on the status update", "/1/statuses/update.xml", 307, TwitterCli::kStatusUpdate},
                          Case{"301 on the access token", "/oauth/access_token", 301, TwitterCli::kAccessToken}}) {
        SCOPED_TRACE(k.name);
        Client c;
        LocalHttpServer elsewhere;
        elsewhere.route("/steal", {200, {}, "oauth_token=X&oauth_token_secret=Y&oauth_callback_confirmed=true"});
        c.http.route(k.path, {k.status, {{"Location", elsewhere.baseUrl().toUtf8() + "/steal"}}, ""});
        c.request(k.kind);
        ASSERT_TRUE(c.waitFinished());
        EXPECT_EQ(c.statuses, QList<int>{k.status});
        EXPECT_EQ(c.http.requests().size(), 1);
        EXPECT_TRUE(elsewhere.requests().isEmpty()) << "the Authorization header went to another host";
        EXPECT_TRUE(c.opener.opened.isEmpty());
    }
}

TEST(TwitterCli, ATokenThatIsNotPrintableIsRefused)
{
    const QByteArray bad[] = {"RT\r\nX-Evil: 1", QByteArray("RT\0x", 4), "RT\x7f", "RT\xe3\x81\x82"};
    for (const QByteArray& token : bad) {
        SCOPED_TRACE(token.toHex().constData());
        {
            Client c;
            c.http.route("/oauth/request_token",
                         {200, {}, "oauth_token=" + token + "&oauth_token_secret=RTS&oauth_callback_confirmed=true"});
            c.cli.StartAuth(false, true);
            ASSERT_TRUE(c.waitFinished());
            EXPECT_EQ(c.statuses, QList<int>{0});
            EXPECT_TRUE(c.cli.Token.isEmpty());
            EXPECT_TRUE(c.opener.opened.isEmpty()) << "no authorize page for a refused token";
        }
        {
            Client c;
            c.http.route("/oauth/access_token",
                         {200, {}, "oauth_token=AT&oauth_token_secret=" + token + "&user_id=42&screen_name=abc"});
            c.cli.Verifier = "1";
            c.cli.RequestAccessToken();
            ASSERT_TRUE(c.waitFinished());
            EXPECT_EQ(c.statuses, QList<int>{0});
            EXPECT_TRUE(c.cli.AccessToken.isEmpty());
            EXPECT_TRUE(c.cli.AccessTokenSecret.isEmpty());
        }
    }
}
