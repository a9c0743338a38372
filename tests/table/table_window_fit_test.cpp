#include "table_fixture.h"

#include "game/size_presets.h"
#include "table/twitter_link.h"

#include <QAction>
#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::TableFixture;

namespace {

TEST(TableSize, AFirstStartPicksTheLargestReadableSizeThatFitsAndASavedChoiceStays)
{
    struct Case {
        int screen, available;
        int id;
    };
    // The control strip is 70 high; a 768 screen with a panel leaves 740.
    const Case cases[] = {{768, 740, 7}, {1080, 1040, 17}, {1200, 1160, 19}, {600, 560, 3}, {900, 860, 11}};
    for (const Case& c : cases)
        EXPECT_EQ(first_start_size_id(c.screen, c.available, 70), c.id) << c.screen;

    velmor::test::VirtualClockScope clock;
    SoundPlayer player{std::make_unique<velmor::test::NoAudioDevice>(), QString()};
    for (const bool chosen : {false, true}) {
        Settings settings;
        settings.table.table_size_id = 0;
        settings.table.table_size_chosen = chosen;
        const auto controller = velmor::test::live_controller();
        Tform_table::Links links;
        links.controller = controller.get();
        links.settings = &settings;
        links.sound_player = &player;
        links.pictures = &velmor::test::shared_pictures();
        Tform_table w(std::move(links));
        // The offscreen screen is what the window finds at creation.
        if (chosen) {
            EXPECT_EQ(settings.table.table_size_id, 0);
        } else {
            EXPECT_GE(settings.table.table_size_id, 3);
            EXPECT_GT(w.vgScene1->width(), 413);
        }
    }
}

TEST(TableSize, TheWindowKeepsTheScenesWidthUnderAFrameAndFitsTheScreen)
{
    TableFixture f(nullptr, 7);
    auto& w = *f.window;
    w.frame_width = [] { return 8; };
    w.available_geometry = [] { return QRect(0, 0, 1366, 728); };
    w.move(900, 300);
    w.setup_window_size2_p(7);
    // The client area is exactly the scene's width; the frame comes on top of it.
    EXPECT_EQ(w.minimumWidth(), 701);
    EXPECT_EQ(w.maximumWidth(), 701);
    EXPECT_EQ(f.settings.table.table_size_width, 709);
    // Moved back inside the available area.
    EXPECT_LE(w.frameGeometry().right(), 1365);
    EXPECT_LE(w.frameGeometry().bottom(), 727);
}

TEST(TableWindow, DestructionRunsNoPendingEvent)
{
    bool ran = false;
    {
        TableFixture f;
        f.window->mj->tiles136->drawPai_f(5, 0, 9, 340, 450, 2);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
        f.window.reset();
        EXPECT_FALSE(ran) << "the window's teardown ran the event loop";
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

class RecordingTwitter : public TwitterClientLink {
public:
    std::function<void(int, int)> finished;
    void SetAccessToken(const QString&, const QString&) override {}
    void UpdateStatus(const QString&) override {}
    void set_output(std::function<void(const QString&)>) override {}
    void set_site(const QString&) override {}
    void set_on_finished(std::function<void(int, int)> handler) override { finished = std::move(handler); }
    QString access_token() const override { return {}; }
    QString access_token_secret() const override { return {}; }
};

TEST(TableWindow, WiresTheTwitterHooksTheArrowKeysAndTheScenesItems)
{
    velmor::test::VirtualClockScope clock;
    SoundPlayer player{std::make_unique<velmor::test::NoAudioDevice>(), QString()};
    Settings settings;
    settings.table.table_size_chosen = true;
    RecordingTwitter* twitter = nullptr;
    const auto controller = velmor::test::live_controller();
    Tform_table::Links links;
    links.controller = controller.get();
    links.settings = &settings;
    links.sound_player = &player;
    links.pictures = &velmor::test::shared_pictures();
    links.twitter_factory = [&](const QString&, const QString&) {
        auto t = std::make_unique<RecordingTwitter>();
        twitter = t.get();
        return t;
    };
    Tform_table w(std::move(links));
    ASSERT_TRUE(twitter);
    ASSERT_TRUE(twitter->finished);
    twitter->finished(TwitterClientLink::kStatusUpdate, 200); // reaches the window's hook

    const std::pair<QAction*, Qt::Key> keys[] = {
        {w.rightM, Qt::Key_Right}, {w.leftM, Qt::Key_Left}, {w.upM, Qt::Key_Up}, {w.downM, Qt::Key_Down}};
    for (const auto& [action, key] : keys) {
        ASSERT_TRUE(action);
        EXPECT_EQ(action->shortcut(), QKeySequence(key));
        EXPECT_TRUE(w.actions().contains(action));
    }

    // The scene drives the window's own glows, marks and countdown.
    const SceneWindowItems& items = w.mj->tiles136->items;
    EXPECT_EQ(items.effect_tile_glow_yellow, w.effect_tile_glow_yellow.get());
    EXPECT_EQ(items.effect_tedasi[kToi], w.effect_tedasi[kToi].get());
    EXPECT_EQ(items.effect_tedasi[kToi]->parent(), w.img_tedasi_tmp[kToi]);
    EXPECT_EQ(items.effect_tedasi_sutehai[kKami]->parent(), w.img_tedasi_sutehai_tmp[kKami]);
    EXPECT_EQ(items.panel_limit, w.panel_limit);
    EXPECT_EQ(items.label_limit, w.label_limit);
    EXPECT_EQ(items.tehai_back, w.tehai_back);
    EXPECT_EQ(items.UseRed3CB, w.UseRed3CB);
    EXPECT_EQ(items.img_wareme_off[kSimo], w.img_wareme_off[kSimo]);
}

} // namespace
