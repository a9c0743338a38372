#include "app/form_newlogin.h"

#include "app/captions.h"
#include "app/form1.h"
#include "app/form_login.h"
#include "app/windows.h"
#include "base/cp932.h"
#include "i18n/i18n.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

namespace {
constexpr CaptionText kTitle{"APP_CAPTION_NEW_LOGIN", "新規ID登録", "New GameID"};
constexpr CaptionText kName{"APP_LABEL_NEW_NAME", "ハンドルネーム", "Username"};
constexpr CaptionText kPass{"APP_LABEL_PASSWORD", "パスワード", "Password"};
constexpr CaptionText kPass2{"APP_LABEL_PASSWORD_AGAIN", "パスワード (確認)", "Password (again)"};
constexpr CaptionText kHint{"APP_MSG_NEW_LOGIN_HINT", "名前は16バイトまで、パスワードは6文字以上です。% / \\ ' ? は使えません。",
                            "Names take up to 16 bytes, passwords at least 6 characters. % / \\ ' ? cannot be used."};
constexpr CaptionText kOk{"APP_LABEL_REGISTER", "登録", "Register"};
constexpr CaptionText kCancel{"APP_LABEL_CANCEL", "キャンセル", "Cancel"};

constexpr CaptionText kNoWebAccount{"APP_ERR_NEW_LOGIN_NO_WEBID", "先にWebアカウントと同期してください",
                                   "Please sync with your web account first."};

constexpr CaptionText kErrors[] = {
    {"", "", ""},
    {"APP_ERR_NEW_NAME_EMPTY", "ハンドルネームを入力してください", "Please enter a username."},
    {"APP_ERR_NEW_NAME_TOO_LONG", "ハンドルネームが長すぎます", "The username is too long."},
    {"APP_ERR_NEW_NAME_CHAR", "ハンドルネームに使えない文字があります", "The username contains a character that cannot be used."},
    {"APP_ERR_PASSWORD_MISMATCH", "パスワードが一致しません", "The two passwords differ."},
    {"APP_ERR_PASSWORD_TOO_SHORT", "パスワードは6文字以上にしてください", "The password needs at least 6 characters."},
    {"APP_ERR_PASSWORD_CHAR", "パスワードに使えない文字があります", "The password contains a character that cannot be used."},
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
    register_caption_text(i18n, this, kTitle);
    nameE = new QLineEdit(this);
    nameE->setObjectName(QStringLiteral("nameE"));
    passE = new QLineEdit(this);
    passE->setObjectName(QStringLiteral("passE"));
    passE->setEchoMode(QLineEdit::Password);
    pass2E = new QLineEdit(this);
    pass2E->setObjectName(QStringLiteral("pass2E"));
    pass2E->setEchoMode(QLineEdit::Password);
    auto* hint = new QLabel(this);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: #555;"));
    register_caption_text(i18n, hint, kHint);
    errorL = new QLabel(this);
    errorL->setObjectName(QStringLiteral("errorL"));
    errorL->setTextFormat(Qt::PlainText);
    errorL->setStyleSheet(QStringLiteral("color: #b00020;"));
    okB = new QPushButton(this);
    okB->setObjectName(QStringLiteral("okB"));
    okB->setDefault(true);
    register_caption_text(i18n, okB, kOk);
    cancelB = new QPushButton(this);
    register_caption_text(i18n, cancelB, kCancel);

    auto* form = new QFormLayout;
    auto* nameL = new QLabel(this);
    register_caption_text(i18n, nameL, kName);
    auto* passL = new QLabel(this);
    register_caption_text(i18n, passL, kPass);
    auto* pass2L = new QLabel(this);
    register_caption_text(i18n, pass2L, kPass2);
    form->addRow(nameL, nameE);
    form->addRow(passL, passE);
    form->addRow(pass2L, pass2E);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okB);
    buttons->addWidget(cancelB);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(errorL);
    layout->addLayout(buttons);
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
        errorL->setText(caption_text(i18n_, kErrors[static_cast<int>(check)]));
        return;
    }
    Tform1* f = form1();
    Tlogin* l = login();
    if (!f || !l)
        return;
    // A new game id belongs to a web account; without one the server would never answer.
    if (l->web_id_str.isEmpty() || l->web_id_password_str.isEmpty()) {
        errorL->setText(caption_text(i18n_, kNoWebAccount));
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
    l->status_p(i18n_.translate_f(QStringLiteral("APP_MSG_CONNECTIONG_TO_HOST")), 0);
    l->set_connect_controls_enabled_p(false);
    okB->setEnabled(false);
    f->connect_p();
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
