#pragma once

#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <optional>

namespace velmor {

class SecretStore;
class Settings;
class TI18n;
class MissingKeyNotice;
class Tlogin;
class Tform1;
class TnewLGD;
class TAd;
class Tform_quit;
class Tform_setting;
class Tform_splash;
class Tform_log;
class LogBrowserTarget;
class Tform_download;
class DownloadListTarget;
class PictureStore;
class PictureDrawing;
class TemplateStore;
class SoundPlayer;
class Tform_table;
class Tform_table_replay;
class ReplayHandOverAdapter;
class TableWindowTarget;
class Session;
class TwitterWiring;

// A server address given on the command line (--server HOST[:PORT]) for one run.
struct ServerOverride {
    QString host;
    std::optional<quint16> port;
};
// Reads --server HOST[:PORT] or --server=HOST[:PORT]; nothing when absent or malformed.
std::optional<ServerOverride> parse_server_argument(const QStringList& arguments);

// The steps of start(), in their order; each is reported as it ends.
enum class StartupStep {
    SettingsAndTexts, // the settings read from mj.ini, the text lookup
    LoginAndLobby,    // the login and lobby windows, the dialogs, the log browser, the download list
    Splash,           // the splash window shown
    PictureStore,     // every picture of the table windows
    ReplayWindow,     // the replay window and the templates it holds
    LiveTable,        // the live table window, its scene and its pools
    SettingsWindow,   // the settings window, the settings pushed into the tables, the Twitter client
    LoginShown,
};

struct StartupOptions {
    std::optional<ServerOverride> server;
    // The single-instance listener on 127.0.0.1; tests pass 0 (any free port).
    quint16 instancePort = 4649;
    // Makes the secret store; the desktop keyring when empty.
    std::function<std::unique_ptr<SecretStore>()> secretStore;
    bool showSplash = true;
    // Tells the player why the program does not start; a message box when empty.
    std::function<void(const QString&)> refusalNotice;
    // Told as each step of start() ends (the start-up benchmark times the steps); may stay unset.
    std::function<void(StartupStep)> onStep;
};

// The program: the single-instance listener, the settings, the windows in their creation order, and
// their destruction in reverse order when it ends (the lobby saying "59", each window recording
// its state in the settings), after which the settings are written.
class Application {
public:
    explicit Application(StartupOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Creates the windows and shows the login window; false when another instance runs, the data
    // folder is not the player's own (the player is told) or a window cannot be created (the
    // program then ends).
    bool start();

    TI18n& i18n() { return *i18n_; }
    SecretStore& secrets() { return *secrets_; }
    // Read from mj.ini in the data folder at start(), written back when the program ends.
    Settings& settings() { return *settings_; }
    // The pictures and the templates the table windows clone; valid after start().
    const PictureStore& pictures() const { return *pictures_; }
    const TemplateStore& templates() const;

private:
    void refuseDataFolder(const QString& problem);
    void createTableWindow();
    // The lobby's name-blank switch and games-played source into the replay's controller (at
    // start and after the settings' OK).
    void pushLobbySwitchesToReplay();
    void destroyWindows();
    void stepDone(StartupStep step);

    StartupOptions options_;
    QTcpServer instanceListener_;
    std::unique_ptr<SecretStore> secrets_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<TI18n> i18n_;
    std::unique_ptr<MissingKeyNotice> missingKeys_;
    // In creation order; destroyed in reverse.
    std::unique_ptr<Tlogin> login_;
    // The connection, the dispatcher and the live controller: made before the lobby window,
    // which is given it, and gone after the last window.
    std::unique_ptr<Session> session_;
    std::unique_ptr<Tform1> form1_;
    std::unique_ptr<TnewLGD> newLGD_;
    std::unique_ptr<TAd> ad_;
    std::unique_ptr<Tform_quit> quit_;
    std::unique_ptr<Tform_log> log_;
    std::unique_ptr<LogBrowserTarget> logTarget_;
    std::unique_ptr<Tform_download> download_;
    std::unique_ptr<DownloadListTarget> downloadTarget_;
    // Started first, so that the pictures are drawn on the pool while the first windows are made.
    std::unique_ptr<PictureDrawing> drawing_;
    std::unique_ptr<PictureStore> pictures_;
    std::unique_ptr<SoundPlayer> sounds_;
    // Made hidden before the live table, which takes the templates it holds and plays two of its
    // sounds through it.
    std::unique_ptr<Tform_table_replay> replay_;
    // Takes the log browser's double-clicked rounds into the replay.
    std::unique_ptr<ReplayHandOverAdapter> replayHandOver_;
    std::unique_ptr<Tform_table> table_;
    std::unique_ptr<TableWindowTarget> tableTarget_;
    std::unique_ptr<Tform_setting> setting_;
    std::unique_ptr<TwitterWiring> twitter_;
};

} // namespace velmor
