#pragma once

#include "game/interpreter_host.h"

#include <QString>

#include <array>
#include <stdexcept>

namespace velmor::test {

// The program outside the table, as the interpreter sees it.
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
    void set_name_label_p(int, const QString&) override {}
    void focus_chat_input_p() override {}
    void start_focusTimer_p() override {}
    void clear_yaku_p() override {}
    void add_yaku_p(const QString&) override {}
    void update_yaku_p() override {}
    void show_yaku_p() override {}
    void set_label_yaku_p(const QString& text) override { label_yaku = text; }
    QString label_yaku;
    std::array<std::array<QString, 10>, 3> ranking{};
    void clear_Data_ranking_p() override
    {
        for (auto& column : ranking)
            column.fill(QString());
    }
    void set_Data_ranking_cell_p(int col_, int row_, const QString& text) override
    {
        if (col_ >= 0 && col_ < 3 && row_ >= 0 && row_ < 10)
            ranking[static_cast<std::size_t>(col_)][static_cast<std::size_t>(row_)] = text;
    }
    void after_round_start_p() override { ++round_starts; }
    int round_starts = 0;
};

} // namespace velmor::test
