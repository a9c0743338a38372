#pragma once

#include <QString>
#include <QStyle>

#include <array>

class QLabel;
class QObject;
class QStatusBar;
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

// The three-panel status bar of the same windows: a wide first panel, a small second one and a
// right-aligned last one; every label shows plain text and reports its events to `filter`.
// `lastMinimumWidth` is the last panel's smallest width.
QStatusBar* make_status_panels(QWidget* owner, std::array<QLabel*, 3>& panels, QObject* filter, int lastMinimumWidth);

// The file's size in bytes, or -1 when there is no such file.
qint64 file_size(const QString& path);
// A byte count as the record windows show it: at most two decimals, in bytes, KB, MB or GB.
QString format_byte_size(qint64 bytes);
// The status bar's first two panels: the database file's path and, when it exists, its size.
void show_file_status(const std::array<QLabel*, 3>& panels, const QString& path);

} // namespace velmor
