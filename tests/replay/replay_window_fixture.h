#pragma once

#include "base/settings.h"
#include "i18n/i18n.h"
#include "media/picture_store.h"
#include "media/sound_player.h"
#include "replay/form_table_replay.h"
#include "scene/interpreter_state.h"
#include "scene/table_state.h"
#include "temp_data_folder.h"
#include "virtual_clock.h"

#include <QStringList>

#include <memory>

namespace velmor::test {

// A player without an audio device: it keeps every request it receives.
class SilentOutput : public SoundOutput {
public:
    bool available() override { return false; }
    void play(const QString&, double) override {}
};

// The controller's side of the stepping: every line it is given, its resets and timer stops.
class RecordingSink final : public ReplayLineSink {
public:
    QStringList lines;
    int resets = 0, timersOff = 0;
    bool syncOn = false;
    bool process_p(const QStringList&, const QString& line) override
    {
        lines << line;
        return true;
    }
    void initMJ_p() override
    {
        ++resets;
        lines.clear();
    }
    void all_timer_off_p() override { ++timersOff; }
    bool sync() const override { return syncOn; }
    void set_sync(bool on) override { syncOn = on; }
    void debug_p(const QString&) override {}
};

// A game of three rounds; the round buttons ask for the previous or next one.
class RecordingRounds final : public ReplayRoundSource {
public:
    int index = 1;
    QStringList calls;
    bool bool_first_round_f() const override { return index == 0; }
    bool bool_last_round_f() const override { return index >= 2; }
    void assign_round_data_last_p() override { calls << "last"; }
    void assign_round_data_next_p() override { calls << "next"; }
    void enable_control_p() override { calls << "enable"; }
    void disable_control_p() override { calls << "disable"; }
};

// Five discards and a ron that ends the round.
inline ReplayRoundLines five_moves_and_a_win()
{
    ReplayRoundLines r;
    r.command_setting = QStringLiteral("2%A%B%C%D%25000%25000%25000%25000");
    r.command_ba_setting = QStringLiteral("3%0%1%0%1");
    r.command_pai_setting = QStringLiteral("4%1%2%3");
    for (int i = 0; i < 5; ++i)
        r.steps << QStringLiteral("m%2%%1%%2").arg(i % 4).arg(i);
    r.steps << QStringLiteral("m%10%1%0");
    return r;
}

// The replay window over the program's pictures, a settings file in a fresh data folder, a
// recording player, the text lookup and a replay table that a round has been handed to (a
// spectator in step with the table), so that its sounds pass the gate.
struct ReplayWindowFixture {
    static const PictureStore& pictures()
    {
        static const PictureStore store;
        return store;
    }

    VirtualClockScope clock;
    TempDataFolder folder;
    Settings settings{folder.file(QStringLiteral("mj.ini"))};
    TI18n i18n;
    SoundPlayer player{std::make_unique<SilentOutput>(), QString()};
    TableState table;
    InterpreterState client;
    RecordingSink sink;
    RecordingRounds rounds;
    std::unique_ptr<ReplayDriver> driver;
    int logEnabled = 0;
    std::unique_ptr<Tform_table_replay> window;

    // The screen the window is sized for.
    QSize screen{1366, 768};

    ~ReplayWindowFixture()
    {
        driver.reset();
        window.reset();
    }

    // With `ownStepping` the window steps its own controller (the program's wiring); otherwise
    // the doubles above stand in for the controller.
    void make(bool ownStepping = false)
    {
        Tform_table_replay::Links links;
        links.settings = &settings;
        links.i18n = &i18n;
        links.pictures = &pictures();
        links.sound_player = &player;
        links.enable_log_control = [this] { ++logEnabled; };
        links.screen_size = [this] { return screen; };
        if (ownStepping)
            links.rounds = &rounds;
        driver.reset();
        window.reset();
        window = std::make_unique<Tform_table_replay>(std::move(links));
        player.clearRequests();
        if (ownStepping)
            return;
        driver = std::make_unique<ReplayDriver>(sink, window->controls_view(), rounds, TextLookup());
        driver->message_pump = [] {};
        window->driver = driver.get();
        window->sink = &sink;
        window->table_state = &table;
        window->interpreter_state = &client;
        table.audience = true;
        client.sync = true;
        player.clearRequests();
    }
};

} // namespace velmor::test
