#pragma once

#include <QString>

#include <array>

namespace velmor {

// What the game-message interpreter reaches of the program outside its table: the lobby window's
// game flags, options and next-hand watchdog, and the table window's name labels, focus and yaku
// panel. app/ implements it over the lobby window and the table window (whose operations live in
// table/). Every operation is pure: a host that leaves one out cannot be built, so nothing the
// interpreter asks for can silently do nothing.
class InterpreterHost {
public:
    virtual ~InterpreterHost() = default;

    // --- the lobby window ---
    // The first deal of a game has shown the table (`playingMJ`); the client is entering it
    // (`clientStarting`).
    virtual bool playingMJ() const = 0;
    virtual void set_playingMJ(bool on) = 0;
    virtual bool clientStarting() const = 0;
    virtual void set_clientStarting(bool on) = 0;
    // The text game log option (`log`) and keyboard play (`key_select`).
    virtual bool log() const = 0;
    // Blanks are removed from names in the text game log (`cut`).
    virtual bool cut() const = 0;
    // The lobby's number of the player's table (`tableN`), as the text game log names it.
    virtual QString tableN() const = 0;
    virtual bool key_select() const = 0;
    // The next-hand watchdog `nextTimer`: stopped with its tick count at 0, or started from 0.
    virtual void stop_nextTimer_p() = 0;
    virtual void start_nextTimer_p() = 0;
    // The table is a three-player table (`sanma_c`); the table's eight rule flags, set together.
    virtual bool sanma_c() const = 0;
    virtual void set_table_rules_p(const std::array<bool, 8>& flags) = 0;
    // The table shows the other players' hands (`kyositu_taku`).
    virtual bool kyositu_taku() const = 0;
    // The riichi announcement hooks of move "54".
    virtual void kiti_sound_play_p() = 0;
    virtual void kiti_sound_p(const QString& s) = 0;

    // --- the table window ---
    // A game shows: the lobby closes its dialogs and hides, the table window shows, its focus
    // timer starts when asked and its taskbar timer when the taskbar is to be hidden.
    virtual void show_table_window_p(bool with_focus) = 0;
    // The name label of relative seat 0-3 (a seat outside is ignored).
    virtual void set_name_label_p(int seat, const QString& text) = 0;
    // The chat input takes the keyboard focus when the window and the input are visible.
    virtual void focus_chat_input_p() = 0;
    // The focus timer (`focusTimer`) is switched on.
    virtual void start_focusTimer_p() = 0;
    // The yaku panel.
    virtual void clear_yaku_p() = 0;
    virtual void add_yaku_p(const QString& line) = 0;
    virtual void update_yaku_p() = 0;
    virtual void show_yaku_p() = 0;
    // The yaku label's text: the win's name, or "流局" for a draw.
    virtual void set_label_yaku_p(const QString& text) = 0;
    // The ranking table `Data_ranking` (three columns, ten rows) the server pushes; no view
    // shows it. Every cell emptied; one cell set (a cell outside the table is ignored).
    virtual void clear_Data_ranking_p() = 0;
    virtual void set_Data_ranking_cell_p(int col_, int row_, const QString& text) = 0;

    // --- the download list ---
    // The player's first discard of a hand has been seen (`after_round_start_p`); a failure there
    // stays there.
    virtual void after_round_start_p() = 0;
};

} // namespace velmor
