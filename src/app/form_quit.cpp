#include "app/form_quit.h"

#include "app/captioned.h"
#include "app/dialog_frame.h"
#include "app/windows.h"
#include "i18n/i18n.h"

#include <QCloseEvent>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velmor {

Tform_quit::Tform_quit(TI18n& i18n, QWidget* parent)
    // exit, not quit: quit would first ask every window to close, and closing a window asks again.
    : QDialog(parent), quit_([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("Tform_quit"));
    i18n.register_text(this, QStringLiteral("APP_CAPTION_QUIT"));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(40, 40));
    auto* question = captioned<QLabel>(i18n, this, QStringLiteral("APP_MSG_QUIT_CONFIRM"));
    confirmB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_QUIT"), QStringLiteral("confirmB"));
    cancelB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_CANCEL"));
    cancelB->setDefault(true);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(question, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(14);
    layout->addLayout(top);
    layout->addLayout(button_row({confirmB, cancelB}));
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

void Tform_quit::close_requested_p(QCloseEvent* event, QWidget* owner)
{
    Tform_quit* q = form_quit();
    if (!q || q->terminating()) {
        event->accept();
        return;
    }
    event->ignore();
    q->ask_p(owner);
}

} // namespace velmor
