#pragma once

#include "base/timer.h"
#include "base/timer_steps.h"

#include <QString>

#include <vector>

namespace velmor {

class PresentationHost;
struct PresentationProfile;
struct TableRefs;
struct TableState;

// The score, result, difference and start panels of the table's centre, with the timers that
// hide the start panels and the discard markers (the live and the replay table alike).
class ScorePanels {
public:
    ScorePanels(TableState& mj, TableRefs& refs, PresentationHost& host, const PresentationProfile& profile)
        : mj(mj), refs(refs), host(host), profile(profile)
    {
    }
    TableState& mj;
    TableRefs& refs;
    PresentationHost& host;
    const PresentationProfile& profile;

    Timer timer_start_panel, timer_hide_sutehai;
    TimerTable timers;
    // The two timers' rows, for the owner's own table.
    std::vector<TimerStep> timer_rows();
    void create_timers_p();

    void clear_score_panel_p();
    // The seat's point change in its score panel: a gain with "+" and the win face, anything else
    // (0 too) with the lose face.
    void show_score_p(int seat, int i);
    // A seat's rating change and rank on its score panel, and a text and rank on its start panel:
    // the crown for the winner, the losing face otherwise.
    void show_result_p(int seat, int rate_, int rank_);
    void show_result_text_p(int seat, const QString& text_, int rank_);
    void clear_result_panel_p();
    // The start panels with the players' names; hidden after the profile's time when asked.
    void show_start_panel_p(bool bool_auto_hide_);
    void on_timer_hide_start_panel_p();
    void show_diff_panel_p();
    void clear_diff_panel_p();
    void init_panel_dif_position_p();
    // A new game's left seat: at three players its panel and point text go and the differences
    // show as the player keeps them; at four the panel and its points come back, the differences
    // hidden until the round starts.
    void new_game_left_seat_p();
    // The difference panels beside their seats when they stay shown, else nearer the centre.
    void adjust_diff_pos_p();
};

// A point change as the panels show it: "+" before a gain, the number with separators.
QString signed_points_f(int i);

} // namespace velmor
