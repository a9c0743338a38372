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
    WinTweetGate gate;
    test::FakeTwitterHost host;
    hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n, gate);
    EXPECT_TRUE(host.text_tweet_last.startsWith(i18n.translate_f("ROUND_TON_2") + ' ' +
                                                i18n.translate_f("ROUND_HONBA_1")))
        << host.text_tweet_last.toStdString();
    EXPECT_TRUE(host.text_tweet_last.contains(" +8000 -8000 http://site.example/log/123"));
}

TEST(WinTweet, PostsAtOnceWhenLinkedElseArmsTheDelayedPostForThreeTries)
{
    TI18n i18n;
    {
        WinTweetGate gate;
        // Linked: posted directly, whatever its length.
        test::FakeTwitterHost host;
        host.link();
        host.yaku = QString(200, u'y');
        hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n, gate);
        EXPECT_EQ(host.sent, 1);
        EXPECT_EQ(host.client->RequestKind, TwitterCli::kStatusUpdate);
        EXPECT_GT(host.text_tweet_last.size(), 200);
        EXPECT_EQ(host.delays, 0);
    }
    {
        // A stored account: the client gets it and the post waits for the delay; the next win
        // goes out at once with it.
        WinTweetGate gate;
        test::FakeTwitterHost host;
        host.store();
        hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n, gate);
        EXPECT_EQ(host.client->AccessToken, QString("ST"));
        EXPECT_EQ(host.client->AccessTokenSecret, QString("STS"));
        EXPECT_EQ(host.delays, 1);
        EXPECT_EQ(host.count, 1);
        EXPECT_EQ(host.sent, 0);
        QStringList next = line();
        next[17] = "124";
        hd_twitter_agari_p(next, host, Tform_twitter::kTemplateAgari, i18n, gate);
        EXPECT_EQ(host.sent, 1);
        EXPECT_EQ(host.delays, 1);
    }
    {
        // After three delayed tries the tweet is only kept.
        WinTweetGate gate;
        test::FakeTwitterHost host;
        host.store();
        host.count = 3;
        hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n, gate);
        EXPECT_EQ(host.delays + host.sent, 0);
        EXPECT_TRUE(host.client->AccessToken.isEmpty());
    }
    {
        // Nothing linked or stored: the tweet is only kept.
        WinTweetGate gate;
        test::FakeTwitterHost host;
        hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n, gate);
        EXPECT_FALSE(host.text_tweet_last.isEmpty());
        EXPECT_EQ(host.delays + host.sent, 0);
    }
}

TEST(WinTweetGate, OnlyFieldsThatLookLikeAWinsGoIntoATweet)
{
    struct Case {
        const char* name;
        int field;
        QString value;
        bool taken;
    };
    const Case cases[] = {
        {"a real win", 8, "+8000", true},
        {"sixteen characters", 9, QString(16, u'9'), true},
        {"seventeen characters", 8, QString(17, u'9'), false},
        {"spam", 8, "BUY CHEAP PILLS http://spam.example/" + QString(300, u'x'), false},
        {"line break", 9, "-8000\nBUY", false},
        {"carriage return", 8, "+8000\r", false},
        {"control character", 8, QString("+80") + QChar(0x07), false},
        {"direction override", 9, QString("-8000") + QChar(0x202e), false},
        {"a real link", 16, "log", true},
        {"a query", 17, "123?tw=1&x=%20", true},
        {"blank in the link", 16, "lo g", false},
        {"line break in the link", 17, "123\nBUY", false},
        {"non-ASCII in the link", 16, QString::fromUtf8("ログ"), false},
        {"markup in the link", 17, "<script>", false},
        {"64 characters", 17, QString(64, u'a'), true},
        {"65 characters", 16, QString(65, u'a'), false},
    };
    for (const Case& c : cases) {
        QStringList f = line();
        f[c.field] = c.value;
        const auto refusal = WinTweetGate::field_refusal(f);
        EXPECT_EQ(!refusal.has_value(), c.taken) << c.name;
        if (refusal) { // the refusal quotes no more than 200 characters of the line
            EXPECT_LE(refusal->size(), 260) << c.name;
        }
    }
    EXPECT_TRUE(WinTweetGate::field_refusal(line().mid(0, 17)).has_value());
}

TEST(WinTweetGate, EachWinIsPostedOnceAndOnlyAFewAMinute)
{
    WinTweetGate gate;
    constexpr qint64 minute = 60000;
    EXPECT_FALSE(gate.post_refusal("log/1", 0));
    gate.posted("log/1", 0);
    EXPECT_TRUE(gate.post_refusal("log/1", 5 * minute)) << "the same win again, even much later";
    gate.posted("log/2", 1000);
    gate.posted("log/3", 2000);
    EXPECT_TRUE(gate.post_refusal("log/4", 59999)) << "a fourth within the minute of the first";
    EXPECT_FALSE(gate.post_refusal("log/4", 60000));
    gate.posted("log/4", 60000);
    EXPECT_TRUE(gate.post_refusal("log/5", 60999));
    EXPECT_FALSE(gate.post_refusal("log/5", 61000));
}

TEST(WinTweet, NothingIsPostedWhileThePlayersSwitchIsOffOrTheLineIsRefused)
{
    TI18n i18n;
    WinTweetGate gate;
    test::FakeTwitterHost host;
    host.link();
    host.posting = false;
    hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n, gate);
    EXPECT_EQ(host.sent, 0);
    EXPECT_TRUE(host.text_tweet_last.isEmpty());

    host.posting = true;
    QStringList spam = line();
    spam[8] = "BUY CHEAP PILLS http://spam.example/";
    hd_twitter_agari_p(spam, host, Tform_twitter::kTemplateAgari, i18n, gate);
    EXPECT_EQ(host.sent, 0);
    EXPECT_TRUE(host.text_tweet_last.isEmpty());

    // The refused lines did not use up the win: the real one goes out, once.
    hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n, gate);
    hd_twitter_agari_p(line(), host, Tform_twitter::kTemplateAgari, i18n, gate);
    EXPECT_EQ(host.sent, 1);
}
