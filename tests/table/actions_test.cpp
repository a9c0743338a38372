// The player's actions on the real table window: the commands each action sends, the turn
// countdown that acts when the time runs out, the call buttons' preview and the keys.

#include "deal_lines.h"
#include "interpreter_fixture.h"

#include "base/tile_code.h"
#include "scene/red_marks.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace velmor;

namespace {

// A dealt four-player table, the own seat at server seat 2, with a hand set directly.
struct ActionTable : test::InterpreterTable {
    int beeps = 0;

    ActionTable()
    {
        // The differences show only while the pointer rests, unless a test switches this on.
        settings.choices.diff_always_on = false;
        mj().beep = [this] { ++beeps; };
        // The start delay the table join sets.
        scene().timer_limit_start.setInterval(600);
        lines(test::deal_script(false).lines());
        recorder.lines.clear();
        mj().myPos = 2;
        window->show();
    }
    // The window pixel of a point of the table picture.
    QPoint at(QPointF p) const { return window->vgScene1->mapFromScene(p); }
    QPoint centre(const vg::TvgObject* item) const { return at(item->sceneBoundingRect().center()); }
    // A real press of the mouse on the item, through the view.
    void click(const vg::TvgObject* item, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window->vgScene1->viewport(), button, {}, centre(item));
    }
    void click(TTileObject* t, Qt::MouseButton button = Qt::LeftButton) { click(t->pai_image_2d.data(), button); }
    void point_at(const vg::TvgObject* item) { QTest::mouseMove(window->vgScene1->viewport(), centre(item)); }
    void point_away() { QTest::mouseMove(window->vgScene1->viewport(), at({4, 4})); }
    // The own hand (plain codes, sorted) laid as the row; a red code marks the red tile held.
    void hand(std::vector<int> codes)
    {
        TableState::RedHoldings& red = mj().red[kMe];
        red = {};
        for (int& c : codes)
            take_red_code(red, c);
        std::sort(codes.begin(), codes.end());
        mj().tr.tehai = codes;
        mj().tr.sort_p();
        scene().tehai_p(false);
    }
    // The own draw as the play handling leaves it: the drawn tile beside the hand.
    void draw(int code)
    {
        mj().curTumohai = to_white_pai_number(code);
        mj().curTumohaiIsRed5M = code == 35;
        mj().curTumohaiIsRed5P = code == 36;
        mj().curTumohaiIsRed5S = code == 37;
        mj().canSute = true;
        mj().myTumoTurn = true;
        // A new turn waits for its own reply, as the draw's handling leaves it.
        mj().offer_answered = mj().discard_sent = false;
        TTileObject* t = scene().drawPai_f(code, 0, where::kDrawnMe, 740, 684, 2);
        t->b_tumohai = true;
        scene().tile_current_tumo_of[kMe] = t;
    }
    // A discard of another seat that the player may call.
    void offer(int discard, const QString& buttons)
    {
        mj().curSutehai = discard;
        mj().curTumohai = kNoTile;
        mj().canSute = false;
        line(QStringLiteral("1%") + buttons);
    }
    TTileObject* tile(int index) { return scene().tile_tehai_of[kMe].at(static_cast<std::size_t>(index)); }
    QStringList raised()
    {
        QStringList out;
        for (TTileObject* t : scene().tile_tehai_of[kMe])
            if (t->bool_up)
                out << QString::number(t->pai_Integer);
        if (TTileObject* d = scene().tile_current_tumo_of[kMe]; d && d->bool_up)
            out << QStringLiteral("drawn");
        return out;
    }
};

const std::vector<int> kPlainHand{0, 1, 3, 9, 12, 14, 18, 19, 22, 27, 27, 27, 31};

struct CommandCase {
    const char* name;
    std::function<void(ActionTable&)> set_up;
    std::function<void(ActionTable&)> act;
    QStringList sent;
    int beeps = 0;
};

TEST(PlayerActions, EachActionSendsItsCommandOrNothing)
{
    using T = ActionTable;
    const auto hand = [](std::vector<int> h) { return [h](T& t) { t.hand(h); }; };
    const auto with = [](std::vector<int> h, int discard, QString buttons) {
        return [=](T& t) {
            t.hand(h);
            t.offer(discard, buttons);
        };
    };
    const std::vector<CommandCase> cases = {
        {"pon", with(kPlainHand, 27, "0%10"), [](T& t) { t.mj().pon_p(); }, {"8%m%4%2"}},
        {"pon of a five holding its red tile", with({21, 22, 37, 30}, 22, "0%10"), [](T& t) { t.mj().pon_p(); },
         {"8%m%4%2%36"}},
        {"pon of a five, the red choice offered and refused",
         with({21, 22, 37, 30}, 22, "0%10"),
         [](T& t) {
             t.line("36");
             t.window->UseRed5CB->setChecked(false);
             t.mj().pon_p();
         },
         {"8%m%4%2"}},
        {"pon holding one", with(kPlainHand, 31, "0%10"), [](T& t) { t.mj().pon_p(); }, {}},
        {"open kan", with(kPlainHand, 27, "4%10"), [](T& t) { t.mj().minkan_p(); }, {"8%m%6%2"}},
        {"open kan holding two", with({5, 5, 30}, 5, "4%10"), [](T& t) { t.mj().minkan_p(); }, {}},
        {"upper chi", with({0, 1, 30}, 2, "1%10"), [](T& t) { t.mj().ueti_p(); }, {"8%m%5%2%0%1"}},
        {"middle chi", with({0, 2, 30}, 1, "2%10"), [](T& t) { t.mj().nakati_p(); }, {"8%m%5%2%0%2"}},
        {"lower chi", with({1, 2, 30}, 0, "3%10"), [](T& t) { t.mj().sitati_p(); }, {"8%m%5%2%1%2"}},
        {"chi lacking a tile beeps", with({1, 30}, 0, "3%10"), [](T& t) { t.mj().sitati_p(); }, {}, 1},
        {"chi on an honour", with({27, 28, 30}, 29, "3%10"), [](T& t) { t.mj().sitati_p(); }, {}},
        {"chi with the red five held, no choice offered",
         with({12, 36, 30}, 14, "1%10"),
         [](T& t) {
             t.mj().red_c = true;
             t.mj().ueti_p();
         },
         {"8%m%5%2%12%36"}},
        {"chi with the red choice offered and refused",
         with({12, 36, 30}, 14, "1%10"),
         [](T& t) {
             t.mj().red_c = true;
             t.line("35");
             t.window->UseRed5CB->setChecked(false);
             t.mj().ueti_p();
             EXPECT_TRUE(t.mj().canUseRed5_TI_c);
         },
         {"8%m%5%2%12%13"}},
        {"closed kan of the one kind",
         hand(kPlainHand),
         [](T& t) {
             t.line("20%27");
             t.mj().ankan_p();
         },
         {"8%m%7%2%27"}},
        {"closed kan with none offered beeps", hand(kPlainHand), [](T& t) { t.mj().ankan_p(); }, {}, 1},
        {"added kan of the one kind",
         hand(kPlainHand),
         [](T& t) {
             t.line("21%9");
             t.mj().kakan_p();
         },
         {"8%m%8%2%9"}},
        {"closed kan of two kinds waits for the tile, a third kind beeps",
         hand({3, 3, 3, 27, 27, 27, 30}),
         [](T& t) {
             t.draw(30);
             t.line("20%3%27");
             t.mj().ankan_p();
             EXPECT_TRUE(t.recorder.lines.isEmpty());
             t.click(t.tile(6));
             t.click(t.tile(4));
         },
         {"8%m%7%2%27"}, 1},
        {"riichi", hand(kPlainHand), [](T& t) { t.mj().riti_p(); }, {"8%m%9%2"}},
        {"riichi once declared", hand(kPlainHand),
         [](T& t) {
             t.mj().riti = true;
             t.mj().riti_p();
         },
         {}},
        {"tsumo", hand(kPlainHand),
         [](T& t) {
             t.draw(5);
             t.mj().agari_p();
         },
         {"8%m%11%2"}},
        {"ron", with(kPlainHand, 5, "8%10"), [](T& t) { t.mj().agari_p(); }, {"8%m%10%2"}},
        {"a win with a drawn tile and a discard on offer", hand(kPlainHand),
         [](T& t) {
             t.draw(5);
             t.mj().curSutehai = 6;
             t.mj().agari_p();
         },
         {}},
        {"nine terminals", hand(kPlainHand), [](T& t) { t.mj().kyuhai_p(); }, {"8%m%29%2"}},
        {"pass", with(kPlainHand, 5, "0%10"),
         [](T& t) {
             t.mj().pass_p();
             EXPECT_FALSE(t.mj().canPass);
         },
         {"8%m%14%2"}},
        {"next hand", hand(kPlainHand), [](T& t) { t.mj().next_p(); }, {"8%c%11"}},
        {"next hand for a spectator", hand(kPlainHand),
         [](T& t) {
             t.mj().audience = true;
             t.mj().next_p();
         },
         {}},
        {"round switches and the rematch's cancel", hand(kPlainHand),
         [](T& t) {
             t.mj().naki_ari_p();
             t.mj().naki_nasi_p();
             t.mj().ron_ari_p();
             t.mj().ron_nasi_p();
             t.mj().saisen_cancel_p();
         },
         {"8%c%30", "8%c%31", "8%c%32", "8%c%33", "3162"}},
        {"click on a hand tile and on the drawn tile", hand(kPlainHand),
         [](T& t) {
             t.draw(35);
             t.click(t.tile(4));
             // The next turn (one discard is one turn's reply).
             t.draw(35);
             t.click(t.scene().tile_current_tumo_of[kMe]);
         },
         {"8%m%37%2%12%4", "8%m%3%2%35%"}},
        {"click on a kind the chi blocks", with({0, 1, 30}, 2, "1%10"),
         [](T& t) {
             t.mj().ueti_p();
             t.mj().canSute = true;
             t.hand({2, 30});
             t.click(t.tile(0));
             t.click(t.tile(1));
         },
         {"8%m%5%2%0%1", "8%m%37%2%30%1"}, 1},
        {"click out of turn or as a spectator", hand(kPlainHand),
         [](T& t) {
             t.click(t.tile(0));
             t.draw(5);
             t.mj().audience = true;
             t.click(t.tile(0));
         },
         {}},
        {"right click with a red five drawn", hand(kPlainHand),
         [](T& t) {
             t.draw(35);
             QTest::mouseClick(t.window->vgScene1->viewport(), Qt::RightButton, {}, t.at({400, 560}));
             // A second right click in the same turn sends nothing; in the next turn it sends.
             t.click(t.tile(0), Qt::RightButton);
             t.draw(35);
             t.click(t.tile(0), Qt::RightButton);
         },
         {"8%m%3%2%35%", "8%m%3%2%35%"}},
        {"right click on a pass offer", with(kPlainHand, 5, "0%10"),
         [](T& t) {
             t.click(t.tile(0), Qt::RightButton);
             t.click(t.tile(0), Qt::RightButton);
         },
         {"8%m%14%2"}},
        {"right click at the game's end offers leave and rematch", hand(kPlainHand),
         [](T& t) {
             t.mj().gameover = true;
             t.line("1%11");
             t.window->tehai_back->setVisible(true);
             QTest::mouseClick(t.window->vgScene1->viewport(), Qt::RightButton, {}, t.at({40, 730}));
             EXPECT_TRUE(t.window->action_button[12]->isVisible());
             EXPECT_TRUE(t.window->action_button[15]->isVisible());
             EXPECT_FALSE(t.window->action_button[11]->isVisible());
         },
         {"55"}},
    };
    for (const CommandCase& c : cases) {
        ActionTable t;
        c.set_up(t);
        t.recorder.lines.clear();
        c.act(t);
        EXPECT_EQ(t.recorder.lines, c.sent) << c.name;
        EXPECT_EQ(t.beeps, c.beeps) << c.name;
    }
}

TEST(PlayerActions, ChiMarksTheKindsThatMayNotBeDiscarded)
{
    const struct {
        void (TMahjongEngine::*chi)();
        std::vector<int> hand;
        int discard;
        std::vector<int> blocked;
    } cases[] = {
        {&TMahjongEngine::ueti_p, {0, 1}, 2, {2}},
        {&TMahjongEngine::ueti_p, {3, 4}, 5, {2, 5}},
        {&TMahjongEngine::sitati_p, {1, 2}, 0, {0, 3}},
        {&TMahjongEngine::sitati_p, {7, 8}, 6, {6}},
        {&TMahjongEngine::nakati_p, {0, 2}, 1, {1}},
    };
    for (const auto& c : cases) {
        ActionTable t;
        t.hand(c.hand);
        t.offer(c.discard, "1%2%3%10");
        (t.mj().*c.chi)();
        std::vector<int> blocked;
        for (int k = 0; k < 34; ++k)
            if (t.mj().kuikae[static_cast<std::size_t>(k)])
                blocked.push_back(k);
        EXPECT_EQ(blocked, c.blocked) << c.discard;
    }
}

// ---------------------------------------------------------------- the countdown

struct CountdownCase {
    const char* name;
    std::function<void(ActionTable&)> set_up;
    QStringList sent;
    qint64 at = 0; // when the reply goes, after the countdown's start
    std::function<void(ActionTable&)> meanwhile = {};
    qint64 meanwhile_at = 0;
};

// Armed as the own draw, call or riichi arms it: counter 2 shows 2, 1, 0 and acts a second later.
void arm(ActionTable& t, int counter = 2)
{
    t.mj().counter = counter;
    t.scene().timer_limit_start.start();
}

TEST(TurnCountdown, EachCaseRepliesOnceOrNotAtAll)
{
    using T = ActionTable;
    const qint64 acts = 600 + 4 * 1000;
    const std::vector<CountdownCase> cases = {
        {"drawn tile", [](T& t) { t.hand(kPlainHand); t.draw(5); arm(t); }, {"8%m%3%2%5%"}, acts},
        {"drawn red five", [](T& t) { t.hand(kPlainHand); t.draw(37); arm(t); }, {"8%m%3%2%37%"}, acts},
        {"after a call, the rightmost tile",
         [](T& t) {
             t.hand(kPlainHand);
             t.mj().canSute = true;
             arm(t);
         },
         {"8%m%37%2%31%12"}, acts},
        {"after a call, the rightmost tile blocked",
         [](T& t) {
             t.hand(kPlainHand);
             t.mj().canSute = true;
             t.mj().kuikae[31] = true;
             arm(t);
         },
         {}, acts},
        {"closed kan chosen from the hand's end",
         [](T& t) {
             t.hand({9, 9, 9, 9, 27, 27, 27});
             t.line("20%9%27");
             t.mj().selectAnkan = true;
             arm(t);
         },
         {"8%m%7%2%27"}, acts},
        {"added kan whose only tile is the drawn one",
         [](T& t) {
             t.hand({1, 2, 3});
             t.line("21%30");
             t.mj().selectKakan = true;
             arm(t);
         },
         {}, acts},
        {"pass offer", [](T& t) { t.hand(kPlainHand); t.offer(5, "0%10"); }, {"8%m%14%2"}, 600 + 5 * 1000},
        {"a spectator choosing a kan passes",
         [](T& t) {
             t.hand(kPlainHand);
             t.offer(5, "10");
             t.mj().audience = true;
             t.mj().selectAnkan = true;
             arm(t);
         },
         {"8%m%14%2"}, acts},
        {"nothing to do", [](T& t) { t.hand(kPlainHand); arm(t); }, {}, acts},
        {"the player discards one tick before",
         [](T& t) { t.hand(kPlainHand); t.draw(5); arm(t); }, {"8%m%37%2%0%0"}, acts - 1000,
         [](T& t) { t.click(t.tile(0)); }, acts - 1000},
        {"the player passes one tick before",
         [](T& t) { t.hand(kPlainHand); t.offer(5, "0%10"); }, {"8%m%14%2"}, 600 + 4 * 1000,
         [](T& t) { t.click(t.window->action_button[10]); }, 600 + 4 * 1000},
        {"the next hand starts during the countdown",
         [](T& t) { t.hand(kPlainHand); t.draw(5); arm(t); }, {"8%c%4"}, 2000,
         [](T& t) { t.line("3%0%2%0%0"); }, 2000},
    };
    for (const CountdownCase& c : cases) {
        ActionTable t;
        c.set_up(t);
        t.recorder.lines.clear();
        t.player.clearRequests();
        const qint64 start = t.clock.now();
        if (c.meanwhile) {
            t.clock.advance(c.meanwhile_at);
            c.meanwhile(t);
        } else if (c.at > 0) {
            t.clock.advance(c.at - 1);
            EXPECT_TRUE(t.recorder.lines.isEmpty()) << c.name << ": nothing before its time";
            t.clock.advance(1);
        }
        EXPECT_EQ(t.recorder.lines, c.sent) << c.name << " at " << (t.clock.now() - start);
        t.clock.advance(60000);
        EXPECT_EQ(t.recorder.lines, c.sent) << c.name << ": one reply at most";
    }
}

TEST(TurnCountdown, ShowsEachSecondAndEndsWithTheWarning)
{
    ActionTable t;
    t.hand(kPlainHand);
    t.draw(5);
    arm(t, 2);
    t.clock.advance(600);
    EXPECT_FALSE(t.window->panel_limit->isVisible()) << "the first number a second after the delay";
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        t.clock.advance(1000);
        EXPECT_TRUE(t.window->panel_limit->isVisible());
        shown << t.window->label_limit->text();
    }
    EXPECT_EQ(shown, (QStringList{"2", "1", "0"}));
    t.clock.advance(1000);
    EXPECT_FALSE(t.window->panel_limit->isVisible());
    EXPECT_TRUE(t.player.requests().join(u' ').contains(QStringLiteral("play_warning1")));
    EXPECT_FALSE(t.scene().timer_time_out.enabled());
}

TEST(TurnCountdown, RedBoxChangesGiveTheDecisionItsFullTimeFiveTimes)
{
    ActionTable t;
    t.hand({12, 36, 30});
    t.offer(14, "1%10");
    t.line("35");
    t.clock.advance(600 + 2000); // shows 3, 2
    ASSERT_EQ(t.mj().counter, 1);
    for (int i = 0; i < 5; ++i) {
        t.window->UseRed5CB->setChecked(i % 2 == 0 ? false : true);
        EXPECT_EQ(t.mj().counter, t.mj().interval) << i;
        t.clock.advance(1000);
    }
    EXPECT_EQ(t.beeps, 0);
    EXPECT_EQ(t.window->UseRed5CB->positionX(), (830 - t.window->UseRed5CB->width()) / 2) << "placed alone";
    const int before = t.mj().counter;
    t.window->UseRed3CB->setChecked(false);
    EXPECT_EQ(t.beeps, 1);
    EXPECT_EQ(t.mj().counter, before);
}

// ---------------------------------------------------------------- the call buttons' preview

TEST(CallPreview, PointingAtACallButtonRaisesTheTilesTheCallUses)
{
    const struct {
        const char* name;
        std::vector<int> hand;
        int discard;
        QString buttons;
        std::function<void(ActionTable&)> extra;
        int button;
        QStringList raised;
    } cases[] = {
        {"pon, red allowed and ticked", {12, 13, 36, 30}, 13, "0%10", [](ActionTable& t) { t.line("36"); }, 0,
         {"36", "13"}},
        {"pon, red allowed and unticked", {13, 36, 30}, 13, "0%10",
         [](ActionTable& t) {
             t.line("36");
             t.window->UseRed5CB->setChecked(false);
         },
         0, {"13"}},
        {"pon, no red permission", {13, 36, 30}, 13, "0%10", {}, 0, {"13", "36"}},
        {"pon of an honour held once", {27, 30}, 27, "0%10", {}, 0, {"27"}},
        {"open kan, red or plain", {13, 13, 36, 30}, 13, "4%10", {}, 4, {"36", "13", "13"}},
        {"lower chi on 7", {7, 8, 30}, 6, "3%10", {}, 3, {"7", "8"}},
        {"lower chi on 8", {7, 8, 30}, 7, "3%10", {}, 3, {}},
        {"upper chi needing the red five held alone", {3, 35, 30}, 5, "1%10", {}, 1, {"3", "35"}},
        {"closed kan held four times", {9, 9, 9, 9, 30}, kNoTile, "5",
         [](ActionTable& t) {
             t.draw(9);
             t.line("20%9");
         },
         5, {"9", "9", "9", "9"}},
        {"closed kan held three times and drawn", {9, 9, 9, 30}, kNoTile, "5",
         [](ActionTable& t) {
             t.draw(9);
             t.line("20%9");
         },
         5, {"9", "9", "9", "drawn"}},
    };
    for (const auto& c : cases) {
        ActionTable t;
        t.hand(c.hand);
        t.offer(c.discard, c.buttons);
        if (c.extra)
            c.extra(t);
        vg::TvgButton* b = t.window->action_button[static_cast<std::size_t>(c.button)];
        t.point_at(b);
        QStringList up = t.raised();
        std::sort(up.begin(), up.end());
        QStringList want = c.raised;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(up, want) << c.name;
        t.point_away();
        EXPECT_TRUE(t.raised().isEmpty()) << c.name << ": lowered on leaving";
    }
}

TEST(CallPreview, RaisedTilesStayWhileAKanTileIsChosen)
{
    ActionTable t;
    t.hand({3, 3, 3, 3, 9, 9, 9, 9});
    t.line("20%3%9");
    t.line("1%5");
    t.mj().canSute = true;
    vg::TvgButton* ankan = t.window->action_button[5];
    t.click(ankan);
    ASSERT_TRUE(t.mj().selectAnkan);
    t.point_at(ankan);
    t.point_away();
    EXPECT_EQ(t.raised().size(), 8);
    t.point_at(ankan);
    EXPECT_EQ(t.raised().size(), 8) << "no tile rises twice";
}

// ---------------------------------------------------------------- keys

struct KeyTable : ActionTable {
    KeyTable()
    {
        settings.options.key_select = true;
        focus_chat();
    }
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(window->edit_chat_input, static_cast<Qt::Key>(key), mods);
    }
};

TEST(Keys, FunctionKeysActOnlyForTheirVisibleButtonWithKeyboardPlayOn)
{
    const struct {
        const char* name;
        bool keys_on;
        QString buttons;
        int key;
        QStringList sent;
    } cases[] = {
        {"F5 pon", true, "0%10", Qt::Key_F5, {"8%m%4%2"}},
        {"F6 upper chi", true, "1%10", Qt::Key_F6, {"8%m%5%2%24%25"}},
        {"F5 with keyboard play off", false, "0%10", Qt::Key_F5, {}},
        {"F5 without the pon button", true, "10", Qt::Key_F5, {}},
        {"F9 open kan", true, "4%10", Qt::Key_F9, {"8%m%6%2"}},
        {"F9 with only the closed kan", true, "5", Qt::Key_F9, {}},
        {"F12 ron", true, "8%10", Qt::Key_F12, {"8%m%10%2"}},
    };
    for (const auto& c : cases) {
        KeyTable t;
        t.settings.options.key_select = c.keys_on;
        t.hand({24, 25, 26, 26, 26, 30});
        t.offer(26, c.buttons);
        t.recorder.lines.clear();
        t.press(c.key);
        EXPECT_EQ(t.recorder.lines, c.sent) << c.name;
    }
    KeyTable t;
    t.hand(kPlainHand);
    t.draw(5);
    t.line("1%7");
    t.press(Qt::Key_F11, Qt::ControlModifier);
    EXPECT_EQ(t.recorder.lines, QStringList{"8%m%9%2"});
}

TEST(Keys, TheArrowsWalkTheHandAndDiscardTheSelectedTile)
{
    KeyTable t;
    t.hand(kPlainHand);
    const double x0 = std::round(t.scene().haipai_of[kMe].X);
    t.mj().selected_pai = 12;
    t.press(Qt::Key_Right);
    EXPECT_EQ(t.mj().selected_pai, 13);
    EXPECT_EQ(t.window->paiselecter->positionX(), x0 + 52 * 13 + 8);
    t.press(Qt::Key_Right);
    EXPECT_EQ(t.mj().selected_pai, 0);
    t.press(Qt::Key_Left);
    EXPECT_EQ(t.mj().selected_pai, 13);

    t.draw(5);
    t.press(Qt::Key_Right);
    EXPECT_EQ(t.mj().selected_pai, 14);
    const double at14 = t.window->paiselecter->positionX();
    t.press(Qt::Key_Up);
    EXPECT_TRUE(t.recorder.lines.isEmpty()) << "no tile at the ring's end";
    EXPECT_EQ(t.window->paiselecter->positionX(), at14);
    // Each discard below stands for a turn of its own: the turn's reply is due again.
    const auto next_turn = [&t] { t.mj().discard_sent = false; };
    t.press(Qt::Key_Left);
    t.press(Qt::Key_Up);
    next_turn();
    t.mj().selected_pai = 2;
    t.press(Qt::Key_Up);
    next_turn();
    t.press(Qt::Key_Down);
    EXPECT_EQ(t.recorder.lines, (QStringList{"8%m%3%2%5%", "8%m%37%2%3%2", "8%m%3%2%5%"}));
    EXPECT_EQ(t.window->edit_chat_input->cursorPosition(), 0) << "the caret did not move";
}

TEST(Keys, TheSwitchKeysSendByTheFacesShown)
{
    KeyTable t;
    t.hand(kPlainHand);
    // The hand starts with both refusing faces shown.
    t.press(Qt::Key_F3);
    t.press(Qt::Key_F4);
    t.line("33"); // ron prompts refused: the allowing face shows
    t.press(Qt::Key_F3);
    t.window->button_naki_off->setVisible(false);
    t.press(Qt::Key_F4);
    EXPECT_EQ(t.recorder.lines, (QStringList{"8%c%32", "8%c%30", "8%c%31"}));
}

// ---------------------------------------------------------------- the point differences

TEST(DifferenceHover, TheCentreShowsTheDifferencesWhileThePointerRests)
{
    ActionTable t;
    ASSERT_FALSE(t.window->panel_dif[0]->isVisible());
    t.point_at(t.window->img_seat[kSimo][kSimo]);
    EXPECT_TRUE(t.window->panel_dif[0]->isVisible());
    EXPECT_TRUE(t.window->panel_dif[2]->isVisible());
    t.point_away();
    EXPECT_FALSE(t.window->panel_dif[0]->isVisible());

    t.settings.choices.diff_always_on = true;
    t.point_at(t.window->panel_digit[kToi]);
    t.point_away();
    EXPECT_TRUE(t.window->panel_dif[1]->isVisible());

    t.settings.choices.diff_always_on = false;
    t.point_at(t.window->img_center_front);
    t.point_away();
    EXPECT_FALSE(t.window->panel_dif[1]->isVisible());
    t.mj().bool_game_end = true;
    t.point_at(t.window->img_center_front);
    EXPECT_FALSE(t.window->panel_dif[0]->isVisible());
}

} // namespace

namespace {

TEST(TurnCountdown, TheLedTickSoundsOneLessThanItsCount)
{
    for (const int count : {1, 4}) {
        ActionTable t;
        t.player.clearRequests();
        t.scene().sound_led_p(100, count);
        t.clock.advance(100 * count + 1000);
        EXPECT_EQ(t.player.requests().join(u' ').count(QStringLiteral("play_led")), count - 1) << count;
        EXPECT_FALSE(t.scene().timer_led.enabled());
    }
}

} // namespace
