// What a seated player can read at the table during and after a hand, measured on the scene the
// real client built: every riichi stick lies in view at its spot, no shown text meets another
// after a win or a draw at either screen size, a draw says what it was, a long win keeps every
// yaku inside the memo and the point differences follow the points.

#include "client_table_fixture.h"
#include "deal_lines.h"
#include "table_view_checks.h"

#include "app/form1.h"
#include "game/interpreters/mahjong_client.h"
#include "game/table_layout.h"
#include "i18n/i18n.h"
#include "table/form_table.h"

#include <QCoreApplication>
#include <QDir>

namespace velmor::test {

namespace {

// Players' names as long as the lobby lets them be, in both scripts.
DealScript long_names_deal()
{
    DealScript d = deal_script(false);
    d.names[1] = QStringLiteral("Alexandrina");
    d.names[2] = QString::fromUtf8("山田花子ちゃん");
    d.names[3] = QStringLiteral("Maximilian");
    return d;
}

// A tsumo by the own seat after its riichi, and the after-win chain to its "next" button.
const QStringList kTsumo{"m%1%0%9",  "m%9%0",     "m%3%0%9", "m%1%0%12", "m%79%1%0%7", "m%82%40%4", "m%80%1",
                         "m%11%0",   "m%23%12000%-4000%-4000%-4000%37000%21000%21000%21000"};
// A ron on the right seat's discard.
const QStringList kRon{"m%1%3%20", "m%3%3%20", "m%79%1%7", "m%82%40%2", "m%80%0", "m%10%1",
                       "m%23%0%3900%0%-3900%25000%28900%25000%21100"};
// An exhaustive draw with two seats tenpai.
const QStringList kDraw{"m%141%1500%-1500%1500%-1500%26500%23500%26500%23500%1%0%1%0"};
// Nine terminals declared by the own seat.
const QStringList kAbortiveDraw{"m%29%0"};

class TableViewTest : public ClientTableTest {
protected:
    void seat_and_deal(const DealScript& deal = long_names_deal()) { sit_and_deal(deal); }
    void at(int ms)
    {
        clock.advance(ms - now_);
        now_ = ms;
    }
    void set_language(int id)
    {
        form1()->set_language_p(id);
        QCoreApplication::processEvents();
    }
    // Everything a player reads, in the table window's scene.
    std::string meetings() { return meeting_texts(shown_texts(*table().Root1)).join(QStringLiteral("; ")).toStdString(); }
    static std::string over(const QGraphicsItem& item) { return items_over(item).join(QStringLiteral("; ")).toStdString(); }
    QStringList memo_lines() { return table().memo_yaku->lines(); }
    bool memo_in_view()
    {
        for (const ShownText& t : shown_texts(*table().Root1))
            if (t.item == table().memo_yaku)
                return true;
        return false;
    }

    // The draw's name as the monitor shows it: the memo's one line when the results came by id,
    // else the label (a server that names its results sends no line for the memo).
    QString draw_name_shown()
    {
        if (memo_in_view() && !memo_lines().isEmpty()) {
            EXPECT_FALSE(table().label_yaku->isVisible());
            return memo_lines().join(u'|');
        }
        bool shown = false;
        for (const ShownText& t : shown_texts(*table().Root1))
            shown = shown || t.item == table().label_yaku;
        return shown ? table().label_yaku->text() : QString();
    }

    int now_ = 0;
};

TEST_F(TableViewTest, EveryRiichiStickLiesAtItsSpotWithNothingOverItAndTheNamesStayReadable)
{
    seat_and_deal();
    play({"m%9%0", "m%9%1", "m%9%2", "m%9%3"});
    // Each seat's spot on the table picture.
    const QPointF spot[4] = {{376, 432}, {484, 327}, {376, 285}, {334, 324}};
    for (int s = 0; s < 4; ++s) {
        const TStickObject* stick = scene().ritibou_of[static_cast<std::size_t>(s)];
        ASSERT_TRUE(stick && stick->image_2d) << "seat " << s;
        const vg::TvgImage& picture = *stick->image_2d;
        EXPECT_TRUE(picture.isVisible()) << "seat " << s;
        const QPointF at = table().img_table->mapFromScene(picture.scenePos());
        EXPECT_NEAR(at.x(), spot[s].x(), 0.5) << "seat " << s;
        EXPECT_NEAR(at.y(), spot[s].y(), 0.5) << "seat " << s;
        EXPECT_EQ(over(picture), "") << "seat " << s;
        EXPECT_EQ(over(*table().label_name[static_cast<std::size_t>(s)]), "") << "seat " << s;
        EXPECT_FALSE(table().label_name[static_cast<std::size_t>(s)]->text().isEmpty()) << "seat " << s;
    }
    EXPECT_EQ(meetings(), "");
}

// After each kind of ending, in both languages and at the sizes of a 1366 x 768 and a
// 1920 x 1080 screen, nothing a player reads lies on anything else.
TEST_F(TableViewTest, NoShownTextMeetsAnotherAfterAWinOrADrawAtEitherSizeInEitherLanguage)
{
    struct Case {
        const char* what;
        const QStringList* lines;
        int until;
    };
    const Case cases[] = {{"tsumo", &kTsumo, 9000}, {"ron", &kRon, 6000}, {"draw", &kDraw, 2000},
                          {"abortive draw", &kAbortiveDraw, 2000}};
    seat_and_deal();
    for (const Case& c : cases)
        for (const int language : {0, 1}) {
            // The next hand of the same game.
            now_ = 0;
            set_language(language);
            play(long_names_deal().table_lines());
            play(*c.lines);
            at(c.until);
            for (const int size_id : {10, 18}) {
                table().setup_window_size2_p(size_id);
                EXPECT_EQ(meetings(), "") << c.what << ", language " << language << ", size " << size_id;
            }
            // A point change lies whole inside its panel.
            for (std::size_t s = 0; s < 4; ++s) {
                const vg::TvgLabel& score = *table().label_score[s];
                if (score.isVisible()) {
                    EXPECT_TRUE(table().panel_score[s]->sceneBoundingRect().contains(view_detail::label_text_rect(score)))
                        << c.what << ", seat " << s << ": " << score.text().toStdString();
                }
            }
            if (std::string(c.what) == "tsumo" || std::string(c.what) == "ron") {
                EXPECT_TRUE(memo_in_view()) << c.what << ", language " << language;
                for (const auto& panel : table().panel_score) {
                    if (panel->isVisible()) {
                        EXPECT_FALSE(shown_texts(*panel).empty()) << c.what;
                    }
                }
            }
        }
}

// Every kind of draw names itself on the monitor, in the player's language, until the next deal.
TEST_F(TableViewTest, EveryDrawShowsItsNameOnTheMonitor)
{
    struct Case {
        QString line;
        QString name;
    };
    const Case cases[] = {
        {"m%141%1500%-1500%1500%-1500%26500%23500%26500%23500%1%0%1%0", "流局"},
        {"m%12%1500%-1500%1500%-1500%1%0%1%0", "流局"},
        {"m%29%0", "九種九牌"},
        {"m%29", "九種九牌"},
        {"m%16", "4人リーチ 流局"},
        {"m%17", "三家和 流局"},
        {"m%18", "四風連打 流局"},
        {"m%19", "四開槓 流局"},
        {"m%142%8000%-4000%-2000%-2000%33000%21000%23000%23000%1%0%0%0", "流し満貫"},
        {"m%143%-8000%4000%2000%2000%17000%29000%27000%27000%0%0%0%0", "チョンボ"},
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first)
            restart_client();
        first = false;
        seat_and_deal();
        ASSERT_FALSE(table().img_monitor_black->isVisible());
        play({c.line});
        EXPECT_TRUE(table().img_monitor_black->isVisible()) << c.line.toStdString();
        EXPECT_EQ(draw_name_shown(), c.name) << c.line.toStdString();
        EXPECT_EQ(meetings(), "") << c.line.toStdString();
    }

    // In English the memo says so in English, and the next deal clears the monitor.
    restart_client();
    set_language(1);
    seat_and_deal();
    play(kDraw);
    EXPECT_EQ(memo_lines(), QStringList{"Draw"});
    EXPECT_TRUE(memo_in_view());
    play(long_names_deal().table_lines());
    EXPECT_FALSE(table().img_monitor_black->isVisible());
}

// A long English win: every yaku line lies whole inside the memo, at a size still readable.
TEST_F(TableViewTest, EveryYakuLineOfALongEnglishWinLiesInsideTheMemo)
{
    set_language(1);
    seat_and_deal();
    // Reach, clean shot and the closed tsumo with three hand kinds and dora 3.
    play({"m%9%0", "m%1%0%9", "m%79%1%2%0%3%5%4", "m%82%40%9", "m%80%3", "m%11%0",
          "m%23%36000%-12000%-12000%-12000%61000%13000%13000%13000"});
    at(9000);
    const vg::TvgMemo& memo = *table().memo_yaku;
    const QStringList expected{"Reach",    "Clean shot",         "Strongly Closed Hand", "End Less",
                               "Plain All Sequence", "Double Sequence", "Dora×3"};
    ASSERT_EQ(memo.lines(), expected);
    EXPECT_TRUE(memo_in_view());
    const vg::TvgMemo::Layout laid = memo.layout();
    ASSERT_EQ(laid.lines.size(), static_cast<std::size_t>(expected.size()));
    const QFontMetricsF metrics(laid.font);
    for (const auto& [index, rect] : laid.lines) {
        EXPECT_TRUE(memo.localRect().contains(rect)) << expected[index].toStdString();
        const QRectF needed =
            metrics.boundingRect(QRectF(rect.left(), rect.top(), rect.width(), 1e6), Qt::TextWordWrap, expected[index]);
        EXPECT_LE(needed.height(), rect.height() + 0.5) << expected[index].toStdString();
        EXPECT_LE(needed.width(), rect.width() + 0.5) << expected[index].toStdString();
    }
    // Readable on the smaller screen: at least 7 pixels at the table's scale there.
    table().setup_window_size2_p(10);
    EXPECT_GE(QFontInfo(laid.font).pixelSize() * table().Root1->scaleX(), 6.5);
    EXPECT_EQ(meetings(), "");
}

// The differences are written whenever the seats' points are: after a win's payments, and after a
// draw at the next deal (a draw's payments reach the seats there).
TEST_F(TableViewTest, ThePointDifferencesFollowThePoints)
{
    seat_and_deal();
    const auto differences = [this] {
        QStringList out;
        for (const auto& label : table().label_diff)
            out << label->text();
        return out;
    };
    EXPECT_EQ(differences(), (QStringList{"0", "0", "0"}));
    // The right seat (server seat 1) ends on 28,900, the opposite on 25,000, the left on 21,100.
    play(kRon);
    EXPECT_EQ(differences(), (QStringList{"+3,900", "0", "-3,900"}));

    // A draw's payments leave the seats' points as they were until the next deal brings them.
    restart_client();
    seat_and_deal();
    play(kDraw);
    EXPECT_EQ(differences(), (QStringList{"0", "0", "0"}));
    EXPECT_TRUE(table().panel_dif[0]->isVisible());
    const DealScript next = long_names_deal();
    QStringList seat = next.lines()[1].split(u'%');
    const int points[4] = {26500, 23500, 26500, 23500}; // by server seat, after the draw
    for (int i = 0; i < 4; ++i)
        seat[5 + i] = QString::number(points[i]);
    QStringList lines = next.table_lines();
    lines[1] = QStringLiteral("8%") + seat.join(u'%');
    play(lines);
    EXPECT_EQ(differences(), (QStringList{"-3,000", "0", "-3,000"}));
    EXPECT_TRUE(table().panel_dif[0]->isVisible());
}

} // namespace

} // namespace velmor::test

namespace velmor::test {

namespace {

// Pictures of the table after a riichi, a ron, a tsumo, an exhaustive and an abortive draw, in
// Japanese and English, at the table size for the screen, written to the folder named by
// VELMOR_TABLE_SHOTS (tools/table_view_shots.sh runs them under Xvfb); skipped without it.
class TableScreens : public TableViewTest {};

TEST_F(TableScreens, AfterEachKindOfEnding)
{
    const QString folder = qEnvironmentVariable("VELMOR_TABLE_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "VELMOR_TABLE_SHOTS names no folder";
    ASSERT_TRUE(QDir().mkpath(folder));
    const int height = qEnvironmentVariableIntValue("VELMOR_SCREEN_HEIGHT");
    const int size_id = height >= 1080 ? 18 : height >= 1000 ? 17 : 10;
    struct Shot {
        const char* name;
        QStringList lines;
        int until;
    };
    const Shot shots[] = {{"riichi", {"m%9%0", "m%9%2"}, 1500},
                          {"ron", kRon, 6000},
                          {"tsumo", kTsumo, 6300},
                          {"draw", kDraw, 2000},
                          {"abortive-draw", {"m%16"}, 2000}};
    bool first = true;
    for (const Shot& shot : shots)
        for (const int language : {0, 1}) {
            if (!first)
                restart_client();
            first = false;
            now_ = 0;
            set_language(language);
            seat_and_deal();
            // Past the start panels' ten seconds, as in a hand played at a human pace.
            clock.advance(10500);
            play(shot.lines);
            at(shot.until);
            table().setup_window_size2_p(size_id);
            table().show();
            QCoreApplication::processEvents();
            const QString file = QStringLiteral("%1/table-%2-%3-%4.png")
                                     .arg(folder, QLatin1String(shot.name), language == 0 ? "ja" : "en")
                                     .arg(height);
            EXPECT_TRUE(table().grab().save(file)) << file.toStdString();
        }
}

} // namespace

} // namespace velmor::test
