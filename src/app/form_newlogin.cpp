#include "app/form_newlogin.h"

#include "app/captioned.h"
#include "app/dialog_frame.h"
#include "app/form1.h"
#include "app/form_login.h"
#include "app/windows.h"
#include "base/cp932.h"
#include "i18n/i18n.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

namespace {
// The error text of each check result, by NewLoginCheck.
constexpr const char* kErrorKeys[] = {
    "",
    "APP_ERR_NEW_NAME_EMPTY",
    "APP_ERR_NEW_NAME_TOO_LONG",
    "APP_ERR_NEW_NAME_CHAR",
    "APP_ERR_PASSWORD_MISMATCH",
    "APP_ERR_PASSWORD_TOO_SHORT",
    "APP_ERR_PASSWORD_CHAR",
};

bool has_bad_char(const QString& text)
{
    for (QChar c : text)
        if (c == u'%' || c == u'/' || c == u'\\' || c == u'\'' || c == u'?')
            return true;
    return false;
}

} // namespace

NewLoginCheck newlogin_check_f(const QString& name, const QString& password, const QString& password2)
{
    if (name.isEmpty())
        return NewLoginCheck::NameEmpty;
    if (cp932_byte_count(name) > 16)
        return NewLoginCheck::NameTooLong;
    if (has_bad_char(name))
        return NewLoginCheck::NameBadChar;
    if (password != password2)
        return NewLoginCheck::PasswordMismatch;
    if (password.size() < 6)
        return NewLoginCheck::PasswordTooShort;
    if (has_bad_char(password))
        return NewLoginCheck::PasswordBadChar;
    return NewLoginCheck::Ok;
}

TnewLGD::TnewLGD(TI18n& i18n, QWidget* parent) : QDialog(parent), i18n_(i18n)
{
    setObjectName(QStringLiteral("TnewLGD"));
    i18n.register_text(this, QStringLiteral("APP_CAPTION_NEW_LOGIN"));
    nameE = new QLineEdit(this);
    nameE->setObjectName(QStringLiteral("nameE"));
    passE = new QLineEdit(this);
    passE->setObjectName(QStringLiteral("passE"));
    passE->setEchoMode(QLineEdit::Password);
    pass2E = new QLineEdit(this);
    pass2E->setObjectName(QStringLiteral("pass2E"));
    pass2E->setEchoMode(QLineEdit::Password);
    auto* hint = captioned<QLabel>(i18n, this, QStringLiteral("APP_MSG_NEW_LOGIN_HINT"));
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: #555;"));
    errorL = new QLabel(this);
    errorL->setObjectName(QStringLiteral("errorL"));
    errorL->setTextFormat(Qt::PlainText);
    errorL->setStyleSheet(QStringLiteral("color: #b00020;"));
    okB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_REGISTER"), QStringLiteral("okB"));
    okB->setDefault(true);
    cancelB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_CANCEL"));

    auto* form = new QFormLayout;
    form->addRow(captioned<QLabel>(i18n, this, QStringLiteral("APP_LABEL_NEW_NAME")), nameE);
    form->addRow(captioned<QLabel>(i18n, this, QStringLiteral("APP_LABEL_PASSWORD")), passE);
    form->addRow(captioned<QLabel>(i18n, this, QStringLiteral("APP_LABEL_PASSWORD_AGAIN")), pass2E);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(errorL);
    layout->addLayout(button_row({okB, cancelB}));
    setMinimumWidth(380);

    connect(okB, &QPushButton::clicked, this, &TnewLGD::okBClick);
    connect(cancelB, &QPushButton::clicked, this, &QDialog::reject);
    detail::set_newLGD(this);
}

TnewLGD::~TnewLGD() { detail::set_newLGD(nullptr); }

void TnewLGD::okBClick()
{
    const NewLoginCheck check = newlogin_check_f(nameE->text(), passE->text(), pass2E->text());
    if (check != NewLoginCheck::Ok) {
        errorL->setText(i18n_.translate_f(QString::fromLatin1(kErrorKeys[static_cast<int>(check)])));
        return;
    }
    Tform1* f = form1();
    Tlogin* l = login();
    if (!f || !l)
        return;
    // A new game id belongs to a web account; without one the server would never answer.
    if (l->web_id_str.isEmpty() || l->web_id_password_str.isEmpty()) {
        errorL->setText(i18n_.translate_f(QStringLiteral("APP_ERR_NEW_LOGIN_NO_WEBID")));
        return;
    }
    errorL->clear();
    accept();
    f->bool_syncing = f->bool_syncing1 = f->bool_syncing2 = false;
    f->newlogin = true;
    QString name = nameE->text();
    name.remove(u'\t');
    f->name = name;
    f->password = passE->text();
    l->begin_connect_p(Tlogin::SyncStep::None);
    l->set_connect_controls_enabled_p(false);
    okB->setEnabled(false);
}

void TnewLGD::registration_refused_p()
{
    if (isVisible())
        reject();
    okB->setEnabled(true);
}

void TnewLGD::clear_fields_p()
{
    nameE->clear();
    passE->clear();
    pass2E->clear();
    errorL->clear();
}

} // namespace velmor
