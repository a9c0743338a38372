#include "app/form_ad.h"

#include "app/captioned.h"
#include "app/dialog_frame.h"
#include "app/form1.h"
#include "app/form_login.h"
#include "app/windows.h"
#include "i18n/i18n.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velmor {

TAd::TAd(TI18n& i18n, QWidget* parent) : QDialog(parent), i18n_(i18n)
{
    setObjectName(QStringLiteral("TAd"));
    i18n.register_text(this, QStringLiteral("APP_CAPTION_ATTENTION"));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(40, 40));
    textL = new QLabel(this);
    textL->setObjectName(QStringLiteral("textL"));
    textL->setTextFormat(Qt::PlainText);
    textL->setWordWrap(true);
    textL->setMinimumWidth(280);
    okB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_OK"), QStringLiteral("okB"));
    okB->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(textL, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(14);
    layout->addLayout(top);
    layout->addLayout(button_row({okB}));
    connect(okB, &QPushButton::clicked, this, &TAd::after_ok_p);
    detail::set_ad(this);
}

TAd::~TAd() { detail::set_ad(nullptr); }

QString TAd::text() const { return textL->text(); }

QString TAd::message_f(TI18n& i18n, int code)
{
    switch (code) {
    case 3: return QStringLiteral("卓サーバーの回線が切断されました");
    case 5: return i18n.translate_f(QStringLiteral("APP_MSG_SETUP_TABLE_FAILED"));
    case 9: return i18n.translate_f(QStringLiteral("APP_ERR_VERSION"));
    case 18: return QStringLiteral("メールアドレスが不正です");
    case 19:
    case 20: return QStringLiteral("メールアドレス変更に失敗しました");
    case 24: return i18n.translate_f(QStringLiteral("APP_MSG_INPUT_PASSWORD"));
    case 25: return i18n.translate_f(QStringLiteral("APP_MSG_INPUT_GAMEID"));
    case 30: return QStringLiteral("変更失敗 (可能回数を超えています)");
    case 31: return QStringLiteral("ハンドルネーム変更完了");
    case 33: return QStringLiteral("パスワードが違います");
    default: return {};
    }
}

void TAd::show_code_p(int code)
{
    code_ = code;
    textL->setText(message_f(i18n_, code));
    adjustSize();
    if (code == 9) {
        if (form1())
            form1()->disconnect_p();
    } else if (code == 18) {
        if (form1())
            form1()->afterDisconnect_p();
    }
}

void TAd::show_over_p(QWidget* owner, bool modal)
{
    adjustSize();
    centre_over(this, owner);
    if (modal) {
        exec();
    } else {
        setModal(false);
        show();
        raise();
    }
}

void TAd::after_ok_p()
{
    if (code_ == 31 && form1())
        form1()->dispatcher().lobby().after_name_change_ok_p();
    if (login())
        login()->status_p(QString(), 0);
    accept();
}

} // namespace velmor
