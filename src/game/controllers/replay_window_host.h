#pragma once

#include <QString>

namespace velmor {

class SoundCues;

// What the replay controller and its interpreter ask of the replay window: its hidden memo, its
// sounds (under its sound gate), the yaku summary and monitor, the settings the replay's panels
// read, and the small operations on the window's own panels. The table's panels, digits, win
// chains and zoom are not here: the controller drives them itself, as the live controller does.
// The replay window implements it whole; every operation is pure, so a window that leaves one out
// cannot be built and nothing the replay asks for can silently do nothing.
//
// Seats are relative seats: 0 me, 1 simo, 2 toi, 3 kami; -1 where the actor is not at the table
// (a sound still asked for with -1 must not fail).
class ReplayWindowHost {
public:
    virtual ~ReplayWindowHost() = default;

    // --- the window's hidden diagnostic memo ---
    // Appends the text as one line to `memo_table` and scrolls to its end; never fails.
    virtual void debug_p(const QString& t) = 0;

    // --- sounds; each decides under the window's sound gate whether it sounds ---
    // The interpreter's move sounds: a draw from the wall, every discard, the calls, riichi.
    virtual void getpaiSoundPlay_p(int pos_) = 0;
    virtual void paiSoundPlay_p(int pos_) = 0;
    virtual void ponSoundPlay_p(int pos_) = 0;
    virtual void tiSoundPlay_p(int pos_) = 0;
    virtual void kanSoundPlay_p(int pos_) = 0;
    virtual void ritiSoundPlay_p(int pos_) = 0;
    // The end of a hand without a win (every draw kind and the draw's points).
    virtual void endSoundPlay_p() = 0;
    // A penalty result; the interpreter passes 0.
    virtual void chonboSoundPlay_p(int pos_) = 0;
    // The scene's sounds (what the scene calls back, passed on by the controller).
    virtual void sutehaiSoundPlay_p(int pos_, int hit_) = 0;
    virtual void matihaiSoundPlay_p() = 0;
    virtual void tehaiSoundPlay_p(int pos_, int tehai_) = 0;
    virtual void tumoHaiSoundPlay_p(int pos_) = 0;
    virtual void nakiSoundPlay_p(int pos_) = 0;
    virtual void hitSoundPlay_p() = 0;
    virtual void tenbouSoundPlay_p(int pos_, int bou_) = 0;
    virtual void ritiOkuSoundPlay_p(int pos_) = 0;
    virtual void openDoraSoundPlay_p() = 0;
    virtual void uradoraSoundPlay_p(int pos_) = 0;
    virtual void ledSoundPlay_p() = 0;

    // --- the window's own controls ---
    // A game command to the game server ("8%" + t), through the main window's connection; only
    // the controller's idle kan operations build one, and nothing in a replay calls them.
    virtual void sendText_p(const QString& t) = 0;
    // The turn countdown's panel is hidden.
    virtual void hide_timer_p() = 0;
    // The dice animation timer `saikoroTimer` is switched off.
    virtual void stop_saikoroTimer_p() = 0;
    // The ranking table `Data_ranking` (three columns, ten rows): every cell emptied; one cell
    // set (a cell outside the table is ignored).
    virtual void clear_Data_ranking_p() = 0;
    virtual void set_Data_ranking_cell_p(int col_, int row_, const QString& text) = 0;
    // The panels a new game hides: the final result window `result_window`, the window-size
    // panel `panel_size_change` and the configuration panel `panel_config`.
    virtual void hide_result_window_p() = 0;
    virtual void hide_panel_size_change_p() = 0;
    virtual void hide_panel_config_p() = 0;
    // The discard-count panel `panel_maisu_me` .. `panel_maisu_kami` of relative seat 0-3 is
    // hidden (every hand start hides all four).
    virtual void hide_panel_maisu_p(int pos_) = 0;
    // The main window's set-up flag `whileSetUp` := false (every player line ends with it).
    virtual void clear_whileSetUp_p() = 0;
    // The settings window's "keep the point differences shown" box of the replay.
    virtual bool check_diff_always_on() const = 0;
    // The replay's score-digit colour 0-5 (the replay's own colour setting).
    virtual int digit_colour_f() const = 0;
    // The window's caption.
    virtual void set_caption_p(const QString& text) = 0;
    // The window's cues, under its sound gate (the win chains play through them).
    virtual SoundCues& cues_f() = 0;

    // --- the yaku panel ---
    virtual void clear_yaku_p() = 0;
    virtual void add_yaku_p(const QString& text) = 0;
    // Rebuilds the panel from the interpreter's result flags when it has them, shows the summary
    // of a win and the monitor.
    virtual void show_yaku_p() = 0;
    virtual void hide_yaku_p() = 0;
    // The summary bar `panel_yaku_replay` is hidden (every new game and hand start).
    virtual void hide_panel_yaku_replay_p() = 0;
    // The yaku label `label_yaku` shows the text.
    virtual void set_label_yaku_p(const QString& text) = 0;
};

} // namespace velmor
