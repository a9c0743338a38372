#include "twitter/win_tweet.h"

#include "base/diagnostics.h"
#include "base/log_categories.h"
#include "i18n/i18n.h"
#include "twitter/twitter_cli.h"
#include "twitter/twitter_host.h"

#include "base/clock.h"

#include <algorithm>

namespace velmor {

namespace {

constexpr int kPlusField = 8;
constexpr int kMinusField = 9;
constexpr int kLinkFields[] = {16, 17};
constexpr int kLastField = 17;
// What a refusal quotes of the server's text.
constexpr int kQuoted = 200;

bool is_url_character(QChar c)
{
    static const QString kMarks = QStringLiteral("-._~:/?#[]@!$&'()*+,;=%");
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || kMarks.contains(c));
}

// One line of visible text: no line breaks, control, format or direction characters.
bool is_one_short_line(const QString& text, int maxLength)
{
    if (text.size() > maxLength)
        return false;
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Category k = c.category();
        return k == QChar::Other_Control || k == QChar::Other_Format || k == QChar::Separator_Line ||
               k == QChar::Separator_Paragraph || k == QChar::Other_Surrogate || k == QChar::Other_NotAssigned;
    });
}

QString quoted(const QString& text) { return u'"' + text.left(kQuoted) + u'"'; }

QString link_of(const QStringList& f) { return f.at(kLinkFields[0]) + u'/' + f.at(kLinkFields[1]); }

} // namespace

std::optional<QString> WinTweetGate::field_refusal(const QStringList& f)
{
    if (f.size() <= kLastField)
        return QStringLiteral("the line lacks fields");
    for (const int i : {kPlusField, kMinusField})
        if (!is_one_short_line(f.at(i), kMaxPointsLength))
            return QStringLiteral("field %1 is no points value: %2").arg(i).arg(quoted(f.at(i)));
    for (const int i : kLinkFields) {
        const QString& part = f.at(i);
        if (part.size() > kMaxLinkPartLength || !std::all_of(part.begin(), part.end(), is_url_character))
            return QStringLiteral("field %1 is no part of a link: %2").arg(i).arg(quoted(part));
    }
    return std::nullopt;
}

std::optional<QString> WinTweetGate::post_refusal(const QString& link, qint64 nowMs) const
{
    if (std::find(links_.begin(), links_.end(), link) != links_.end())
        return QStringLiteral("the win %1 has been posted already").arg(quoted(link));
    const auto recent = std::count_if(times_.begin(), times_.end(), [nowMs](qint64 t) { return nowMs - t < kMinuteMs; });
    if (recent >= kMaxPostsPerMinute)
        return QStringLiteral("%1 wins have been posted within a minute").arg(recent);
    return std::nullopt;
}

void WinTweetGate::posted(const QString& link, qint64 nowMs)
{
    links_.push_back(link);
    if (links_.size() > kRememberedLinks)
        links_.pop_front();
    times_.push_back(nowMs);
    while (times_.size() > static_cast<std::size_t>(kMaxPostsPerMinute))
        times_.pop_front();
}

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

void hd_twitter_agari_p(const QStringList& f, TwitterHost& host, const QString& templateText, TI18n& i18n,
                        WinTweetGate& gate)
{
    quietly(lcTwitter, QStringLiteral("hd_twitter_agari_p"), [&] {
        if (!host.posting_on()) {
            qCDebug(lcTwitter) << "win tweet not posted: posting wins is switched off";
            return;
        }
        if (const auto refusal = WinTweetGate::field_refusal(f)) {
            qCWarning(lcTwitter).noquote() << "win tweet dropped:" << *refusal;
            return;
        }
        const WinTweetInputs in{templateText, host.yaku_text(), host.web_site(),
                                [&i18n](const QString& key) { return i18n.translate_f(key); }};
        const std::optional<QString> text = build_win_tweet(f, in);
        if (!text)
            return;
        const QString link = link_of(f);
        const qint64 now = Clock::current().nowMs();
        if (const auto refusal = gate.post_refusal(link, now)) {
            qCWarning(lcTwitter).noquote() << "win tweet dropped:" << *refusal;
            return;
        }
        host.set_text_tweet_last(*text);
        TwitterCli* cli = host.twit();
        if (!cli)
            return;
        if (!cli->AccessToken.isEmpty() && !cli->AccessTokenSecret.isEmpty()) {
            gate.posted(link, now);
            cli->UpdateStatus(text->toUtf8());
        } else if (arm_delayed_post_p(host)) {
            gate.posted(link, now);
        }
    });
}

} // namespace velmor
