#pragma once

#include <QString>

namespace velmor {

class TwitterCli;

// What the Twitter dialog and the win tweet use of the window that owns the program's Twitter
// client and the linked account (the live table window): the client, the stored access token and
// secret, the kept tweet, the retry counter and the delayed post.
class TwitterHost {
public:
    virtual ~TwitterHost() = default;
    // Null when there is no client.
    virtual TwitterCli* twit() = 0;
    // The stored access token and secret (empty while no account is linked).
    virtual QString token() const = 0;
    virtual QString tokenSecret() const = 0;
    // True when the stored token and secret are both non-empty.
    virtual bool bool_twitter_init_ok_f() const = 0;
    // Forgets the linked account.
    virtual void reset_twitter_p() = 0;
    // The text kept for a delayed post or a retry.
    virtual void set_text_tweet_last(const QString& text) = 0;
    virtual int count_try_resend_tweet() const = 0;
    virtual void set_count_try_resend_tweet(int count) = 0;
    // Arms the delayed post of the kept text: the delay timer at 5000 ms, started.
    virtual void start_twitter_delay_p() = 0;
    // The yaku and value text of the last win, and the service's site.
    virtual QString yaku_text() const = 0;
    virtual QString web_site() const = 0;
    // The player's switch for posting wins (API TWITTER_ON).
    virtual bool posting_on() const = 0;
};

// The delayed post of the kept text when the client holds no access token: with fewer than three
// tries so far and a stored token and secret, the client is given them, the delay is armed and the
// try is counted. False when nothing was armed.
bool arm_delayed_post_p(TwitterHost& host);

} // namespace velmor
