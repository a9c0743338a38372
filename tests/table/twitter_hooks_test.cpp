// The table window's Twitter hooks against a recording client: the chat and dialog lines of each
// completion, the retries of a post refused as not authorised, and the delayed post.

#include "table_fixture.h"

#include "table/twitter_link.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velmor {
namespace {

class RecordingClient : public TwitterClientLink {
public:
    std::function<void(int, int)> finished;
    QStringList posts;
    QList<std::pair<QString, QString>> installed;
    QString accessToken, accessSecret;

    void SetAccessToken(const QString& t, const QString& s) override { installed.append({t, s}); }
    void UpdateStatus(const QString& text) override { posts << text; }
    void set_output(std::function<void(const QString&)>) override {}
    void set_site(const QString&) override {}
    void set_on_finished(std::function<void(int, int)> handler) override { finished = std::move(handler); }
    QString access_token() const override { return accessToken; }
    QString access_token_secret() const override { return accessSecret; }
};

class RecordingAccount : public TwitterAccountLink {
public:
    QStringList statuses;
    QList<std::pair<QString, QString>> linked;
    int ensured = 0;

    void account_linked_p(const QString& t, const QString& s) override { linked.append({t, s}); }
    void status_p(const QString& text) override { statuses << text; }
    void ensure_status_p() override { ++ensured; }
};

class TwitterHooksTest : public ::testing::Test {
protected:
    TwitterHooksTest()
    {
        settings.table.table_size_chosen = true;
        Tform_table::Links links;
        links.controller = controller.get();
        links.settings = &settings;
        links.sound_player = &player;
        links.pictures = &test::shared_pictures();
        links.twitter_factory = [this](const QString&, const QString&) {
            auto c = std::make_unique<RecordingClient>();
            client = c.get();
            return c;
        };
        window = std::make_unique<Tform_table>(std::move(links));
        window->twitter_account = &account;
    }

    QStringList chat() const
    {
        const QString text = window->memo_table->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }
    void finish(int kind, int status) { client->finished(kind, status); }
    void refuse() { finish(TwitterClientLink::kStatusUpdate, 401); }

    test::VirtualClockScope clock;
    SoundPlayer player{std::make_unique<test::NoAudioDevice>(), QString()};
    Settings settings;
    RecordingClient* client = nullptr;
    RecordingAccount account;
    std::unique_ptr<TMahjongEngine> controller = test::live_controller();
    std::unique_ptr<Tform_table> window;
};

TEST_F(TwitterHooksTest, EachRefusalIsReportedInTheChatAndTheDialogAndOthersAreSilent)
{
    struct Case {
        int status;
        QString chat;   // empty: nothing reported
        QString dialog;
    };
    const Case cases[] = {
        {304, "Error communicating with Twitter. 304 Not Modified.", "Error communicating 304 Not Modified."},
        {400, "Error communicating with Twitter. 400 Bad Request.", {}},
        {403, "Error communicating with Twitter. 403 Forbidden.", {}},
        {404, "Error communicating with Twitter. 404 Not Found.", {}},
        {500, "Error communicating with Twitter. 500 Internal Server Error.", {}},
        {502, "Error communicating with Twitter. 502 Bad Gateway.", {}},
        {503, "Error communicating with Twitter. 503 Service Unavailable.", {}},
        {0, {}, {}},   // a request that could not start
        {302, {}, {}},
        {429, {}, {}},
    };
    ASSERT_TRUE(client);
    for (const Case& c : cases) {
        for (const int kind : {TwitterClientLink::kStatusUpdate, TwitterClientLink::kAccessToken}) {
            window->memo_table->clear();
            account.statuses.clear();
            finish(kind, c.status);
            const QStringList expected = c.chat.isEmpty() ? QStringList() : QStringList{c.chat};
            EXPECT_EQ(chat(), expected) << c.status;
            const QStringList dialog = c.chat.isEmpty() ? QStringList()
                                                        : QStringList{c.dialog.isEmpty() ? c.chat : c.dialog};
            EXPECT_EQ(account.statuses, dialog) << c.status;
        }
    }
    // None of them is retried, and the request-token step's success changes nothing here.
    finish(TwitterClientLink::kRequestToken, 200);
    clock.advance(60000);
    EXPECT_TRUE(client->posts.isEmpty());
    EXPECT_TRUE(client->installed.isEmpty());
    EXPECT_TRUE(account.linked.isEmpty());
    EXPECT_EQ(window->count_try_resend_tweet, 0);
}

TEST_F(TwitterHooksTest, AnAccessTokenLinksTheAccountAndAPostSaysWhenItWasDone)
{
    client->accessToken = "AT";
    client->accessSecret = "ATS";
    window->count_try_resend_tweet = 2;
    finish(TwitterClientLink::kAccessToken, 200);
    EXPECT_EQ(account.linked, (QList<std::pair<QString, QString>>{{"AT", "ATS"}}));
    EXPECT_EQ(window->token, "AT");
    EXPECT_EQ(window->tokenSecret, "ATS");
    EXPECT_EQ(window->count_try_resend_tweet, 0);
    EXPECT_EQ(chat(), QStringList{"[velmor -> twitter] OK"});
    EXPECT_EQ(account.statuses, QStringList{"[velmor -> twitter] OK"});
    EXPECT_EQ(account.ensured, 1);

    window->count_try_resend_tweet = 3;
    finish(TwitterClientLink::kStatusUpdate, 200);
    EXPECT_EQ(window->count_try_resend_tweet, 0);
    const QRegularExpression done(R"(^MSG_POST_DONE \[\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\]$)");
    EXPECT_TRUE(done.match(chat().value(1)).hasMatch()) << chat().value(1).toStdString();
    EXPECT_EQ(account.statuses.value(1), chat().value(1));
}

TEST_F(TwitterHooksTest, APostRefusedFiveTimesIsRetriedFourTimesFiveSecondsApartThenGivenUp)
{
    window->token = "stored-token";
    window->tokenSecret = "stored-secret";
    window->text_tweet_last = "a win";
    for (int round = 0; round < 2; ++round) {
        client->posts.clear();
        for (int retry = 0; retry < 4; ++retry) {
            refuse();
            EXPECT_EQ(window->count_try_resend_tweet, retry + 1);
            clock.advance(4999);
            EXPECT_EQ(client->posts.size(), retry);
            clock.advance(1);
            EXPECT_EQ(client->posts.size(), retry + 1);
            EXPECT_FALSE(window->timer_twitter_delay.enabled());
        }
        refuse();
        EXPECT_EQ(chat().last(), "gave up");
        clock.advance(60000);
        EXPECT_EQ(client->posts, QStringList(4, "a win"));
        // A post that goes through starts the count again.
        finish(TwitterClientLink::kStatusUpdate, 200);
        EXPECT_EQ(window->count_try_resend_tweet, 0);
    }
    EXPECT_EQ(client->installed.size(), 8);
    EXPECT_EQ(client->installed.first(), (std::pair<QString, QString>{"stored-token", "stored-secret"}));
    // The chat says whether a token is stored, never what it is.
    const QStringList lines = chat();
    EXPECT_EQ(lines.count("token=****"), 10);
    EXPECT_EQ(lines.count("tokenSecret=****"), 10);
    EXPECT_FALSE(window->memo_table->toPlainText().contains("stored-"));
}

TEST_F(TwitterHooksTest, WithoutAStoredTokenARefusalIsNotRetried)
{
    window->token = "stored-token";
    window->text_tweet_last = "a win";
    refuse();
    EXPECT_EQ(chat(), (QStringList{"Error communicating with Twitter. 401 Not Authorized.", "token=****",
                                   "tokenSecret="}));
    EXPECT_EQ(account.statuses, QStringList{"Error communicating with Twitter. 401 Not Authorized."});
    EXPECT_EQ(window->count_try_resend_tweet, 0);
    EXPECT_FALSE(window->timer_twitter_delay.enabled());
    clock.advance(60000);
    EXPECT_TRUE(client->posts.isEmpty());
    EXPECT_TRUE(client->installed.isEmpty());
}

TEST_F(TwitterHooksTest, TheDelayedPostSendsTheKeptTextOnceAndNoTextOver140Units)
{
    for (const int length : {140, 141}) {
        client->posts.clear();
        window->text_tweet_last = QString(length, u'字');
        window->timer_twitter_delay.setInterval(5000);
        window->timer_twitter_delay.start();
        clock.advance(20000);
        EXPECT_FALSE(window->timer_twitter_delay.enabled());
        EXPECT_EQ(client->posts.size(), length <= 140 ? 1 : 0) << length;
    }
}

} // namespace
} // namespace velmor
