#pragma once

#include <QString>
#include <QStringList>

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

// "20048": builds the win tweet from the dialog's template and keeps it; posts it at once when the
// client holds an access token, otherwise arms the delayed post. Every failure ends it silently.
void hd_twitter_agari_p(const QStringList& f, TwitterHost& host, const QString& templateText, TI18n& i18n);
// "20049": the game result is not tweeted.
inline void hd_twitter_result_p(const QStringList&) {}

} // namespace velmor
