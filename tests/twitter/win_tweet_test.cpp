#include "twitter/win_tweet.h"

#include "fake_host.h"
#include "i18n/i18n.h"
#include "twitter/form_twitter.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

QString key_text(const QString& key) { return '<' + key + '>'; }

// A "20048" line: round wind, hand, honba, sticks, turn, the two points, the value fields and the link.
QStringList line(const QString& wind = "0", const QString& hand = "2", const QString& value = "0")
{
    return QStringList{"20048", "a", "b", wind, hand, "1", "0", "7", "+8000", "-8000", value, "30", "4",
                       "c", "d", "e", "log", "123"};
}

QString built(const QStringList& f, const QString& templateText = Tform_twitter::kTemplateAgari,
              const QString& yaku = "YAKU")
{
    return build_win_tweet(f, {templateText, yaku, "http://site.example", key_text}).value_or("(none)");
}

} // namespace

TEST(WinTweet, TemplateIsFilledFromTheLineTheYakuTextAndTheSite)
{
    struct Case {
        const char* name;
        QStringList f;
        QString templateText;
        QString yaku;
        QString tweet;
    };
    const QString rest = " <ROUND_HONBA_1> <ROUND_RITI_0> <TURN_7>";
    const Case cases[] = {
        {"east 2", line(), Tform_twitter::kTemplateAgari, "YAKU",
         "<ROUND_TON_2>" + rest + " YAKU +8000 -8000 http://site.example/log/123"},
        {"south 4", line("1", "4"), "{$round$}", "", "<ROUND_NAN_4>" + rest},
        {"no such wind", line("2", "1"), "{$round$}", "", rest},
        {"no such hand", line("0", "5"), "{$round$}", "", rest},
        {"letter case ignored", line(), "{$URL$}|{$Hand$}|{$USER_plus$}", "Y", "http://site.example/log/123|Y|+8000"},
        {"times sign", line(), "{$hand$}", QString::fromUtf8("ドラ×2"), QString::fromUtf8("ドラx2")},
        {"line breaks removed", line(), "{$user_plus$}\n{$user_minus$}\r\n!", "", "+8000-8000!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(built(c.f, c.templateText, c.yaku), c.tweet) << c.name;
}

TEST(WinTweet, ALineWithoutTheFieldsTheTweetNeedsMakesNoTweet)
{
    EXPECT_EQ(built(line().mid(0, 17)), QString("(none)"));
    EXPECT_EQ(built(line("0", "2", "x")), QString("(none)"));
    EXPECT_NE(built(line("0", "2", "5")), QString("(none)"));
}

TEST(WinTweet, RoundTextComesFromTheTextTables)
{
    TI18n i18n;
    i18n.set_language(1);
    test::FakeTwitterHost host;
    hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n);
    EXPECT_TRUE(host.text_tweet_last.startsWith(i18n.translate_f("ROUND_TON_2") + ' ' +
                                                i18n.translate_f("ROUND_HONBA_1")))
        << host.text_tweet_last.toStdString();
    EXPECT_TRUE(host.text_tweet_last.contains(" +8000 -8000 http://site.example/log/123"));
}

TEST(WinTweet, PostsAtOnceWhenLinkedElseArmsTheDelayedPostForThreeTries)
{
    TI18n i18n;
    {
        // Linked: posted directly, whatever its length.
        test::FakeTwitterHost host;
        host.link();
        host.yaku = QString(200, u'y');
        hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n);
        EXPECT_EQ(host.sent, 1);
        EXPECT_EQ(host.client->RequestKind, TwitterCli::kStatusUpdate);
        EXPECT_GT(host.text_tweet_last.size(), 200);
        EXPECT_EQ(host.delays, 0);
    }
    {
        // A stored account: the client gets it and the post waits for the delay; the next win
        // goes out at once with it.
        test::FakeTwitterHost host;
        host.store();
        hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n);
        EXPECT_EQ(host.client->AccessToken, QString("ST"));
        EXPECT_EQ(host.client->AccessTokenSecret, QString("STS"));
        EXPECT_EQ(host.delays, 1);
        EXPECT_EQ(host.count, 1);
        EXPECT_EQ(host.sent, 0);
        hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n);
        EXPECT_EQ(host.sent, 1);
        EXPECT_EQ(host.delays, 1);
    }
    {
        // After three delayed tries the tweet is only kept.
        test::FakeTwitterHost host;
        host.store();
        host.count = 3;
        hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n);
        EXPECT_EQ(host.delays + host.sent, 0);
        EXPECT_TRUE(host.client->AccessToken.isEmpty());
    }
    {
        // Nothing linked or stored: the tweet is only kept.
        test::FakeTwitterHost host;
        hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n);
        EXPECT_FALSE(host.text_tweet_last.isEmpty());
        EXPECT_EQ(host.delays + host.sent, 0);
    }
}
