#pragma once

#include "game/presentation/score_digits.h"

#include <QString>

#include <array>

namespace velmor {

class SoundCues;
struct InterpreterState;

// What the presentation components (seat, score and start panels, score digits, the win chains
// and the zoom, the stick box, the win and final-result chains, the countdown panel) ask of the
// controller that owns them. The live and the replay controller both implement it, so both drive
// the same components over their own state and pictures.
class PresentationHost {
public:
    virtual ~PresentationHost() = default;
    // The text of a key in the player's language; empty without a text lookup.
    virtual QString translate_f(const QString& key) const = 0;
    // The colour 0-5 the table's score rows are drawn in now.
    virtual int digit_colour_f() const = 0;
    // The player keeps the point differences of the other seats shown.
    virtual bool keep_differences_shown_f() const = 0;
    // The table window's caption.
    virtual void set_caption_p(const QString& text) = 0;
    // The interpreter's recovery and watching flags; null before there is an interpreter.
    virtual const InterpreterState* interpreter_f() const = 0;
    // The interpreter's after-ron flag cleared: the first riichi winner's uradora has been shown,
    // so no later winner of the hand shows a dora. Nothing before there is an interpreter.
    virtual void clearAfterRon() = 0;
    // The action buttons offered in `values` (buttonArray's indices) shown in their row, and all
    // of them hidden again.
    virtual void show_buttons_p(const std::array<bool, 23>& values) = 0;
    virtual void hide_buttons_p() = 0;
    // The beep of a refused action.
    virtual void refusalBeep() = 0;
    // The cues the win chains play, under the table's own sound gate.
    virtual SoundCues& cues_f() = 0;
    // One line to the table's diagnostics.
    virtual void diagnostic_p(const QString& text) = 0;
};

// What the live and the replay table present differently, as data beside the scene's profile.
struct PresentationProfile {
    // The score rows: which six characters a long row keeps and what a missing template reports.
    const DigitRowProfile& digits;
    // The start panels hide this long after a round starts.
    int start_panel_ms;
    // The hand-discard marks are hidden while the table is zoomed (live), or left as they are.
    bool zoom_hides_marks;
    // The end of a zoom also hides the final-result labels that lie over the table (live).
    bool zoom_end_hides_final_labels;
    // A zoom or a win chain asked with a negative delay does nothing (replay).
    bool refuses_negative_delay;
    // The chain of a win on a discard: the voice at its first step (replay), the hand set-up
    // cue at its second (live), the interval before its last step, the interval its third
    // timer is created with, and whether the last step zooms on the winning discard (live).
    bool ron_voice_first;
    bool ron_setup_cue;
    int ron_last_step_ms;
    int ron_third_created_ms;
    bool ron_zooms_on_discard;
    // The seat refresh also sets the chat marks and the hand-discard modes and raises the
    // difference panels (live); the replay has neither.
    bool seat_marks;
    // The round text: a round without a name keeps the name it had (replay) or has none (live);
    // what follows the name before the honba text; the caption begins with the seat and rule.
    bool round_name_kept;
    const char* after_round_name;
    bool caption_names_seat;
};

const PresentationProfile& live_presentation();
const PresentationProfile& replay_presentation();

} // namespace velmor
