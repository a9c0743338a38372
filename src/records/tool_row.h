#pragma once

#include <QStyle>

#include <array>

class QToolButton;
class QWidget;

namespace velmor {

// One icon button of a record window's button row.
struct ToolButtonSpec {
    QStyle::StandardPixmap icon;
    const char* name;
};

// The button row the log browser and the download list share: two icon buttons on the left and
// the close button on the right, 41 pixels high. The buttons are created into `buttons` in the
// order of `specs`; `topMargin` is the only thing the two windows lay out differently.
QWidget* make_tool_row(QWidget* owner, const std::array<ToolButtonSpec, 3>& specs,
                       const std::array<QToolButton**, 3>& buttons, int topMargin);

} // namespace velmor
