#include "table_fixture.h"

#include "game/controllers/mahjong_engine.h"
#include "scene/tiles136_logic.h"

#include <gtest/gtest.h>

namespace velmor::test {
namespace {

// The table window is given its controller and does not own it: it lends the controller its
// scene items at creation, and when it goes the controller is left with nothing of the window's,
// so that the session can keep it and end it later.
TEST(GivenController, TheWindowLendsItsItemsAndTakesThemBackWhenItGoes)
{
    TableFixture f;
    TMahjongEngine* mj = f.controller.get();
    ASSERT_EQ(f.window->mj, mj);
    EXPECT_EQ(mj->window, static_cast<TableWindowLink*>(f.window.get()));
    EXPECT_TRUE(mj->refs.img_table);
    EXPECT_TRUE(mj->tiles136 && mj->client);
    EXPECT_TRUE(mj->output);

    f.window.reset();
    EXPECT_EQ(mj->window, nullptr);
    EXPECT_FALSE(mj->refs.img_table);
    EXPECT_FALSE(mj->output);
    EXPECT_FALSE(mj->tiles136);
    EXPECT_FALSE(mj->client);
    mj->debug_p(QStringLiteral("after the window")); // nowhere to go, and no failure
    mj->initMJ_p();
}

// Without a controller the window is still a window: nothing it shows needs one to be built.
TEST(GivenController, AWindowWithoutAControllerIsBuiltAndGoesQuietly)
{
    VirtualClockScope clock;
    SoundPlayer player{std::make_unique<NoAudioDevice>(), QString()};
    Settings settings;
    settings.table.table_size_chosen = true;
    Tform_table::Links links;
    links.settings = &settings;
    links.sound_player = &player;
    links.pictures = &shared_pictures();
    Tform_table w(std::move(links));
    EXPECT_EQ(w.mj, nullptr);
    EXPECT_TRUE(w.bool_init_done);
    w.debug_p(QStringLiteral("a line"));
}

} // namespace
} // namespace velmor::test
