#pragma once

#include "base/timer.h"
#include "game/names.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace velmor {

// What a replay step hands its lines to: the replay interpreter and the parts of the replay
// controller that a rewind needs. Implemented by the replay controller.
class ReplayLineSink {
public:
    virtual ~ReplayLineSink() = default;
    // Runs one recorded line (its "%" fields with empty fields dropped, and its text) through the
    // interpreter. False when the record is broken at this line (a move the deal does not allow, a
    // seat outside the table, a count that does not fit): the line changed nothing it could not
    // keep, and the driver stops in front of it.
    virtual bool process_p(const QStringList& fields, const QString& line) = 0;
    // The table back to an empty round (the controller's per-game reset), before a rewind.
    virtual void initMJ_p() = 0;
    // Switches off the controller's animation timers (the driver switches its own play timer).
    virtual void all_timer_off_p() = 0;
    // The interpreter's flag that lets moves animate and sound; cleared while the run to the end
    // applies the earlier lines, so that jumping is instant.
    virtual bool sync() const = 0;
    virtual void set_sync(bool on) = 0;
    // One line to the replay window's hidden diagnostic memo.
    virtual void debug_p(const QString& text) = 0;
};

// The replay window's playback bar as the driver sees it. Implemented by the replay window.
class ReplayControlsView {
public:
    enum class Button { RoundLast, First, Stop, Play, Forward, Last, RoundNext };
    static constexpr int ButtonCount = 7;

    virtual ~ReplayControlsView() = default;
    virtual void set_button_enabled(Button button, bool enabled) = 0;
    // The interval box's value in milliseconds.
    virtual int spin_replay_time() const = 0;
    // Shows the playback bar again (a double-click may have hidden it while playing).
    virtual void show_panel_control_replay_p() = 0;
    // A line the player is told: in the replay window's memo and beside the playback bar.
    virtual void addText_p(const QString& text) = 0;
    // What the player was told goes when another round (or the same again) is handed over.
    virtual void clear_notice_p() = 0;
};

// The open game's rounds as the replay's round buttons see them. Implemented by the log browser.
class ReplayRoundSource {
public:
    virtual ~ReplayRoundSource() = default;
    // True when the round shown is the game's first.
    virtual bool bool_first_round_f() const = 0;
    // True when no later round exists (also with no rounds).
    virtual bool bool_last_round_f() const = 0;
    // Hand over the previous or next round; nothing at the first or last round.
    virtual void assign_round_data_last_p() = 0;
    virtual void assign_round_data_next_p() = 0;
    // The log browser's own controls on and off while the replay plays.
    virtual void enable_control_p() = 0;
    virtual void disable_control_p() = 0;
};

// One round's recorded lines, copied into the replay at the hand-over so that a reload of the
// log browser cannot change them under a running replay.
struct ReplayRoundLines {
    // The dice line, or empty when the record has none.
    QString dice_line;
    QString command_setting, command_ba_setting, command_pai_setting;
    // The moves in order of play.
    QStringList steps;
    // False when the move text could not be read: the round has no steps. (A round of more
    // steps than ReplayDriver::MaxSteps is refused the same way at the hand-over.)
    bool steps_readable = true;
};

// The interval box's range for the play timer.
struct ReplayInterval {
    static constexpr int Min = 100;
    static constexpr int Max = 5000;
    static constexpr int Step = 50;
    static constexpr int Start = 200;
    // A value inside the range on the step grid.
    static int fit(int ms);
};

// Steps a handed-over round through the interpreter: one line per step, on the play timer, to the
// end at once, from the start again, and the previous or next round of the game. Keeps the seven
// buttons of the playback bar to the state of the round.
class ReplayDriver {
public:
    ReplayDriver(ReplayLineSink& sink, ReplayControlsView& controls, ReplayRoundSource& rounds,
                 TextLookup tr);
    ~ReplayDriver();
    ReplayDriver(const ReplayDriver&) = delete;
    ReplayDriver& operator=(const ReplayDriver&) = delete;

    // The driver's part of a hand-over: takes the round's lines, resets the stepping
    // (command_index 0, sync on, init_replay_p), runs the dice and setting lines and sets the round
    // buttons. The steps themselves are run later, one per step.
    void hand_over_p(ReplayRoundLines lines);

    // Timers off, the busy flag down, the buttons of a fresh round.
    void init_replay_p();
    // One step: the next line (a leading status line goes with it); a round-ending move runs the
    // rest of the round at once.
    void replay_forward_p();
    // Starts the play timer at the interval box's value; the log browser's controls go off.
    void replay_start_p();
    // Stops the play timer and sets the buttons to the round's progress.
    void replay_stop_p();
    // The round again from its setting lines (the dice of the hand-over stay in place).
    void replay_first_p();
    // The whole round applied at once, its last lines with sound, then stopped.
    void replay_last_p();
    // The previous or next round of the game through the log browser.
    void replay_round_last_p();
    void replay_round_next_p();
    // The play timer's tick.
    void on_timer_replay_p();
    // The interval box changed: the play timer's new interval (fitted to the box's range).
    void set_replay_interval_p(int ms);

    // --- state ---
    // Index of the next step line, from 0 to the step count (the round's end).
    int command_index = 0;
    // Text of the line the last single step started.
    QString last_command;
    // True while a step runs the rest of the round at once; any step begun meanwhile returns.
    bool bool_loading_last = false;
    // True while the play timer runs (set by the play button after replay_start_p).
    bool bool_while_replaying = false;
    Timer timer_replay;
    // Lets the window messages run once between the lines of a step (processEvents by default);
    // a click or tick that arrives there finds the driver busy.
    std::function<void()> message_pump;

    const ReplayRoundLines& round_lines() const { return lines_; }
    int step_count() const { return static_cast<int>(lines_.steps.size()); }
    // Where stepping ends: the step count, or the first line the record is broken at.
    int step_limit() const { return limit_; }
    bool broken() const { return limit_ < step_count() || brokenSetting_ || !lines_.steps_readable; }
    // The most steps a round can hold (a real one has a few hundred). A longer list is no round
    // of a real game: the hand-over refuses it as a broken record, nothing of it plays, and the
    // player is told so.
    static constexpr int MaxSteps = 2000;

    // The previous and next round buttons, by the log browser's current round.
    void set_round_buttons();

private:
    bool run_line(const QString& line);
    bool run_setting_lines();
    void run_leading_status_line();
    void mark_broken(int index, const QString& line);
    void set_step_buttons();
    void enable(ReplayControlsView::Button button, bool on);
    void check_round_end();
    // Runs the message pump; false when the driver is gone or the round was replaced meanwhile.
    bool pump_survived();

    ReplayLineSink& sink_;
    ReplayControlsView& controls_;
    ReplayRoundSource& rounds_;
    TextLookup tr_;
    ReplayRoundLines lines_;
    int limit_ = 0;
    bool brokenSetting_ = false;
    // The list ends without a move that ends the round.
    bool stopsShort_ = false;
    bool shortReported_ = false;
    // A step is under way: a tick or click that arrives from inside it returns at once.
    bool stepping_ = false;
    // Changes with every hand-over and rewind, so that a step interrupted by one ends there.
    unsigned generation_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The operation under way, for the diagnostic of a failure inside a line.
    const char* operation_ = "replay_forward_p";
};

} // namespace velmor
