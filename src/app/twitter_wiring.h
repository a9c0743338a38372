#pragma once

#include "app/dispatch_targets.h"
#include "table/twitter_link.h"
#include "twitter/twitter_host.h"
#include "twitter/win_tweet.h"

#include <memory>

class QMainWindow;
class QWidget;

namespace velmor {

class SecretStore;
class TI18n;
class Tform1;
class Tform_table;
class Tform_twitter;
class Tlogin;

// The factory the table window makes its Twitter client with: the consumer key and secret it is
// given, on the API address of the settings.
TwitterClientFactory twitter_client_factory(const QString& apiBase);
// The client the table window holds, when it was made by that factory.
TwitterCli* twitter_cli_of(Tform_table& table);

// Twitter in the running program: the dialog (opened from the login and lobby menus), the
// account as the table window keeps it (token and secret from the keyring, saved there when the
// table window's completion handler reports a linked account, forgotten by the reset) and the
// lobby's tweet handlers of the dispatcher.
class TwitterWiring final : public TwitterHost, public TwitterTarget, public TwitterAccountLink {
public:
    TwitterWiring(TI18n& i18n, SecretStore& secrets, Tform1& form1, Tlogin& login, Tform_table& table);
    ~TwitterWiring() override;
    TwitterWiring(const TwitterWiring&) = delete;
    TwitterWiring& operator=(const TwitterWiring&) = delete;

    Tform_twitter& dialog() { return *dialog_; }
    // Shows the dialog modally, centred over the window.
    void open_p(QWidget* over);

    // TwitterHost
    TwitterCli* twit() override;
    QString token() const override;
    QString tokenSecret() const override;
    bool bool_twitter_init_ok_f() const override;
    void reset_twitter_p() override;
    void set_text_tweet_last(const QString& text) override;
    int count_try_resend_tweet() const override;
    void set_count_try_resend_tweet(int count) override;
    void start_twitter_delay_p() override;
    QString yaku_text() const override;
    QString web_site() const override;
    bool posting_on() const override;

    // TwitterTarget: "20048" and "20049" (Tform1.hd_twitter_agari_p, hd_twitter_result_p).
    void hd_twitter_agari_p(const QStringList& f) override;
    void hd_twitter_result_p(const QStringList& f) override;

    // TwitterAccountLink: what the table window's completion handler reports.
    void account_linked_p(const QString& token, const QString& secret) override;
    void status_p(const QString& text) override;
    void ensure_status_p() override;

private:
    void add_menu_items_p();

    TI18n& i18n_;
    SecretStore& secrets_;
    Tform1& form1_;
    Tlogin& login_;
    Tform_table& table_;
    std::unique_ptr<Tform_twitter> dialog_;
    WinTweetGate winTweetGate_;
};

} // namespace velmor
