#pragma once

#include <QRect>

namespace velmor {

// The window's rectangle moved, as little as needed, to lie inside the available screen area;
// a window larger than the area keeps its top-left corner on the area's.
inline QRect fit_into_available(QRect window, const QRect& available)
{
    if (!available.isValid())
        return window;
    if (window.right() > available.right())
        window.moveRight(available.right());
    if (window.bottom() > available.bottom())
        window.moveBottom(available.bottom());
    if (window.left() < available.left())
        window.moveLeft(available.left());
    if (window.top() < available.top())
        window.moveTop(available.top());
    return window;
}

} // namespace velmor
