#pragma once

#include "app/session.h"
#include "base/timer.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QStatusBar;
class QWidget;
class QVBoxLayout;

namespace velmor {

struct LineRefusal;
class Settings;
class TI18n;

// The lobby window. It is given the session, which owns the game-server connection and the
// dispatcher, and keeps their operations under the names the rest of the program calls. Its
// central area is left to the lobby's lists and controls (centralArea()); the chat memo,
// reservation label and status bar are here.
class Tform1 : public QMainWindow {
    Q_OBJECT
    // First, as the options below refer into it.
    Settings& settings_;

public:
    Tform1(TI18n& i18n, Settings& settings, Session& session, QWidget* parent = nullptr);
    ~Tform1() override;

    // Connection operations.
    void connect_p();
    void disconnect_p();
    void afterDisconnect_p();
    void sendText_p(const QString& s);
    void preprocess_p(const QString& s);
    // A line over its size limit: refused whole, with a diagnostic in the chat it belongs to and a log line.
    void refuse_line_p(const QString& s, const LineRefusal& refusal);
    void process_p(QStringList& slist, const QString& s);
    void clsockDataAvailable();
    void clsockSessionConnected();
    void clsockSessionClosed();
    void clsockError();
    void pingTimerTimer();
    void nextTimerTimer();

    // Sign-in.
    void login_p(const QString& id, const QString& pass);
    void newlogin_p(const QString& name_, const QString& password_);
    void requestUserNum_p();
    // The table list of the rule selected in the lobby's rule tree.
    void requestList_p();
    // The table list of the settings' last_table_list_requested (sign-in, leaving a table).
    void requestLastTableList();
    void request_table_list_p(int rule_id_);

    // Chat and status bar.
    void addText_p(const QString& text);
    void status_p(const QString& text, int milliseconds);

    // The language of every window and the lookup (settings language_id).
    void set_language_p(int language_id);

    Session& session() { return session_; }
    ServerConnection& clsock() { return session_.clsock(); }
    // The program's settings, which the lobby and its dialogs read and record.
    Settings& settings() { return settings_; }
    Dispatcher& dispatcher() { return session_.dispatcher(); }
    // Where the lobby's lists and controls go.
    QWidget* centralArea() const { return centralArea_; }

    TI18n& I18n;

    // Sign-in input, set by the login window before it connects.
    QString name;
    QString idNumber;
    QString password;
    bool newlogin = false;
    bool bool_syncing = false;
    bool bool_syncing1 = false;
    bool bool_syncing2 = false;
    QString command_to_sync;

    // The lobby's options, as the settings hold them.
    bool& log;
    bool& key_select;
    bool& cut;
    const bool bool_utf8_mode = true;

    QPlainTextEdit* output = nullptr;
    QLabel* yoyakuL = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Session& session_;
    Timer statusTimer_;
    QWidget* centralArea_ = nullptr;
    bool destroying_ = false;
};

} // namespace velmor
