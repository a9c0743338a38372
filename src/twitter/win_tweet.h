#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace velmor {

class TI18n;
class TwitterHost;

// The round text of a "20048" line: the round name (fields 3 and 4: "0" east, "1" south, hands
// 1-4; otherwise nothing), the honba (field 5), the riichi sticks on the table (field 6) and the
// turn (field 7), each looked up and separated by a blank.
QString win_tweet_round_text(const QStringList& f, const std::function<QString(const QString&)>& translate);

// What a win tweet is filled with besides the line's fields.
struct WinTweetInputs {
    QString templateText; // the dialog's win template
    QString yakuText;     // the yaku and value text of the win
    QString webSite;      // the service's site; the link is its root, field 16, "/", field 17
    std::function<QString(const QString&)> translate;
};

// The tweet of a "20048" line: the template's placeholders filled (letter case ignored), "×" as
// "x", and no line breaks. Nothing when the line lacks a field the tweet reads or its field 10
// is no number.
std::optional<QString> build_win_tweet(const QStringList& f, const WinTweetInputs& in);

// What the game server may post to the player's account: the fields a win tweet takes from its
// line must look like a win's (a points value is one short line, a link part holds only characters
// a URL may hold), each win is posted once (by its link) and only a few a minute.
class WinTweetGate {
public:
    static constexpr int kMaxPointsLength = 16;
    static constexpr int kMaxLinkPartLength = 64;
    static constexpr int kMaxPostsPerMinute = 3;
    static constexpr qint64 kMinuteMs = 60 * 1000;
    // The links remembered as posted.
    static constexpr std::size_t kRememberedLinks = 64;

    // Why the line's fields may not go into a tweet; nothing when they may. The line has all the
    // fields a win tweet reads.
    static std::optional<QString> field_refusal(const QStringList& f);
    // Why a post of the win with this link may not go out at nowMs; nothing when it may.
    std::optional<QString> post_refusal(const QString& link, qint64 nowMs) const;
    // The win with this link has been posted (or its post armed) at nowMs.
    void posted(const QString& link, qint64 nowMs);

private:
    std::deque<QString> links_;
    std::deque<qint64> times_;
};

// "20048": only while the player's switch is on and the gate lets the line through, builds the win
// tweet from the dialog's template and keeps it; posts it at once when the client holds an access
// token, otherwise arms the delayed post. A refused line is logged (category velmor.twitter);
// every other failure ends it silently.
void hd_twitter_agari_p(const QStringList& f, TwitterHost& host, const QString& templateText, TI18n& i18n,
                        WinTweetGate& gate);
// "20049": the game result is not tweeted.
inline void hd_twitter_result_p(const QStringList&) {}

} // namespace velmor
