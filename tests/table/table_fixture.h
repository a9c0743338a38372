#pragma once

#include "live_controller.h"
#include "media/picture_store.h"
#include "media/sound_player.h"
#include "net/line_sender.h"
#include "scene/template_store.h"
#include "table/form_table.h"
#include "virtual_clock.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

namespace velmor::test {

class NoAudioDevice : public SoundOutput {
public:
    bool available() override { return false; }
    void play(const QString&, double) override {}
};

// One picture store for every window of the test program (building it is the slow part).
inline const PictureStore& shared_pictures()
{
    static const PictureStore store;
    return store;
}

// Lines the window would send, kept in order.
class RecordingSender : public LineSender {
public:
    QStringList lines;
    void sendText_p(const QString& s) override { lines << s; }
};

// A table window on a virtual clock with a recording sound player and a screen of a given size.
struct TableFixture {
    VirtualClockScope clock;
    SoundPlayer player{std::make_unique<NoAudioDevice>(), QString()};
    Settings settings;
    RecordingSender recorder;
    int quit_dialogs = 0, left_tables = 0, show_timers = 0;
    QStringList opened;
    // Made before the window and kept beyond it, as the session keeps its controller.
    std::unique_ptr<TMahjongEngine> controller = live_controller();
    std::unique_ptr<Tform_table> window;

    // Without templates the window makes its own from the shared pictures; without text tables
    // the window's captions stay as built.
    explicit TableFixture(LineSender* sender = nullptr, int size_id = 11, const TemplateStore* templates = nullptr,
                          TI18n* i18n = nullptr)
    {
        settings.table.table_size_id = size_id;
        settings.table.table_size_chosen = true;
        settings.server.web = QStringLiteral("http://127.0.0.1:8080");
        Tform_table::Links links;
        links.controller = controller.get();
        links.sender = sender ? sender : &recorder;
        links.settings = &settings;
        links.sound_player = &player;
        links.pictures = &shared_pictures();
        links.templates = templates;
        links.i18n = i18n;
        links.show_quit_dialog = [this](QWidget*) { ++quit_dialogs; };
        links.get_out_from_table = [this] { ++left_tables; };
        links.enable_show_timer = [this] { ++show_timers; };
        links.open_url = [this](const QString& url) { opened << url; };
        window = std::make_unique<Tform_table>(std::move(links));
    }
    ~TableFixture() { window.reset(); }

    // Puts the keyboard focus into the chat input, as the focus timer does.
    void focus_chat()
    {
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        window->edit_chat_input->setFocus();
        QApplication::processEvents();
    }
    void type_and_enter(const QString& text)
    {
        window->edit_chat_input->setText(text);
        window->send_text_p();
    }
};

} // namespace velmor::test
