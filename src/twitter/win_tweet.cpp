#include "twitter/win_tweet.h"

#include "base/diagnostics.h"
#include "i18n/i18n.h"
#include "twitter/twitter_cli.h"
#include "twitter/twitter_host.h"

namespace velmor {

QString win_tweet_round_text(const QStringList& f, const std::function<QString(const QString&)>& translate)
{
    QString wind;
    const QString& hand = f.at(4);
    const bool handOk = hand == QLatin1String("1") || hand == QLatin1String("2") || hand == QLatin1String("3") ||
                        hand == QLatin1String("4");
    if (handOk && f.at(3) == QLatin1String("0"))
        wind = translate(QStringLiteral("ROUND_TON_") + hand);
    else if (handOk && f.at(3) == QLatin1String("1"))
        wind = translate(QStringLiteral("ROUND_NAN_") + hand);
    return wind + u' ' + translate(QStringLiteral("ROUND_HONBA_") + f.at(5)) + u' ' +
           translate(QStringLiteral("ROUND_RITI_") + f.at(6)) + u' ' + translate(QStringLiteral("TURN_") + f.at(7));
}

std::optional<QString> build_win_tweet(const QStringList& f, const WinTweetInputs& in)
{
    constexpr int kLastField = 17;
    if (f.size() <= kLastField)
        return std::nullopt;
    bool number = false;
    f.at(10).toLongLong(&number);
    if (!number)
        return std::nullopt;
    QString root = in.webSite;
    if (!root.endsWith(u'/'))
        root += u'/';
    QString text = in.templateText;
    text.replace(QStringLiteral("{$round$}"), win_tweet_round_text(f, in.translate), Qt::CaseInsensitive);
    text.replace(QStringLiteral("{$hand$}"), in.yakuText, Qt::CaseInsensitive);
    text.replace(QStringLiteral("{$user_plus$}"), f.at(8), Qt::CaseInsensitive);
    text.replace(QStringLiteral("{$user_minus$}"), f.at(9), Qt::CaseInsensitive);
    text.replace(QStringLiteral("{$url$}"), root + f.at(16) + u'/' + f.at(17), Qt::CaseInsensitive);
    text.replace(QStringLiteral("×"), QStringLiteral("x"));
    text.remove(u'\n');
    text.remove(u'\r');
    return text;
}

void hd_twitter_agari_p(const QStringList& f, TwitterHost& host, const QString& templateText, TI18n& i18n)
{
    quietly([&] {
        const WinTweetInputs in{templateText, host.yaku_text(), host.web_site(),
                                [&i18n](const QString& key) { return i18n.translate_f(key); }};
        const std::optional<QString> text = build_win_tweet(f, in);
        if (!text)
            return;
        host.set_text_tweet_last(*text);
        TwitterCli* cli = host.twit();
        if (!cli)
            return;
        if (!cli->AccessToken.isEmpty() && !cli->AccessTokenSecret.isEmpty())
            cli->UpdateStatus(text->toUtf8());
        else
            arm_delayed_post_p(host);
    });
}

} // namespace velmor
