#include "twitter/form_twitter.h"

#include "fake_game_server.h"
#include "fake_host.h"
#include "i18n/i18n.h"
#include "twitter_test_util.h"
#include "virtual_clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

struct Dialog {
    explicit Dialog(const QString& consumerKey = "ckey") : host(consumerKey), form(i18n, host)
    {
        form.beep = [this] { ++beeps; };
    }
    QString status() const { return form.StatusBar1->currentMessage(); }

    test::VirtualClockScope clock;
    test::RecordingOpener opener;
    TI18n i18n;
    test::FakeTwitterHost host;
    Tform_twitter form;
    int beeps = 0;
};

} // namespace

TEST(TwitterDialog, ShowsTheLinkedStateAndClearsTheStatusFourSecondsLater)
{
    for (const bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "linked" : "not linked");
        Dialog d;
        if (linked)
            d.host.store();
        d.form.show();
        EXPECT_EQ(d.form.button_start_twitter->isEnabled(), !linked);
        EXPECT_FALSE(d.form.edit_pin->isEnabled());
        EXPECT_FALSE(d.form.button_pin->isEnabled());
        EXPECT_EQ(d.form.button_reset_twitter->isEnabled(), linked);
        EXPECT_EQ(d.form.button_send_tweet->isEnabled(), linked);
        EXPECT_EQ(d.form.memo_twitter->isEnabled(), linked);
        EXPECT_TRUE(d.form.label_not_configured->isHidden());
        EXPECT_EQ(d.status(), linked ? QString("[velmor -> twitter] OK") : QString::fromUtf8("アガリをTwitterに自動投稿しましょう"));
        d.clock.advance(3000);
        // A second text while the timer runs is cleared at the first one's tick.
        d.form.status_p("later");
        d.clock.advance(999);
        EXPECT_EQ(d.status(), QString("later"));
        d.clock.advance(1);
        EXPECT_TRUE(d.status().isEmpty());
    }
}

TEST(TwitterDialog, StartFetchesARequestTokenAndOpensThePinControlsUnlessLinked)
{
    Dialog d;
    d.host.store();
    d.form.show();
    d.form.button_start_twitterClick();
    EXPECT_EQ(d.host.sent, 0);

    Dialog u;
    u.host.http.route("/oauth/request_token", {200, {}, "oauth_token=RT&oauth_token_secret=S&oauth_callback_confirmed=true"});
    u.form.show();
    u.form.button_start_twitter->click();
    EXPECT_EQ(u.host.sent, 1);
    EXPECT_FALSE(u.form.button_start_twitter->isEnabled());
    EXPECT_TRUE(u.form.edit_pin->isEnabled());
    EXPECT_TRUE(u.form.button_pin->isEnabled());
    ASSERT_TRUE(test::FakeGameServer::waitUntil([&] { return !u.opener.opened.isEmpty(); }));

    // An empty PIN only refreshes the controls; a typed one is exchanged.
    u.form.button_pin->click();
    EXPECT_EQ(u.host.sent, 1);
    EXPECT_FALSE(u.form.button_pin->isEnabled());
    u.form.edit_pin->setEnabled(true);
    u.form.edit_pin->setText("7654321");
    u.form.button_pinClick();
    EXPECT_EQ(u.host.sent, 2);
    EXPECT_EQ(u.host.client->Verifier, QString("7654321"));
    EXPECT_EQ(u.host.client->RequestKind, TwitterCli::kAccessToken);
    EXPECT_FALSE(u.form.edit_pin->isEnabled());
}

TEST(TwitterDialog, ResetForgetsALinkedAccount)
{
    Dialog d;
    d.form.button_reset_twitterClick();
    EXPECT_EQ(d.host.resets, 0);
    d.host.store();
    d.form.show();
    d.form.button_reset_twitter->click();
    EXPECT_EQ(d.host.resets, 1);
    EXPECT_TRUE(d.form.button_start_twitter->isEnabled());
    EXPECT_FALSE(d.form.button_reset_twitter->isEnabled());
}

TEST(TwitterDialog, HandTypedTweet)
{
    enum Outcome { Posted, Beep, Delayed, Kept };
    struct Case {
        const char* name;
        bool linkedClient;
        bool stored;
        int length;
        Outcome outcome;
    };
    const Case cases[] = {
        {"linked, one character", true, false, 1, Posted},
        {"linked, 142 characters", true, false, 142, Posted},
        {"linked, empty", true, false, 0, Beep},
        {"linked, 143 characters", true, false, 143, Beep},
        {"stored account only", false, true, 20, Delayed},
        {"stored account, long text", false, true, 141, Delayed},
        {"nothing stored", false, false, 20, Kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog d;
        d.host.count = 2;
        if (c.linkedClient)
            d.host.link();
        if (c.stored)
            d.host.store();
        d.form.memo_twitter->setPlainText(QString(c.length, u'a'));
        d.form.button_send_tweetClick();
        EXPECT_EQ(d.host.sent, c.outcome == Posted ? 1 : 0);
        EXPECT_EQ(d.beeps, c.outcome == Beep ? 1 : 0);
        EXPECT_EQ(d.host.delays, c.outcome == Delayed ? 1 : 0);
        // The counter starts again with every typed tweet.
        EXPECT_EQ(d.host.count, c.outcome == Delayed ? 1 : 0);
        if (c.outcome == Delayed || c.outcome == Kept) {
            EXPECT_EQ(d.host.text_tweet_last.size(), c.length);
        }
        if (c.outcome == Delayed) {
            EXPECT_EQ(d.host.client->AccessToken, QString("ST"));
        }
    }
}

TEST(TwitterDialog, TypingStopsAtOneHundredFortyCharacters)
{
    Dialog d;
    d.host.store();
    d.host.link();
    d.form.show();
    d.form.memo_twitter->setPlainText(QString(139, u'a'));
    d.form.memo_twitter->moveCursor(QTextCursor::End);
    QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    QApplication::sendEvent(d.form.memo_twitter, &b);
    QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
    QApplication::sendEvent(d.form.memo_twitter, &c);
    EXPECT_EQ(d.form.memo_twitter->toPlainText(), QString(139, u'a') + 'b');
}

TEST(TwitterDialog, WithoutConsumerKeyItSaysWhyAndOffersNoLinking)
{
    Dialog d("");
    d.form.show();
    EXPECT_FALSE(d.form.label_not_configured->isHidden());
    EXPECT_EQ(d.form.label_not_configured->text(), d.i18n.translate_f("TWITTER_MSG_NOT_CONFIGURED"));
    EXPECT_FALSE(d.form.button_start_twitter->isEnabled());
    EXPECT_FALSE(d.form.button_send_tweet->isEnabled());
}

TEST(TwitterDialog, CaptionsFollowTheLanguageAndTheTemplateCanBeRestored)
{
    Dialog d;
    EXPECT_EQ(d.form.button_start_twitter->text(), QString::fromUtf8("設定スタート"));
    d.i18n.set_language(1);
    EXPECT_EQ(d.form.windowTitle(), QString("Twitter setting"));
    EXPECT_EQ(d.form.button_start_twitter->text(), QString("Start"));
    EXPECT_EQ(d.form.button_reset_twitter->text(), QString("Delete"));
    EXPECT_EQ(d.form.button_pin->text(), QString("Input PIN"));
    EXPECT_FALSE(d.form.button_send_tweet->toolTip().isEmpty());

    d.form.memo_template_agari->setPlainText("edited {$hand$}");
    d.form.button_init_template_agari->click();
    EXPECT_EQ(d.form.memo_template_agari->toPlainText(),
              QString("{$round$} {$hand$} {$user_plus$} {$user_minus$} {$url$}"));
    EXPECT_EQ(form_twitter(), &d.form);
}
