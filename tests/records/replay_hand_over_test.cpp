#include "records/replay_hand_over.h"

#include "i18n/i18n.h"
#include "records/haihu_data.h"
#include "records/log_panel.h"
#include "records/round_data.h"
#include "records_test_util.h"
#include "temp_data_folder.h"
#include "virtual_clock.h"

#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::GameRow;

namespace {

struct SinkDouble final : ReplayLineSink {
    QStringList lines;
    bool syncFlag = true;
    bool process_p(const QStringList&, const QString& line) override
    {
        lines << line;
        return true;
    }
    void initMJ_p() override { lines.clear(); }
    void all_timer_off_p() override {}
    bool sync() const override { return syncFlag; }
    void set_sync(bool on) override { syncFlag = on; }
    void debug_p(const QString&) override {}
};

struct ControlsDouble final : ReplayControlsView {
    std::array<bool, ButtonCount> enabled{};
    void set_button_enabled(Button b, bool on) override { enabled[static_cast<std::size_t>(b)] = on; }
    bool is(Button b) const { return enabled[static_cast<std::size_t>(b)]; }
    int spin_replay_time() const override { return ReplayInterval::Start; }
    void show_panel_control_replay_p() override {}
    void clear_notice_p() override {}
    void addText_p(const QString&) override {}
};

// The replay side of the hand-over as the program wires it: the controller's reset, then the
// driver takes the round's lines.
struct ReplayDouble final : ReplayHandOverTarget {
    SinkDouble sink;
    ControlsDouble controls;
    std::unique_ptr<ReplayDriver> driver;
    std::vector<ReplayRoundSetup> setups;

    explicit ReplayDouble(ReplayRoundSource& rounds)
        : driver(std::make_unique<ReplayDriver>(sink, controls, rounds, test::bracket_lookup()))
    {
        driver->message_pump = [] {};
    }
    void hand_over_round_p(const ReplayRoundSetup& setup) override
    {
        setups.push_back(setup);
        sink.initMJ_p();
        driver->hand_over_p(setup.lines);
    }
    int shown_without_round = 0;
    void show_round_buttons_p() override
    {
        ++shown_without_round;
        driver->set_round_buttons();
    }
};

const QString kMoves = QStringLiteral("m%1%0%12#m%2%0%12%3#");

TRoundData round_with_bulk(const QString& bulk)
{
    TRoundData r;
    r.command_setting = QStringLiteral("2%A");
    r.command_ba_setting = QStringLiteral("3%0");
    r.command_pai_setting = QStringLiteral("4%1");
    r.command_bulk = bulk;
    return r;
}

} // namespace

TEST(ReplayHandOver, WallBreakRules)
{
    const struct {
        const char* id;
        bool wareme;
    } cases[] = {{"3", true},   {"4", true},    {"5", false},   {"104", true}, {"105", false}, {"114", true},
                 {"115", false}, {"200", false}, {"201", true},  {"204", true}, {"212", true},  {"213", false},
                 {"215", false}, {"04", false},  {" 4", false}};
    for (const auto& c : cases)
        EXPECT_EQ(wareme_rule_f(QString::fromLatin1(c.id)), c.wareme) << c.id;

    auto haihu = std::make_shared<THaihuData>();
    auto round = std::make_shared<TRoundData>();
    EXPECT_FALSE(replay_round_setup_f(haihu, round, 1, nullptr, {}).wareme_c.has_value());
    haihu->rule_id = QStringLiteral("204");
    EXPECT_EQ(replay_round_setup_f(haihu, round, 1, nullptr, {}).wareme_c, std::optional<bool>(true));
}

TEST(ReplayHandOver, RoundLinesFromTheRecordedBulk)
{
    const QString encoded = QString::fromLatin1(kMoves.toLatin1().toBase64());
    const struct {
        const char* name;
        QString bulk;
        QString dice;
        QStringList steps;
        bool readable;
        bool reported;
    } cases[] = {
        {"dice and moves", "8%151%8%53%3%4%" + encoded.left(8) + "\r\n" + encoded.mid(8), "53%3%4",
         {"m%1%0%12", "m%2%0%12%3"}, true, false},
        {"no move text", "8%151%8%53%3%4", "53%3%4", {}, false, false},
        {"too short for a dice line", "8%151%8%53%3", "", {}, false, false},
        {"empty", "", "", {}, false, false},
        {"move text that is no Base64", "8%151%8%53%3%4%bSUx*TAl", "53%3%4", {}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList debug;
        const ReplayRoundLines lines =
            replay_round_lines_f(round_with_bulk(c.bulk), [&](const QString& l) { debug << l; });
        EXPECT_EQ(lines.dice_line, c.dice);
        EXPECT_EQ(lines.steps, c.steps);
        EXPECT_EQ(lines.steps_readable, c.readable);
        EXPECT_EQ(lines.command_pai_setting, "4%1");
        EXPECT_EQ(debug, c.reported ? QStringList{"error 1 at assign_round_data_p"} : QStringList{});
    }
}

// A stored game opened through the log browser: a double-click on a round hands its lines to the
// replay, the round buttons walk the game, and a reload of the lists leaves the replay's lines alone.
TEST(ReplayHandOver, DoubleClickOnARoundHandsItToTheReplay)
{
    test::VirtualClockScope clock;
    test::TempDataFolder folder;
    TI18n i18n;
    Tform_log log(i18n);
    ReplayDouble replay(log);
    log.replay_target = &replay;
    GameRow four;
    four.log_id = 1001;
    four.rule_id = 104;
    four.xml = test::fixture("four_player.xml");
    log.process_insert_p(test::pushed(test::insert_sql(four)));
    log.select_haihu_p(0);
    ASSERT_EQ(log.round_data_list().size(), 2u);
    log.show();

    QTableView* rounds = log.ListView2;
    const QRect second = rounds->visualRect(rounds->model()->index(1, 0));
    ASSERT_FALSE(second.isEmpty());
    // A double-click as the window system delivers it: a click, then the second press.
    QTest::mouseClick(rounds->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(rounds->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(replay.setups.size(), 1u);
    const ReplayRoundSetup& s = replay.setups.back();
    EXPECT_EQ(s.round, log.round_data_list()[1]);
    EXPECT_EQ(s.round_count, 2);
    EXPECT_EQ(s.myname, "Alice");
    EXPECT_FALSE(s.sanma_c);
    EXPECT_EQ(s.wareme_c, std::optional<bool>(true));
    EXPECT_EQ(s.tip[3], std::optional<int>(-2));
    EXPECT_EQ(s.country[2], std::optional<int>(10));
    EXPECT_EQ(s.country[3], std::optional<int>(229));
    EXPECT_EQ(replay.sink.lines, (QStringList{"53%3%4", "2%Alice%ボブ%Carol%Dave%25000%25000%25000%25000",
                                              "3%1%4%2%1", "4%1%2%3"}));
    EXPECT_EQ(replay.driver->round_lines().steps, (QStringList{"m%1%0%12", "m%2%0%12%3"}));
    using B = ReplayControlsView::Button;
    EXPECT_TRUE(replay.controls.is(B::RoundLast));
    EXPECT_FALSE(replay.controls.is(B::RoundNext));

    // A reload of the lists while the round is replayed keeps the replay's own lines.
    log.load_db_p();
    replay.driver->replay_forward_p();
    EXPECT_EQ(replay.driver->round_lines().steps.size(), 2);
    EXPECT_EQ(replay.sink.lines.last(), "m%1%0%12");

    // The previous-round button hands over the first round and selects its row.
    ASSERT_EQ(log.round_data_list().size(), 2u);
    replay.driver->replay_round_last_p();
    ASSERT_EQ(replay.setups.size(), 2u);
    EXPECT_EQ(replay.setups.back().round, log.round_data_list()[0]);
    EXPECT_EQ(log.current_round_index, 0);
    EXPECT_EQ(rounds->currentIndex().row(), 0);
    EXPECT_EQ(replay.sink.lines.at(2), "3%0%1%0%1");
    EXPECT_EQ(replay.driver->command_index, 0);
    EXPECT_FALSE(replay.controls.is(B::RoundLast));
    EXPECT_TRUE(replay.controls.is(B::RoundNext));
    replay.driver->replay_round_last_p(); // nothing before the first round
    EXPECT_EQ(replay.setups.size(), 2u);
    replay.driver->replay_round_next_p();
    EXPECT_EQ(replay.setups.size(), 3u);
    EXPECT_EQ(log.current_round_index, 1);
    EXPECT_FALSE(replay.controls.is(B::RoundNext));

    // Playing switches the log browser's controls off; stopping switches them on again.
    replay.driver->replay_start_p();
    EXPECT_FALSE(log.ListView2->isEnabled());
    replay.driver->replay_stop_p();
    EXPECT_TRUE(log.ListView2->isEnabled());
}

TEST(ReplayHandOver, ThreePlayerGamesLeaveTheFourthSeatAlone)
{
    test::TempDataFolder folder;
    TI18n i18n;
    Tform_log log(i18n);
    ReplayDouble replay(log);
    log.replay_target = &replay;
    GameRow three;
    three.log_id = 2002;
    three.rule_id = 215;
    three.xml = test::fixture("three_player.xml");
    log.process_insert_p(test::pushed(test::insert_sql(three)));
    log.select_haihu_p(0);
    log.select_round_p(0);
    ASSERT_EQ(replay.setups.size(), 1u);
    const ReplayRoundSetup& s = replay.setups.back();
    EXPECT_TRUE(s.sanma_c);
    EXPECT_EQ(s.wareme_c, std::optional<bool>(false));
    EXPECT_EQ(s.tip[2], std::optional<int>(0));
    EXPECT_FALSE(s.tip[3].has_value());
    EXPECT_FALSE(s.heikin_jyuni[3].has_value());
    EXPECT_FALSE(s.country[3].has_value());
    // One round: both round buttons off.
    using B = ReplayControlsView::Button;
    EXPECT_FALSE(replay.controls.is(B::RoundLast));
    EXPECT_FALSE(replay.controls.is(B::RoundNext));

    log.round.reset();
    log.assign_round_data_p();
    EXPECT_TRUE(log.Memo1.toPlainText().contains("fatal:assign_round_data_p nil??"));
    EXPECT_EQ(replay.setups.size(), 1u) << "nothing handed over";
    EXPECT_EQ(replay.shown_without_round, 1) << "the round buttons set and the window shown all the same";
}
