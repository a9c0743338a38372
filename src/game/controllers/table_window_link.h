#pragma once

#include <QString>

namespace velmor {

// The live table window as the controller and the interpreter both see it: the two send paths,
// the window-side steps of the resets, the name labels, the focus and the yaku panel. The table
// window implements it whole: every operation is pure, so none can be left out unseen.
class TableWindowLink {
public:
    virtual ~TableWindowLink() = default;
    // Table and game commands: "8%" + t.
    virtual void sendText_p(const QString& t) = 0;
    // Commands that go out as they are.
    virtual void sendText_normal_p(const QString& t) = 0;
    // The window's caption.
    virtual void set_caption_p(const QString& text) = 0;
    // The tweet texts of the last game are emptied.
    virtual void clear_tweet_texts_p() = 0;
    // The tweet retry count := 0.
    virtual void reset_tweet_retry_p() = 0;
    // A new table game: the key-help, size and settings buttons enabled, the window-size, Twitter
    // and settings panels hidden.
    virtual void reset_tools_for_new_game_p() = 0;
    // The settings window's "always show the point differences" box.
    virtual bool check_diff_always_on() const = 0;
    // The service's web-site address, the base of the game-record and user pages.
    virtual QString web_address_f() const = 0;
    // The red-tile check boxes are both checked.
    virtual void check_red_boxes_p() = 0;

    // The name label of relative seat 0-3 (a seat outside is ignored).
    virtual void set_name_label_p(int seat, const QString& text) = 0;
    // The chat input takes the keyboard focus when the window and the input are visible.
    virtual void focus_chat_input_p() = 0;
    // The focus timer (`focusTimer`) is switched on.
    virtual void start_focusTimer_p() = 0;

    // --- the yaku panel ---
    virtual void clear_yaku_p() = 0;
    virtual void add_yaku_p(const QString& line) = 0;
    virtual void update_yaku_p() = 0;
    virtual void show_yaku_p() = 0;
    virtual void hide_yaku_p() = 0;
    // The yaku label's text: the win's name, or "流局" for a draw.
    virtual void set_label_yaku_p(const QString& text) = 0;

    // The ranking table `Data_ranking` (three columns, ten rows) the server pushes; no view
    // shows it. Every cell emptied; one cell set (a cell outside the table is ignored).
    virtual void clear_Data_ranking_p() = 0;
    virtual void set_Data_ranking_cell_p(int col_, int row_, const QString& text) = 0;
};

} // namespace velmor
