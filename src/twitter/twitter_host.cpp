#include "twitter/twitter_host.h"

#include "twitter/twitter_cli.h"

namespace velmor {

bool arm_delayed_post_p(TwitterHost& host)
{
    TwitterCli* cli = host.twit();
    const int tries = host.count_try_resend_tweet();
    if (!cli || tries >= 3 || host.token().isEmpty() || host.tokenSecret().isEmpty())
        return false;
    cli->SetAccessToken(host.token(), host.tokenSecret());
    host.start_twitter_delay_p();
    host.set_count_try_resend_tweet(tries + 1);
    return true;
}

} // namespace velmor
