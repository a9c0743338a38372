#include "table_fixture.h"
#include "table_layout.h"

#include <QDir>
#include <QImage>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::TableFixture;

namespace {

// Writes build/table_window.png: the whole window with a laid-out table, for a person to look at.
TEST(TableScreenshot, LaidOutTable)
{
    TableFixture f(nullptr, 11);
    auto& w = *f.window;
    w.mj->initMJ_p();
    auto& scene = *w.mj->tiles136;
    test::lay_out_table(scene);
    f.clock.advance(400); // a few physics steps settle the thrown tiles

    static const char* const names[4] = {"Aoi", "Ren", "Mio", "Kaito"};
    for (int s = 0; s < 4; ++s)
        w.label_name[s]->setText(QString::fromLatin1(names[s]));
    w.mj->pointME = 24000, w.mj->pointSIMO = 33700, w.mj->pointTOI = 18300, w.mj->pointKAMI = 24000;
    w.mj->update_digit_p();
    w.img_turn[kMe]->setVisible(true);
    w.img_lamp_on[kSimo][0]->setVisible(true);
    w.img_round[kToi][0]->setVisible(true);
    w.label_round_info->setText(QStringLiteral("東2局 1本場"));
    w.label_tile_info->setText(QStringLiteral("x41"));
    w.label_stick_100_mini->setText(QStringLiteral("x1"));
    w.label_stick_1000_mini->setText(QStringLiteral("x1"));
    // Two riichi sticks on the centre's edge and the own turn's countdown.
    scene.draw_riti_of_p(kSimo);
    scene.draw_riti_of_p(kMe);
    w.label_limit->setText(QStringLiteral("10"));
    w.mj->show_timer_p();
    w.mj->buttonArray[10] = true;
    w.action_button[10]->setPositionX((828 - 135) / 2);
    w.action_button[10]->setVisible(true);
    w.debug_p(QStringLiteral("Ren: よろしくお願いします"));
    w.debug_p(QStringLiteral("Mio: gl hf"));
    w.show();
    QApplication::processEvents();

    const QImage shot = w.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 826);
    const QString path = QDir(QStringLiteral(VELMOR_BUILD_DIR)).filePath(QStringLiteral("table_window.png"));
    EXPECT_TRUE(shot.save(path));
    EXPECT_TRUE(f.window->memo_table->toPlainText().contains("gl hf"));
}

} // namespace

namespace {

// Writes build/table_final_ranking.png: the final ranking over the zoomed table, with the links
// of the game record and the winner's page and the leave and rematch buttons.
TEST(TableScreenshot, FinalRanking)
{
    TableFixture f(nullptr, 11);
    auto& w = *f.window;
    w.mj->initMJ_p();
    test::lay_out_table(*w.mj->tiles136);
    f.clock.advance(400);
    w.mj->player_name = QStringLiteral("Aoi");
    w.mj->player_nameS = QStringLiteral("Ren");
    w.mj->final_jyuni = {2, 1, 3, 4};
    w.mj->final_point = {31200, 42700, 18900, 7200};
    w.mj->log_id = 2026122701;
    w.mj->user_id_1st = 4711;
    w.mj->gameover = true;
    w.mj->show_final_result_p();
    f.clock.advance(200);
    w.show();
    QApplication::processEvents();

    EXPECT_EQ(w.label_name_final->text(), QStringLiteral("1st  Ren"));
    EXPECT_EQ(w.label_point_final->text(), QStringLiteral("42,700"));
    EXPECT_EQ(w.label_url_log->text(), QStringLiteral("http://127.0.0.1:8080/log/2026122701"));
    EXPECT_EQ(w.label_url_user->text(), QStringLiteral("http://127.0.0.1:8080/community/user/4711"));
    EXPECT_TRUE(w.label_url_log->isVisible() && w.label_url_user->isVisible());
    EXPECT_TRUE(w.action_button[12]->isVisible() && w.action_button[15]->isVisible());
    const QImage shot = w.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString path = QDir(QStringLiteral(VELMOR_BUILD_DIR)).filePath(QStringLiteral("table_final_ranking.png"));
    EXPECT_TRUE(shot.save(path));
}

} // namespace
