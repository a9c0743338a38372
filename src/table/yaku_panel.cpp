// The yaku panel of the table's centre: the lines of the last hand's yaku, draw or spectator
// information, shown on the monitor.

#include "table/form_table.h"

#include "base/log_categories.h"
#include "game/yaku_text.h"
#include "i18n/i18n.h"

namespace velmor {

void Tform_table::clear_yaku_p()
{
    quietly(lcTable, QStringLiteral("clear_yaku_p"), [this] {
        yaku_lines.clear();
        if (memo_yaku)
            memo_yaku->clear();
    });
}

void Tform_table::add_yaku_p(const QString& text)
{
    quietly(lcTable, QStringLiteral("add_yaku_p"), [&] {
        yaku_lines << text;
        if (memo_yaku)
            memo_yaku->appendLine(text);
    });
}

void Tform_table::update_yaku_p()
{
    quietly(lcTable, QStringLiteral("update_yaku_p"), [this] {
        if (!mj || !mj->client)
            return;
        const TextLookup names = mj->I18n ? text_lookup(*mj->I18n) : TextLookup();
        const std::optional<YakuPanelText> text = yaku_panel_text_f(*mj->client, mj->sanma_c, names);
        if (!text)
            return;
        clear_yaku_p();
        for (const QString& line : text->lines)
            add_yaku_p(line);
        if (text->draw) {
            mj->yakuInfo = text->lines.front();
            return;
        }
        if (!text->win)
            return;
        // The list began with no separator; every later name had one.
        bool_tag_added = true;
        mj->yakuString = text->list;
        mj->agariString = text->win_name;
        yaku_text = text->summary().trimmed();
    });
}

void Tform_table::set_label_yaku_p(const QString& text)
{
    quietly(lcTable, QStringLiteral("label_yaku"), [&] {
        if (label_yaku)
            label_yaku->setText(text);
    });
}

void Tform_table::show_yaku_p()
{
    // A win's lines come up with its dora (the after-win chain shows the monitor then); a draw has
    // no such step, so the monitor shows its name at once, over the round information, until the
    // next hand's deal hides it.
    quietly(lcTable, QStringLiteral("show_yaku_p"), [this] {
        const bool drawn = mj && mj->client && mj->client->any_draw_flag_f();
        // A server that names its results sends no draw line for the memo: the label names the
        // draw then, by its kind where the flags tell it, else by the text it was given.
        const bool label = drawn && yaku_lines.isEmpty();
        if (label && label_yaku) {
            const TextLookup names = mj->I18n ? text_lookup(*mj->I18n) : TextLookup();
            const QString name = draw_name_f(*mj->client, mj->sanma_c, names);
            if (!name.isEmpty())
                label_yaku->setText(name);
        }
        set_shown(label_yaku, label);
        set_shown(img_monitor_black, drawn);
        if (drawn && img_monitor_black)
            img_monitor_black->bringToFront();
    });
}

} // namespace velmor
