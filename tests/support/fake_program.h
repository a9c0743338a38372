#pragma once

#include "game/controllers/interpreter_host.h"

#include <QString>

#include <array>
#include <stdexcept>

namespace velmor::test {

// The session outside the table, as the interpreter and the controller see it.
class FakeProgram : public InterpreterHost {
public:
    bool sanma = false, playing = false, starting = false, open_hands = false;
    std::array<bool, 8> rules{};
    int shown = 0, watchdog_stops = 0;
    bool playingMJ() const override { return playing; }
    void set_playingMJ(bool on) override { playing = on; }
    bool clientStarting() const override { return starting; }
    void set_clientStarting(bool on) override { starting = on; }
    // The text game log option, the lobby's blank cutting and keyboard play.
    bool log_on = false, cut_blanks = true, keys = false;
    bool log() const override { return log_on; }
    bool cut() const override { return cut_blanks; }
    QString tableN() const override { return {}; }
    bool key_select() const override { return keys; }
    void stop_nextTimer_p() override { ++watchdog_stops; }
    void start_nextTimer_p() override {}
    void kiti_sound_play_p() override {}
    // The announcement hook fails, as a failure the move's handling does not catch.
    bool kiti_fails = false;
    void kiti_sound_p(const QString&) override
    {
        if (kiti_fails)
            throw std::runtime_error("kiti_sound_p");
    }
    bool sanma_c() const override { return sanma; }
    void set_table_rules_p(const std::array<bool, 8>& flags) override
    {
        rules = flags;
        sanma = flags[2];
    }
    bool kyositu_taku() const override { return open_hands; }
    void show_table_window_p(bool) override { ++shown; }
    void after_round_start_p() override { ++round_starts; }
    int round_starts = 0;
};

} // namespace velmor::test
