// A long evening at the live table: hundreds of hands, each dealt, played to its exhaustive draw
// and handed over, through the whole client. What the table keeps must not grow with the number
// of hands: its scene, its memos, its sound requests and the heap the process uses.

#include "client_table_fixture.h"
#include "deal_lines.h"

#include "media/sound_player.h"
#include "vg/vg_stage.h"

#include <QPlainTextEdit>

#include <malloc.h>

namespace velmor::test {

namespace {

class ClientLongSessionTest : public ClientTableTest {
protected:
    // One hand after the deal: draws and discards by every seat, then an exhaustive draw and the
    // next hand's dice, start and deal.
    void play_hand(int hand)
    {
        QStringList lines;
        for (int k = 0; k < 24; ++k) {
            const QString seat = QString::number(k % 4);
            const QString tile = QString::number((hand + k) % 34);
            lines << QStringLiteral("m%1%") + seat + u'%' + tile << QStringLiteral("m%3%") + seat + u'%' + tile;
        }
        lines << QStringLiteral("m%12%0%0%0%0") << QStringLiteral("8%11");
        const QStringList start = deal_script(false).table_lines();
        lines << start[2] << QStringLiteral("8%3%0%") + QString::number(hand % 4 + 1) + QStringLiteral("%0%0") << start[4];
        play(lines);
        clock.advance(10'000);
    }
    static std::size_t heap_in_use() { return mallinfo2().uordblks; }
};

TEST_F(ClientLongSessionTest, FourHundredHandsKeepTheHeapFlat)
{
    sit_and_deal(deal_script(false));
    // What the hands leave behind is what is measured; painting 400 of them would cost the suite
    // most of a minute.
    table().setUpdatesEnabled(false);
    std::size_t after_warm_up = 0;
    qsizetype items = 0;
    for (int hand = 1; hand <= 400; ++hand) {
        play_hand(hand);
        if (hand == 100) {
            after_warm_up = heap_in_use();
            items = table().stage()->items().size();
        }
    }
    const std::ptrdiff_t growth = std::ptrdiff_t(heap_in_use()) - std::ptrdiff_t(after_warm_up);
    table().setUpdatesEnabled(true);
    // What may grow is the text record of the game in play, kept until the game ends (these 400
    // hands are one game): well under a kilobyte a hand, and the heap's own slack. The sound
    // requests once kept came to 15 KB a hand, 4.5 MB over these 300 hands.
    EXPECT_LT(growth, 1024 * 1024) << growth / 300 << " bytes a hand";
    EXPECT_EQ(table().stage()->items().size(), items);
    EXPECT_LE(table().memo_table->document()->blockCount(), 5000);
    EXPECT_EQ(table().sound_player()->requests().size(), 1000);
}

} // namespace

} // namespace velmor::test
