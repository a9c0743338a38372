// The yaku panel's text, shared by the live and the replay tables: the lines of a win or a draw
// from the interpreter's results and the names of the text lookup.

#include "game/yaku_text.h"

#include "scene/interpreter_state.h"

namespace velmor {

const std::array<int, 55>& yaku_display_order()
{
    static const std::array<int, 55> order = [] {
        std::array<int, 55> o{1, 18, 2, 11, 12, 13, 14, 0, 5, 3, 4, 6, 7, 8, 9, 10, 54, 15, 16, 17};
        for (int id = 19; id <= 53; ++id)
            o[static_cast<std::size_t>(id + 1)] = id;
        return o;
    }();
    return order;
}

// The line of the first draw flag that is set; empty when none is.
QString draw_name_f(const InterpreterState& c, bool sanma, const TextLookup& tr)
{
    // The draw name by id; nagashi is named as its yaku.
    constexpr int kNagashi = -1;
    const std::pair<bool, int> draws[] = {
        {c.bool_ryukyoku_normal, 0},          {c.bool_ryukyoku_tyonbo, 1},
        {c.bool_ryukyoku_nagasi, kNagashi},   {c.bool_ryukyoku_kaze4, 5},
        {c.bool_ryukyoku_riti4, sanma ? 8 : 3}, {c.bool_ryukyoku_riti4_tyonbo, 1},
        {c.bool_ryukyoku_kan4, 6},            {c.bool_ryukyoku_agari3, 4},
        {c.bool_ryukyoku_agari3_tyonbo, 1},   {c.bool_ryukyoku_kyuhai, 7},
        {c.bool_ryukyoku_tumo_agari_tyonbo, 1}, {c.bool_ryukyoku_ron_agari_tyonbo, 1},
    };
    for (const auto& [set, id] : draws)
        if (set)
            return id == kNagashi ? get_yaku_name_f(tr, 34) : get_ryukyoku_name_f(tr, id);
    return {};
}

std::optional<YakuPanelText> yaku_panel_text_f(const InterpreterState& c, bool sanma, const TextLookup& tr)
{
    if (!c.bool_yaku_mode_latest)
        return std::nullopt;
    YakuPanelText text;
    if (c.any_draw_flag_f()) {
        text.draw = true;
        text.lines << draw_name_f(c, sanma, tr);
        return text;
    }
    const QString separator = tr ? tr(QStringLiteral("TAG_BS")) : QString();
    const auto add = [&](const QString& name) {
        text.lines << name;
        text.list += u' ' + (text.win ? separator : QString()) + name;
        text.win = true;
    };
    for (const int id : yaku_display_order())
        if (c.bool_yaku_array[static_cast<std::size_t>(id)])
            add(get_yaku_name_f(tr, id));
    if (!text.win)
        return text;
    if (c.dora_count > 0)
        add(get_dora_name_f(tr, c.dora_count));
    text.win_name = get_agari_name_f(tr, c.yaku_type, c.agari_hu, c.agari_han);
    return text;
}

} // namespace velmor
