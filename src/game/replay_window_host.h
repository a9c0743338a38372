#pragma once

#include <QString>

namespace velmor {

// What the replay controller and its interpreter ask of the replay window and of the window's
// presentation components (seat and score panels, win presentation, zoom, score digits, yaku
// panel). The replay window implements it whole; every operation is pure, so a window that leaves
// one out cannot be built and nothing the replay asks for can silently do nothing.
//
// Seats are relative seats: 0 me, 1 simo, 2 toi, 3 kami; -1 where the actor is not at the table
// (a sound still asked for with -1 must not fail).
//
// Timers: the controller owns the 47 window timers of its table (all but the play timer, which is
// the stepping driver's) and creates them stopped with their intervals. The presentation
// components behind this interface give the presentation timers their steps (`set_step` on the
// controller's `timer_start_panel`, `timer_tumo_agari` ...) when they are attached; the
// controller switches them off as a group (`all_timer_off_p`).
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
    // The name label of relative seat 0-3 (`label_name_me` ..) shows the text as plain text;
    // another seat is ignored.
    virtual void set_name_label_p(int pos_, const QString& text) = 0;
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
    // The settings window's "keep the point differences shown" box.
    virtual bool check_diff_always_on() const = 0;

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

    // --- the hand information panels ---
    // Names, points, chips, ratings, average ranks, flags and wall-break marks of every seat:
    // four players, three players. The controller has placed the seats (pos1 .., myPos ..,
    // jikaze, deoya) and copied the players' names, points and countries to the relative seats
    // (player_name .., pointME .., country_me ..) before it asks.
    virtual void updateInfo_p() = 0;
    virtual void updateInfo_S_p() = 0;

    // --- the round, score and result panels ---
    virtual void show_round_info_p() = 0;
    virtual void update_round_info_p() = 0;
    // The draws left in the wall.
    virtual void update_tumo_info_p() = 0;
    virtual void clear_score_panel_p() = 0;
    virtual void clear_result_panel_p() = 0;
    virtual void clear_diff_panel_p() = 0;
    virtual void show_diff_panel_p() = 0;
    // Places the point-difference panels once, at creation.
    virtual void init_panel_dif_position_p() = 0;
    // The point change `i` of the hand on the seat's score panel.
    virtual void show_score_me_p(int i) = 0;
    virtual void show_score_simo_p(int i) = 0;
    virtual void show_score_toi_p(int i) = 0;
    virtual void show_score_kami_p(int i) = 0;
    // The start panels with the players' names; hidden by `timer_start_panel` when asked.
    virtual void show_start_panel_p(bool bool_auto_hide_) = 0;

    // --- the win presentation ---
    // The self-drawn win of relative seat `pos_`, its first step after `delay_` ms.
    virtual void tumo_agari_p(int pos_, int delay_) = 0;
    // The win on a discard of relative seat `pos_`, its first step after `delay_` ms.
    virtual void ron_agari_p(int pos_, int delay_) = 0;
    // Places the point-difference panels for the table's size (every hand start).
    virtual void adjust_diff_pos_p() = 0;
    // Covers the empty fourth seat in a three-player hand, uncovers it otherwise.
    virtual void set_center_for_sanma_p() = 0;

    // --- the table picture's zoom ---
    // Scale 1, position 0, visible.
    virtual void init_scale_p() = 0;
    // Zooms by `scale_` around (`x_`, `y_`) now and ends the zoom after `delay_` ms.
    virtual void action_scale_to_p(int x_, int y_, int delay_, float scale_) = 0;

    // --- the score digits ---
    // Moves the digit panels into place and shows rows of zeros (once, at creation).
    virtual void setup_digit_p() = 0;
    // Shows `point_` on the digit row of relative seat `pos_` in colour `type_`.
    virtual void set_digit_p(int pos_, int point_, int type_) = 0;
};

} // namespace velmor
