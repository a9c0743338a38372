#include "app/application.h"

#include "app/dialog_frame.h"
#include "app/form1.h"
#include "app/form_ad.h"
#include "app/form_login.h"
#include "app/form_newlogin.h"
#include "app/form_quit.h"
#include "app/form_setting.h"
#include "app/form_splash.h"
#include "app/lobby.h"
#include "app/records_wiring.h"
#include "app/replay_wiring.h"
#include "app/secret_store.h"
#include "app/session.h"
#include "app/single_instance.h"
#include "app/table_wiring.h"
#include "app/twitter_wiring.h"
#include "app/windows.h"
#include "base/data_folder.h"
#include "base/log_categories.h"
#include "base/settings.h"
#include "base/url_opener.h"
#include "i18n/i18n.h"
#include "i18n/missing_key_notice.h"
#include "game/controllers/mahjong_engine.h"
#include "media/picture_store.h"
#include "media/sound_player.h"
#include "records/download_panel.h"
#include "records/log_panel.h"
#include "records/round_files_link.h"
#include "scene/template_store.h"
#include "replay/form_table_replay.h"
#include "table/form_table.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QHostAddress>
#include <QLayout>
#include <QMetaObject>

namespace velmor {

std::optional<ServerOverride> parse_server_argument(const QStringList& arguments)
{
    QString value;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--server") && i + 1 < arguments.size()) {
            value = arguments[i + 1];
            break;
        }
        if (a.startsWith(QLatin1String("--server="))) {
            value = a.mid(9);
            break;
        }
    }
    if (value.isEmpty())
        return std::nullopt;
    ServerOverride result;
    const qsizetype colon = value.lastIndexOf(u':');
    // An IPv6 address without a port has several colons; only HOST:PORT with one colon splits.
    if (colon >= 0 && value.count(u':') == 1) {
        bool ok = false;
        const int port = value.mid(colon + 1).toInt(&ok);
        if (!ok || port <= 0 || port > 65535)
            return std::nullopt;
        result.port = quint16(port);
        result.host = value.left(colon);
    } else {
        result.host = value;
    }
    if (result.host.isEmpty())
        return std::nullopt;
    return result;
}

namespace {

void show_download_list()
{
    if (Tform_download* d = form_download()) {
        d->show();
        d->raise();
    }
}

} // namespace

Application::Application(StartupOptions options) : options_(std::move(options)) {}

Application::~Application() { destroyWindows(); }

void Application::refuseDataFolder(const QString& problem)
{
    qCritical().noquote() << "the data folder" << data_folder() << "is refused:" << problem;
    TI18n lookup;
    const QString text = lookup.translate_f(QStringLiteral("APP_MSG_DATA_FOLDER_REFUSED"))
                             .replace(QStringLiteral("[folder]"), QDir::toNativeSeparators(data_folder()))
                             .replace(QStringLiteral("[reason]"), problem);
    if (options_.refusalNotice)
        options_.refusalNotice(text);
    else
        QMessageBox::critical(nullptr, QStringLiteral("Velmor"), text);
}

bool Application::start()
{
    // A second copy of the program finds the port taken, says so and ends.
    if (!claim_single_instance(instanceListener_, options_.instancePort))
        return false;
    if (const auto problem = prepare_data_folder()) {
        refuseDataFolder(*problem);
        return false;
    }

    try {
        drawing_ = std::make_unique<PictureDrawing>(PictureStore::defaultTileSetPath(), PictureStore::defaultFlagFolder());
        secrets_ = options_.secretStore ? options_.secretStore() : make_keyring_store([this] {
            // Told once, when the login window can show it.
            QMetaObject::invokeMethod(
                qApp,
                [this] {
                    if (Tlogin* l = login())
                        l->status_p(keyring_notice_text(*i18n_), 10000);
                },
                Qt::QueuedConnection);
        });
        settings_ = std::make_unique<Settings>(data_path(QStringLiteral("mj.ini")));
        i18n_ = std::make_unique<TI18n>();
        missingKeys_ = std::make_unique<MissingKeyNotice>(*i18n_);
        TI18n& lookup = *i18n_;
        stepDone(StartupStep::SettingsAndTexts);

        // The login window first: it is the program's main window.
        login_ = std::make_unique<Tlogin>(lookup, *secrets_, *settings_);
        session_ = std::make_unique<Session>(*settings_);
        form1_ = std::make_unique<Tform1>(lookup, *settings_, *session_);
        form1_->centralArea()->layout()->addWidget(new TLobby(*form1_));
        if (options_.server) {
            ServerConnection& c = form1_->clsock();
            c.setServer(options_.server->host, options_.server->port.value_or(c.port()));
        }
        newLGD_ = std::make_unique<TnewLGD>(lookup, login_.get());
        ad_ = std::make_unique<TAd>(lookup, login_.get());
        quit_ = std::make_unique<Tform_quit>(lookup, login_.get());
        log_ = std::make_unique<Tform_log>(lookup, &settings_->log_panel);
        logTarget_ = std::make_unique<LogBrowserTarget>(*log_);
        form1_->dispatcher().setRecordsTarget(logTarget_.get());
        log_->download_host = settings_->server.web;
        download_ = std::make_unique<Tform_download>(lookup);
        downloadTarget_ = std::make_unique<DownloadListTarget>(*download_);
        form1_->dispatcher().setDownloadTarget(downloadTarget_.get());
        link_round_files(*log_, *download_);
        stepDone(StartupStep::LoginAndLobby);

        std::unique_ptr<Tform_splash> splash;
        if (options_.showSplash) {
            splash = std::make_unique<Tform_splash>();
            splash->show();
            QCoreApplication::processEvents();
        }
        stepDone(StartupStep::Splash);
        // The replay window is created here, before the live table window, whose scene advances
        // the splash bar while it fills its picture pools.
        createTableWindow();

        // The settings window comes last: it sets the interface language.
        setting_ = std::make_unique<Tform_setting>(lookup, *settings_, form1_.get());
        setting_->on_applied = [this] { pushLobbySwitchesToReplay(); };
        setting_->on_table_size_reset = [this] {
            if (table_)
                table_->setup_window_size2_p(0);
        };
        setting_->on_replay_size_reset = [this] {
            if (replay_)
                replay_->setup_window_size2_p(0);
        };
        pushLobbySwitchesToReplay();
        twitter_ = std::make_unique<TwitterWiring>(lookup, *secrets_, *form1_, *login_, *table_);
        splash.reset();
        stepDone(StartupStep::SettingsWindow);
    } catch (...) {
        qCCritical(lcStartup).noquote() << "the windows could not be made:" << current_failure_text().left(200);
        destroyWindows();
        return false;
    }
    centre_on_screen(login_.get());
    centre_on_screen(form1_.get());
    login_->show();
    stepDone(StartupStep::LoginShown);
    return true;
}

void Application::stepDone(StartupStep step)
{
    if (options_.onStep)
        options_.onStep(step);
}

const TemplateStore& Application::templates() const { return replay_->templates(); }

void Application::createTableWindow()
{
    pictures_ = std::make_unique<PictureStore>(std::move(drawing_));
    sounds_ = std::make_unique<SoundPlayer>();
    stepDone(StartupStep::PictureStore);
    Tform1& f = *form1_;

    Tform_table_replay::Links replayLinks;
    replayLinks.settings = settings_.get();
    replayLinks.i18n = i18n_.get();
    replayLinks.pictures = pictures_.get();
    replayLinks.sound_player = sounds_.get();
    replayLinks.enable_log_control = [] {
        if (Tform_log* l = form_log())
            l->enable_control_p();
    };
    replayLinks.rounds = log_.get();
    replayLinks.sender = &f.clsock();
    replayLinks.pool_progress = [] {
        if (Tform_splash* s = form_splash())
            s->step_p();
    };
    replayLinks.pool_progress_restart = [](int maximum) {
        if (Tform_splash* s = form_splash())
            s->restart_p(maximum);
    };
    replay_ = std::make_unique<Tform_table_replay>(std::move(replayLinks));
    if (replay_->driver) {
        const auto prepare = [this](const ReplayRoundSetup& s) {
            if (TMahjongEngine_replay* mj = replay_ ? replay_->mj.get() : nullptr)
                prepare_replay_controller_p(*mj, s);
        };
        replayHandOver_ = std::make_unique<ReplayHandOverAdapter>(prepare, *replay_->driver, [this] {
            replay_->show();
            replay_->raise();
        });
        log_->replay_target = replayHandOver_.get();
    }
    stepDone(StartupStep::ReplayWindow);
    // The replay's pools ran the bar to its own maximum; the live table's lists fill it again.
    if (Tform_splash* s = form_splash())
        s->restart_p(kStartupSteps);

    Tform_table::Links links;
    links.controller = &session_->mj();
    links.sender = &f.clsock();
    links.settings = settings_.get();
    links.bool_utf8_mode = f.bool_utf8_mode;
    links.i18n = i18n_.get();
    links.sound_player = sounds_.get();
    links.pictures = pictures_.get();
    links.twitter_factory = twitter_client_factory(settings_->server.twitter_api);
    links.templates = &replay_->templates();
    links.replay = replay_.get();
    links.get_out_from_table = [this] {
        if (form1_ && table_)
            getOutFromTable_p(*form1_, *table_);
    };
    links.enable_show_timer = [] {};
    links.show_quit_dialog = [](QWidget* over) {
        if (Tform_quit* q = form_quit())
            q->ask_p(over);
    };
    links.open_url = [](const QString& url) { UrlOpener::current().open(QUrl(url)); };
    links.show_log_browser = [] {
        if (Tform_log* l = form_log()) {
            l->show();
            l->raise();
        }
    };
    links.show_download_list = [] { show_download_list(); };
    links.pool_progress = [] {
        if (Tform_splash* s = form_splash())
            s->step_p();
    };
    table_ = std::make_unique<Tform_table>(std::move(links));
    session_->attach_table_p(table_.get());
    tableTarget_ = std::make_unique<TableWindowTarget>(f, *table_);
    f.dispatcher().setTableTarget(tableTarget_.get());
    stepDone(StartupStep::LiveTable);
}

void Application::pushLobbySwitchesToReplay()
{
    // The table choices are read from the settings where they are used; these two are the
    // lobby's, which the replay takes at creation and after the settings' OK.
    if (TMahjongEngine_replay* mj = replay_ ? replay_->mj.get() : nullptr) {
        mj->cut = form1_ && form1_->cut;
        if (const TLobby* l = lobby())
            mj->show_old_rate = l->show_old_rate;
    }
}

void Application::destroyWindows()
{
    twitter_.reset();
    setting_.reset();
    if (form1_)
        form1_->dispatcher().setTableTarget(nullptr);
    if (session_)
        session_->attach_table_p(nullptr);
    tableTarget_.reset();
    table_.reset();
    if (log_)
        log_->replay_target = nullptr;
    replayHandOver_.reset();
    replay_.reset();
    sounds_.reset();
    pictures_.reset();
    drawing_.reset();
    if (form1_)
        form1_->dispatcher().setDownloadTarget(nullptr);
    downloadTarget_.reset();
    download_.reset();
    if (form1_)
        form1_->dispatcher().setRecordsTarget(nullptr);
    logTarget_.reset();
    log_.reset();
    quit_.reset();
    ad_.reset();
    newLGD_.reset();
    form1_.reset();
    session_.reset();
    login_.reset();
    // Every window has recorded its state: the settings are written once, now.
    if (settings_)
        settings_->save();
    settings_.reset();
    missingKeys_.reset();
    i18n_.reset();
    secrets_.reset();
}

} // namespace velmor
