#pragma once

#include "game/names.h"

#include <QStringList>

#include <array>
#include <optional>

namespace velmor {

struct InterpreterState;

// The yaku panel's text for a hand, as the live and the replay table build it from the
// interpreter's results: one memo line per yaku (or the one line of a draw), and for a win the
// list of names and the hand's value that the summary and the text game log use.
struct YakuPanelText {
    QStringList lines;
    // The hand was drawn: the single line names how.
    bool draw = false;
    // The hand was won with at least one yaku.
    bool win = false;
    // A win's names in display order, the dora count last: " " and the name for the first, " ",
    // the separator ("TAG_BS") and the name for each later one.
    QString list;
    // A win's value (fu and han, or its limit name).
    QString win_name;

    // The list followed by " [", the value and "]".
    QString summary() const { return list + QStringLiteral(" [") + win_name + u']'; }
};

// The ids of the yaku in the order the panel lists them.
const std::array<int, 55>& yaku_display_order();

// The name of the draw, abortive draw or penalty that ended the hand, by its first set draw flag,
// whichever way the server reported it; empty when no draw flag is set.
QString draw_name_f(const InterpreterState& client, bool sanma, const TextLookup& tr);

// Nothing while the server does not report the results by id (`bool_yaku_mode_latest` clear).
// A draw flag wins over any yaku flag, and the first set draw flag names the draw; the four-riichi
// draw has its own name at a three-player table.
std::optional<YakuPanelText> yaku_panel_text_f(const InterpreterState& client, bool sanma, const TextLookup& tr);

} // namespace velmor
