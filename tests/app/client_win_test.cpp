// A seated client plays hands to their wins and sees them presented on the virtual clock: the
// tsumo chain, a ron chain per winner, the after-win chain that ends on the "next" button, the
// winner's hand laid in its three steps and the dora or uradora rows. Nothing is sent but the
// keep-alive answers.

#include "client_table_fixture.h"
#include "deal_lines.h"

#include "base/tile_code.h"
#include "game/controllers/mahjong_engine.h"
#include "scene/play_geometry.h"
#include "scene/tehai_recognizer.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

#include <QCoreApplication>
#include <QDir>

namespace velmor::test {

namespace {

constexpr int kTop = 42;

class ClientWinTest : public ClientTableTest {
protected:
    void seat_and_deal()
    {
        sit_and_deal(deal);
        app->settings().choices.bool_on_scale_agari = true;
    }
    static QList<int> codes(const TTiles136Logic::TileList& list)
    {
        QList<int> out;
        for (const TTileObject* t : list)
            out << (t ? TTiles136Logic::to_white_pai_number(t->pai_Integer) : -1);
        return out;
    }
    static QList<int> plain(const std::vector<int>& hand)
    {
        QList<int> out;
        for (int c : hand)
            out << to_white_pai_number(c);
        return out;
    }
    // Advances the clock to `at` ms after the lines were handled.
    void at(int ms)
    {
        clock.advance(ms - now_);
        now_ = ms;
    }
    static void expect_near(const TTileObject* t, QPointF where, const char* what)
    {
        ASSERT_TRUE(t && t->pai_image_2d) << what;
        EXPECT_NEAR(t->pai_image_2d->pos().x(), where.x(), 6.0) << what;
        EXPECT_NEAR(t->pai_image_2d->pos().y(), where.y(), 6.0) << what;
    }
    QString score_text(int seat) { return table().label_score[static_cast<std::size_t>(seat)]->text(); }
    bool next_offered() { return table().action_button[11]->isVisible(); }

    DealScript deal = deal_script(false);
    int now_ = 0;
};

TEST_F(ClientWinTest, ATsumoStandsTheHandUpTurnsTheDrawnTileZoomsAndEndsOnTheNextButton)
{
    seat_and_deal();
    const QList<int> own = plain(mj().counter_of(kMe)->tehai);
    play({"m%1%0%9", "m%79%1%7", "m%82%30%3", "m%80%0", "m%11%0",
          "m%23%8000%-4000%-2000%-2000%33000%21000%23000%23000"});
    const TTiles136Logic::TileList& hand = scene().tile_tehai_of[kMe];
    const WinnerRows row = winner_rows(scene().profile.anchors, kMe, mj().size_id_tehai_other(), scene().profile.reveal);
    const int n = static_cast<int>(own.size());
    table().tehai_back->setVisible(true);

    at(100);
    EXPECT_FALSE(table().tehai_back->isVisible());
    EXPECT_NE(codes(hand), QList<int>(n, kTop)) << "the tops come one step later";
    at(200);
    EXPECT_EQ(codes(hand), QList<int>(n, kTop));
    expect_near(hand.front(), row.tops.at(0), "first top");
    expect_near(hand.back(), row.tops.at(n - 1), "last top");
    EXPECT_EQ(scene().tile_current_tumo_of[kMe]->pai_Integer, kTop);
    expect_near(scene().tile_current_tumo_of[kMe], row.tops.drawn_at(n), "drawn top");
    at(1000);
    EXPECT_EQ(scene().tile_current_tumo_of[kMe]->pai_Integer, 9);
    expect_near(scene().tile_current_tumo_of[kMe], row.faces.drawn_at(n), "drawn face");
    EXPECT_EQ(codes(hand), QList<int>(n, kTop));
    at(1800);
    EXPECT_DOUBLE_EQ(table().img_table->scaleX(), 5.0);
    const QPoint zoom = tumo_zoom_point(scene().profile.anchors, kMe, n);
    EXPECT_EQ(table().img_table->pos().toPoint(), QPoint(-zoom.x() * 4, -zoom.y() * 4));
    at(2200);
    EXPECT_DOUBLE_EQ(table().img_table->scaleX(), 1.0);
    EXPECT_EQ(table().img_table->pos().toPoint(), QPoint(0, 0));
    at(3000);
    EXPECT_EQ(codes(hand), own);
    expect_near(hand.front(), row.faces.at(0), "first face");
    const TTileObject* wall_dora = scene().tile_dora[0];
    const TTileObject* wall_uradora = scene().tile_uradora[0];
    at(3399);
    EXPECT_EQ(scene().tile_dora[0], wall_dora);
    at(3400);
    ASSERT_NE(scene().tile_dora[0], wall_dora) << "the dora row is laid by the winner";
    EXPECT_EQ(scene().tile_dora[0]->pai_Integer, deal.dora[0]);
    EXPECT_EQ(scene().uradora_pos, kMe);
    EXPECT_EQ(scene().tile_uradora[0], wall_uradora) << "no riichi, no uradora";

    // The after-win chain, armed by the points at 4800.
    EXPECT_FALSE(table().panel_score[kMe]->isVisible());
    at(5000);
    EXPECT_EQ(score_text(kMe), "+8,000");
    EXPECT_TRUE(table().img_face_win[kMe]->isVisible());
    EXPECT_EQ(score_text(kSimo), "-4,000");
    EXPECT_TRUE(table().img_face_lose[kSimo]->isVisible());
    EXPECT_TRUE(table().panel_score[kKami]->isVisible());
    EXPECT_EQ(table().label_point[kMe]->text(), "33,000");
    EXPECT_EQ(table().yaku_lines, (QStringList{"立直", "発"}));
    EXPECT_FALSE(next_offered());
    at(6999);
    EXPECT_FALSE(next_offered());
    EXPECT_TRUE(mj().bool_animating_agari);
    at(7000);
    EXPECT_TRUE(next_offered());
    EXPECT_FALSE(mj().bool_animating_agari);
    EXPECT_EQ(std::count(mj().buttonArray.begin(), mj().buttonArray.end(), true), 1);
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();

    // The next button puts the paid sticks away and asks for the next hand.
    std::size_t sticks = 0;
    for (const auto& row : scene().array_tenbou_of)
        sticks += row.size();
    EXPECT_GT(sticks, 0u);
    mj().next_p();
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return !sent().isEmpty(); }));
    EXPECT_EQ(sent(), QStringList{"8%c%11"});
    for (const auto& row : scene().array_tenbou_of)
        EXPECT_TRUE(row.empty());
}

TEST_F(ClientWinTest, ARonLaysTheWinnersHandShowsTheDoraAndThePointsAfterIt)
{
    seat_and_deal();
    const QList<int> simo = plain(mj().counter_of(kSimo)->tehai);
    play({"m%1%3%20", "m%3%3%20", "m%79%1%7", "m%82%40%2", "m%80%0", "m%10%1",
          "m%23%0%3900%0%-3900%25000%28900%25000%21100"});
    const TTiles136Logic::TileList& hand = scene().tile_tehai_of[kSimo];
    const WinnerRows row = winner_rows(scene().profile.anchors, kSimo, mj().size_id_tehai_other(), scene().profile.reveal);
    at(200);
    EXPECT_EQ(codes(hand), QList<int>(simo.size(), kTop));
    expect_near(hand.front(), row.tops.at(0), "first top");
    at(1000);
    EXPECT_EQ(codes(hand), simo);
    expect_near(hand.back(), row.faces.at(static_cast<int>(simo.size()) - 1), "last face");
    at(1500);
    EXPECT_DOUBLE_EQ(table().img_table->scaleX(), 1.0) << "the discard zoom is a watcher's";
    const TTileObject* wall_dora = scene().tile_dora[0];
    const TTileObject* wall_uradora = scene().tile_uradora[0];
    at(2799);
    EXPECT_EQ(scene().tile_dora[0], wall_dora);
    at(2800);
    ASSERT_NE(scene().tile_dora[0], wall_dora);
    EXPECT_EQ(scene().tile_dora[0]->pai_Integer, deal.dora[0]);
    EXPECT_EQ(scene().uradora_pos, kSimo);
    EXPECT_EQ(scene().tile_uradora[0], wall_uradora);
    at(3000);
    EXPECT_EQ(score_text(kSimo), "+3,900");
    EXPECT_EQ(score_text(kKami), "-3,900");
    EXPECT_FALSE(table().panel_score[kMe]->isVisible()) << "no change, no panel";
    EXPECT_EQ(table().yaku_text, "立直 発 [40符2翻]");
    at(5000);
    EXPECT_TRUE(next_offered());
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();
}

TEST_F(ClientWinTest, ADoubleRonRunsTwoChainsAndOnlyTheFirstRiichiWinnerShowsTheUradora)
{
    seat_and_deal();
    const QList<int> own = plain(mj().counter_of(kMe)->tehai);
    const QList<int> simo = plain(mj().counter_of(kSimo)->tehai);
    play({"m%1%1%5", "m%9%1", "m%3%1%5", "m%1%0%6", "m%9%0", "m%3%0%6", "m%1%2%20", "m%3%2%20",
          "m%10%0", "m%10%1", "m%23%5200%2000%-7200%0%30200%27000%17800%25000"});
    ASSERT_TRUE(mj().riti && mj().ritiS);
    at(1000);
    EXPECT_EQ(codes(scene().tile_tehai_of[kMe]), own);
    EXPECT_EQ(codes(scene().tile_tehai_of[kSimo]), simo);
    at(2800);
    EXPECT_FALSE(mj().client->afterRon);
    EXPECT_EQ(scene().uradora_pos, kMe) << "simo's riichi win shows no second row";
    ASSERT_NE(scene().tile_uradora[0], nullptr);
    at(2900);
    EXPECT_EQ(scene().tile_uradora[0]->pai_Integer, deal.uradora[0]);
    at(3000);
    EXPECT_EQ(score_text(kMe), "+5,200");
    EXPECT_EQ(score_text(kSimo), "+2,000");
    EXPECT_EQ(score_text(kToi), "-7,200");
    EXPECT_EQ(scene().open_pos, kSimo);
    at(5000);
    EXPECT_TRUE(next_offered());
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();
}

TEST_F(ClientWinTest, ARiichiTsumoTurnsTheUradoraOver)
{
    seat_and_deal();
    app->settings().choices.bool_on_scale_agari = false;
    play({"m%1%0%9", "m%9%0", "m%3%0%9", "m%1%1%5", "m%3%1%5", "m%1%2%6", "m%3%2%6", "m%1%3%7", "m%3%3%7",
          "m%1%0%12", "m%79%1%0%7", "m%82%40%4", "m%80%1", "m%11%0",
          "m%23%12000%-4000%-4000%-4000%37000%21000%21000%21000"});
    const TTileObject* wall_uradora = scene().tile_uradora[0];
    at(1800);
    EXPECT_DOUBLE_EQ(table().img_table->scaleX(), 1.0) << "without the zoom option the chain keeps its time";
    at(3400);
    ASSERT_NE(scene().tile_uradora[0], wall_uradora);
    EXPECT_EQ(scene().tile_uradora[0]->pai_Integer, kBackFace);
    at(3500);
    EXPECT_EQ(scene().tile_uradora[0]->pai_Integer, deal.uradora[0]);
    EXPECT_EQ(scene().tile_current_tumo_of[kMe]->pai_Integer, 12);
    EXPECT_EQ(table().yaku_lines.size(), 4) << table().yaku_lines.join(u'|').toStdString();
    at(7000);
    EXPECT_TRUE(next_offered());
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();
}

TEST_F(ClientWinTest, AThreePlayerWinNeverFillsTheLeftSeatsScorePanel)
{
    deal = deal_script(true);
    signIn();
    server.send(QStringLiteral("66%1%7%1500%300%200"));
    play(QStringList{QStringLiteral("9")} + deal.table_lines());
    server.clearReceived();
    play({"m%1%0%9", "m%11%0", "m%23%8000%-4000%-4000%0%43000%31000%31000%0"});
    at(4999);
    mj().kami_point = 1000; // whatever the empty seat holds
    at(5000);
    EXPECT_EQ(score_text(kMe), "+8,000");
    EXPECT_TRUE(table().panel_score[kToi]->isVisible());
    EXPECT_FALSE(table().panel_score[kKami]->isVisible());
    at(7000);
    EXPECT_TRUE(next_offered());
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();
}

TEST_F(ClientWinTest, ASpectatorGetsNoChain)
{
    seat_and_deal();
    mj().audience = true;
    play({"m%1%0%9", "m%11%0", "m%23%8000%-4000%-2000%-2000%33000%21000%23000%23000"});
    for (const auto& [name, timer] : mj().win.timers.timers())
        EXPECT_FALSE(timer->enabled()) << name.toStdString();
}

TEST_F(ClientWinTest, AnExhaustiveDrawShowsItsPaymentsAndTheDrawLabel)
{
    seat_and_deal();
    play({"m%141%1500%-1500%1500%-1500%26500%23500%26500%23500%1%0%1%0"});
    EXPECT_EQ(score_text(kMe), "+1,500");
    EXPECT_TRUE(table().img_face_win[kMe]->isVisible());
    EXPECT_EQ(score_text(kSimo), "-1,500");
    EXPECT_TRUE(table().img_face_lose[kSimo]->isVisible());
    EXPECT_FALSE(table().img_face_win[kSimo]->isVisible());
    EXPECT_TRUE(table().panel_score[kKami]->isVisible());
    EXPECT_EQ(table().label_yaku->text(), "流局");

    // No tenpai payments: no score panel shows; a table of yakuman-only rules opens seats 0-2.
    table().label_yaku->setText({});
    mj().clear_score_panel_p();
    mj().openME = mj().openSIMO = mj().openTOI = mj().openKAMI = false;
    mj().yakumansibari_c = true;
    play({"m%12%0%0%0%0"});
    for (int seat = kMe; seat <= kKami; ++seat)
        EXPECT_FALSE(table().panel_score[static_cast<std::size_t>(seat)]->isVisible()) << seat;
    EXPECT_TRUE(mj().openME && mj().openSIMO && mj().openTOI);
    EXPECT_FALSE(mj().openKAMI);
    EXPECT_EQ(table().label_yaku->text(), "流局");
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();
}

TEST_F(ClientWinTest, ResultsSentAsNamesFillThePanelAndTheLabel)
{
    seat_and_deal();
    play({"m%22%満貫", "m%20%立直%一発%平和", "m%21%ドラ2"});
    EXPECT_EQ(mj().agariString, "満貫");
    EXPECT_EQ(table().label_yaku->text(), "満貫");
    EXPECT_EQ(mj().yakuString, " 立直 一発 平和");
    EXPECT_EQ(mj().doraString, "ドラ2");
    EXPECT_EQ(table().yaku_lines, (QStringList{" 立直", " 一発", " 平和", " ドラ2"}));
    EXPECT_FALSE(table().img_monitor_black->isVisible());

    // A list longer than any hand's stops at as many names as there are yaku.
    QStringList flood{QStringLiteral("m"), QStringLiteral("20")};
    for (int i = 0; i < 200; ++i)
        flood << QStringLiteral("役");
    play({flood.join(u'%')});
    EXPECT_EQ(table().yaku_lines.size(), 55);
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();
}

TEST_F(ClientWinTest, ATimedZoomHoldsClampsAndGivesTheMarkersBack)
{
    seat_and_deal();
    vg::TvgImage& picture = *table().img_table;
    const double w = picture.width(), h = picture.height();
    table().img_tedasi[kSimo]->setVisible(true);
    mj().action_scale_to_p(5000, -20, 900, 2.0F);
    EXPECT_DOUBLE_EQ(picture.scaleX(), 2.0);
    EXPECT_EQ(picture.pos().toPoint(), QPoint(static_cast<int>(-w), 20)) << "past the edge zooms about it";
    EXPECT_FALSE(table().img_tedasi[kSimo]->isVisible());
    clock.advance(899);
    EXPECT_DOUBLE_EQ(picture.scaleX(), 2.0);
    clock.advance(1);
    EXPECT_DOUBLE_EQ(picture.scaleX(), 1.0);
    EXPECT_TRUE(table().img_tedasi[kSimo]->isVisible());

    // A second zoom while one holds restarts the hold and keeps the markers hidden afterwards.
    mj().action_scale_to_p(100, 100, 900, 2.0F);
    clock.advance(500);
    mj().action_scale_to_p(static_cast<int>(w / 2), static_cast<int>(h / 2), 900, 4.0F);
    clock.advance(899);
    EXPECT_DOUBLE_EQ(picture.scaleX(), 4.0);
    clock.advance(1);
    EXPECT_DOUBLE_EQ(picture.scaleX(), 1.0);
    EXPECT_FALSE(table().img_tedasi[kSimo]->isVisible());

    // Replaying a game so far zooms nowhere.
    mj().client->recovering = true;
    mj().action_scale_to_p(100, 100, 900, 2.0F);
    EXPECT_DOUBLE_EQ(picture.scaleX(), 1.0);
}

// Pictures of a tsumo and a ron in their presentation and of an exhaustive draw, written to the
// screenshot folder for a person to look at.
class WinScreens : public ClientWinTest {
protected:
    void save(const QString& name)
    {
        table().show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral(VELMOR_SCREENSHOT_DIR)));
        EXPECT_TRUE(table().grab().save(QStringLiteral(VELMOR_SCREENSHOT_DIR) + u'/' + name));
    }
};

TEST_F(WinScreens, ATsumo)
{
    seat_and_deal();
    app->settings().choices.bool_on_scale_agari = false;
    play({"m%1%0%9", "m%9%0", "m%3%0%9", "m%1%0%12", "m%79%1%0%7", "m%82%40%4", "m%80%1", "m%11%0",
          "m%23%12000%-4000%-4000%-4000%37000%21000%21000%21000"});
    at(6300);
    save(QStringLiteral("table-tsumo.png"));
}

TEST_F(WinScreens, ARon)
{
    seat_and_deal();
    play({"m%1%3%20", "m%3%3%20", "m%79%1%7", "m%82%40%2", "m%80%0", "m%10%1",
          "m%23%0%3900%0%-3900%25000%28900%25000%21100"});
    at(5400);
    save(QStringLiteral("table-ron.png"));
}

// The ron's zoom onto the won discard: the centre display and the tiles round it zoom as one.
TEST_F(WinScreens, TheRonsZoom)
{
    seat_and_deal();
    app->settings().choices.bool_on_scale_agari = true;
    mj().client->sync = true;
    play({"m%1%3%20", "m%3%3%20", "m%79%1%7", "m%82%40%2", "m%80%0", "m%10%1"});
    at(1600);
    ASSERT_DOUBLE_EQ(table().img_table->scaleX(), 10.0);
    save(QStringLiteral("table-ron-zoom.png"));
}

TEST_F(WinScreens, AnExhaustiveDraw)
{
    seat_and_deal();
    play({"m%141%1500%-1500%1500%-1500%26500%23500%26500%23500%1%0%1%0"});
    at(1500);
    save(QStringLiteral("table-draw.png"));
}

} // namespace

} // namespace velmor::test
