#pragma once

#include "app/account_db.h"
#include "base/timer.h"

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
class TI18n;

// The login window, the program's main window: game id and password, the stored accounts of
// userid.db, connect and new login, and the web-account sync that fetches the game ids of a web
// account. Passwords go to the secret store only.
class Tlogin : public QMainWindow {
    Q_OBJECT
public:
    Tlogin(TI18n& i18n, SecretStore& secrets, QWidget* parent = nullptr);
    ~Tlogin() override;

    void status_p(const QString& s, int timeout_msec_);
    void connectBClick();
    void newloginBClick();
    void syncBClick();
    // Enables or disables the connect and new-login controls.
    void set_connect_controls_enabled_p(bool on);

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
    QString web_id_str;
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
    void readIni();
    void writeIni() const;
    AccountDb accountDb() const;

    TI18n& i18n_;
    SecretStore& secrets_;
    std::vector<AccountRow> accounts_;
    Timer statusTimer_;
    QString lastId_;
};

// The notice given once when passwords cannot be kept beyond the session.
QString keyring_notice_text(TI18n& i18n);

} // namespace velmor
