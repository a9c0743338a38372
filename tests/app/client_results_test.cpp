// A seated client sees hands end: a ron and a tsumo with their points, an exhaustive draw that
// lays the hands down, a game end with its ranking, and hostile result lines refused with their
// diagnostics. Nothing is sent but the keep-alive answers.

#include "client_table_fixture.h"
#include "deal_lines.h"

#include "game/controllers/mahjong_engine.h"
#include "scene/play_geometry.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

#include <QPlainTextEdit>

namespace velmor::test {

namespace {

class ClientResultsTest : public ClientTableTest {
protected:
    void seat_and_deal() { sit_and_deal(deal_script(false)); }
    std::array<int, 4> hand_points() { return {mj().my_point, mj().simo_point, mj().toi_point, mj().kami_point}; }
    static QList<int> codes(const TTiles136Logic::TileList& list)
    {
        QList<int> out;
        for (const TTileObject* t : list)
            out << t->pai_Integer;
        return out;
    }
};

TEST_F(ClientResultsTest, ARonAndItsPointsArmTheAfterWinChain)
{
    seat_and_deal();
    play({"m%1%3%20", "m%3%3%20", "m%79%1%7", "m%82%40%2", "m%80%0", "m%10%0"});
    EXPECT_TRUE(mj().ron_agari);
    EXPECT_FALSE(mj().tumo_agari);
    EXPECT_TRUE(mj().client->afterRon);
    EXPECT_TRUE(mj().bool_animating_agari && mj().bool_show_yaku_delayed);
    EXPECT_TRUE(mj().openME);
    EXPECT_FALSE(mj().timer_after_agari[0].enabled());

    play({"m%23%3900%0%0%-3900%28900%25000%25000%21100"});
    EXPECT_EQ(mj().degree, (std::array<int, 4>{3900, 0, 0, -3900}));
    EXPECT_EQ(hand_points(), (std::array<int, 4>{3900, 0, 0, -3900}));
    EXPECT_EQ(mj().point, (std::array<int, 4>{28900, 25000, 25000, 21100}));
    EXPECT_EQ(scene().open_pos, kMe);
    EXPECT_TRUE(mj().timer_after_agari[0].enabled());
    EXPECT_EQ(mj().timer_after_agari[0].interval(), 2800);
    EXPECT_EQ(table().yaku_lines, (QStringList{"立直", "発"}));
    EXPECT_EQ(table().yaku_text, "立直 発 [40符2翻]");
    EXPECT_FALSE(table().img_monitor_black->isVisible());
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();
}

TEST_F(ClientResultsTest, ATsumoArmsTheLongerChain)
{
    seat_and_deal();
    play({"m%1%0%9", "m%11%0", "m%23%8000%-4000%-2000%-2000%33000%21000%23000%23000"});
    EXPECT_TRUE(mj().tumo_agari && mj().client->afterTumo);
    EXPECT_FALSE(mj().ron_agari || mj().client->afterRon);
    EXPECT_EQ(mj().timer_after_agari[0].interval(), 4800);
    EXPECT_EQ(hand_points(), (std::array<int, 4>{8000, -4000, -2000, -2000}));
    // A seated winner's hand waits for the win presentation.
    EXPECT_FALSE(mj().openME);
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();
}

TEST_F(ClientResultsTest, ASpectatorSeesTheTsumoHandLaidWithItsDrawnTileApart)
{
    seat_and_deal();
    mj().audience = true;
    play({"m%1%0%9", "m%11%0"});
    EXPECT_TRUE(mj().openME);
    EXPECT_EQ(codes(scene().tile_tehai_of[kMe]).size(), 13);
    const LaidHandLayout row = laid_hand_layout(scene().profile.anchors, kMe, mj().size_id_tehai_other());
    const TTileObject* drawn = scene().tile_current_tumo_of[kMe];
    ASSERT_TRUE(drawn && drawn->pai_image_2d);
    EXPECT_EQ(drawn->pai_Integer, 9);
    EXPECT_NEAR(drawn->pai_image_2d->pos().x(), row.drawn_at(13).x(), 6.0);
    EXPECT_NEAR(drawn->pai_image_2d->pos().y(), row.drawn_at(13).y(), 6.0);
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();
}

TEST_F(ClientResultsTest, AnExhaustiveDrawLaysTenpaiHandsUpAndTheOthersDown)
{
    seat_and_deal();
    const std::vector<int> own = mj().counter_of(kMe)->tehai;
    play({"m%141%1500%-1500%1500%-1500%26500%23500%26500%23500%1%0%1%0"});
    EXPECT_TRUE(mj().client->bool_ryukyoku_normal);
    EXPECT_EQ(hand_points(), (std::array<int, 4>{1500, -1500, 1500, -1500}));
    EXPECT_TRUE(mj().openME && mj().closeSIMO && mj().openTOI && mj().closeKAMI);
    EXPECT_FALSE(mj().closeME || mj().openSIMO);
    QList<int> laid = codes(scene().tile_tehai_of[kMe]);
    for (int& code : laid)
        code = TTiles136Logic::to_white_pai_number(code);
    EXPECT_EQ(laid, QList<int>(own.begin(), own.end()));
    EXPECT_EQ(codes(scene().tile_tehai_of[kSimo]), QList<int>(13, 34));
    EXPECT_EQ(mj().counter_of(kMe)->tehai, own) << "the hand array leaves the lay as it came";
    EXPECT_EQ(table().yaku_lines.size(), 1);
    EXPECT_EQ(mj().yakuInfo, table().yaku_lines.value(0));
    // The draw's hand steps run me, simo, toi, kami: 200 ms, then 100-150 ms apart.
    auto& steps = scene().timer_tehai_ryukyoku;
    EXPECT_TRUE(steps[0].enabled());
    clock.advance(200);
    for (int s = 1; s < 4; ++s) {
        ASSERT_TRUE(steps[s].enabled()) << s;
        EXPECT_GE(steps[s].interval(), 100);
        EXPECT_LE(steps[s].interval(), 150);
        clock.advance(steps[s].interval());
    }
    EXPECT_FALSE(steps[3].enabled());
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();
}

TEST_F(ClientResultsTest, AGameEndRanksEqualPointsByWindFromEast)
{
    seat_and_deal();
    // Winds by server seat: South, West, North, East.
    play({"m%13%30000%30000%20000%20000"});
    EXPECT_TRUE(mj().gameover);
    EXPECT_TRUE(mj().client->uki2);
    EXPECT_FALSE(mj().client->uki1 || mj().client->uki3);
    EXPECT_EQ(mj().client->jyuni, 1);
    EXPECT_EQ(mj().final_jyuni, (std::array<int, 4>{1, 2, 4, 3}));
    EXPECT_EQ(mj().jyuni_name, (std::array<QString, 4>{"Taro", "Hana", "Yui", "Ken"}));
    EXPECT_EQ(mj().jyuni_point, (std::array<QString, 4>{"30000", "30000", "20000", "20000"}));
    EXPECT_EQ(mj().final_point, (std::array<int, 4>{30000, 30000, 20000, 20000}));

    play({"m%13%25000%25000%25000%25000"});
    EXPECT_FALSE(mj().client->uki1 || mj().client->uki2 || mj().client->uki3);
    EXPECT_EQ(mj().jyuni_name[0], "Yui") << "East leads a four-way tie";
}

TEST_F(ClientResultsTest, HostileResultLinesAreRefusedWithTheirDiagnostics)
{
    seat_and_deal();
    struct Case {
        const char* line;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"m%10%7", "error client open_ron_p=7"},                // a winner outside the table
        {"m%10", "error client open_ron_p="},                   // no winner at all
        {"m%11%x", ""},
        {"m%23%1000%0", "errorAtAgari_point_p"},                // fields missing
        {"m%23%1000%0%0%-1000%26000%25000%25000%x", "errorAtAgari_point_p"},
        {"m%24%a%0%0%0", "チップ関連エラーです報告してください"},
        {"m%12%x%0%0%0", "errorAtRyukyoku_p"},
        {"m%141%1500%-1500", ""},                               // a draw without its fields
        {"m%13%30000", ""},
        {"m%79%55%-1%x", "error"},                              // yaku ids outside 0-54
    };
    for (const Case& c : cases) {
        form_table()->memo_table->clear();
        play({QString::fromUtf8(c.line)});
        const QString memo = form_table()->memo_table->toPlainText();
        if (*c.diagnostic) {
            EXPECT_TRUE(memo.split(u'\n').contains(QString::fromUtf8(c.diagnostic))) << c.line << ": " << memo.toStdString();
        }
    }
    EXPECT_FALSE(mj().ron_agari || mj().tumo_agari || mj().gameover);
    EXPECT_FALSE(mj().client->bool_ryukyoku_normal && mj().openME);
    EXPECT_FALSE(mj().openME || mj().closeME);
    EXPECT_EQ(std::count(mj().client->bool_yaku_array.begin(), mj().client->bool_yaku_array.end(), true), 0);
    // A value that is no number stops the changes there and says so; the rest of the win runs.
    form_table()->memo_table->clear();
    play({"m%23%a%0%0%0%25000%25000%25000%25000"});
    EXPECT_TRUE(form_table()->memo_table->toPlainText().split(u'\n').contains("error1"));
    EXPECT_EQ(mj().point[0], 25000);
    EXPECT_TRUE(sent().isEmpty()) << sent().join(u'|').toStdString();
}

} // namespace

} // namespace velmor::test
