// A seated player's side of a hand against the scripted server: what the countdown answers for a
// player who touches nothing, and what the player's clicks put on the wire.

#include "client_table_fixture.h"
#include "deal_lines.h"

#include "base/tile_code.h"
#include "game/controllers/mahjong_engine.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

#include <QTest>

namespace velmor::test {

namespace {

class ClientActionsTest : public ClientTableTest {
protected:
    // The own draw as the play handling leaves it, and the countdown it arms.
    void ownDraw(int code, bool first)
    {
        scene().index_sutehaiArray_of[kMe] = first ? 0 : 3;
        mj().curTumohai = to_white_pai_number(code);
        mj().curTumohaiIsRed5M = code == 35;
        mj().curTumohaiIsRed5P = code == 36;
        mj().curTumohaiIsRed5S = code == 37;
        mj().curSutehai = kNoTile;
        mj().canSute = true;
        mj().myTumoTurn = true;
        // A new turn waits for its own reply, as the draw's handling leaves it.
        mj().offer_answered = mj().discard_sent = false;
        const TTileObject* last = scene().tile_tehai_of[kMe].back();
        TTileObject* t = scene().drawPai_f(code, 0, where::kDrawnMe, last->pai_image_2d->positionX() + 62,
                                           last->pai_image_2d->positionY(), 2);
        t->b_tumohai = true;
        scene().tile_current_tumo_of[kMe] = t;
        mj().start_own_countdown_p();
    }
    // The draw's answer has gone: the turn passes on.
    void turnEnds()
    {
        mj().canSute = false;
        mj().curTumohai = kNoTile;
        if (TTileObject* t = scene().tile_current_tumo_of[kMe]) {
            t->hide_p();
            scene().tile_current_tumo_of[kMe] = nullptr;
        }
    }
    // Another seat's discard that the server offers to the player.
    void discardOffered(int code, const QString& offer)
    {
        mj().curSutehai = code;
        mj().curTumohai = kNoTile;
        mj().canSute = false;
        play({QStringLiteral("8%1%") + offer});
    }
    // Advances the virtual clock to `ms` after `from`, checking that nothing went before.
    void expectAt(qint64 from, qint64 ms, const QStringList& lines)
    {
        clock.advance(from + ms - 1 - clock.now());
        EXPECT_TRUE(sent().isEmpty()) << "before " << ms;
        clock.advance(1);
        EXPECT_EQ(sent(), lines) << "at " << ms;
        server.clearReceived();
    }
};

TEST_F(ClientActionsTest, APlayerWhoTouchesNothingIsAnsweredForByTheCountdownAlone)
{
    for (const bool sanma : {false, true}) {
        SCOPED_TRACE(sanma ? "three players" : "four players");
        if (sanma)
            restart_client();
        sit_and_deal(deal_script(sanma));
        const QString seat = QString::number(mj().myPos);
        const QString last = QString::number(mj().tr.tehai.back());

        // The first own draw of a hand counts from 16 after the 600 ms delay: 16 .. 0, then it acts.
        qint64 start = clock.now();
        ownDraw(5, true);
        expectAt(start, 600 + 18 * 1000, {"8%m%3%" + seat + "%5%"});
        turnEnds();

        // A later draw counts from the table's 3 seconds; a drawn red five goes as its red code.
        start = clock.now();
        ownDraw(37, false);
        expectAt(start, 600 + 5 * 1000, {"8%m%3%" + seat + "%37%"});
        turnEnds();

        // A discard the player may call: the pass after the same 3 seconds.
        start = clock.now();
        discardOffered(27, QStringLiteral("0%10"));
        expectAt(start, 600 + 5 * 1000, {"8%m%14%" + seat});

        // After a call the countdown gives up the rightmost tile of the hand.
        start = clock.now();
        mj().canSute = true;
        mj().offer_answered = mj().discard_sent = false;
        mj().counter = mj().interval;
        scene().timer_limit_start.start();
        const int position = static_cast<int>(mj().tr.tehai.size()) - 1;
        expectAt(start, 600 + 5 * 1000, {"8%m%37%" + seat + "%" + last + "%" + QString::number(position)});
        mj().canSute = false;

        // The hand ends while a decision is counted down: nothing answers until the server's "11".
        discardOffered(27, QStringLiteral("0%10"));
        clock.advance(2000);
        play({QStringLiteral("8%1%11")});
        clock.advance(30000);
        EXPECT_TRUE(sent().isEmpty());
        play({QStringLiteral("8%11")});
        EXPECT_EQ(sent(), QStringList{"8%c%11"});
        server.clearReceived();
    }
}

TEST_F(ClientActionsTest, TheSameHandPlayedByTheUserPutsItsCommandsOnTheWire)
{
    sit_and_deal(deal_script(false));
    const QString seat = QString::number(mj().myPos);
    // The own hand as dealt: kinds the calls below can use.
    mj().tr.tehai = {0, 1, 3, 3, 3, 6, 7, 13, 13, 22, 27, 27, 31};
    mj().red[kMe] = {};
    mj().tr.sort_p();
    scene().tehai_p(false);
    vg::TvgButton* const* buttons = table().action_button.data();
    const auto hand_tile = [this](int i) { return scene().tile_tehai_of[kMe].at(static_cast<std::size_t>(i))->pai_image_2d.data(); };
    QStringList expected;

    // The drawn tile, then a hand tile.
    ownDraw(9, false);
    click(scene().tile_current_tumo_of[kMe]->pai_image_2d);
    expected << "8%m%3%" + seat + "%9%";
    turnEnds();
    ownDraw(30, false);
    click(hand_tile(5));
    expected << "8%m%37%" + seat + "%6%5";
    turnEnds();

    // Pon, each chi, the open kan, ron and pass on discards offered.
    const struct {
        int discard;
        const char* offer;
        int button;
        QString line;
    } calls[] = {
        {27, "0%10", 0, "8%m%4%" + seat},
        {2, "1%2%3%10", 1, "8%m%5%" + seat + "%0%1"},
        {2, "1%2%3%10", 2, "8%m%5%" + seat + "%1%3"},
        {2, "1%2%3%10", 3, "8%m%5%" + seat + "%3%4"},
        {3, "0%4%10", 4, "8%m%6%" + seat},
        {31, "8%10", 8, "8%m%10%" + seat},
        {31, "8%10", 10, "8%m%14%" + seat},
    };
    for (const auto& c : calls) {
        if (c.button == 3)
            mj().tr.tehai = {0, 1, 3, 3, 3, 4, 7, 13, 13, 22, 27, 27, 31};
        discardOffered(c.discard, QString::fromLatin1(c.offer));
        ASSERT_TRUE(buttons[c.button]->isVisible()) << c.button;
        click(buttons[c.button]);
        expected << c.line;
        play({QStringLiteral("8%1")});
    }

    // On the own turn: the closed kan, riichi and tsumo.
    ownDraw(3, false);
    play({QStringLiteral("8%20%3"), QStringLiteral("8%1%5%7%8")});
    click(buttons[5]);
    expected << "8%m%7%" + seat + "%3";
    click(buttons[7]);
    expected << "8%m%9%" + seat;
    click(buttons[8]);
    expected << "8%m%11%" + seat;
    EXPECT_EQ(sent(), expected);
}

} // namespace

} // namespace velmor::test
