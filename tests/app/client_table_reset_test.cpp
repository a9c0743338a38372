// The live table's reset for a new game (as a closed connection makes it): the tile pools are
// walked once, not at each step of the reset, and leave every picture free and upright; dealt
// again, the table is the one a first deal lays.

#include "client_table_fixture.h"
#include "deal_lines.h"

#include "app/form1.h"
#include "game/controllers/mahjong_engine.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

namespace velmor::test {

namespace {

class ClientTableResetTest : public ClientTableTest {
protected:
    // Pool pictures that are handed out, or turned.
    int taken_or_turned()
    {
        int n = 0;
        for (const auto& pool : scene().array_of_pool)
            for (const auto& list : pool)
                for (const auto& pic : list)
                    if (pic && (pic->bool_in_use || pic->rotateAngle() != 0))
                        ++n;
        return n;
    }
};

TEST_F(ClientTableResetTest, TheResetForANewGameWalksThePoolsOnceAndFreesEveryPicture)
{
    const DealScript deal = deal_script(false);
    sit_and_deal(deal);
    // 136 wall tiles less the 53 dealt, plus four hands of 13.
    ASSERT_EQ(visible_tiles(), 136 - 53 + 4 * 13);
    ASSERT_GT(taken_or_turned(), 0);

    const std::uint64_t walks = scene().pool_walks();
    mj().initMJ_p();
    EXPECT_EQ(scene().pool_walks(), walks + 1);
    EXPECT_EQ(taken_or_turned(), 0);
    EXPECT_EQ(visible_tiles(), 0);
    EXPECT_TRUE(scene().tile_tumo.empty());
    EXPECT_FALSE(scene().tile_dora[0]);

    // Dealt again, the table is the one the first deal laid.
    play(QStringList{QStringLiteral("9")} + deal.table_lines());
    EXPECT_EQ(visible_tiles(), 136 - 53 + 4 * 13);
    EXPECT_EQ(scene().tile_tumo.size(), 69u);
    ASSERT_TRUE(scene().tile_dora[0]);
    EXPECT_EQ(scene().tile_dora[0]->pai_Integer, deal.dora[0]);

    // The connection's close resets the table the same way.
    form1()->disconnect_p();
    EXPECT_EQ(taken_or_turned(), 0);
    EXPECT_EQ(visible_tiles(), 0);
}

} // namespace

} // namespace velmor::test
