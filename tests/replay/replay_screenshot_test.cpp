// Pictures of the replay window for a person to look at: the empty table at the size a
// 1366 × 768 screen takes, the same table after a win with its panels and summary bar, and
// that table zoomed.
#include "replay_window_fixture.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

class ReplayScreenshot : public ::testing::Test, public test::ReplayWindowFixture {
protected:
    void SetUp() override
    {
        screen = {1366, 768};
        make();
    }
    void save(const QString& name)
    {
        const QString folder = QStringLiteral(VELMOR_BUILD_DIR "/screenshots");
        QDir().mkpath(folder);
        window->show();
        const QImage shot = window->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(folder + u'/' + name));
    }
    // A won hand with its score panels, differences and summary bar.
    void show_a_win()
    {
        window->setup_window_size2_p(10);
        TMahjongEngine_replay& t = *window->mj;
        t.frontName = QStringLiteral("Taro");
        t.name = {QStringLiteral("Taro"), QStringLiteral("Hanako"), QStringLiteral("Jiro"), QStringLiteral("Yuki")};
        t.kaze1 = 0, t.kaze2 = 1, t.kaze3 = 2, t.kaze4 = 3;
        t.rate[0] = QStringLiteral("1650");
        t.siai[0] = QStringLiteral("250");
        t.point = {33000, 17000, 25000, 25000};
        t.nokoriTumo = 42;
        t.updateInfo_p();
        t.show_round_info_p();
        t.show_score_me_p(8000);
        t.show_score_simo_p(-8000);
        client.bool_yaku_mode_latest = true;
        client.bool_yaku_array[1] = true;
        client.bool_yaku_array[0] = true;
        client.bool_yaku_array[7] = true;
        client.dora_count = 2;
        client.yaku_type = 0;
        client.agari_hu = 30;
        client.agari_han = 4;
        window->show_yaku_p();
        t.show_diff_panel_p();
        EXPECT_TRUE(window->panel_yaku_replay->isVisible());
    }
};

TEST_F(ReplayScreenshot, TheWindowFitsALaptopScreen)
{
    // The largest size the size panel offers on a screen 768 high.
    window->setup_window_size2_p(10);
    EXPECT_LE(window->frameGeometry().height(), 768);
    EXPECT_LE(window->width(), 1366);
    save(QStringLiteral("replay_window_empty.png"));
}

TEST_F(ReplayScreenshot, AfterAWin)
{
    show_a_win();
    save(QStringLiteral("replay_window_win.png"));
}

// The same table zoomed on its centre: what lies on it grows, the bars above it do not.
TEST_F(ReplayScreenshot, AZoomOnTheCentre)
{
    show_a_win();
    window->mj->client->sync = true;
    window->mj->action_scale_to_p(415, 364, 900, 2.0F);
    save(QStringLiteral("replay_window_zoom.png"));
}

} // namespace
