#include "records/tool_row.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QWidget>

namespace velmor {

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

} // namespace velmor
