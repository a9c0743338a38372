// The yaku panel of the table's centre: the lines of the last hand's yaku, draw or spectator
// information, shown on the monitor.

#include "table/form_table.h"

#include "base/log_categories.h"

namespace velmor {

void Tform_table::clear_yaku_p()
{
    quietly(lcTable, QStringLiteral("clear_yaku_p"), [this] { yaku_lines.clear(); });
}

void Tform_table::add_yaku_p(const QString& text)
{
    quietly(lcTable, QStringLiteral("add_yaku_p"), [&] { yaku_lines << text; });
}

void Tform_table::update_yaku_p()
{
    // The rebuild from the interpreter's results comes with the yaku panel's text builder; until
    // then a call says so instead of passing unseen.
    qCWarning(lcTable) << "update_yaku_p: the yaku panel's text builder is not built yet";
}

void Tform_table::show_yaku_p()
{
    // The monitor cover goes, uncovering the panel.
    quietly(lcTable, QStringLiteral("show_yaku_p"), [this] { set_shown(img_monitor_black, false); });
}

} // namespace velmor
