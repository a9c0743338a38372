// The yaku memo on the centre's black monitor and the one-line summary bar over the table.

#include "replay/form_table_replay.h"

#include "base/log_categories.h"
#include "game/names.h"
#include "game/presentation/replay_yaku_bar.h"
#include "game/yaku_text.h"
#include "i18n/i18n.h"
#include "scene/interpreter_state.h"
#include "scene/table_state.h"

namespace velmor {

void Tform_table_replay::clear_yaku_p()
{
    quietly(lcTable, QStringLiteral("clear_yaku_p"), [this] { memo_yaku->clear(); });
}

void Tform_table_replay::add_yaku_p(const QString& text)
{
    quietly(lcTable, QStringLiteral("add_yaku_p"), [&] { memo_yaku->appendLine(text); });
}

void Tform_table_replay::show_yaku_p(const InterpreterState& client, bool sanma)
{
    quietly(lcTable, QStringLiteral("show_yaku_p texts"), [&] {
        const TextLookup names = links_.i18n ? text_lookup(*links_.i18n) : TextLookup();
        // Without the results by id the memo keeps what the caller put into it.
        if (const std::optional<YakuPanelText> text = yaku_panel_text_f(client, sanma, names)) {
            clear_yaku_p();
            bool_tag_added = false;
            // A hand won without a yaku flag shows an empty monitor, even with dora.
            const bool win = !text->draw && text->win;
            if (text->draw || win)
                for (const QString& line : text->lines)
                    add_yaku_p(line);
            if (win) {
                // The list began with no separator; every later name had one.
                bool_tag_added = true;
                show_yaku_replay_p(text->summary());
            }
        }
    });
    // Over the round texts of the centre, which the next hand's round information shows again.
    quietly(lcTable, QStringLiteral("show_yaku_p monitor"), [this] {
        img_monitor_black->bringToFront();
        img_monitor_black->setVisible(true);
    });
}

void Tform_table_replay::show_yaku_p()
{
    if (interpreter_state)
        show_yaku_p(*interpreter_state, table_state && table_state->sanma_c);
    else
        quietly(lcTable, QStringLiteral("show_yaku_p"), [this] { img_monitor_black->setVisible(true); });
}

void Tform_table_replay::hide_yaku_p()
{
    quietly(lcTable, QStringLiteral("hide_yaku_p"), [this] { img_monitor_black->setVisible(false); });
}

void Tform_table_replay::show_yaku_replay_p(const QString& text)
{
    quietly(lcTable, QStringLiteral("show_yaku_replay_p"), [&] {
        label_yaku_replay->setText(text);
        const int lang = links_.i18n ? links_.i18n->lang_id : TI18n::kJapanese;
        const YakuBarPlace at = yaku_bar_place_f(text, lang, img_table->width());
        panel_yaku_replay->setWidth(at.width);
        panel_yaku_replay->setPosition(at.left, panel_yaku_replay->y());
        label_yaku_replay->setWidth(at.width);
        panel_yaku_replay->setVisible(true);
        panel_yaku_replay->bringToFront();
    });
}

QString Tform_table_replay::get_bs_f()
{
    if (!bool_tag_added) {
        bool_tag_added = true;
        return {};
    }
    return links_.i18n ? links_.i18n->translate_f(QStringLiteral("TAG_BS")) : QString();
}

void Tform_table_replay::panel_yaku_replayClick()
{
    quietly(lcTable, QStringLiteral("panel_yaku_replayClick"), [this] { panel_yaku_replay->setVisible(false); });
}

} // namespace velmor
