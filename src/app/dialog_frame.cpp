#include "app/dialog_frame.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>

namespace velmor {

void centre_over(QWidget* window, const QWidget* owner)
{
    if (!owner)
        return;
    const QRect o = owner->frameGeometry();
    const QSize s = window->frameGeometry().size();
    window->move(o.left() + (o.width() - s.width()) / 2, o.top() + (o.height() - s.height()) / 2);
}

void centre_on_screen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

QHBoxLayout* button_row(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* b : buttons)
        row->addWidget(b);
    return row;
}

} // namespace velmor
