#include "client_fixture.h"

#include "app/twitter_wiring.h"
#include "base/ini_file.h"
#include "local_http_server.h"
#include "table/form_table.h"
#include "twitter/form_twitter.h"
#include "twitter/twitter_cli.h"
#include "twitter_test_util.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

using namespace velmor;
using velmor::test::FakeGameServer;
using velmor::test::LocalHttpServer;

namespace {

const QString kWin = "20048%a%b%0%2%1%0%7%+8000%-8000%0%30%4%c%d%e%log%123";
// The next win: a win is posted once, so another one has its own link.
const QString kNextWin = "20048%a%b%0%2%1%0%7%+8000%-8000%0%30%4%c%d%e%log%124";

class TwitterClientTest : public test::ClientTest {
protected:
    void SetUp() override {}

    // Starts the client with an mj.ini that names the local API and, when given, the credentials.
    void start(bool credentials, const QStringList& extra = {})
    {
        {
            IniFile ini(data.file("mj.ini"));
            ini.writeString("SERVER", "TWITTER_API", http.baseUrl());
            ini.writeString("SERVER", "WEB", "http://site.example/");
            // The player has switched posting wins on.
            ini.writeString("API", "TWITTER_ON", "1");
            if (credentials) {
                ini.writeString("API", "TWITTER_CONSUMER_KEY", "ckey");
                ini.writeString("API", "TWITTER_CONSUMER_SECRET", "csecret");
            }
            for (int i = 0; i + 2 < extra.size(); i += 3)
                ini.writeString(extra[i], extra[i + 1], extra[i + 2]);
            ASSERT_TRUE(ini.save());
        }
        startClient();
    }

    QAction* menuItem(QMainWindow* window)
    {
        const auto items = window->menuBar()->findChildren<QAction*>("m_twitter");
        return items.isEmpty() ? window->findChild<QAction*>("m_twitter") : items.first();
    }

    // Opens the dialog from a window's menu and runs body while it shows; body closes it.
    void withDialog(QMainWindow* window, std::function<void(Tform_twitter&)> body)
    {
        QAction* item = menuItem(window);
        ASSERT_NE(item, nullptr);
        bool ran = false;
        QTimer::singleShot(0, [&] {
            Tform_twitter* d = form_twitter();
            EXPECT_TRUE(d && d->isVisible());
            if (d) {
                body(*d);
                d->okB->click();
            }
            ran = true;
        });
        item->trigger();
        EXPECT_TRUE(ran);
    }

    LocalHttpServer http;
    test::RecordingOpener opener;
};

} // namespace

TEST_F(TwitterClientTest, LinksAnAccountInTheDialogAndPostsTheWinsTheServerAnnounces)
{
    start(true);
    http.route("/oauth/request_token", {200, {}, "oauth_token=RT&oauth_token_secret=RTS&oauth_callback_confirmed=true"});
    http.route("/oauth/access_token", {200, {}, "oauth_token=AT-1&oauth_token_secret=ATS&user_id=7&screen_name=taro"});
    http.route("/1/statuses/update.xml", {200, {}, "<status/>"});

    withDialog(login(), [&](Tform_twitter& d) {
        EXPECT_TRUE(d.label_not_configured->isHidden());
        d.button_start_twitter->click();
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return !opener.opened.isEmpty(); }));
        d.edit_pin->setText("1234567");
        d.button_pin->click();
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return d.button_reset_twitter->isEnabled(); }));
        EXPECT_FALSE(d.button_start_twitter->isEnabled());
        EXPECT_TRUE(d.bool_auth_done);
    });
    EXPECT_EQ(secrets.read(twitter_token_secret_key()), std::optional<QString>("AT-1"));
    EXPECT_EQ(secrets.read(twitter_secret_secret_key()), std::optional<QString>("ATS"));
    EXPECT_TRUE(form_setting()->bool_twitter_init_done);
    // Nothing of the account is written to the settings file.
    app.reset();
    QFile ini(data.file("mj.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    EXPECT_FALSE(settings.contains("AT-1"));
    EXPECT_FALSE(settings.contains("ATS"));

    // The next run finds the account in the keyring; a win the server announces is posted at once
    // after the first one has installed the stored token.
    startClient();
    signIn();
    server.send(kWin);
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return form_table()->timer_twitter_delay.enabled(); }));
    server.send(kNextWin);
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return http.requests().size() == 3; }));
    const LocalHttpServer::Request& post = http.requests()[2];
    EXPECT_EQ(post.path, QByteArray("/1/statuses/update.xml"));
    EXPECT_EQ(test::field_value(test::oauth_fields(post.headers.value("authorization")), "oauth_token"),
              QByteArray("AT-1"));
    EXPECT_EQ(test::sent_signature(post), test::server_signature(post, "csecret", "ATS"));
    const QString tweet = QString::fromUtf8(test::form_parameters(post.body).value(0).second);
    EXPECT_EQ(tweet, form_table()->text_tweet_last);
    EXPECT_TRUE(tweet.startsWith(text("ROUND_TON_2"))) << tweet.toStdString();
    EXPECT_TRUE(tweet.endsWith(" +8000 -8000 http://site.example/log/124")) << tweet.toStdString();

    // Forgetting the account empties the keyring entries.
    withDialog(form1(), [&](Tform_twitter& d) { d.button_reset_twitter->click(); });
    EXPECT_EQ(secrets.read(twitter_token_secret_key()).value_or("gone"), QString());
    EXPECT_FALSE(form_setting()->bool_twitter_init_done);
}

TEST_F(TwitterClientTest, WithoutConsumerKeyTheDialogSaysWhyAndNothingIsPosted)
{
    // An account left in an older settings file is linked, but nothing can be sent.
    start(false, {"API", "TWITTER_TOKEN", "OLD", "API", "TWITTER_SECRET", "OLDS"});
    EXPECT_EQ(secrets.read(twitter_token_secret_key()), std::optional<QString>("OLD"));
    withDialog(login(), [&](Tform_twitter& d) {
        EXPECT_FALSE(d.label_not_configured->isHidden());
        EXPECT_FALSE(d.button_start_twitter->isEnabled());
        EXPECT_FALSE(d.button_send_tweet->isEnabled());
        EXPECT_TRUE(d.button_reset_twitter->isEnabled());
    });
    signIn();
    const QString before = form_table()->text_tweet_last;
    server.send("20049%1%2%3");
    server.send(kWin);
    server.send(kNextWin);
    // The first win installs the stored token, the second is refused before anything is sent.
    TwitterCli* cli = twitter_cli_of(*form_table());
    ASSERT_NE(cli, nullptr);
    ASSERT_TRUE(FakeGameServer::waitUntil(
        [&] { return cli->RequestKind == TwitterCli::kStatusUpdate && !cli->ResultLines.isEmpty(); }));
    EXPECT_TRUE(cli->ResultLines.first().startsWith("ERROR "));
    EXPECT_EQ(cli->LastHttpStatus, 0);
    EXPECT_TRUE(before.isEmpty());
    EXPECT_FALSE(form_table()->text_tweet_last.isEmpty());
    EXPECT_EQ(cli->AccessToken, QString("OLD"));
    EXPECT_EQ(opener.opened.size(), 0);
    EXPECT_TRUE(http.requests().isEmpty());
}
