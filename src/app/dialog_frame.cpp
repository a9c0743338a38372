#include "app/dialog_frame.h"

#include <QHBoxLayout>

namespace velmor {

void centre_over(QWidget* window, const QWidget* owner)
{
    if (!owner)
        return;
    const QRect o = owner->frameGeometry();
    const QSize s = window->frameGeometry().size();
    window->move(o.left() + (o.width() - s.width()) / 2, o.top() + (o.height() - s.height()) / 2);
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
