#pragma once

#include <QString>

#include <array>

namespace velmor {

// What the interpreter and the controller reach of the session outside the table: the game
// flags, the lobby's options and rules, the next-hand watchdog, the lobby's part of showing the
// table and the download list. app/'s session implements it; what they ask of the table window
// itself is TableWindowLink. Every operation is pure: a host that leaves one out cannot be built,
// so nothing asked for can silently do nothing.
class InterpreterHost {
public:
    virtual ~InterpreterHost() = default;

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

    // A game shows: the lobby closes its dialogs and hides, the table window shows, its focus
    // timer starts when asked and its taskbar timer when the taskbar is to be hidden.
    virtual void show_table_window_p(bool with_focus) = 0;

    // --- the download list ---
    // The player's first discard of a hand has been seen (`after_round_start_p`); a failure there
    // stays there.
    virtual void after_round_start_p() = 0;
};

} // namespace velmor
