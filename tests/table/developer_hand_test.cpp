// The developer panel's winning hand: laid face down from its text, the winning tile turned up
// at 100 ms, the hand at 300 ms, the leave and rematch buttons 300 ms after that.

#include "table_fixture.h"

#include "scene/tile_object.h"
#include "scene/tiles136_logic.h"

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::TableFixture;

namespace {

QList<int> codes(const std::vector<TTileObject*>& tiles, bool shown_only)
{
    QList<int> out;
    for (const TTileObject* t : tiles)
        if (!shown_only || (t->pai_image_2d && t->pai_image_2d->isVisible()))
            out << t->pai_Integer;
    return out;
}

bool leave_and_rematch_only(Tform_table& w)
{
    for (int i = 0; i < static_cast<int>(w.action_button.size()); ++i)
        if (const vg::TvgObject* b = w.action_button[static_cast<std::size_t>(i)])
            if (b->isVisible() != (i == 12 || i == 15))
                return false;
    return true;
}

TEST(DeveloperHand, TheFixedTsumoIsLaidDownAndTurnedUpInSteps)
{
    TableFixture f;
    auto& w = *f.window;
    w.mj->initMJ_p();
    auto& mj = *w.mj;
    auto& scene = *mj.tiles136;
    const qint64 start = f.clock.now();

    w.button_agari_testClick();
    EXPECT_EQ(mj.tehai_, (std::vector<int>{4, 4, 36, 13}));
    EXPECT_EQ(codes(mj.tehai_agari, true), (QList<int>{42, 42, 42, 42}));
    ASSERT_TRUE(mj.tile_agari);
    EXPECT_EQ(mj.tile_agari->pai_Integer, 42);
    EXPECT_EQ(scene.nakiCt_of[0], 3);
    EXPECT_EQ(scene.naki_list_of[0].size(), 9u);
    EXPECT_EQ(mj.tehai_agari[1]->index_in_tehai, 1);
    EXPECT_EQ(mj.tehai_agari[1]->where, 1);
    EXPECT_EQ(mj.tehai_agari[1]->pai_image_2d->positionX(), scene.tehai_open.X + 50 + 38);

    f.clock.advance(start + 100 - f.clock.now());
    ASSERT_TRUE(mj.tile_agari);
    EXPECT_EQ(mj.tile_agari->pai_Integer, 4);
    EXPECT_EQ(codes(mj.tehai_agari, true), (QList<int>{42, 42, 42, 42}));
    f.clock.advance(start + 300 - f.clock.now());
    EXPECT_EQ(codes(mj.tehai_agari, true), (QList<int>{4, 4, 36, 13}));
    EXPECT_FALSE(leave_and_rematch_only(w));
    f.clock.advance(start + 599 - f.clock.now());
    EXPECT_FALSE(leave_and_rematch_only(w));
    f.clock.advance(1);
    EXPECT_TRUE(leave_and_rematch_only(w));
}

TEST(DeveloperHand, ARonTurnsUpOnlyTheHand)
{
    TableFixture f;
    auto& w = *f.window;
    w.mj->initMJ_p();
    auto& mj = *w.mj;
    mj.draw_agari_p(1, QStringLiteral("1,2,3,{5.5.5.5},[9.10.11],:4:"));
    EXPECT_FALSE(mj.tile_agari);
    EXPECT_FALSE(mj.timer_agari_tumohai.enabled());
    EXPECT_EQ(mj.tiles136->nakiCt_of[1], 2);
    f.clock.advance(300);
    EXPECT_EQ(codes(mj.tehai_agari, true), (QList<int>{1, 2, 3}));
}

TEST(DeveloperHand, AnEmptyTextOnlyOffersTheButtons)
{
    TableFixture f;
    f.window->mj->initMJ_p();
    f.window->mj->draw_agari_p(0, QString());
    EXPECT_TRUE(f.window->mj->tehai_agari.empty());
    f.clock.advance(100);
    EXPECT_TRUE(leave_and_rematch_only(*f.window));
}

} // namespace
