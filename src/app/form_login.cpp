#include "app/form_login.h"

#include "app/captioned.h"
#include "app/dialog_frame.h"
#include "app/form1.h"
#include "app/form_ad.h"
#include "app/form_newlogin.h"
#include "app/form_quit.h"
#include "app/form_setting.h"
#include "app/machine_id.h"
#include "app/secret_store.h"
#include "app/signin_commands.h"
#include "app/windows.h"
#include "base/base64.h"
#include "base/data_folder.h"
#include "base/settings.h"
#include "base/split.h"
#include "base/url_opener.h"
#include "i18n/i18n.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace velmor {

Q_LOGGING_CATEGORY(lcSignin, "velmor.signin", QtWarningMsg)

namespace {
// The banner at the top of the window.
class Banner : public QWidget {
public:
    explicit Banner(QWidget* parent) : QWidget(parent) { setFixedHeight(86); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(0x1d, 0x5c, 0x3a));
        g.setColorAt(1, QColor(0x10, 0x3b, 0x27));
        p.fillRect(rect(), g);
        // A tile as the mark.
        const QRectF tile(22, 16, 40, 54);
        p.setPen(QPen(QColor(0xb8, 0xa9, 0x84), 1.5));
        p.setBrush(QColor(0xfb, 0xf7, 0xec));
        p.drawRoundedRect(tile, 6, 6);
        QFont mark = font();
        mark.setPointSize(22);
        mark.setBold(true);
        p.setFont(mark);
        p.setPen(QColor(0xb0, 0x1e, 0x23));
        p.drawText(tile, Qt::AlignCenter, QStringLiteral("中"));
        QFont title = font();
        title.setPointSize(20);
        title.setBold(true);
        p.setFont(title);
        p.setPen(QColor(0xf2, 0xe6, 0xc8));
        p.drawText(QRect(78, 14, width() - 90, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velmor"));
        QFont sub = font();
        sub.setPointSize(10);
        p.setFont(sub);
        p.setPen(QColor(0xc9, 0xd8, 0xcc));
        p.drawText(QRect(80, 48, width() - 90, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Online Riichi Mahjong  ·  ver %1").arg(kClientVersion));
    }
};

void register_placeholder(TI18n& i18n, QLineEdit* edit, const QString& key)
{
    i18n.register_caption(edit, key, [edit](const QString& text) { edit->setPlaceholderText(text); });
}

std::optional<QString> decode_utf8_base64(const QString& text)
{
    const auto bytes = base64_decode_strict(text.toLatin1());
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

} // namespace

Tlogin::Tlogin(TI18n& i18n, SecretStore& secrets, Settings& settings, QWidget* parent)
    : QMainWindow(parent), settings_(settings), web_id_str(settings.account.web_id), i18n_(i18n), secrets_(secrets),
      statusTimer_(1000, [this] {
          statusTimer_.stop();
          statusL->clear();
      }),
      lastId_(settings.account.id)
{
    setObjectName(QStringLiteral("Tlogin"));
    i18n.register_text(this, QStringLiteral("APP_CAPTION_LOGIN"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(10);
    layout->addWidget(new Banner(central));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 0, 14, 0);
    body->setSpacing(10);
    layout->addLayout(body);

    auto* loginGroup = captioned<QGroupBox>(i18n, central, QStringLiteral("APP_LABEL_LOGIN_GROUP"));
    auto* loginRow = new QHBoxLayout(loginGroup);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(captioned<QLabel>(i18n, loginGroup, QStringLiteral("APP_LABEL_ACCOUNT_LIST")));
    accountLB = new QListWidget(loginGroup);
    accountLB->setObjectName(QStringLiteral("accountLB"));
    accountLB->setMinimumWidth(170);
    accountLB->setMaximumHeight(120);
    listColumn->addWidget(accountLB);
    loginRow->addLayout(listColumn);

    auto* formColumn = new QVBoxLayout;
    auto* form = new QFormLayout;
    idE = new QLineEdit(loginGroup);
    idE->setObjectName(QStringLiteral("idE"));
    idE->setMinimumWidth(180);
    passE = new QLineEdit(loginGroup);
    passE->setObjectName(QStringLiteral("passE"));
    passE->setEchoMode(QLineEdit::Password);
    form->addRow(captioned<QLabel>(i18n, loginGroup, QStringLiteral("APP_LABEL_GAMEID")), idE);
    form->addRow(captioned<QLabel>(i18n, loginGroup, QStringLiteral("APP_LABEL_PASSWORD")), passE);
    formColumn->addLayout(form);
    connectB = captioned<QPushButton>(i18n, loginGroup, QStringLiteral("APP_LABEL_CONNECT"), QStringLiteral("connectB"));
    connectB->setDefault(true);
    connectB->setMinimumWidth(96);
    newloginB = captioned<QPushButton>(i18n, loginGroup, QStringLiteral("APP_LABEL_NEW_LOGIN"), QStringLiteral("newloginB"));
    formColumn->addStretch();
    formColumn->addLayout(button_row({newloginB, connectB}));
    loginRow->addLayout(formColumn, 1);
    body->addWidget(loginGroup);

    auto* webGroup = captioned<QGroupBox>(i18n, central, QStringLiteral("APP_LABEL_WEBID_GROUP"));
    auto* webLayout = new QVBoxLayout(webGroup);
    auto* webHint = captioned<QLabel>(i18n, webGroup, QStringLiteral("APP_MSG_WEBID_HINT"));
    webHint->setWordWrap(true);
    webHint->setStyleSheet(QStringLiteral("color: #555;"));
    webLayout->addWidget(webHint);
    auto* webRow = new QHBoxLayout;
    webIdE = new QLineEdit(webGroup);
    webIdE->setObjectName(QStringLiteral("webIdE"));
    register_placeholder(i18n, webIdE, QStringLiteral("APP_LABEL_WEBID"));
    webPassE = new QLineEdit(webGroup);
    webPassE->setObjectName(QStringLiteral("webPassE"));
    webPassE->setEchoMode(QLineEdit::Password);
    register_placeholder(i18n, webPassE, QStringLiteral("APP_LABEL_PASSWORD"));
    syncB = captioned<QPushButton>(i18n, webGroup, QStringLiteral("APP_LABEL_SYNC"), QStringLiteral("syncB"));
    webRow->addWidget(webIdE, 3);
    webRow->addWidget(webPassE, 2);
    webRow->addWidget(syncB);
    webLayout->addLayout(webRow);
    body->addWidget(webGroup);
    body->addStretch();
    setCentralWidget(central);

    QMenu* menu = menuBar()->addMenu(QString());
    i18n.register_text(menu->menuAction(), QStringLiteral("APP_MENU_LOGIN"));
    QAction* settingA = menu->addAction(QString());
    i18n.register_text(settingA, QStringLiteral("APP_MENU_SETTING"));
    menu->addSeparator();
    QAction* quitA = menu->addAction(QString());
    i18n.register_text(quitA, QStringLiteral("APP_MENU_QUIT"));
    connect(settingA, &QAction::triggered, this, [this] {
        if (Tform_setting* s = form_setting()) {
            s->adjustSize();
            centre_over(s, this);
            s->exec();
        }
    });
    connect(quitA, &QAction::triggered, this, [this] {
        if (Tform_quit* q = form_quit())
            q->ask_p(this);
    });

    StatusBar1 = new QStatusBar(this);
    statusL = new QLabel(StatusBar1);
    statusL->setObjectName(QStringLiteral("statusL"));
    statusL->setTextFormat(Qt::PlainText);
    StatusBar1->addWidget(statusL, 1);
    setStatusBar(StatusBar1);
    setMinimumSize(520, 420);
    resize(540, 440);

    connect(connectB, &QPushButton::clicked, this, &Tlogin::connectBClick);
    connect(newloginB, &QPushButton::clicked, this, &Tlogin::newloginBClick);
    connect(syncB, &QPushButton::clicked, this, &Tlogin::syncBClick);
    connect(passE, &QLineEdit::returnPressed, this, &Tlogin::connectBClick);
    connect(accountLB, &QListWidget::currentRowChanged, this, &Tlogin::select_account_p);

    setTabOrder(idE, passE);
    setTabOrder(passE, connectB);
    setTabOrder(connectB, newloginB);
    setTabOrder(newloginB, accountLB);
    setTabOrder(accountLB, webIdE);
    setTabOrder(webIdE, webPassE);
    setTabOrder(webPassE, syncB);

    detail::set_login(this);
    mac_address = mac_address_f();
    os_serial = os_serial_f();
    loadStoredAccount();
    load_accounts_p();
}

Tlogin::~Tlogin() { detail::set_login(nullptr); }

AccountDb Tlogin::accountDb() const { return AccountDb(data_path(QStringLiteral("userid.db"))); }

void Tlogin::loadStoredAccount()
{
    // Passwords of older versions were kept in the file: they go to the secret store first, and
    // only then out of the file.
    const LegacySecrets old = settings_.legacySecrets();
    if (old.any()) {
        const auto keep = [this](const std::optional<QString>& value, const QString& secretKey) {
            if (value && !value->isEmpty())
                secrets_.write(secretKey, *value);
        };
        if (!lastId_.isEmpty())
            keep(old.password, account_secret_key(lastId_));
        keep(old.web_password, web_account_secret_key());
        keep(old.twitter_token, twitter_token_secret_key());
        keep(old.twitter_secret, twitter_secret_secret_key());
        settings_.removeLegacySecrets();
    }
    if (!web_id_str.isEmpty())
        web_id_password_str = secrets_.read(web_account_secret_key()).value_or(QString());
    webIdE->setText(web_id_str);
    if (!lastId_.isEmpty()) {
        idE->setText(lastId_);
        passE->setText(secrets_.read(account_secret_key(lastId_)).value_or(QString()));
    }
}

void Tlogin::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (idE->text().isEmpty())
        idE->setFocus();
    else
        passE->setFocus();
}

void Tlogin::status_p(const QString& s, int timeout_msec_)
{
    statusL->setText(s);
    statusTimer_.stop();
    if (timeout_msec_ > 0 && !s.isEmpty()) {
        statusTimer_.setInterval(timeout_msec_);
        statusTimer_.start();
    }
}

void Tlogin::set_connect_controls_enabled_p(bool on)
{
    connectB->setEnabled(on);
    newloginB->setEnabled(on);
    syncB->setEnabled(on);
}

void Tlogin::connectBClick()
{
    Tform1* f = form1();
    if (!f || !connectB->isEnabled())
        return;
    const QString id = idE->text();
    const QString pass = passE->text();
    if (id.isEmpty() || pass.isEmpty()) {
        if (TAd* a = ad()) {
            a->show_code_p(id.isEmpty() ? 25 : 24);
            a->show_over_p(this, true);
        }
        return;
    }
    // The id goes into the login command as typed, where "%" would shift the fields after it.
    if (id.contains(u'%')) {
        status_p(i18n_.translate_f(QStringLiteral("APP_ERR_GAMEID_CHAR")), 3000);
        return;
    }
    f->bool_syncing = f->bool_syncing1 = f->bool_syncing2 = false;
    f->idNumber = id;
    f->password = pass;
    f->newlogin = false;
    lastId_ = id;
    begin_connect_p(SyncStep::None);
    // Kept only once the server accepts it, so a mistyped password never replaces the right one.
    pendingId_ = id;
    pendingPassword_ = pass;
    set_connect_controls_enabled_p(false);
    // Dropped while the connection opens; the command that counts is the one sent on "11".
    f->login_p(id, pass);
}

void Tlogin::newloginBClick()
{
    if (TnewLGD* d = newLGD()) {
        d->okB->setEnabled(true);
        d->adjustSize();
        centre_over(d, this);
        d->exec();
    }
}

void Tlogin::syncBClick()
{
    Tform1* f = form1();
    if (!f)
        return;
    web_id_to_sync_str = webIdE->text().trimmed();
    web_password_to_sync_str = webPassE->text();
    if (web_id_to_sync_str.isEmpty() || web_password_to_sync_str.isEmpty())
        return;
    f->bool_syncing = true;
    f->bool_syncing1 = true;
    f->bool_syncing2 = false;
    f->command_to_sync = sync_command_1(web_id_to_sync_str, web_password_to_sync_str);
    // The buttons stay usable: a sync that finds nothing new leaves its connection open.
    begin_connect_p(SyncStep::Count);
}

void Tlogin::begin_connect_p(SyncStep step)
{
    Tform1* f = form1();
    if (!f)
        return;
    pendingId_.clear();
    pendingPassword_.clear();
    ServerConnection& connection = f->clsock();
    connect(&connection, &ServerConnection::sessionConnected, this, &Tlogin::onSessionConnected, Qt::UniqueConnection);
    connect(&connection, &ServerConnection::sessionClosed, this, &Tlogin::onSessionClosed, Qt::UniqueConnection);
    // Closing a connection still open reports its end; the new attempt's text comes after that.
    f->connect_p();
    sessionUp_ = false;
    syncStep_ = step;
    status_p(i18n_.translate_f(QStringLiteral("APP_MSG_CONNECTIONG_TO_HOST")), 0);
}

void Tlogin::onSessionConnected() { sessionUp_ = true; }

void Tlogin::onSessionClosed()
{
    // Whoever closes on purpose (a refusal, the end of a sync) puts its own text after this one.
    status_p(i18n_.translate_f(sessionUp_ ? QStringLiteral("APP_ERR_CONNECTION_LOST")
                                          : QStringLiteral("APP_ERR_CONNECTION_FAILED")),
             0);
    sessionUp_ = false;
    syncStep_ = SyncStep::None;
}

bool Tlogin::sync_awaits_p(const QString& code) const
{
    if (code == QLatin1String("20024") || code == QLatin1String("2026"))
        return syncStep_ != SyncStep::None;
    if (code == QLatin1String("20023"))
        return syncStep_ == SyncStep::Count;
    if (code == QLatin1String("20025"))
        return syncStep_ == SyncStep::List;
    return false;
}

void Tlogin::process_login_accepted_p()
{
    if (!pendingId_.isEmpty())
        secrets_.write(account_secret_key(pendingId_), pendingPassword_);
    pendingId_.clear();
    pendingPassword_.clear();
}

void Tlogin::load_accounts_p()
{
    accounts_ = accountDb().rows().value_or(std::vector<AccountRow>{});
    const QSignalBlocker block(accountLB);
    accountLB->clear();
    for (const AccountRow& row : accounts_) {
        const QString text = row.name.isEmpty() ? row.idNumber : row.name + QStringLiteral("  (") + row.idNumber + u')';
        accountLB->addItem(text);
    }
    for (int i = 0; i < int(accounts_.size()); ++i)
        if (accounts_[i].idNumber == idE->text())
            accountLB->setCurrentRow(i);
}

void Tlogin::select_account_p(int row)
{
    if (row < 0 || row >= int(accounts_.size()))
        return;
    const AccountRow& account = accounts_[row];
    idE->setText(account.idNumber);
    passE->setText(secrets_.read(account_secret_key(account.idNumber)).value_or(QString()));
}

void Tlogin::process_register_done_p(const QString& idnumber_, const QString& password_, const QString& username_)
{
    const QString password = decode_utf8_base64(password_).value_or(QString());
    if (!password.isEmpty())
        secrets_.write(account_secret_key(idnumber_), password);
    accountDb().add({idnumber_, username_, web_id_str});
    lastId_ = idnumber_;
    idE->setText(idnumber_);
    passE->setText(password);
    load_accounts_p();
    if (accountLB->count() > 0) {
        const QSignalBlocker block(accountLB);
        accountLB->setCurrentRow(accountLB->count() - 1);
    }
    if (TnewLGD* d = newLGD())
        d->clear_fields_p();
}

void Tlogin::process_sync_1_p(const QString& count_)
{
    bool ok = false;
    const int count = count_.toInt(&ok);
    if (!ok)
        return;
    Tform1* f = form1();
    if (!f)
        return;
    const bool otherAccount = !web_id_to_sync_str.isEmpty() && web_id_to_sync_str != web_id_str;
    if (otherAccount || count != int(accounts_.size())) {
        f->bool_syncing = true;
        f->bool_syncing2 = true;
        f->bool_syncing1 = false;
        syncStep_ = SyncStep::List;
        f->sendText_p(sync_command_2(web_id_to_sync_str, web_password_to_sync_str));
    } else {
        syncStep_ = SyncStep::None;
        status_p(i18n_.translate_f(QStringLiteral("APP_MSG_MANAGE_WEBID_REGISTER_GAMEID_COMPLETED")), 3000);
    }
}

void Tlogin::process_sync_2_p(const QStringList& sl)
{
    syncStep_ = SyncStep::None;
    // Each of the three lists must decode, and every game id be one, before anything is replaced:
    // a garbled reply must not cost the player the accounts already kept.
    const auto list = [&](int n) -> std::optional<QStringList> {
        if (n >= sl.size())
            return std::nullopt;
        const auto text = decode_utf8_base64(sl[n]);
        if (!text)
            return std::nullopt;
        return split_fields_keep_empty(*text, u',');
    };
    const auto ids = list(1);
    const auto passwords = list(2);
    const auto names = list(3);
    const bool idsOk = ids && std::all_of(ids->begin(), ids->end(), [](const QString& id) {
        return id.isEmpty() || is_game_id(id);
    });
    if (!idsOk || !passwords || !names) {
        qCInfo(lcSignin) << "an account list that does not decode changed nothing";
        status_p(i18n_.translate_f(QStringLiteral("APP_ERR_MANAGE_WEBID_SYNC_FAILED")), 5000);
        return;
    }
    std::vector<AccountRow> rows;
    for (int i = 0; i < ids->size(); ++i) {
        if ((*ids)[i].isEmpty())
            continue;
        rows.push_back({(*ids)[i], i < names->size() ? (*names)[i] : QString(), web_id_to_sync_str});
    }
    const std::vector<AccountRow> old = accounts_;
    if (!accountDb().replaceAll(rows)) {
        if (Tform1* f = form1())
            f->addText_p(QStringLiteral("error process_sync_2_p"));
        return;
    }
    for (const AccountRow& row : old)
        secrets_.remove(account_secret_key(row.idNumber));
    for (int i = 0; i < ids->size(); ++i)
        if (!(*ids)[i].isEmpty() && i < passwords->size())
            secrets_.write(account_secret_key((*ids)[i]), (*passwords)[i]);
    // The accounts now belong to the synced web account, which new registrations use too.
    web_id_str = web_id_to_sync_str;
    web_id_password_str = web_password_to_sync_str;
    secrets_.write(web_account_secret_key(), web_id_password_str);
    load_accounts_p();
    status_p(i18n_.translate_f(QStringLiteral("APP_MSG_MANAGE_WEBID_REGISTER_GAMEID_COMPLETED")), 5000);
    const bool any = !accounts_.empty();
    idE->setEnabled(any || idE->isEnabled());
    passE->setEnabled(any || passE->isEnabled());
    accountLB->setEnabled(any || accountLB->isEnabled());
    if (any && accountLB->currentRow() < 0)
        accountLB->setCurrentRow(0);
}

void Tlogin::forget_accounts_p()
{
    for (const AccountRow& row : accounts_)
        secrets_.remove(account_secret_key(row.idNumber));
    accountDb().clear();
    load_accounts_p();
}

void Tlogin::process_sync_not_found_1_p()
{
    // A mistyped web account says nothing about the game ids kept here: they and their passwords stay.
    syncStep_ = SyncStep::None;
    idE->clear();
    passE->clear();
    lastId_.clear();
    if (Tform1* f = form1()) {
        f->idNumber.clear();
        f->password.clear();
    }
    web_id_str.clear();
    web_id_password_str.clear();
    secrets_.remove(web_account_secret_key());
}

void Tlogin::process_sync_not_found_2_p()
{
    // The web account exists and holds no game id: that empty list is the sync's result.
    forget_accounts_p();
    process_sync_not_found_1_p();
    web_id_str = web_id_to_sync_str;
    web_id_password_str = web_password_to_sync_str;
    secrets_.write(web_account_secret_key(), web_id_password_str);
    status_p(i18n_.translate_f(QStringLiteral("APP_MSG_MANAGE_WEBID_NO_GAMEID_YET")), 5000);
}

void Tlogin::save_twitter_token_p(const QString& token, const QString& secret)
{
    secrets_.write(twitter_token_secret_key(), token);
    secrets_.write(twitter_secret_secret_key(), secret);
}

void Tlogin::open_url_p(const QString& url) { UrlOpener::current().open(QUrl(url)); }

void Tlogin::closeEvent(QCloseEvent* event) { Tform_quit::close_requested_p(event, this); }

QString keyring_notice_text(TI18n& i18n) { return i18n.translate_f(QStringLiteral("APP_MSG_KEYRING_UNAVAILABLE")); }

} // namespace velmor
