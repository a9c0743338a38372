#pragma once

#include "app/dispatcher.h"
#include "game/controllers/interpreter_host.h"
#include "net/server_connection.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace velmor {

struct LineRefusal;
class Settings;
class TMahjongEngine;
class Tform1;
class Tform_table;

// The player's session with the game server: the connection, the dispatcher that routes each of
// its lines, and the live table's controller with the interpreter it makes. It is the one thing
// the windows are given: the lobby window works the connection and the dispatcher through it, the
// table window is given its controller. What the interpreter and the controller ask of the
// session outside the table (the game flags, the options, the watchdog) it answers itself.
class Session final : public InterpreterHost {
public:
    explicit Session(Settings& settings);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ServerConnection& clsock() { return clsock_; }
    const ServerConnection& clsock() const { return clsock_; }
    // The live controller; the table window shows it, and it outlives the window.
    TMahjongEngine& mj() { return *mj_; }
    // Made when the lobby window joins and gone when it leaves (its branches read the window).
    Dispatcher& dispatcher() { return *dispatcher_; }
    bool has_dispatcher() const { return dispatcher_ != nullptr; }

    // The lobby window joins (the dispatcher is made over it) or leaves (lines then go nowhere).
    void attach_lobby_p(Tform1& lobby);
    void detach_lobby_p();
    // The table window that shows the controller (null: none).
    void attach_table_p(Tform_table* table);

    // One line as received: refused whole when over its limits, else split and dispatched.
    void preprocess_p(const QString& s);
    // A line over its size limit: a diagnostic in the chat it belongs to and a log line.
    void refuse_line_p(const QString& s, const LineRefusal& refusal);
    void process_p(QStringList& slist, const QString& s);

    // A seat is reserved or taken at a table (`tyakuseki`).
    bool tyakuseki() const { return clsock_.tyakuseki; }
    void set_tyakuseki(bool on) { clsock_.tyakuseki = on; }
    // No game is starting or being played: at a new seat, when the player leaves the table and
    // when the connection ends (the last two clear the seat too).
    void clearGameFlags()
    {
        clsock_.clientStarting = false;
        clsock_.playingMJ = false;
    }

    // --- InterpreterHost ---
    bool playingMJ() const override { return clsock_.playingMJ; }
    void set_playingMJ(bool on) override { clsock_.playingMJ = on; }
    bool clientStarting() const override { return clsock_.clientStarting; }
    void set_clientStarting(bool on) override { clsock_.clientStarting = on; }
    bool log() const override;
    bool cut() const override;
    QString tableN() const override;
    bool key_select() const override;
    void stop_nextTimer_p() override;
    void start_nextTimer_p() override;
    bool sanma_c() const override;
    void set_table_rules_p(const std::array<bool, 8>& flags) override;
    bool kyositu_taku() const override;
    void kiti_sound_play_p() override;
    void kiti_sound_p(const QString& s) override;
    void show_table_window_p(bool with_focus) override;
    void after_round_start_p() override;

private:
    Settings& settings_;
    ServerConnection clsock_;
    std::unique_ptr<TMahjongEngine> mj_;
    std::unique_ptr<Dispatcher> dispatcher_;
    Tform1* lobby_ = nullptr;
    Tform_table* table_ = nullptr;
};

} // namespace velmor
