// The Twitter hooks of the table window: what a completed request does and the delayed tweet.

#include "table/form_table.h"

#include "base/log_categories.h"
#include "i18n/i18n.h"

#include <QDateTime>

#include <optional>

namespace velmor {

namespace {

// A refused request's line for the chat and for the dialog; other statuses are not reported.
struct TwitterError {
    int status;
    const char* chat;
    const char* dialog;
};

constexpr TwitterError kTwitterErrors[] = {
    {304, "Error communicating with Twitter. 304 Not Modified.", "Error communicating 304 Not Modified."},
    {400, "Error communicating with Twitter. 400 Bad Request.", nullptr},
    {401, "Error communicating with Twitter. 401 Not Authorized.", nullptr},
    {403, "Error communicating with Twitter. 403 Forbidden.", nullptr},
    {404, "Error communicating with Twitter. 404 Not Found.", nullptr},
    {500, "Error communicating with Twitter. 500 Internal Server Error.", nullptr},
    {502, "Error communicating with Twitter. 502 Bad Gateway.", nullptr},
    {503, "Error communicating with Twitter. 503 Service Unavailable.", nullptr},
};

std::optional<TwitterError> twitter_error(int status)
{
    for (const TwitterError& e : kTwitterErrors)
        if (e.status == status)
            return e;
    return std::nullopt;
}

// The retry reports whether a stored value is there, never the value itself.
QString stored_value_line(const QString& name, const QString& value)
{
    return name + u'=' + (value.isEmpty() ? QString() : QStringLiteral("****"));
}

const QString kLinked = QStringLiteral("[velmor -> twitter] OK");
// Retries of a post refused as not authorised before the window gives up.
constexpr int kMaxTweetRetries = 4;
constexpr int kTweetRetryDelayMs = 5000;
// The longest text the delayed post sends (UTF-16 units).
constexpr int kMaxTweetLength = 140;

} // namespace

void Tform_table::TwitterCallBackProc(int kind, int status)
{
    quietly(lcTable, QStringLiteral("TwitterCallBackProc"), [&] {
        if (status == 200) {
            if (kind == TwitterClientLink::kAccessToken) {
                count_try_resend_tweet = 0;
                if (twit) {
                    token = twit->access_token();
                    tokenSecret = twit->access_token_secret();
                }
                if (twitter_account)
                    twitter_account->account_linked_p(token, tokenSecret);
                debug_p(kLinked);
                if (twitter_account) {
                    twitter_account->status_p(kLinked);
                    twitter_account->ensure_status_p();
                }
            } else if (kind == TwitterClientLink::kStatusUpdate) {
                const QString done = links_.i18n ? links_.i18n->translate_f(QStringLiteral("MSG_POST_DONE"))
                                                 : QStringLiteral("MSG_POST_DONE");
                const QString text = done + u' ' +
                                     QDateTime::currentDateTime().toString(QStringLiteral("[yyyy/MM/dd hh:mm:ss]"));
                debug_p(text);
                if (twitter_account)
                    twitter_account->status_p(text);
                count_try_resend_tweet = 0;
            }
            return;
        }
        const std::optional<TwitterError> error = twitter_error(status);
        if (!error)
            return;
        debug_p(QString::fromLatin1(error->chat));
        if (twitter_account)
            twitter_account->status_p(QString::fromLatin1(error->dialog ? error->dialog : error->chat));
        if (status != 401)
            return;
        // The stored token and secret stay out of the chat: the lines only say whether they are set.
        debug_p(stored_value_line(QStringLiteral("token"), token));
        debug_p(stored_value_line(QStringLiteral("tokenSecret"), tokenSecret));
        if (count_try_resend_tweet >= kMaxTweetRetries) {
            debug_p(QStringLiteral("gave up"));
            return;
        }
        if (token.isEmpty() || tokenSecret.isEmpty() || !twit)
            return;
        twit->SetAccessToken(token, tokenSecret);
        timer_twitter_delay.setInterval(kTweetRetryDelayMs);
        timer_twitter_delay.start();
        ++count_try_resend_tweet;
    });
}

void Tform_table::on_timer_twitter_delay_p()
{
    timer_twitter_delay.stop();
    quietly(lcTable, QStringLiteral("on_timer_twitter_delay_p"), [this] {
        if (twit && text_tweet_last.size() <= kMaxTweetLength)
            twit->UpdateStatus(text_tweet_last);
    });
}

} // namespace velmor
