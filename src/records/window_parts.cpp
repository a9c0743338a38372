#include "records/window_parts.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>

namespace velmor {

namespace {
constexpr int kPanelWidths[3] = {500, 80, 300};
} // namespace

QWidget* make_tool_row(QWidget* owner, const std::array<ToolButtonSpec, 3>& specs,
                       const std::array<QToolButton**, 3>& buttons, int topMargin)
{
    auto* panel = new QWidget(owner);
    panel->setFixedHeight(41);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, topMargin, 4, 4);
    row->setSpacing(4);
    for (std::size_t i = 0; i < specs.size(); ++i) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QLatin1String(specs[i].name));
        b->setFixedSize(32, 32);
        b->setIcon(owner->style()->standardIcon(specs[i].icon));
        b->setIconSize(QSize(22, 22));
        b->setAutoRaise(true);
        *buttons[i] = b;
        if (i + 1 == specs.size())
            row->addStretch(1);
        row->addWidget(b);
    }
    return panel;
}

QStatusBar* make_status_panels(QWidget* owner, std::array<QLabel*, 3>& panels, QObject* filter, int lastMinimumWidth)
{
    auto* status = new QStatusBar(owner);
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(status);
        label->setTextFormat(Qt::PlainText);
        label->setMinimumWidth(i == 2 ? lastMinimumWidth : kPanelWidths[i] / 4);
        label->setMaximumWidth(kPanelWidths[i]);
        label->installEventFilter(filter);
        panels[static_cast<std::size_t>(i)] = label;
        if (i == 2) {
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            status->addPermanentWidget(label);
        } else {
            status->addWidget(label, i == 0 ? 1 : 0);
        }
    }
    status->installEventFilter(filter);
    return status;
}

qint64 file_size(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

QString format_byte_size(qint64 bytes)
{
    // "#.##": at most two decimals, no trailing zeros, no leading zero before the point.
    auto format = [](double value, const char* unit) {
        QString text = QString::number(value, 'f', 2);
        while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
            text.chop(1);
        if (text == u"0")
            text.clear();
        return text + u' ' + QLatin1String(unit);
    };
    if (bytes > 1073741824)
        return format(static_cast<double>(bytes) / 1073741824.0, "GB");
    if (bytes > 1048576)
        return format(static_cast<double>(bytes) / 1048576.0, "MB");
    if (bytes > 1024)
        return format(static_cast<double>(bytes) / 1024.0, "KB");
    return format(static_cast<double>(bytes), "bytes");
}

void show_file_status(const std::array<QLabel*, 3>& panels, const QString& path)
{
    panels[0]->setText(QDir::toNativeSeparators(path));
    const qint64 size = file_size(path);
    if (size >= 0)
        panels[1]->setText(format_byte_size(size));
}

} // namespace velmor
