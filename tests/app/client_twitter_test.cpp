// A seated client with a linked account wins a hand and the server offers the win for posting:
// the post goes to the local API signed with the stored account, with the yaku of the hand, and
// its refusals are reported in the chat and retried or given up. No token or secret is ever
// written to the chat, the settings file or the log.

#include "client_table_fixture.h"
#include "deal_lines.h"
#include "local_http_server.h"
#include "twitter_test_util.h"

#include "base/ini_file.h"
#include "table/form_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QPlainTextEdit>

namespace velmor::test {

namespace {

const QString kWin = "20048%a%b%0%2%1%0%7%+8000%-8000%0%30%4%c%d%e%log%123";
// The next win: a win is posted once, so another one has its own link.
const QString kNextWin = "20048%a%b%0%2%1%0%7%+8000%-8000%0%30%4%c%d%e%log%124";
const QByteArray kToken = "AT-token-7f3a";
const QByteArray kTokenSecret = "AT-secret-91cc";

// Every message of the program while it lives, with every category of ours switched on.
class LogCapture {
public:
    LogCapture()
    {
        lines().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("velmor.*=true"));
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            lines() << text;
        });
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
    }
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }

private:
    QtMessageHandler previous_ = nullptr;
};

class ClientTwitterTest : public ClientTableTest {
protected:
    void SetUp() override {}

    void start(bool credentials, bool posting = true)
    {
        {
            IniFile ini(data.file("mj.ini"));
            ini.writeString("SERVER", "TWITTER_API", http.baseUrl());
            ini.writeString("SERVER", "WEB", "http://site.example/");
            // The player has switched posting wins on.
            ini.writeString("API", "TWITTER_ON", posting ? "1" : "0");
            if (credentials) {
                ini.writeString("API", "TWITTER_CONSUMER_KEY", "ckey");
                ini.writeString("API", "TWITTER_CONSUMER_SECRET", "csecret");
            }
            ASSERT_TRUE(ini.save());
        }
        secrets.write(twitter_token_secret_key(), QString::fromLatin1(kToken));
        secrets.write(twitter_secret_secret_key(), QString::fromLatin1(kTokenSecret));
        startClient();
        signIn();
    }

    // A ron of riichi and green dragons, its points and the server's offer to post it.
    void win_and_offer()
    {
        server.send(QStringLiteral("66%1%12%1500%300%200"));
        play(QStringList{QStringLiteral("9")} + deal_script(false).table_lines());
        play({"m%1%3%20", "m%3%3%20", "m%79%1%7", "m%82%40%2", "m%80%0", "m%10%0",
              "m%23%3900%0%0%-3900%28900%25000%25000%21100"});
        ASSERT_EQ(table().yaku_text, "立直 発 [40符2翻]");
        play({kWin});
    }

    QStringList chat() { return table().memo_table->toPlainText().split(u'\n'); }
    void waitForRequests(qsizetype n)
    {
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return http.requests().size() >= n; }));
    }
    void waitForChat(const QString& line)
    {
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return chat().contains(line); })) << line.toStdString();
    }
    // The post is the win, signed with the stored account.
    void expectSignedWin(const LocalHttpServer::Request& post, const QString& link = "http://site.example/log/123")
    {
        EXPECT_EQ(post.method, QByteArray("POST"));
        EXPECT_EQ(post.path, QByteArray("/1/statuses/update.xml"));
        const auto params = form_parameters(post.body);
        ASSERT_EQ(params.size(), 1);
        EXPECT_EQ(params[0].first, QByteArray("status"));
        EXPECT_EQ(QString::fromUtf8(params[0].second),
                  "東2局  1本場 リーチ棒x0 7巡目 立直 発 [40符2翻] +8000 -8000 " + link);
        const auto fields = oauth_fields(post.headers.value("authorization"));
        EXPECT_EQ(field_value(fields, "oauth_consumer_key"), QByteArray("ckey"));
        EXPECT_EQ(field_value(fields, "oauth_token"), kToken);
        EXPECT_EQ(sent_signature(post), server_signature(post, "csecret", kTokenSecret));
    }
    // Nothing of the account in the chat, the log or (once written) the settings file.
    void expectNoSecretWritten()
    {
        const QString memo = table().memo_table->toPlainText();
        const QString log = LogCapture::lines().join(u'\n');
        for (const QByteArray& secret : {kToken, kTokenSecret}) {
            EXPECT_FALSE(memo.contains(QString::fromLatin1(secret))) << memo.toStdString();
            EXPECT_FALSE(log.contains(QString::fromLatin1(secret))) << log.toStdString();
        }
        app.reset();
        QFile ini(data.file("mj.ini"));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        const QByteArray settings = ini.readAll();
        EXPECT_FALSE(settings.contains(kToken));
        EXPECT_FALSE(settings.contains(kTokenSecret));
    }

    LogCapture logCapture;
    LocalHttpServer http;
};

TEST_F(ClientTwitterTest, AWinTheServerOffersIsPostedOnceWithTheYakuOfTheHand)
{
    start(true);
    http.route("/1/statuses/update.xml", {200, {}, "<status/>"});
    win_and_offer();
    // The client had no access token yet: the stored one is installed and the post waits 5 s.
    EXPECT_TRUE(http.requests().isEmpty());
    EXPECT_EQ(table().count_try_resend_tweet, 1);
    clock.advance(5000);
    waitForRequests(1);
    expectSignedWin(http.requests()[0]);
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return chat().last().startsWith(text("MSG_POST_DONE") + " ["); }));
    EXPECT_EQ(table().count_try_resend_tweet, 0);
    clock.advance(60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(http.requests().size(), 1);
    expectNoSecretWritten();
}

TEST_F(ClientTwitterTest, ARefusedPostIsRetriedUntilItIsGivenUpAndOtherFailuresAreNot)
{
    start(true);
    http.route("/1/statuses/update.xml", {401, {}, "denied"});
    win_and_offer();
    // The win's own delayed try counts as one: the first post and three retries, and the fourth
    // refusal is given up.
    for (qsizetype n = 1; n <= 4; ++n) {
        clock.advance(5000);
        waitForRequests(n);
        expectSignedWin(http.requests()[n - 1]);
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return chat().count("tokenSecret=****") == n; }));
    }
    EXPECT_EQ(chat().last(), "gave up");
    EXPECT_EQ(chat().count("Error communicating with Twitter. 401 Not Authorized."), 4);
    clock.advance(60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(http.requests().size(), 4);

    // The client now holds the account, so the next offer is posted at once; a server error is
    // reported and not retried.
    http.route("/1/statuses/update.xml", {500, {}, "oops"});
    play({kNextWin});
    waitForRequests(5);
    expectSignedWin(http.requests()[4], "http://site.example/log/124");
    waitForChat("Error communicating with Twitter. 500 Internal Server Error.");
    clock.advance(60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(http.requests().size(), 5);
    expectNoSecretWritten();
}

TEST_F(ClientTwitterTest, WithoutAConsumerKeyAWinIsNeverSent)
{
    start(false);
    http.route("/1/statuses/update.xml", {200, {}, "<status/>"});
    win_and_offer();
    clock.advance(5000);
    play({kWin});
    clock.advance(60000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(http.requests().isEmpty());
    EXPECT_FALSE(chat().join(u'\n').contains("Error communicating"));
    expectNoSecretWritten();
}

} // namespace

} // namespace velmor::test

namespace velmor::test {

namespace {

// A "20048" of the kind the server sends, with its own link and a points field.
QString offer(int round, const QString& points = "+8000")
{
    return "20048%a%b%0%2%1%0%7%" + points + "%-8000%0%30%4%c%d%e%log%" + QString::number(round);
}

TEST_F(ClientTwitterTest, WithThePlayersSwitchOffNoWinIsPosted)
{
    start(true, false);
    http.route("/1/statuses/update.xml", {200, {}, "<status/>"});
    win_and_offer();
    clock.advance(5000);
    play({offer(124)});
    clock.advance(60000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(http.requests().isEmpty());
    EXPECT_EQ(table().count_try_resend_tweet, 0);
    EXPECT_TRUE(LogCapture::lines().join(u'\n').contains("posting wins is switched off"));
}

TEST_F(ClientTwitterTest, TheServerCanNeitherPostItsOwnTextNorFloodTheAccount)
{
    start(true);
    http.route("/1/statuses/update.xml", {200, {}, "<status/>"});
    win_and_offer();
    clock.advance(5000);
    waitForRequests(1);
    expectSignedWin(http.requests()[0]);
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return chat().last().startsWith(text("MSG_POST_DONE") + " ["); }));

    // Twenty lines 50 ms apart, each with an advertisement for a points value: none is posted.
    const QString spam = "BUY CHEAP PILLS http://spam.example/" + QString(300, u'x');
    for (int i = 0; i < 20; ++i) {
        play({offer(200 + i, spam)});
        clock.advance(50);
    }
    // The same win again, and links that are no links.
    play({kWin, offer(300).replace("%log%", "%lo g%"), offer(301).replace("%log%", '%' + QString(65, u'a') + '%')});
    QCoreApplication::processEvents();
    EXPECT_EQ(http.requests().size(), 1);
    const QString log = LogCapture::lines().join(u'\n');
    EXPECT_EQ(LogCapture::lines().filter("win tweet dropped: field 8 is no points value").size(), 20) << log.toStdString();
    EXPECT_TRUE(log.contains("has been posted already"));
    EXPECT_EQ(LogCapture::lines().filter("is no part of a link").size(), 2);

    // Real-looking wins in a burst: no more than three in a minute, the rest dropped.
    for (int i = 0; i < 10; ++i)
        play({offer(400 + i)});
    waitForRequests(3);
    clock.advance(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(http.requests().size(), 3) << "the first post and two more within its minute";
    EXPECT_TRUE(LogCapture::lines().join(u'\n').contains("wins have been posted within a minute"));
    clock.advance(60000);
    play({offer(500)});
    waitForRequests(4);
    EXPECT_TRUE(form_parameters(http.requests()[3].body).value(0).second.endsWith("/log/500"));
    expectNoSecretWritten();
}

} // namespace

} // namespace velmor::test
