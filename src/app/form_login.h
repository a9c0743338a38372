#pragma once

#include "app/account_db.h"
#include "base/timer.h"

#include <QLoggingCategory>
#include <QMainWindow>
#include <QStringList>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;

namespace velmor {

class SecretStore;
class Settings;
class TI18n;

// Sign-in and account replies that are refused or ignored (off by default).
Q_DECLARE_LOGGING_CATEGORY(lcSignin)

// The login window, the program's main window: game id and password, the stored accounts of
// userid.db, connect and new login, and the web-account sync that fetches the game ids of a web
// account. Passwords go to the secret store only.
class Tlogin : public QMainWindow {
    Q_OBJECT
    // First, as the stored account below refers into it.
    Settings& settings_;

public:
    Tlogin(TI18n& i18n, SecretStore& secrets, Settings& settings, QWidget* parent = nullptr);
    ~Tlogin() override;

    void status_p(const QString& s, int timeout_msec_);
    void connectBClick();
    void newloginBClick();
    void syncBClick();
    // Enables or disables the connect and new-login controls.
    void set_connect_controls_enabled_p(bool on);

    // What the account sync of the current connection waits for: the count of its first command,
    // the list of its second, or nothing (no sync, or its answer has come).
    enum class SyncStep { None, Count, List };
    // True when the sync under way asked for a reply with this code.
    bool sync_awaits_p(const QString& code) const;
    // Opens the connection of a new attempt (login, registration or sync) and says so.
    void begin_connect_p(SyncStep step);
    // "12": the server took the typed password, which is now worth keeping.
    void process_login_accepted_p();

    void process_register_done_p(const QString& idnumber_, const QString& password_, const QString& username_);
    void process_sync_1_p(const QString& count_);
    void process_sync_2_p(const QStringList& sl);
    void process_sync_not_found_1_p();
    void process_sync_not_found_2_p();
    void save_twitter_token_p(const QString& token, const QString& secret);
    void open_url_p(const QString& url);

    // Reloads the account list from userid.db.
    void load_accounts_p();
    const std::vector<AccountRow>& accounts() const { return accounts_; }
    // Fills the boxes from the account at that row.
    void select_account_p(int row);

    QString mac_address;
    QString os_serial;
    // The stored web account (its password is in the keyring).
    QString& web_id_str;
    QString web_id_password_str;
    QString web_id_to_sync_str;
    QString web_password_to_sync_str;

    QLineEdit* idE = nullptr;
    QLineEdit* passE = nullptr;
    QListWidget* accountLB = nullptr;
    QPushButton* connectB = nullptr;
    QPushButton* newloginB = nullptr;
    QLineEdit* webIdE = nullptr;
    QLineEdit* webPassE = nullptr;
    QPushButton* syncB = nullptr;
    QLabel* statusL = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Fills the boxes from the stored account, first moving an older file's passwords to the
    // secret store.
    void loadStoredAccount();
    AccountDb accountDb() const;
    // Deletes every account row with its password.
    void forget_accounts_p();
    void onSessionConnected();
    void onSessionClosed();

    TI18n& i18n_;
    SecretStore& secrets_;
    std::vector<AccountRow> accounts_;
    Timer statusTimer_;
    // The game id last used, as stored.
    QString& lastId_;
    SyncStep syncStep_ = SyncStep::None;
    // The game id and password of a login attempt, kept once the server accepts them.
    QString pendingId_;
    QString pendingPassword_;
    // The connection of the current attempt came up (so its end is a loss, not a failure).
    bool sessionUp_ = false;
};

// The notice given once when passwords cannot be kept beyond the session.
QString keyring_notice_text(TI18n& i18n);

} // namespace velmor
