// The program's start and end as a whole: the splash bar, where the windows open, and the order
// in which they go.
#include "lobby_fixture.h"
#include "log_capture.h"

#include "app/form_splash.h"
#include "app/single_instance.h"
#include "app/user_info_dialog.h"
#include "base/ini_file.h"
#include "records/log_panel.h"
#include "replay/form_table_replay.h"
#include "scene/template_store.h"
#include "table/form_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QTreeWidget>

#include <unistd.h>

namespace velmor::test {
namespace {

// The start-up on any free single-instance port, with an in-memory secret store.
StartupOptions local_options(bool splash)
{
    StartupOptions options;
    options.instancePort = 0;
    options.secretStore = [] { return std::make_unique<MemorySecretStore>(); };
    options.showSplash = splash;
    return options;
}

// The splash bar as it stands once the live table window, whose scene advances it, is complete:
// the last state seen while both exist.
class SplashWatch : public QObject {
public:
    SplashWatch() { qApp->installEventFilter(this); }
    ~SplashWatch() override { qApp->removeEventFilter(this); }
    int steps = -1, value = -1, maximum = -1;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        if (const Tform_splash* s = form_splash(); s && form_table()) {
            steps = s->progress;
            value = s->ProgressBar1->value();
            maximum = s->ProgressBar1->maximum();
        }
        return false;
    }
};

TEST(Startup, TheSplashBarFillsExactlyWithTheLastStep)
{
    TempDataFolder data;
    VirtualClockScope clock;
    StartupOptions options = local_options(true);
    SplashWatch watch;
    Application app(std::move(options));
    ASSERT_TRUE(app.start());
    EXPECT_EQ(form_splash(), nullptr);
    EXPECT_GT(watch.steps, 100);
    EXPECT_EQ(watch.maximum, watch.steps);
    EXPECT_EQ(watch.value, watch.maximum);
}

// The replay window's pools run the splash bar first: its counter starts again at 0 on a bar of 24
// and reaches 192, one per picture list, so the bar stands full; the live table's lists then fill
// it again from 0.
TEST(Startup, TheReplaysPoolsRunTheSplashBarToTwentyFourFirst)
{
    TempDataFolder data;
    VirtualClockScope clock;
    StartupOptions options = local_options(true);
    int progress = -1, value = -1, maximum = -1;
    options.onStep = [&](StartupStep s) {
        if (s != StartupStep::ReplayWindow || !form_splash())
            return;
        progress = form_splash()->progress;
        value = form_splash()->ProgressBar1->value();
        maximum = form_splash()->ProgressBar1->maximum();
    };
    Application app(std::move(options));
    ASSERT_TRUE(app.start());
    EXPECT_EQ(maximum, 24);
    EXPECT_EQ(progress, 192);
    EXPECT_EQ(value, 24);
}

// The steps the start-up benchmark times, each told once and in order, with the windows as the
// start-up makes them: the splash shown before the replay window, the replay window before the
// live table, the login window shown at the end only.
TEST(Startup, EachStepIsToldOnceInOrderAndTheLoginWindowShowsAfterTheLast)
{
    TempDataFolder data;
    VirtualClockScope clock;
    StartupOptions options = local_options(true);
    struct Seen {
        StartupStep step;
        bool splash, table, loginShown;
    };
    std::vector<Seen> seen;
    options.onStep = [&seen](StartupStep s) {
        seen.push_back({s, form_splash() != nullptr, form_table() != nullptr, login() && login()->isVisible()});
    };
    Application app(std::move(options));
    ASSERT_TRUE(app.start());
    const std::vector<StartupStep> order{StartupStep::SettingsAndTexts, StartupStep::LoginAndLobby,
                                         StartupStep::Splash,           StartupStep::PictureStore,
                                         StartupStep::ReplayWindow,     StartupStep::LiveTable,
                                         StartupStep::SettingsWindow,   StartupStep::LoginShown};
    ASSERT_EQ(seen.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(seen[i].step, order[i]) << i;
        EXPECT_EQ(seen[i].loginShown, order[i] == StartupStep::LoginShown) << i;
    }
    EXPECT_TRUE(seen[2].splash);
    EXPECT_FALSE(seen[4].table);
    EXPECT_TRUE(seen[5].table);
    EXPECT_FALSE(seen[6].splash);
}

class StartupTest : public LobbyTest {
protected:
    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(StartupTest, EveryWindowOpensInsideTheScreen)
{
    // The offscreen screen is smaller than the lobby's first size.
    ASSERT_LT(screenArea().width(), 1100);
    for (QWidget* w : {static_cast<QWidget*>(login()), static_cast<QWidget*>(form1())})
        EXPECT_TRUE(screenArea().contains(w->frameGeometry())) << w->objectName().toStdString();

    // Dialogs centred over a lobby that the player has moved down to the right stay on the screen.
    form1()->move(screenArea().center());
    QStringList stats{QStringLiteral("105")};
    for (int i = 1; i < 575; ++i)
        stats << QString::number(i);
    deliver({stats.join(u'%'), "687%Hanako%1%2", "688%Hanako%1", "689%Hanako%1", "690%Hanako%1"});
    lobby()->settingB->click();
    lobby()->haihuB->click();
    const std::pair<const char*, QWidget*> windows[] = {
        {"statistics", lobby()->userInfoD}, {"charts", lobby()->data100D}, {"settings", form_setting()},
        {"log browser", form_log()},
    };
    for (const auto& [what, w] : windows) {
        EXPECT_TRUE(w->isVisible()) << what;
        const QRect g = w->frameGeometry();
        EXPECT_TRUE(screenArea().contains(g)) << what << " at " << g.x() << "," << g.y() << " " << g.width() << "×" << g.height();
    }
}

TEST_F(StartupTest, EveryWindowCanShrinkToALaptopScreen)
{
    // 1366 × 768 less a panel of 28 and the frame of a window.
    const QSize laptop(1366 - 8, 768 - 28 - 36);
    const std::pair<const char*, QWidget*> windows[] = {
        {"login", login()},        {"lobby", form1()},          {"statistics", lobby()->userInfoD},
        {"charts", lobby()->data100D}, {"settings", form_setting()}, {"log browser", form_log()},
    };
    for (const auto& [what, w] : windows) {
        const QSize smallest = w->minimumSizeHint().expandedTo(w->minimumSize());
        EXPECT_TRUE(laptop.expandedTo(smallest) == laptop) << what << " " << smallest.width() << "×" << smallest.height();
    }
}

TEST_F(ClientTest, TheLogBrowserRestoresASavedSizeOnlyAsFarAsTheScreenHolds)
{
    const auto restart = [this](int width, int height) {
        app.reset();
        IniFile ini(data.file(QStringLiteral("mj.ini")));
        ini.writeInteger(QStringLiteral("LOG_PANEL"), QStringLiteral("Width"), width);
        ini.writeInteger(QStringLiteral("LOG_PANEL"), QStringLiteral("Height"), height);
        ini.save();
        startClient();
    };
    restart(640, 420);
    EXPECT_EQ(form_log()->size(), QSize(640, 420));
    restart(3000, 2000);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(form_log()->width(), area.width());
    EXPECT_LE(form_log()->height(), area.height() - 32);
}

TEST_F(ClientTest, ShutdownTakesTheLobbyAwayWhileItsWindowStands)
{
    signIn();
    // Rows in both table lists, which empty themselves as the lobby goes.
    const QString record = QStringList(34, QStringLiteral("x")).join(u'#');
    server.send(QStringLiteral("20008%x%1%x%") + record);
    server.send(QStringLiteral("20008%x%0%x%") + record);
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return lobby()->listPlaying->topLevelItemCount() == 1; }));
    const LobbyTarget* target = lobby();
    bool windowStood = false;
    bool targetGone = false;
    QObject::connect(lobby(), &QObject::destroyed, [&] {
        windowStood = form1() != nullptr;
        targetGone = windowStood && &form1()->dispatcher().lobby() != target;
    });
    server.clearReceived();
    app.reset();
    EXPECT_TRUE(windowStood);
    EXPECT_TRUE(targetGone);
    for (const void* window : {static_cast<const void*>(lobby()), static_cast<const void*>(form1()),
                               static_cast<const void*>(form_table()), static_cast<const void*>(form_log()),
                               static_cast<const void*>(login()), static_cast<const void*>(form_setting())})
        EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(server.waitForLine(QStringLiteral("59")));
}

// The replay window is made hidden with the other windows, holds the templates the live table
// clones, plays the live table's two sounds and goes with the other secondary windows.
TEST_F(StartupTest, TheReplayWindowIsMadeHiddenAndTheLiveTableClonesItsTemplates)
{
    Tform_table_replay* replay = form_table_replay();
    ASSERT_NE(replay, nullptr);
    EXPECT_FALSE(replay->isVisible());
    const QString name = QStringLiteral("img_m1_me");
    ASSERT_NE(replay->templates().find(name), nullptr);
    EXPECT_EQ(form_table()->mj->tile_templates(name), replay->templates().find(name));
    EXPECT_EQ(form_table()->mj->replay, static_cast<ReplayWindowLink*>(replay));
    replay->show();
    lobby()->closeAll();
    EXPECT_FALSE(replay->isVisible());
}

} // namespace
} // namespace velmor::test

namespace velmor::test {
namespace {

TEST(Startup, ADataFolderThatIsNotThePlayersOwnStopsTheStartWithAMessage)
{
    TempDataFolder outer;
    VirtualClockScope clock;
    ASSERT_TRUE(QDir(outer.path()).mkdir("real"));
    ASSERT_TRUE(QFile::link(outer.file("real"), outer.file("velmor")));
    qputenv("VELMOR_DATA_DIR", outer.file("velmor").toUtf8());
    QStringList told;
    StartupOptions options = local_options(false);
    options.refusalNotice = [&told](const QString& text) { told << text; };
    {
        Application app(std::move(options));
        EXPECT_FALSE(app.start());
        EXPECT_EQ(form_table(), nullptr);
    }
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(outer.file("velmor"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("symbolic link"));
    // Nothing was written into the folder the link points to.
    EXPECT_EQ(QDir(outer.file("real")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// What the process writes on standard error while the object lives.
class StderrCapture {
public:
    StderrCapture()
    {
        if (file_.open()) {
            std::fflush(stderr);
            saved_ = ::dup(STDERR_FILENO);
            ::dup2(file_.handle(), STDERR_FILENO);
        }
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Puts standard error back and returns what was written meanwhile.
    QString text()
    {
        restore();
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

TEST(Startup, ASecondCopySaysSoOnStandardErrorAndInTheLogAndOpensNoWindow)
{
    TempDataFolder data;
    VirtualClockScope clock;
    QTcpServer firstCopy; // holds the single-instance port as a running copy does
    ASSERT_TRUE(firstCopy.listen(QHostAddress::LocalHost, 0));
    StartupOptions options = local_options(false);
    options.instancePort = firstCopy.serverPort();
    StderrCapture err;
    LogCapture log;
    {
        Application app(std::move(options));
        EXPECT_FALSE(app.start());
        EXPECT_EQ(login(), nullptr);
    }
    const QString written = err.text();
    EXPECT_TRUE(written.contains(QStringLiteral("already running"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QString::number(firstCopy.serverPort()))) << written.toStdString();
    EXPECT_TRUE(log.has(QStringLiteral("velmor.startup another copy holds the single-instance port"))) << log.lines.join(u'\n').toStdString();
}

TEST(Startup, AnOpenDataFolderIsMadePrivateAndTheSettingsFileWithIt)
{
    TempDataFolder data;
    VirtualClockScope clock;
    ASSERT_TRUE(QFile::setPermissions(data.path(), QFile::Permissions(0x7777)));
    StartupOptions options = local_options(false);
    {
        Application app(std::move(options));
        ASSERT_TRUE(app.start());
        EXPECT_EQ(QFileInfo(data.path()).permissions() & 0x0077, 0);
    }
    ASSERT_TRUE(QFileInfo::exists(data.file("mj.ini")));
    for (const QString& name : QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        EXPECT_EQ(QFileInfo(data.file(name)).permissions() & 0x0077, 0) << name.toStdString();
}

} // namespace
} // namespace velmor::test
