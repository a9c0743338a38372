#pragma once

#include <QDialog>

#include <functional>

class QCloseEvent;
class QPushButton;

namespace velmor {

class TI18n;

// The quit dialog. Its confirm button, and the next-hand watchdog, end the program through
// terminate_p: the event loop stops and the windows are destroyed in order, the lobby saying "59"
// and each window recording its state in the settings, which are then written.
class Tform_quit : public QDialog {
    Q_OBJECT
public:
    explicit Tform_quit(TI18n& i18n, QWidget* parent = nullptr);
    ~Tform_quit() override;

    // Centres the dialog over the window and asks; a confirmation terminates.
    void ask_p(QWidget* owner);
    void confirmBClick();
    // The orderly end of the program.
    void terminate_p();
    // What terminate_p finally does (QCoreApplication::exit by default; tests record it).
    void setQuitHandler(std::function<void()> handler) { quit_ = std::move(handler); }

    bool terminating() const { return terminating_; }

    // A main window's close request: while the program is not ending, the window stays open and
    // the dialog asks over it instead.
    static void close_requested_p(QCloseEvent* event, QWidget* owner);

    QPushButton* confirmB = nullptr;
    QPushButton* cancelB = nullptr;

private:
    std::function<void()> quit_;
    bool terminating_ = false;
};

} // namespace velmor
