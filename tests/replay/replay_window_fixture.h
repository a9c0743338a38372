#pragma once

#include "base/settings.h"
#include "i18n/i18n.h"
#include "media/picture_store.h"
#include "media/sound_player.h"
#include "replay/form_table_replay.h"
#include "scene/interpreter_state.h"
#include "scene/table_state.h"
#include "temp_data_folder.h"

#include <QStringList>

#include <memory>

namespace velmor::test {

// A player without an audio device: it keeps every request it receives.
class SilentOutput : public SoundOutput {
public:
    bool available() override { return false; }
    void play(const QString&, double) override {}
};

// What the buttons and keys asked of the stepping, in order.
class RecordingStepping : public ReplayStepping {
public:
    QStringList calls;
    bool playing = false;
    void replay_round_last_p() override { calls << "round_last"; }
    void replay_first_p() override { calls << "first"; }
    void replay_stop_p() override { calls << "stop"; }
    void replay_start_p() override { calls << "start"; }
    void replay_forward_p() override { calls << "forward"; }
    void replay_last_p() override { calls << "last"; }
    void replay_round_next_p() override { calls << "round_next"; }
    bool playing_f() const override { return playing; }
    void set_interval_p(int ms) override { calls << QStringLiteral("interval %1").arg(ms); }
    void all_timer_off_p() override { calls << "all_timer_off"; }
};

// The replay window over the program's pictures, a settings file in a fresh data folder, a
// recording player, the text lookup and a replay table that a round has been handed to (a
// spectator in step with the table), so that its sounds pass the gate.
struct ReplayWindowFixture {
    static const PictureStore& pictures()
    {
        static const PictureStore store;
        return store;
    }

    TempDataFolder folder;
    Settings settings{folder.file(QStringLiteral("mj.ini"))};
    TI18n i18n;
    SoundPlayer player{std::make_unique<SilentOutput>(), QString()};
    TableState table;
    InterpreterState client;
    RecordingStepping stepping;
    int logEnabled = 0;
    std::unique_ptr<Tform_table_replay> window;

    // The screen the window is sized for.
    QSize screen{1366, 768};

    void make()
    {
        Tform_table_replay::Links links;
        links.settings = &settings;
        links.i18n = &i18n;
        links.pictures = &pictures();
        links.sound_player = &player;
        links.enable_log_control = [this] { ++logEnabled; };
        links.screen_size = [this] { return screen; };
        window.reset();
        window = std::make_unique<Tform_table_replay>(std::move(links));
        window->stepping = &stepping;
        window->table_state = &table;
        window->interpreter_state = &client;
        table.audience = true;
        client.sync = true;
        player.clearRequests();
    }
};

} // namespace velmor::test
