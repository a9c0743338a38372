#pragma once

// A stand-in for the window that owns the Twitter client and the linked account: a real client
// against the local HTTP server, and the account state as plain fields.

#include "local_http_server.h"
#include "twitter/twitter_cli.h"
#include "twitter/twitter_host.h"

#include <memory>

namespace velmor::test {

class FakeTwitterHost : public TwitterHost {
public:
    explicit FakeTwitterHost(const QString& consumerKey = "ckey")
        : client(std::make_unique<TwitterCli>(consumerKey, "csecret"))
    {
        client->setApiBase(http.baseUrl());
        client->OnClientCreated = [this](TwitterCli&) { ++sent; };
    }

    TwitterCli* twit() override { return client.get(); }
    QString token() const override { return stored_token; }
    QString tokenSecret() const override { return stored_secret; }
    bool bool_twitter_init_ok_f() const override { return !stored_token.isEmpty() && !stored_secret.isEmpty(); }
    void reset_twitter_p() override
    {
        ++resets;
        stored_token.clear();
        stored_secret.clear();
    }
    void set_text_tweet_last(const QString& text) override { text_tweet_last = text; }
    int count_try_resend_tweet() const override { return count; }
    void set_count_try_resend_tweet(int c) override { count = c; }
    void start_twitter_delay_p() override { ++delays; }
    QString yaku_text() const override { return yaku; }
    QString web_site() const override { return site; }
    bool posting_on() const override { return posting; }

    // The client holds an access token, as after linking.
    void link() { client->SetAccessToken("AT", "ATS"); }
    // The account is stored, as after a start with a linked account.
    void store() { stored_token = "ST", stored_secret = "STS"; }

    LocalHttpServer http;
    std::unique_ptr<TwitterCli> client;
    QString stored_token, stored_secret, text_tweet_last, yaku, site = "http://site.example/";
    int count = 0, delays = 0, resets = 0, sent = 0;
    bool posting = true;
};

} // namespace velmor::test
