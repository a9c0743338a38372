#include "app/form_quit.h"

#include "app/captions.h"
#include "app/form_ad.h"
#include "app/windows.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velmor {

namespace {
constexpr CaptionText kTitle{"APP_CAPTION_QUIT", "終了", "Quit"};
constexpr CaptionText kQuestion{"APP_MSG_QUIT_CONFIRM", "Velmorを終了しますか？", "Do you want to quit Velmor?"};
constexpr CaptionText kConfirm{"APP_LABEL_QUIT", "終了する", "Quit"};
constexpr CaptionText kCancel{"APP_LABEL_CANCEL", "キャンセル", "Cancel"};
} // namespace

Tform_quit::Tform_quit(TI18n& i18n, QWidget* parent)
    // exit, not quit: quit would first ask every window to close, and closing a window asks again.
    : QDialog(parent), quit_([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("Tform_quit"));
    register_caption_text(i18n, this, kTitle);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(40, 40));
    auto* question = new QLabel(this);
    register_caption_text(i18n, question, kQuestion);
    confirmB = new QPushButton(this);
    confirmB->setObjectName(QStringLiteral("confirmB"));
    register_caption_text(i18n, confirmB, kConfirm);
    cancelB = new QPushButton(this);
    cancelB->setDefault(true);
    register_caption_text(i18n, cancelB, kCancel);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(question, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirmB);
    buttons->addWidget(cancelB);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(14);
    layout->addLayout(top);
    layout->addLayout(buttons);
    setMinimumWidth(300);
    connect(confirmB, &QPushButton::clicked, this, &Tform_quit::confirmBClick);
    connect(cancelB, &QPushButton::clicked, this, &QDialog::reject);
    detail::set_form_quit(this);
}

Tform_quit::~Tform_quit() { detail::set_form_quit(nullptr); }

void Tform_quit::ask_p(QWidget* owner)
{
    if (isVisible())
        return;
    adjustSize();
    centre_over(this, owner);
    exec();
}

void Tform_quit::confirmBClick()
{
    accept();
    terminate_p();
}

void Tform_quit::terminate_p()
{
    if (terminating_)
        return;
    terminating_ = true;
    if (quit_)
        quit_();
}

} // namespace velmor
