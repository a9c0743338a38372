#include "app/application.h"

#include "app/form1.h"
#include "app/form_ad.h"
#include "app/form_login.h"
#include "app/form_newlogin.h"
#include "app/form_quit.h"
#include "app/form_setting.h"
#include "app/form_splash.h"
#include "app/lobby.h"
#include "app/records_wiring.h"
#include "app/secret_store.h"
#include "app/windows.h"
#include "i18n/i18n.h"
#include "records/log_panel.h"

#include <QApplication>
#include <QHostAddress>
#include <QLayout>
#include <QMetaObject>
#include <QScreen>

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

Application::Application(StartupOptions options) : options_(std::move(options)) {}

Application::~Application() { destroyWindows(); }

bool Application::start()
{
    // A second copy of the program finds the port taken and ends.
    if (!instanceListener_.listen(QHostAddress::LocalHost, options_.instancePort))
        return false;

    try {
        TI18n* lookup = nullptr;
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
        i18n_ = std::make_unique<TI18n>();
        lookup = i18n_.get();

        // The login window first: it is the program's main window.
        login_ = std::make_unique<Tlogin>(*lookup, *secrets_);
        form1_ = std::make_unique<Tform1>(*lookup);
        form1_->centralArea()->layout()->addWidget(new TLobby(*form1_));
        if (options_.server) {
            ServerConnection& c = form1_->clsock();
            c.setServer(options_.server->host, options_.server->port.value_or(c.port()));
        }
        newLGD_ = std::make_unique<TnewLGD>(*lookup, login_.get());
        ad_ = std::make_unique<TAd>(*lookup, login_.get());
        quit_ = std::make_unique<Tform_quit>(*lookup, login_.get());
        log_ = std::make_unique<Tform_log>(*lookup);
        logTarget_ = std::make_unique<LogBrowserTarget>(*log_);
        form1_->dispatcher().setRecordsTarget(logTarget_.get());
        // The download list is created here.

        std::unique_ptr<Tform_splash> splash;
        if (options_.showSplash) {
            splash = std::make_unique<Tform_splash>();
            splash->show();
            QCoreApplication::processEvents();
        }
        // The replay window, then the live table window (whose scenes advance the splash bar),
        // are created here.

        // The settings window comes last: it reads mj.ini and sets the interface language.
        setting_ = std::make_unique<Tform_setting>(*lookup, form1_.get());
        splash.reset();
    } catch (...) {
        destroyWindows();
        return false;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        login_->move(r.center() - login_->rect().center());
        form1_->move(r.center() - form1_->rect().center());
    }
    login_->show();
    return true;
}

void Application::destroyWindows()
{
    setting_.reset();
    if (form1_)
        form1_->dispatcher().setRecordsTarget(nullptr);
    logTarget_.reset();
    log_.reset();
    quit_.reset();
    ad_.reset();
    newLGD_.reset();
    form1_.reset();
    login_.reset();
    i18n_.reset();
    secrets_.reset();
}

} // namespace velmor
