#include "app/dialog_frame.h"

#include "base/screen_fit.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>

namespace velmor {

namespace {

// A window's frame is known only once the window manager has framed it.
QMargins frame_of(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (outer == inner)
        return kUsualFrame;
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

void centre_over(QWidget* window, const QWidget* owner)
{
    if (!owner)
        return;
    const QRect o = owner->frameGeometry();
    const QSize s = window->frameGeometry().size();
    window->move(o.left() + (o.width() - s.width()) / 2, o.top() + (o.height() - s.height()) / 2);
    fit_on_screen(window);
}

void centre_on_screen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    fit_on_screen(window);
}

void fit_on_screen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frame_of(window);
    // pos() is where the frame's corner is (or will be); the client area lies inside the frame. A
    // window not shown yet grows to its layout's smallest size when it is.
    const QPoint corner = window->pos();
    const QSize size = window->size().expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
    const QRect client(corner + QPoint(frame.left(), frame.top()), size);
    const QRect fitted = fit_to_screen(client, screen->availableGeometry(), frame);
    if (fitted.size() != window->size())
        window->resize(fitted.size());
    window->move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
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
