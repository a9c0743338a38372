// The playback bar, the volume, the hint switch, the exit button, the keys and the point-difference
// panels that follow the mouse. The replay is watched, never played: nothing here makes a move.

#include "replay/form_table_replay.h"

#include "base/log_categories.h"
#include "base/settings.h"
#include "scene/table_state.h"

#include <QKeyEvent>

namespace velmor {

namespace {
// The window's playback bar under the names the stepping uses.
class WindowControlsView final : public ReplayControlsView {
public:
    explicit WindowControlsView(Tform_table_replay& w) : w_(w) {}
    void set_button_enabled(Button button, bool enabled) override { w_.set_button_enabled(button, enabled); }
    int spin_replay_time() const override { return int(w_.spin_replay_time->value()); }
    void show_panel_control_replay_p() override { w_.show_panel_control_replay_p(); }
    void addText_p(const QString& text) override
    {
        w_.debug_p(text);
        w_.show_notice_p(text);
    }
    void clear_notice_p() override { w_.show_notice_p(QString()); }

private:
    Tform_table_replay& w_;
};
} // namespace

std::unique_ptr<ReplayControlsView> make_controls_view(Tform_table_replay& w)
{
    return std::make_unique<WindowControlsView>(w);
}

void Tform_table_replay::button_replay_round_lastClick()
{
    quietly(lcTable, QStringLiteral("button_replay_round_lastClick"), [this] {
        if (driver)
            driver->replay_round_last_p();
    });
}

void Tform_table_replay::button_replay_firstClick()
{
    quietly(lcTable, QStringLiteral("button_replay_firstClick"), [this] {
        if (driver)
            driver->replay_first_p();
    });
}

void Tform_table_replay::button_replay_stopClick()
{
    quietly(lcTable, QStringLiteral("button_replay_stopClick"), [this] {
        if (!driver)
            return;
        driver->replay_stop_p();
        driver->bool_while_replaying = false;
    });
}

void Tform_table_replay::button_replay_playClick()
{
    quietly(lcTable, QStringLiteral("button_replay_playClick"), [this] {
        if (!driver)
            return;
        driver->replay_start_p();
        driver->bool_while_replaying = true;
    });
}

void Tform_table_replay::button_replay_forwardClick()
{
    quietly(lcTable, QStringLiteral("button_replay_forwardClick"), [this] {
        if (driver)
            driver->replay_forward_p();
    });
}

void Tform_table_replay::button_replay_lastClick()
{
    quietly(lcTable, QStringLiteral("button_replay_lastClick"), [this] {
        if (driver)
            driver->replay_last_p();
    });
}

void Tform_table_replay::button_replay_round_nextClick()
{
    quietly(lcTable, QStringLiteral("button_replay_round_nextClick"), [this] {
        if (driver)
            driver->replay_round_next_p();
    });
}

void Tform_table_replay::set_button_enabled(Button button, bool enabled)
{
    button_replay[static_cast<std::size_t>(button)]->setEnabled(enabled);
}

bool Tform_table_replay::button_enabled_f(Button button) const
{
    return button_replay[static_cast<std::size_t>(button)]->isEnabled();
}

void Tform_table_replay::show_panel_control_replay_p() { panel_control_replay->setVisible(true); }

void Tform_table_replay::show_notice_p(const QString& text)
{
    label_replay_notice->setText(text);
    label_replay_notice->setVisible(!text.isEmpty());
}

void Tform_table_replay::spin_replay_timeChange()
{
    guarded([this](const QString& t) { debug_p(t); }, QStringLiteral("spin_replay_timeChange"), [this] {
        const int ms = int(spin_replay_time->value());
        if (driver)
            driver->set_replay_interval_p(ms);
        if (links_.settings)
            links_.settings->replay.time_replay = ms;
    });
}

void Tform_table_replay::trackbar_soundChange()
{
    quietly(lcTable, QStringLiteral("trackbar_soundChange"), [this] {
        const double v = trackbar_sound->value();
        img_sound_on->setVisible(v != 0.0);
        img_sound_off->setVisible(v == 0.0);
        set_volume_p(QString::number(v));
        if (links_.settings)
            links_.settings->replay.sound_volume_replay = float(v);
    });
}

void Tform_table_replay::checkbox_hintChange()
{
    quietly(lcTable, QStringLiteral("checkbox_hintChange"), [this] {
        if (!mj)
            return;
        mj->bool_hint_on = checkbox_hint->isChecked();
        if (mj->tiles136)
            mj->tiles136->update_hint_on_p();
    });
}

void Tform_table_replay::img_hintClick()
{
    quietly(lcTable, QStringLiteral("img_hintClick"),
            [this] { checkbox_hint->setChecked(!checkbox_hint->isChecked()); });
}

void Tform_table_replay::button_exitClick()
{
    quietly(lcTable, QStringLiteral("button_exitClick"), [this] {
        if (driver)
            driver->timer_replay.stop();
        if (sink)
            sink->all_timer_off_p();
        presentation_timers_off_p();
        if (links_.settings)
            links_.settings->replay.time_replay = int(spin_replay_time->value());
        hide();
        if (links_.enable_log_control)
            links_.enable_log_control();
    });
}

void Tform_table_replay::panel_control_replayDblClick()
{
    quietly(lcTable, QStringLiteral("panel_control_replayDblClick"), [this] {
        if (driver && driver->timer_replay.enabled())
            panel_control_replay->setVisible(false);
    });
}

void Tform_table_replay::show_timer_p() { panel_limit->setVisible(true); }
void Tform_table_replay::hide_timer_p() { panel_limit->setVisible(false); }

void Tform_table_replay::dif_enter_p()
{
    quietly(lcTable, QStringLiteral("dif_enter_p"), [this] {
        const bool sanma = table_state && table_state->sanma_c;
        for (int i = 0; i < 3; ++i)
            if (!panel_dif[i]->isVisible() && (i != 2 || !sanma))
                panel_dif[i]->setVisible(true);
    });
}

void Tform_table_replay::dif_leave_p()
{
    quietly(lcTable, QStringLiteral("dif_leave_p"), [this] {
        if (links_.settings && links_.settings->choices.diff_always_on_replay)
            return;
        for (auto* panel : panel_dif)
            panel->setVisible(false);
    });
}

// A media player's keys: Space plays or pauses, Right steps one line, Home rewinds to the start of
// the round. There is no step back, so Left does nothing. A key does what its button would, only
// while that button may be pressed.
void Tform_table_replay::keyPressEvent(QKeyEvent* event)
{
    const auto press = [this](Button b, void (Tform_table_replay::*click)()) {
        if (button_enabled_f(b))
            (this->*click)();
    };
    switch (event->key()) {
    case Qt::Key_Space:
        if (driver && driver->timer_replay.enabled())
            press(Button::Stop, &Tform_table_replay::button_replay_stopClick);
        else
            press(Button::Play, &Tform_table_replay::button_replay_playClick);
        break;
    case Qt::Key_Right:
        press(Button::Forward, &Tform_table_replay::button_replay_forwardClick);
        break;
    case Qt::Key_Home:
        press(Button::First, &Tform_table_replay::button_replay_firstClick);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace velmor
