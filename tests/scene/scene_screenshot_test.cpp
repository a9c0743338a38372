// Writes build/scene_mid_hand.png and build/scene_after_win.png: the live table's scene (left)
// beside the replay's (right) with the program's own pictures, mid-hand and after a win, for a
// person to look at.

#include "recorded_hand.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

const PictureStore& pictures()
{
    static const PictureStore store;
    return store;
}

// Deal, draws and discards, a chii, a pon, an open kan, a closed kan and a riichi.
void play_to_mid_hand(test::RecordedHand& f)
{
    auto& s = *f.scene;
    s.initKyoku_p();
    s.start_p();
    f.draw(kMe, 26);
    s.sute_of_p(kMe, 15, 7);
    f.draw(kSimo, 30);
    s.tumogiri_of_p(kSimo, 30);
    f.draw(kToi, 0);
    s.tumogiri_of_p(kToi, 0);
    f.draw(kKami, 2);
    s.tumogiri_of_p(kKami, 2);
    s.ti_of_p(kMe, 0, 1);
    s.sute_of_p(kMe, 27, 9);
    s.pon_of_p(kSimo, 27);
    s.sute_of_p(kSimo, 31, 10);
    s.minkan_of_p(kToi, 31);
    f.kan_called();
    f.draw(kToi, 21);
    s.tumogiri_of_p(kToi, 21);
    f.draw(kKami, 33);
    s.ankan_of_p(kKami, 33);
    f.kan_called();
    f.draw(kKami, 22);
    s.tumogiri_of_p(kKami, 22);
    f.draw(kMe, 12);
    s.ritiSengen_of[kMe] = true;
    s.sute_of_p(kMe, 24, 8);
    s.draw_riti_p();
    s.ritiSengen_of[kMe] = false;
    f.draw(kSimo, 18);
    f.clock.advance(2000);
}

// The winner's hand opened, then the indicators with the uradora turned.
void play_win(test::RecordedHand& f)
{
    auto& s = *f.scene;
    s.tumogiri_of_p(kSimo, 18);
    s.tehai_top_p();
    s.open_tehai_p();
    s.showUradora_p(kMe, false);
    f.clock.advance(2000);
}

QImage side_by_side(const QImage& left, const QImage& right)
{
    QImage both(left.width() + 10 + right.width(), std::max(left.height(), right.height()), QImage::Format_ARGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawImage(0, 0, left);
    p.drawImage(left.width() + 10, 0, right);
    return both;
}

TEST(SceneScreenshot, LiveAndReplayMidHandAndAfterAWin)
{
    test::RecordedHand live(live_scene_profile(), &pictures());
    test::RecordedHand replay(replay_scene_profile(), &pictures());
    QPixmap felt(830, 768);
    felt.fill(QColor(0x1f, 0x5d, 0x3a));
    for (auto* f : {&live, &replay})
        f->table->setPicture(felt);

    for (auto* f : {&live, &replay})
        play_to_mid_hand(*f);
    const QImage mid = side_by_side(live.graphics.renderToImage(), replay.graphics.renderToImage());
    for (auto* f : {&live, &replay})
        play_win(*f);
    const QImage won = side_by_side(live.graphics.renderToImage(), replay.graphics.renderToImage());

    const QDir dir(QStringLiteral(VELMOR_BUILD_DIR));
    EXPECT_TRUE(mid.save(dir.filePath(QStringLiteral("scene_mid_hand.png"))));
    EXPECT_TRUE(won.save(dir.filePath(QStringLiteral("scene_after_win.png"))));
    EXPECT_TRUE(replay.diagnostics.isEmpty()) << replay.diagnostics.join('|').toStdString();
}

} // namespace
