#include "game/controllers/replay_driver.h"

#include "virtual_clock.h"

#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace velmor;
using Button = ReplayControlsView::Button;

namespace {

// The interpreter and the controller's reset: records every line with the sync flag it ran under.
struct SinkDouble final : ReplayLineSink {
    struct Run {
        QString line;
        bool sync;
    };
    std::vector<Run> runs;
    int resets = 0;
    int timersOff = 0;
    bool syncFlag = true;
    QSet<QString> refused;
    QSet<QString> throwing;
    QStringList debug;
    std::function<void(const QString&)> onLine;

    bool process_p(const QStringList& fields, const QString& line) override
    {
        EXPECT_FALSE(fields.isEmpty());
        if (refused.contains(line))
            return false;
        if (throwing.contains(line))
            throw std::runtime_error("no such seat");
        runs.push_back({line, syncFlag});
        if (onLine)
            onLine(line);
        return true;
    }
    void initMJ_p() override
    {
        ++resets;
        runs.clear();
    }
    void all_timer_off_p() override { ++timersOff; }
    bool sync() const override { return syncFlag; }
    void set_sync(bool on) override { syncFlag = on; }
    void debug_p(const QString& text) override { debug << text; }

    QStringList lines() const
    {
        QStringList out;
        for (const Run& r : runs)
            out << r.line;
        return out;
    }
    int moves() const
    {
        int n = 0;
        for (const Run& r : runs)
            n += r.line.startsWith(u"m%");
        return n;
    }
};

struct ControlsDouble final : ReplayControlsView {
    std::array<bool, ButtonCount> enabled{};
    int spin = ReplayInterval::Start;
    int panelShown = 0;
    int noticesCleared = 0;
    QStringList memo;

    void set_button_enabled(Button b, bool on) override { enabled[static_cast<std::size_t>(b)] = on; }
    int spin_replay_time() const override { return spin; }
    void show_panel_control_replay_p() override { ++panelShown; }
    void clear_notice_p() override { ++noticesCleared; }
    void addText_p(const QString& text) override { memo << text; }

    // The seven buttons in bar order: previous round, rewind, stop, play, step, to the end, next round.
    std::string buttons() const
    {
        std::string s;
        for (bool on : enabled)
            s += on ? '1' : '0';
        return s;
    }
};

// A log browser of `count` rounds, each of which hands its own lines to the driver.
struct RoundsDouble final : ReplayRoundSource {
    int index = 0;
    int count = 3;
    bool controlsOn = true;
    std::function<void(int)> handOver;

    bool bool_first_round_f() const override { return index == 0; }
    bool bool_last_round_f() const override { return index >= count - 1; }
    void assign_round_data_last_p() override
    {
        if (index > 0 && handOver)
            handOver(--index);
    }
    void assign_round_data_next_p() override
    {
        if (index < count - 1 && handOver)
            handOver(++index);
    }
    void enable_control_p() override { controlsOn = true; }
    void disable_control_p() override { controlsOn = false; }
};

// A round of n moves: discards, with special moves placed by index.
ReplayRoundLines round_of(int n, std::map<int, QString> special = {}, int tag = 0)
{
    ReplayRoundLines r;
    r.dice_line = QStringLiteral("53%3%4");
    r.command_setting = QStringLiteral("2%A%B%C%D%25000%25000%25000%25000");
    r.command_ba_setting = QStringLiteral("3%0%1%0%1");
    r.command_pai_setting = QStringLiteral("4%1%2%3");
    for (int i = 0; i < n; ++i)
        r.steps << (special.count(i) ? special[i]
                                     : QStringList{"m", "2", QString::number(i % 4), QString::number(i),
                                                   QString::number(tag)}
                                           .join(u'%'));
    return r;
}

// Ends with a ron, as a recorded round does.
ReplayRoundLines ended_round(int n, int tag = 0)
{
    return round_of(n, {{n - 1, "m%10%1%" + QString::number(tag)}}, tag);
}

QString tr(const QString& key) { return u'<' + key + u'>'; }

struct Fixture {
    test::VirtualClockScope clock;
    SinkDouble sink;
    ControlsDouble controls;
    RoundsDouble rounds;
    ReplayDriver driver{sink, controls, rounds, tr};

    Fixture()
    {
        driver.message_pump = [] {};
        // The controller's reset comes before the driver's part of a hand-over.
        rounds.handOver = [this](int i) {
            sink.initMJ_p();
            driver.hand_over_p(ended_round(8, i));
        };
    }
    void play()
    {
        driver.replay_start_p();
        driver.bool_while_replaying = true;
    }
    void stop()
    {
        driver.replay_stop_p();
        driver.bool_while_replaying = false;
    }
    void tick() { clock.advance(driver.timer_replay.interval()); }
};

} // namespace

// One row of the stepping rules: a round, a script of presses and ticks, and where it ends.
// Script letters: f step, p play, t one tick, s stop, r rewind, e run to the end, n next round,
// l previous round.
TEST(ReplayDriver, SteppingRules)
{
    const auto ron10of16 = round_of(16, {{9, "m%10%1%0"}});
    const struct {
        const char* name;
        ReplayRoundLines round;
        int roundIndex;
        const char* script;
        int index;
        int movesRun;
        const char* buttons; // previous, rewind, stop, play, step, to the end, next
        bool timerOn;
        bool logControlsOn;
    } cases[] = {
        {"ready after the hand-over", ended_round(8), 0, "", 0, 0, "0001111", false, true},
        {"ready in the middle of the game", ended_round(8), 1, "", 0, 0, "1001111", false, true},
        {"a step leaves the ready buttons", ended_round(8), 0, "f", 1, 1, "0001111", false, true},
        {"a ron as the tenth of 16 lines runs the rest at once", ron10of16, 0, "ffffffffff", 16, 16, "0100001",
         false, true},
        {"a leading status line goes with the first step", round_of(5, {{0, "m%155%1%1%1%1"}}), 0, "f", 2, 2,
         "0001111", false, true},
        {"game over is a step of its own", round_of(6, {{2, "m%13%0"}}), 0, "fff", 3, 3, "0001111", false, true},
        {"a draw ends the step at once", round_of(6, {{2, "m%12%0"}}), 0, "fff", 6, 6, "0100001", false, true},
        {"play switches everything off but stop", ended_round(8), 1, "p", 0, 0, "0010000", true, false},
        {"each tick is a step", ended_round(8), 0, "pttt", 3, 3, "0010000", true, false},
        {"stop sets the buttons by progress", ended_round(8), 1, "ptts", 2, 2, "1101111", false, true},
        {"a draw while playing runs the rest and stops", round_of(6, {{1, "m%12%0"}}), 0, "ptt", 6, 6, "0100001",
         false, true},
        {"the end of the round stops the play", ended_round(8), 2, "pttttttttt", 8, 8, "1100000", false, true},
        {"rewind goes back to the start", ended_round(8), 0, "fffr", 0, 0, "0101111", false, true},
        {"rewind runs the leading status line again", round_of(5, {{0, "m%155%1%1%1%1"}}), 0, "ffr", 1, 1,
         "0101111", false, true},
        {"rewind after the end", ended_round(8), 0, "er", 0, 0, "0101111", false, true},
        {"run to the end", ended_round(8), 0, "e", 8, 8, "0100001", false, true},
        {"run to the end after steps applies each line once", ended_round(8), 0, "fffe", 8, 8, "0100001", false,
         true},
        {"a step at the end changes nothing", ended_round(8), 0, "eff", 8, 8, "0100001", false, true},
        {"next round is ready", ended_round(8), 0, "fffn", 0, 0, "1001111", false, true},
        {"next round into the last", ended_round(8), 1, "n", 0, 0, "1001110", false, true},
        {"previous round into the first", ended_round(8), 1, "l", 0, 0, "0001111", false, true},
        {"equal consecutive lines are both run", round_of(4, {{1, "m%2%0%9"}, {2, "m%2%0%9"}}), 0, "fff", 3, 3,
         "0001111", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.rounds.index = c.roundIndex;
        f.driver.hand_over_p(c.round);
        for (const char* op = c.script; *op; ++op) {
            switch (*op) {
            case 'f': f.driver.replay_forward_p(); break;
            case 'p': f.play(); break;
            case 't': f.tick(); break;
            case 's': f.stop(); break;
            case 'r': f.driver.replay_first_p(); break;
            case 'e': f.driver.replay_last_p(); break;
            case 'n': f.driver.replay_round_next_p(); break;
            case 'l': f.driver.replay_round_last_p(); break;
            }
        }
        EXPECT_EQ(f.driver.command_index, c.index);
        EXPECT_EQ(f.sink.moves(), c.movesRun);
        EXPECT_EQ(f.controls.buttons(), c.buttons);
        EXPECT_EQ(f.driver.timer_replay.enabled(), c.timerOn);
        EXPECT_EQ(f.driver.bool_while_replaying, c.timerOn);
        EXPECT_EQ(f.rounds.controlsOn, c.logControlsOn);
        EXPECT_TRUE(f.controls.memo.isEmpty()) << f.controls.memo.join(u'|').toStdString();
        // No move is ever applied twice on one table.
        QStringList moves = f.sink.lines().filter(QStringLiteral("m%"));
        moves.removeDuplicates();
        EXPECT_EQ(moves.size(), f.sink.moves() - (QString(c.name).contains(u"equal") ? 1 : 0));
    }
}

TEST(ReplayDriver, HandOverRunsTheDiceAndSettingLinesFirst)
{
    Fixture f;
    f.sink.syncFlag = false;
    f.driver.command_index = 5;
    f.driver.last_command = QStringLiteral("m%2%0%1");
    f.driver.hand_over_p(ended_round(4));
    EXPECT_EQ(f.sink.lines(), (QStringList{"53%3%4", "2%A%B%C%D%25000%25000%25000%25000", "3%0%1%0%1", "4%1%2%3"}));
    EXPECT_TRUE(f.sink.syncFlag);
    EXPECT_EQ(f.driver.command_index, 0);
    EXPECT_TRUE(f.driver.last_command.isEmpty());
    EXPECT_EQ(f.driver.step_count(), 4);
}

// The rewind runs the setting lines under the sync flag as it stands; the run to the end applies
// the earlier lines without sound or animation, and its last five with them.
TEST(ReplayDriver, RewindKeepsTheSyncFlagAndRunToTheEndIsSilentButForTheResult)
{
    Fixture f;
    f.driver.hand_over_p(ended_round(30));
    f.driver.replay_forward_p();
    f.driver.replay_forward_p();
    f.driver.replay_first_p();
    EXPECT_EQ(f.sink.resets, 1);
    ASSERT_EQ(f.sink.runs.size(), 3u); // the setting lines, not the dice line
    for (const auto& run : f.sink.runs)
        EXPECT_TRUE(run.sync) << run.line.toStdString();
    EXPECT_TRUE(f.sink.syncFlag);
    f.sink.syncFlag = false;
    f.driver.replay_first_p();
    for (const auto& run : f.sink.runs)
        EXPECT_FALSE(run.sync) << run.line.toStdString();
    EXPECT_FALSE(f.sink.syncFlag);
    f.sink.syncFlag = true;
    f.driver.replay_first_p();

    f.driver.replay_last_p();
    EXPECT_EQ(f.sink.resets, 3); // from the start of the round nothing is built again
    ASSERT_EQ(f.sink.moves(), 30);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(f.sink.runs[static_cast<std::size_t>(3 + i)].sync, i >= 25) << i;
    EXPECT_TRUE(f.sink.syncFlag);

    Fixture g;
    g.driver.hand_over_p(ended_round(5));
    g.sink.runs.clear();
    g.driver.replay_last_p();
    ASSERT_EQ(g.sink.runs.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(g.sink.runs[static_cast<std::size_t>(i)].sync, i > 0) << i;
}

TEST(ReplayDriver, SpeedFollowsTheIntervalBox)
{
    const struct {
        int in, out;
    } fits[] = {{0, 100}, {100, 100}, {124, 100}, {125, 150}, {200, 200}, {4990, 5000}, {5000, 5000}, {99999, 5000}};
    for (const auto& c : fits)
        EXPECT_EQ(ReplayInterval::fit(c.in), c.out) << c.in;

    Fixture f;
    EXPECT_EQ(f.driver.timer_replay.interval(), 200);
    f.driver.hand_over_p(ended_round(8));
    f.controls.spin = 1000;
    f.play();
    f.clock.advance(999);
    EXPECT_EQ(f.driver.command_index, 0);
    f.clock.advance(1);
    EXPECT_EQ(f.driver.command_index, 1);
    f.driver.set_replay_interval_p(100);
    f.clock.advance(100);
    EXPECT_EQ(f.driver.command_index, 2);
}

// Ticks and clicks that arrive while a step lets the messages run find the driver busy.
TEST(ReplayDriver, TicksInsideAStepDoNothing)
{
    Fixture f;
    f.driver.hand_over_p(round_of(10, {{3, "m%10%1%0"}}));
    f.driver.message_pump = [&] {
        f.driver.on_timer_replay_p();
        f.driver.replay_last_p();
    };
    f.play();
    for (int i = 0; i < 4; ++i)
        f.tick();
    EXPECT_EQ(f.driver.command_index, 10);
    EXPECT_EQ(f.sink.moves(), 10);
    EXPECT_FALSE(f.driver.timer_replay.enabled());
}

// A hand-over from inside a step (a double-click in the log browser) ends that step; the new
// round starts clean.
TEST(ReplayDriver, AHandOverInsideAStepEndsIt)
{
    Fixture f;
    f.driver.hand_over_p(round_of(10, {{0, "m%10%1%0"}}));
    bool once = true;
    f.driver.message_pump = [&] {
        if (std::exchange(once, false))
            f.driver.hand_over_p(ended_round(4, 7));
    };
    f.driver.replay_forward_p();
    EXPECT_EQ(f.driver.command_index, 0);
    EXPECT_EQ(f.driver.step_count(), 4);
    f.driver.message_pump = [] {};
    f.driver.replay_forward_p();
    EXPECT_EQ(f.sink.lines().last(), "m%2%0%0%7");
}

// A broken record stops at the last good step with the message in the memo; stepping, playing
// and running to the end stay harmless afterwards, and the log browser's controls come back.
TEST(ReplayDriver, BrokenRecordsStopCleanly)
{
    const struct {
        const char* name;
        ReplayRoundLines round;
        QString refused; // the line the interpreter refuses
        const char* script;
        int index;
        QString thrown = {}; // the line the interpreter fails on
    } cases[] = {
        {"a failure inside the interpreter", ended_round(8), "", "ffff", 3, "m%2%3%3%0"},
        {"a refused step", ended_round(8), "m%2%0%4%0", "fffffff", 4},
        {"a refused step while playing", ended_round(8), "m%2%1%5%0", "pttttttttt", 5},
        {"a refused line of the round-end run", round_of(8, {{2, "m%10%1%0"}}), "m%2%0%4%0", "fff", 4},
        {"a refused line on the run to the end", ended_round(8), "m%2%2%6%0", "fe", 6},
        {"a refused setting line", ended_round(8), "4%1%2%3", "fe", 0},
        {"a refused leading status line", round_of(5, {{0, "m%155%9%9"}}), "m%155%9%9", "ff", 0},
        {"a round that stops short", round_of(6), "", "ffffffff", 6},
        {"a round that stops short, run to the end", round_of(6), "", "e", 6},
        {"a round without moves", round_of(0), "", "fe", 0},
        {"more steps than a round holds", round_of(ReplayDriver::MaxSteps + 5), "", "e", 0},
        {"one step more than a round holds, stepped", ended_round(ReplayDriver::MaxSteps + 1), "", "ffe", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        if (!c.refused.isEmpty())
            f.sink.refused.insert(c.refused);
        if (!c.thrown.isEmpty())
            f.sink.throwing.insert(c.thrown);
        f.driver.hand_over_p(c.round);
        for (const char* op = c.script; *op; ++op) {
            switch (*op) {
            case 'f': f.driver.replay_forward_p(); break;
            case 'p': f.play(); break;
            case 't': f.tick(); break;
            case 'e': f.driver.replay_last_p(); break;
            }
        }
        EXPECT_EQ(f.driver.command_index, c.index);
        EXPECT_EQ(f.controls.memo, QStringList{"<REPLAY_BROKEN_RECORD>"});
        EXPECT_FALSE(f.driver.timer_replay.enabled());
        EXPECT_FALSE(f.driver.bool_loading_last);
        EXPECT_TRUE(f.rounds.controlsOn);
        EXPECT_EQ(f.controls.buttons().substr(1, 5), "10000"); // rewind on; stop, play, step, to the end off
        EXPECT_FALSE(f.sink.debug.isEmpty());
        if (!c.thrown.isEmpty()) {
            EXPECT_TRUE(f.sink.debug.contains("error at replay_forward_p"));
        }
        // A rewind and a run to the end reach the same place again.
        f.driver.replay_first_p();
        f.driver.replay_last_p();
        EXPECT_EQ(f.driver.command_index, c.index);
    }
}

// A round whose last move is a result given by id (the exhaustive draw with open hands, the
// penalties) is whole: stepped or run to the end it reaches its end without the broken-record
// message. A result by id is a step of its own, not the start of a round-end run.
TEST(ReplayDriver, RoundsEndingInAResultByIdAreWhole)
{
    const char* const endings[] = {
        "m%141%1500%-1500%1500%-1500%26500%23500%26500%23500%1%0%1%0",
        "m%142%12000%-4000%-4000%-4000%37000%21000%21000%21000%0%0%0%0",
        "m%143%-8000%4000%2000%2000%17000%29000%27000%27000%0%0%0%0",
        "m%144%-8000%4000%2000%2000%17000%29000%27000%27000%1%1%1%1",
        "m%146%-8000%4000%2000%2000%17000%29000%27000%27000",
        "m%147%-8000%4000%2000%2000%17000%29000%27000%27000",
    };
    for (const char* ending : endings)
        for (const char* script : {"ffffff", "e"}) {
            SCOPED_TRACE(std::string(ending) + " " + script);
            Fixture f;
            f.driver.hand_over_p(round_of(6, {{5, ending}}));
            for (const char* op = script; *op; ++op) {
                const int before = f.driver.command_index;
                if (*op == 'f')
                    f.driver.replay_forward_p();
                else
                    f.driver.replay_last_p();
                if (*op == 'f') {
                    EXPECT_EQ(f.driver.command_index, before + 1);
                }
            }
            EXPECT_EQ(f.driver.command_index, 6);
            EXPECT_FALSE(f.driver.broken());
            EXPECT_TRUE(f.controls.memo.isEmpty()) << f.controls.memo.join(u'|').toStdString();
            EXPECT_EQ(f.sink.lines().last(), QLatin1String(ending));
        }
}

// The step limit refuses a round whole: one step over it nothing plays and the broken-record
// message is said; at the limit the round plays to its end without a word.
TEST(ReplayDriver, TheStepLimitRefusesALongerRoundWhole)
{
    for (const int steps : {ReplayDriver::MaxSteps, ReplayDriver::MaxSteps + 1}) {
        SCOPED_TRACE(steps);
        const bool over = steps > ReplayDriver::MaxSteps;
        Fixture f;
        f.driver.hand_over_p(ended_round(steps));
        EXPECT_EQ(f.driver.broken(), over);
        // The setting lines ran; no step did.
        EXPECT_EQ(f.sink.lines().size(), 4);
        f.driver.replay_last_p();
        EXPECT_EQ(f.driver.command_index, over ? 0 : steps);
        EXPECT_EQ(f.sink.lines().size(), over ? 4 : 4 + steps);
        EXPECT_EQ(f.controls.memo, over ? QStringList{"<REPLAY_BROKEN_RECORD>"} : QStringList{});
        EXPECT_EQ(f.sink.debug.join(u'\n').contains(QLatin1String("more than a round holds")), over);
    }
}
