#include "game/controllers/replay_driver.h"

#include "base/input_text.h"
#include "base/log_categories.h"
#include "base/split.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>

namespace velmor {

namespace {

using Button = ReplayControlsView::Button;

// Moves after which the rest of the round is applied at once. Game over is not one of them: it
// is a step of its own.
bool ends_round(const QStringList& fields)
{
    static const QStringList codes{"10", "11", "12", "16", "17", "18", "19", "29"};
    return fields.size() >= 2 && codes.contains(fields.at(1));
}

// Whether a round's list reaches its end: a move that ends the round as a step does, or a result
// given by id (the exhaustive draw with open hands and the penalties), which is stepped like any
// other line.
bool completes_round(const QStringList& fields)
{
    static const QStringList results{"141", "142", "143", "144", "146", "147"};
    return ends_round(fields) || (fields.size() >= 2 && results.contains(fields.at(1)));
}

// The players' hand-discard status values: never a step of their own.
bool is_status_line(const QStringList& fields) { return fields.size() >= 2 && fields.at(1) == u"155"; }

} // namespace

int ReplayInterval::fit(int ms)
{
    const int clamped = std::clamp(ms, Min, Max);
    return Min + (clamped - Min + Step / 2) / Step * Step;
}

ReplayDriver::ReplayDriver(ReplayLineSink& sink, ReplayControlsView& controls, ReplayRoundSource& rounds,
                           TextLookup tr)
    : timer_replay(ReplayInterval::Start, [this] { on_timer_replay_p(); }, Timer::RestartPolicy::KeepRunning),
      message_pump([] {
          if (QCoreApplication::instance())
              QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
      }),
      sink_(sink), controls_(controls), rounds_(rounds), tr_(std::move(tr))
{
}

ReplayDriver::~ReplayDriver() { *alive_ = false; }

void ReplayDriver::hand_over_p(ReplayRoundLines lines)
{
    operation_ = "assign_round_data_p";
    ++generation_;
    lines_ = std::move(lines);
    if (lines_.steps.size() > MaxSteps) {
        // Refused whole rather than cut: a cut round would end in the middle as if it were whole.
        sink_.debug_p(QStringLiteral("replay: %1 steps are more than a round holds (%2); the round is refused")
                          .arg(lines_.steps.size())
                          .arg(MaxSteps));
        lines_.steps.clear();
        lines_.steps_readable = false;
    }
    limit_ = lines_.steps_readable ? step_count() : 0;
    brokenSetting_ = false;
    stopsShort_ = std::none_of(lines_.steps.cbegin(), lines_.steps.cend(),
                               [](const QString& line) { return completes_round(split_fields(line)); });
    shortReported_ = false;

    command_index = 0;
    last_command.clear();
    controls_.clear_notice_p();
    sink_.set_sync(true);
    init_replay_p();

    if (!lines_.dice_line.isEmpty() && !run_line(lines_.dice_line))
        sink_.debug_p(QStringLiteral("error saikoro"));
    run_setting_lines();
    if (!lines_.steps_readable)
        mark_broken(0, QString());
    else if (lines_.steps.isEmpty())
        check_round_end();
    if (broken() || limit_ == 0)
        set_step_buttons();
    set_round_buttons();
}

void ReplayDriver::init_replay_p()
{
    timer_replay.stop();
    sink_.all_timer_off_p();
    bool_loading_last = false;
    bool_while_replaying = false;
    enable(Button::Stop, false);
    enable(Button::First, false);
    enable(Button::Play, true);
    enable(Button::Forward, true);
    enable(Button::Last, true);
    set_round_buttons();
}

void ReplayDriver::replay_forward_p()
{
    if (bool_loading_last || stepping_)
        return;
    if (command_index >= limit_)
        return;
    operation_ = "replay_forward_p";
    stepping_ = true;
    const unsigned generation = generation_;
    const std::shared_ptr<bool> alive = alive_;
    const auto finish = [&] {
        if (*alive)
            stepping_ = false;
    };

    run_leading_status_line();
    if (command_index < limit_) {
        const QString line = lines_.steps.at(command_index);
        last_command = line;
        if (!run_line(line)) {
            mark_broken(command_index, line);
            replay_stop_p();
            finish();
            return;
        }
        ++command_index;
        if (!pump_survived() || generation != generation_) {
            finish();
            return;
        }
        if (ends_round(split_fields(line))) {
            bool_loading_last = true;
            replay_stop_p();
            while (command_index < limit_) {
                const QString rest = lines_.steps.at(command_index);
                if (!run_line(rest)) {
                    mark_broken(command_index, rest);
                    break;
                }
                ++command_index;
                if (!pump_survived() || generation != generation_) {
                    finish();
                    return;
                }
            }
            command_index = limit_;
            bool_loading_last = false;
            replay_stop_p();
        }
    }
    if (command_index >= limit_) {
        replay_stop_p();
        check_round_end();
    }
    finish();
}

void ReplayDriver::replay_start_p()
{
    sink_.all_timer_off_p();
    timer_replay.stop();
    rounds_.disable_control_p();
    timer_replay.setInterval(ReplayInterval::fit(controls_.spin_replay_time()));
    for (const Button b : {Button::Play, Button::Forward, Button::First, Button::Last, Button::RoundNext,
                           Button::RoundLast})
        enable(b, false);
    enable(Button::Stop, true);
    timer_replay.start();
}

void ReplayDriver::replay_stop_p()
{
    timer_replay.stop();
    enable(Button::Stop, false);
    set_step_buttons();
    set_round_buttons();
    rounds_.enable_control_p();
    controls_.show_panel_control_replay_p();
    bool_while_replaying = false;
}

void ReplayDriver::replay_first_p()
{
    ++generation_;
    stepping_ = false;
    operation_ = "replay_first_p";
    sink_.initMJ_p();
    command_index = 0;
    bool_loading_last = false;
    last_command.clear();
    shortReported_ = false;
    // The setting lines run under the sync flag as it stands, as at the hand-over.
    if (!brokenSetting_ && run_setting_lines())
        run_leading_status_line();
    init_replay_p();
    set_step_buttons();
    set_round_buttons();
}

void ReplayDriver::replay_last_p()
{
    if (bool_loading_last || stepping_ || command_index >= limit_)
        return;
    operation_ = "replay_last_p";
    // A partly stepped round is built again from its setting lines, so that no line is applied twice.
    if (command_index > 0) {
        sink_.initMJ_p();
        sink_.set_sync(false);
        if (!run_setting_lines()) {
            sink_.set_sync(true);
            command_index = 0;
            replay_stop_p();
            return;
        }
    }
    sink_.set_sync(false);
    const int n = limit_;
    for (int i = 0; i < n; ++i) {
        if (!run_line(lines_.steps.at(i))) {
            mark_broken(i, lines_.steps.at(i));
            break;
        }
        // The last five lines sound, so that the round's result is heard.
        if (i > n - 7)
            sink_.set_sync(true);
    }
    sink_.set_sync(true);
    command_index = limit_;
    replay_stop_p();
    check_round_end();
}

void ReplayDriver::replay_round_last_p()
{
    rounds_.assign_round_data_last_p();
    enable(Button::RoundNext, true);
    enable(Button::RoundLast, !rounds_.bool_first_round_f());
}

void ReplayDriver::replay_round_next_p()
{
    timer_replay.stop();
    sink_.all_timer_off_p();
    rounds_.assign_round_data_next_p();
    enable(Button::RoundLast, true);
    enable(Button::RoundNext, !rounds_.bool_last_round_f());
}

void ReplayDriver::on_timer_replay_p() { replay_forward_p(); }

void ReplayDriver::set_replay_interval_p(int ms) { timer_replay.setInterval(ReplayInterval::fit(ms)); }

bool ReplayDriver::run_line(const QString& line)
{
    // A failure that escapes the interpreter ends the round there like a refused line.
    try {
        return sink_.process_p(split_fields(line), line);
    } catch (...) {
        log_failure(lcGame, QLatin1String(operation_));
        sink_.debug_p(error_line(QStringLiteral("at ") + QLatin1String(operation_)));
        return false;
    }
}

bool ReplayDriver::run_setting_lines()
{
    for (const QString* line : {&lines_.command_setting, &lines_.command_ba_setting, &lines_.command_pai_setting}) {
        if (!run_line(*line)) {
            brokenSetting_ = true;
            mark_broken(0, *line);
            return false;
        }
    }
    return true;
}

void ReplayDriver::run_leading_status_line()
{
    if (command_index != 0 || limit_ == 0)
        return;
    const QString& line = lines_.steps.at(0);
    if (!is_status_line(split_fields(line)))
        return;
    if (!run_line(line)) {
        mark_broken(0, line);
        return;
    }
    command_index = 1;
}

void ReplayDriver::mark_broken(int index, const QString& line)
{
    limit_ = std::min(limit_, index);
    qCDebug(lcGame) << "replay: record broken at step" << index << line;
    sink_.debug_p(QStringLiteral("replay: record broken at step %1: %2").arg(index).arg(quoted(line)));
    controls_.addText_p(tr_(QStringLiteral("REPLAY_BROKEN_RECORD")));
}

void ReplayDriver::check_round_end()
{
    if (!stopsShort_ || broken() || shortReported_ || command_index < limit_)
        return;
    shortReported_ = true;
    sink_.debug_p(QStringLiteral("replay: the round stops short after %1 steps").arg(step_count()));
    controls_.addText_p(tr_(QStringLiteral("REPLAY_BROKEN_RECORD")));
}

bool ReplayDriver::pump_survived()
{
    const std::shared_ptr<bool> alive = alive_;
    if (message_pump)
        message_pump();
    return *alive;
}

void ReplayDriver::set_step_buttons()
{
    const bool more = command_index < limit_;
    enable(Button::Play, more);
    enable(Button::Forward, more);
    enable(Button::Last, more);
    enable(Button::First, true);
}

void ReplayDriver::set_round_buttons()
{
    enable(Button::RoundLast, !rounds_.bool_first_round_f());
    enable(Button::RoundNext, !rounds_.bool_last_round_f());
}

void ReplayDriver::enable(Button button, bool on) { controls_.set_button_enabled(button, on); }

} // namespace velmor
