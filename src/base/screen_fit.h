#pragma once

#include <QMargins>
#include <QRect>

namespace velmor {

// Where a window goes so that it lies wholly inside a screen's available area (the screen less its
// panels): `wanted` is the window's client rectangle, `frame` the frame the window manager draws
// around it. A window that fits keeps its size and place; one that reaches past an edge is moved
// back in; one larger than the area is shrunk to it. The result is a client rectangle again.
// An empty area leaves the window as it is.
QRect fit_to_screen(const QRect& wanted, const QRect& available, const QMargins& frame = {});

// The frame to allow for while a window's own is not known (before the window manager has framed
// it): a usual title bar and border.
inline constexpr QMargins kUsualFrame(4, 32, 4, 4);

} // namespace velmor
