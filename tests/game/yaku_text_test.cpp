#include "game/yaku_text.h"
#include "scene/interpreter_state.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

// Every key is its own text, the separator and the win's value written out plainly.
QString key_text(const QString& key)
{
    if (key == QLatin1String("TAG_BS"))
        return QStringLiteral("& ");
    if (key == QLatin1String("HAND_TYPE_0"))
        return QStringLiteral("[s]fu [t]han");
    return key;
}

TEST(YakuText, AWinListsItsYakuInDisplayOrderWithTheDoraLast)
{
    InterpreterState c;
    c.bool_yaku_mode_latest = true;
    for (const int id : {0, 1, 10, 15, 18, 54, 53, 19})
        c.bool_yaku_array[id] = true;
    c.dora_count = 3;
    c.yaku_type = 12, c.agari_hu = 40, c.agari_han = 4;
    const auto t = yaku_panel_text_f(c, false, key_text);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->draw);
    EXPECT_TRUE(t->win);
    // 1 riichi before 18 and 0, 54 between 10 and 15; ids 13 and 14 keep their swapped keys.
    EXPECT_EQ(t->lines, (QStringList{"YAKU_1", "YAKU_18", "YAKU_0", "YAKU_10", "YAKU_54", "YAKU_15", "YAKU_19",
                                     "YAKU_53", "DORA×3"}));
    EXPECT_EQ(t->list, " YAKU_1 & YAKU_18 & YAKU_0 & YAKU_10 & YAKU_54 & YAKU_15 & YAKU_19 & YAKU_53 & DORA×3");
    EXPECT_EQ(t->win_name, "40fu 4han");
    EXPECT_EQ(t->summary(), t->list + " [40fu 4han]");

    c.bool_yaku_array.fill(false);
    c.bool_yaku_array[13] = true;
    c.dora_count = 0;
    EXPECT_EQ(yaku_panel_text_f(c, false, key_text)->lines, QStringList{"YAKU_14"}); // no dora line for 0
    EXPECT_EQ(yaku_display_order().size(), 55u);
}

// The order the yaku panel lists a win in: 1, 18, 2, 11, 12, 13, 14, 0, 5, 3, 4, 6, 7, 8, 9, 10,
// 54, 15, 16, 17, then 19 to 53 rising; yaku 18 comes directly after 1 and before 2.
TEST(YakuText, YakuEighteenComesDirectlyAfterOneAndBeforeTwo)
{
    std::array<int, 55> order{1, 18, 2, 11, 12, 13, 14, 0, 5, 3, 4, 6, 7, 8, 9, 10, 54, 15, 16, 17};
    for (int i = 20; i < 55; ++i)
        order[static_cast<std::size_t>(i)] = i - 1;
    EXPECT_EQ(yaku_display_order(), order);

    const struct {
        std::vector<int> ids;
        QStringList lines;
    } cases[] = {
        {{2, 18, 1}, {"YAKU_1", "YAKU_18", "YAKU_2"}},
        {{2, 18}, {"YAKU_18", "YAKU_2"}},
        {{11, 18, 0}, {"YAKU_18", "YAKU_11", "YAKU_0"}},
    };
    for (const auto& c : cases) {
        InterpreterState state;
        state.bool_yaku_mode_latest = true;
        for (const int id : c.ids)
            state.bool_yaku_array[static_cast<std::size_t>(id)] = true;
        const auto t = yaku_panel_text_f(state, false, key_text);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->lines, c.lines) << c.lines.join(u' ').toStdString();
    }
}

TEST(YakuText, DrawsAndWhatGivesNoText)
{
    using Flag = bool InterpreterState::*;
    struct Case {
        std::vector<Flag> flags;
        bool sanma;
        const char* line;
    };
    const Case cases[] = {
        {{&InterpreterState::bool_ryukyoku_normal}, false, "DRAW_0"},
        {{&InterpreterState::bool_ryukyoku_nagasi}, false, "YAKU_34"},
        {{&InterpreterState::bool_ryukyoku_kaze4}, false, "DRAW_5"},
        {{&InterpreterState::bool_ryukyoku_riti4}, false, "DRAW_3"},
        {{&InterpreterState::bool_ryukyoku_riti4}, true, "DRAW_8"},
        {{&InterpreterState::bool_ryukyoku_kan4}, false, "DRAW_6"},
        {{&InterpreterState::bool_ryukyoku_agari3}, false, "DRAW_4"},
        {{&InterpreterState::bool_ryukyoku_kyuhai}, false, "DRAW_7"},
        {{&InterpreterState::bool_ryukyoku_ron_agari_tyonbo}, false, "DRAW_1"},
        // The first set flag names the draw.
        {{&InterpreterState::bool_ryukyoku_kyuhai, &InterpreterState::bool_ryukyoku_tyonbo}, false, "DRAW_1"},
    };
    for (const auto& c : cases) {
        InterpreterState s;
        s.bool_yaku_mode_latest = true;
        s.bool_yaku_array[1] = true; // a draw wins over any yaku
        for (Flag f : c.flags)
            s.*f = true;
        const auto t = yaku_panel_text_f(s, c.sanma, key_text);
        ASSERT_TRUE(t) << c.line;
        EXPECT_TRUE(t->draw);
        EXPECT_FALSE(t->win);
        EXPECT_EQ(t->lines, QStringList{c.line});
        EXPECT_TRUE(t->list.isEmpty());
    }

    InterpreterState s;
    s.bool_yaku_array[1] = true;
    EXPECT_FALSE(yaku_panel_text_f(s, false, key_text)) << "results not given by id";
    s.bool_yaku_mode_latest = true;
    s.bool_yaku_array[1] = false;
    s.dora_count = 2;
    const auto none = yaku_panel_text_f(s, false, key_text);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->win || none->draw);
    EXPECT_TRUE(none->lines.isEmpty()) << "no yaku: no dora line either";
}

} // namespace
