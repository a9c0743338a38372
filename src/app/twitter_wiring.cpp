#include "app/twitter_wiring.h"

#include "app/dialog_frame.h"
#include "app/form1.h"
#include "app/form_login.h"
#include "app/form_setting.h"
#include "app/secret_store.h"
#include "app/windows.h"
#include "i18n/i18n.h"
#include "table/form_table.h"
#include "twitter/form_twitter.h"
#include "twitter/twitter_cli.h"
#include "twitter/win_tweet.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace velmor {

namespace {

// The client behind the table window's link.
class TwitterClientAdapter final : public TwitterClientLink {
public:
    TwitterClientAdapter(const QString& key, const QString& secret, const QString& apiBase) : cli_(key, secret)
    {
        cli_.setApiBase(apiBase);
    }

    TwitterCli& client() { return cli_; }

    void SetAccessToken(const QString& token, const QString& secret) override { cli_.SetAccessToken(token, secret); }
    void UpdateStatus(const QString& text) override { cli_.UpdateStatus(text.toUtf8()); }
    void set_output(std::function<void(const QString&)> output) override { cli_.TraceTarget = std::move(output); }
    void set_site(const QString& url) override { cli_.Referer = url; }
    void set_on_finished(std::function<void(int kind, int status)> handler) override
    {
        cli_.OnFinished = [handler = std::move(handler)](TwitterCli& c) {
            if (handler)
                handler(c.RequestKind, c.LastHttpStatus);
        };
    }
    QString access_token() const override { return cli_.AccessToken; }
    QString access_token_secret() const override { return cli_.AccessTokenSecret; }

private:
    TwitterCli cli_;
};

} // namespace

TwitterClientFactory twitter_client_factory(const QString& apiBase)
{
    return [apiBase](const QString& key, const QString& secret) -> std::unique_ptr<TwitterClientLink> {
        return std::make_unique<TwitterClientAdapter>(key, secret, apiBase);
    };
}

TwitterWiring::TwitterWiring(TI18n& i18n, SecretStore& secrets, Tform1& form1, Tlogin& login, Tform_table& table)
    : i18n_(i18n), secrets_(secrets), form1_(form1), login_(login), table_(table)
{
    // The stored account, as an older mj.ini's was moved to the keyring by the login window.
    table_.token = secrets_.read(twitter_token_secret_key()).value_or(QString());
    table_.tokenSecret = secrets_.read(twitter_secret_secret_key()).value_or(QString());
    if (Tform_setting* s = form_setting())
        s->bool_twitter_init_done = bool_twitter_init_ok_f();
    dialog_ = std::make_unique<Tform_twitter>(i18n_, *this);
    table_.twitter_account = this;
    add_menu_items_p();
    form1_.dispatcher().setTwitterTarget(this);
}

TwitterWiring::~TwitterWiring()
{
    form1_.dispatcher().setTwitterTarget(nullptr);
    if (table_.twitter_account == this)
        table_.twitter_account = nullptr;
}

void TwitterWiring::add_menu_items_p()
{
    // The login window's menu gets the item before its separator; the lobby has it in its menu bar.
    auto* loginItem = new QAction(&login_);
    loginItem->setObjectName(QStringLiteral("m_twitter"));
    QMenu* loginMenu = login_.menuBar()->actions().isEmpty() ? nullptr : login_.menuBar()->actions().first()->menu();
    QAction* separator = nullptr;
    if (loginMenu)
        for (QAction* a : loginMenu->actions())
            if (a->isSeparator()) {
                separator = a;
                break;
            }
    if (loginMenu)
        loginMenu->insertAction(separator, loginItem);
    else
        login_.menuBar()->addAction(loginItem);
    auto* lobbyItem = new QAction(&form1_);
    lobbyItem->setObjectName(QStringLiteral("m_twitter"));
    form1_.menuBar()->addAction(lobbyItem);
    for (QAction* item : {loginItem, lobbyItem}) {
        i18n_.register_text(item, QStringLiteral("TWITTER_SETTING"));
        QWidget* over = qobject_cast<QWidget*>(item->parent());
        QObject::connect(item, &QAction::triggered, dialog_.get(), [this, over] { open_p(over); });
    }
}

void TwitterWiring::open_p(QWidget* over)
{
    centre_over(dialog_.get(), over);
    dialog_->exec();
}

void TwitterWiring::account_linked_p(const QString& token, const QString& secret)
{
    dialog_->bool_auth_done = true;
    if (Tform_setting* s = form_setting())
        s->bool_twitter_init_done = true;
    login_.save_twitter_token_p(token, secret);
}

void TwitterWiring::status_p(const QString& text) { dialog_->status_p(text); }

void TwitterWiring::ensure_status_p() { dialog_->ensure_status_p(); }

TwitterCli* twitter_cli_of(Tform_table& table)
{
    auto* adapter = dynamic_cast<TwitterClientAdapter*>(table.twit.get());
    return adapter ? &adapter->client() : nullptr;
}

TwitterCli* TwitterWiring::twit() { return twitter_cli_of(table_); }

QString TwitterWiring::token() const { return table_.token; }

QString TwitterWiring::tokenSecret() const { return table_.tokenSecret; }

bool TwitterWiring::bool_twitter_init_ok_f() const { return !table_.token.isEmpty() && !table_.tokenSecret.isEmpty(); }

void TwitterWiring::reset_twitter_p()
{
    if (Tform_setting* s = form_setting())
        s->bool_twitter_init_done = false;
    if (TwitterCli* cli = twit()) {
        cli->AccessToken.clear();
        cli->AccessTokenSecret.clear();
    }
    login_.save_twitter_token_p(QString(), QString());
    table_.token.clear();
    table_.tokenSecret.clear();
}

void TwitterWiring::set_text_tweet_last(const QString& text) { table_.text_tweet_last = text; }

int TwitterWiring::count_try_resend_tweet() const { return table_.count_try_resend_tweet; }

void TwitterWiring::set_count_try_resend_tweet(int count) { table_.count_try_resend_tweet = count; }

void TwitterWiring::start_twitter_delay_p()
{
    table_.timer_twitter_delay.setInterval(5000);
    table_.timer_twitter_delay.start();
}

QString TwitterWiring::yaku_text() const { return table_.yaku_text; }

QString TwitterWiring::web_site() const { return form1_.settings().server.web; }

bool TwitterWiring::posting_on() const { return form1_.settings().api.bool_twitter_on; }

void TwitterWiring::hd_twitter_agari_p(const QStringList& f)
{
    velmor::hd_twitter_agari_p(f, *this, dialog_->memo_template_agari->toPlainText(), i18n_, winTweetGate_);
}

void TwitterWiring::hd_twitter_result_p(const QStringList& f) { velmor::hd_twitter_result_p(f); }

} // namespace velmor
