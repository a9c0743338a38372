#include "client_fixture.h"

#include "app/account_db.h"
#include "app/form_ad.h"
#include "app/form_newlogin.h"
#include "app/machine_id.h"
#include "app/signin_commands.h"
#include "base/base64.h"
#include "base/data_folder.h"
#include "base/ini_file.h"
#include "records/log_panel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>

namespace velmor::test {
namespace {

QString b64(const QString& text) { return QString::fromLatin1(base64_encode(text.toUtf8())); }

TEST_F(ClientTest, SignsInAndOpensTheLobby)
{
    const QString password = QString::fromUtf8("pässwört");
    typeAndConnect(QStringLiteral("12345"), password);
    ASSERT_TRUE(server.waitForLine(QStringLiteral("a")));
    const QString machine = login()->mac_address + u':' + login()->os_serial;
    const QString expected = QStringLiteral("20001%1.06%12345%") + b64(password) + QStringLiteral("%0%23%102%") + b64(machine);
    ASSERT_TRUE(server.waitForLine(expected)) << server.received().join(u'\n').toStdString() << "\nwant " << expected.toStdString();
    EXPECT_EQ(server.received().first(), QStringLiteral("a")); // the early login command was dropped
    EXPECT_FALSE(login()->connectB->isEnabled());

    server.send(QStringLiteral("12%1%Taro"));
    ASSERT_TRUE(server.waitForLine(QStringLiteral("20043%0%0")));
    const QStringList after = server.received().mid(server.received().indexOf(expected) + 1);
    EXPECT_EQ(after, (QStringList{"23", "20043%0%0"}));
    EXPECT_TRUE(form1()->isVisible());
    EXPECT_FALSE(login()->isVisible());
    EXPECT_EQ(form1()->name, QStringLiteral("Taro"));
    EXPECT_TRUE(form1()->clsock().connected);
    ASSERT_NE(form_log(), nullptr);
    EXPECT_TRUE(form_log()->bool_loaded); // the local game records are loaded on sign-in
    EXPECT_EQ(form1()->StatusBar1->currentMessage(), QStringLiteral("Taro - ") + text("GAME_MSG_CONNECTED"));
    clock.advance(5000);
    EXPECT_TRUE(form1()->StatusBar1->currentMessage().isEmpty());
}

TEST_F(ClientTest, MachineIdentifierHasTheAgreedForm)
{
    const QRegularExpression mac(QStringLiteral("^(mac|([0-9a-f]{2}-){5}[0-9a-f]{2})$"));
    EXPECT_TRUE(mac.match(login()->mac_address).hasMatch()) << login()->mac_address.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{20}-user$")).match(login()->os_serial).hasMatch());
    EXPECT_EQ(machine_identifier(QStringLiteral("mac"), QStringLiteral("x-user")), QStringLiteral("mac:x-user"));
}

TEST_F(ClientTest, EveryRefusalTellsWhyAndLeavesTheClientReadyToConnectAgain)
{
    const std::pair<const char*, const char*> refusals[] = {
        {"11%-1", "APP_ERR_CONNECTION_LIMIT"},       {"13", "APP_ERR_CONNECTION_LIMIT"},
        {"14", "APP_ERR_LOGIN_TWICE"},               {"17", "APP_ERR_GAMEID_OR_PASSWORD_WRONG"},
        {"18", "APP_ERR_GAMEID_OR_PASSWORD_WRONG"},  {"19", "APP_ERR_DUPLICATED_REGISTER_NAME"},
        {"20035", "APP_ERR_REGISTER_GAMEID_LIMIT"},  {"20036", "APP_ERR_REGISTER_GAMEID_LIMIT"},
        {"20037", "APP_ERR_LOGIN_TWICE_ACCOUNT"},    {"20007", "APP_ERR_REGISTER_SYSTEM"},
        {"20003", "APP_ERR_VERSION"},                {"20002", "APP_ERR_DB"},
    };
    for (const auto& [code, key] : refusals) {
        SCOPED_TRACE(code);
        server.clearReceived();
        login()->idE->setText(QStringLiteral("12345"));
        login()->passE->setText(QStringLiteral("secret1"));
        if (QLatin1String(code) == QLatin1String("11%-1")) {
            server.on(QStringLiteral("a"), {QString::fromLatin1(code)});
        } else {
            server.on(QStringLiteral("a"), {QStringLiteral("11%1")});
            server.onPrefix(QStringLiteral("20001%"), {QString::fromLatin1(code)});
        }
        ASSERT_TRUE(login()->connectB->isEnabled());
        login()->connectB->click();
        ASSERT_TRUE(FakeGameServer::waitUntil([&, key = key] { return login()->statusL->text() == text(key); }));
        ASSERT_TRUE(FakeGameServer::waitUntil([] { return !form1()->clsock().socketConnected(); }));
        EXPECT_TRUE(login()->isVisible());
        EXPECT_FALSE(form1()->isVisible());
        EXPECT_TRUE(login()->connectB->isEnabled());
        EXPECT_TRUE(login()->newloginB->isEnabled());
        EXPECT_FALSE(form1()->clsock().connected);
        const int ms = QLatin1String(key) == QLatin1String("APP_ERR_VERSION") || QLatin1String(key) == QLatin1String("APP_ERR_DB") ? 5000 : 3000;
        clock.advance(ms - 1);
        EXPECT_FALSE(login()->statusL->text().isEmpty());
        clock.advance(1);
        EXPECT_TRUE(login()->statusL->text().isEmpty());
    }
}

TEST_F(ClientTest, KeepAliveAndProbeAnswerWhileSignedIn)
{
    signIn();
    const auto count = [&](const QString& line) { return server.received().count(line); };
    const int greetings = count(QStringLiteral("a"));
    clock.advance(25000);
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return count(QStringLiteral("a")) == greetings + 1; }));
    clock.advance(25000);
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return count(QStringLiteral("a")) == greetings + 2; }));
    server.send(QStringLiteral("p"));
    ASSERT_TRUE(server.waitForLine(QStringLiteral("p")));
    server.send(QStringLiteral("P")); // codes are case-sensitive
    server.send(QStringLiteral("p"));
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return count(QStringLiteral("p")) == 2; }));
    EXPECT_EQ(count(QStringLiteral("P")), 0);
}

TEST_F(ClientTest, UnansweredNextHandQuitsThroughTheOrderlyPath)
{
    signIn();
    int beeps = 0;
    form1()->clsock().setBeep([&] { ++beeps; });
    form1()->clsock().playingMJ = true;
    form1()->clsock().start_next_timer_p();
    clock.advance(31000);
    EXPECT_EQ(beeps, 1);
    clock.advance(29000);
    EXPECT_EQ(quitRequests, 0);
    clock.advance(1000);
    EXPECT_EQ(beeps, 31);
    EXPECT_EQ(quitRequests, 1);
    // What follows the quit request in the program: the windows are destroyed in order.
    app.reset();
    ASSERT_TRUE(server.waitForLine(QStringLiteral("59")));
    const IniFile ini(data.file(QStringLiteral("mj.ini")));
    EXPECT_TRUE(ini.sectionExists(QStringLiteral("SETTING")));
    EXPECT_EQ(ini.readString(QStringLiteral("MY_ACCOUNT"), QStringLiteral("ID")), QStringLiteral("12345"));
    EXPECT_TRUE(ini.sectionExists(QStringLiteral("OPTIONS")));
}

TEST_F(ClientTest, QuitDialogTerminatesAndSaysGoodbye)
{
    signIn();
    form_quit()->confirmB->click();
    EXPECT_EQ(quitRequests, 1);
    app.reset();
    ASSERT_TRUE(server.waitForLine(QStringLiteral("59")));
}

TEST_F(ClientTest, ADroppedConnectionBringsBackTheLoginWindow)
{
    signIn();
    ASSERT_TRUE(form1()->isVisible());
    form1()->yoyakuL->setText(QStringLiteral("table 12"));
    form1()->clsock().playingMJ = true;
    server.dropClient();
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return login()->isVisible(); }));
    EXPECT_FALSE(form1()->isVisible());
    EXPECT_TRUE(login()->connectB->isEnabled());
    EXPECT_TRUE(login()->newloginB->isEnabled());
    EXPECT_TRUE(form1()->yoyakuL->text().isEmpty());
    EXPECT_FALSE(form1()->clsock().connected);
    EXPECT_FALSE(form1()->clsock().playingMJ);
    EXPECT_FALSE(server.received().contains(QStringLiteral("59")));
    EXPECT_EQ(login()->statusL->text(), text("APP_ERR_CONNECTION_LOST"));
}

TEST_F(ClientTest, AConnectionLostBeforeSignInSaysSoToo)
{
    typeAndConnect(QStringLiteral("12345"), QStringLiteral("secret1"));
    ASSERT_TRUE(server.waitForLine(QStringLiteral("a")));
    EXPECT_EQ(login()->statusL->text(), text("APP_MSG_CONNECTIONG_TO_HOST"));
    server.dropClient();
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return login()->connectB->isEnabled(); }));
    EXPECT_EQ(login()->statusL->text(), text("APP_ERR_CONNECTION_LOST"));
}

TEST_F(ClientTest, OnlyAnAcceptedPasswordIsKept)
{
    secrets.write(account_secret_key(QStringLiteral("12345")), QStringLiteral("secret1"));
    typeAndConnect(QStringLiteral("12345"), QStringLiteral("mistyped"));
    server.onPrefix(QStringLiteral("20001%"), {QStringLiteral("17")});
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return login()->statusL->text() == text("APP_ERR_GAMEID_OR_PASSWORD_WRONG"); }));
    EXPECT_EQ(secrets.read(account_secret_key(QStringLiteral("12345"))), QStringLiteral("secret1"));

    typeAndConnect(QStringLiteral("12345"), QStringLiteral("changed1"));
    server.onPrefix(QStringLiteral("20001%"), {QStringLiteral("12%1%Taro")});
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return form1()->clsock().connected; }));
    EXPECT_EQ(secrets.read(account_secret_key(QStringLiteral("12345"))), QStringLiteral("changed1"));
}

TEST_F(ClientTest, AGameIdWithAPercentSignIsRefusedBeforeConnecting)
{
    login()->idE->setText(QStringLiteral("123%45"));
    login()->passE->setText(QStringLiteral("secret1"));
    login()->connectB->click();
    EXPECT_EQ(login()->statusL->text(), text("APP_ERR_GAMEID_CHAR"));
    EXPECT_TRUE(login()->connectB->isEnabled());
    EXPECT_EQ(form1()->clsock().socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_FALSE(secrets.read(account_secret_key(QStringLiteral("123%45"))));
}

TEST_F(ClientTest, AFailedConnectionAttemptEnablesTheButtonsAgain)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    form1()->clsock().setServer(QStringLiteral("127.0.0.1"), port);
    login()->idE->setText(QStringLiteral("12345"));
    login()->passE->setText(QStringLiteral("secret1"));
    login()->connectB->click();
    EXPECT_FALSE(login()->connectB->isEnabled());
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return login()->connectB->isEnabled(); }));
    EXPECT_TRUE(login()->newloginB->isEnabled());
    EXPECT_TRUE(login()->isVisible());
    EXPECT_FALSE(form1()->isVisible());
    EXPECT_EQ(login()->statusL->text(), text("APP_ERR_CONNECTION_FAILED"));
}

TEST_F(ClientTest, MissingIdOrPasswordAsksForItWithoutConnecting)
{
    const std::tuple<const char*, const char*, int> cases[] = {{"", "secret1", 25}, {"12345", "", 24}, {"", "", 25}};
    for (const auto& [id, pass, code] : cases) {
        login()->idE->setText(QString::fromLatin1(id));
        login()->passE->setText(QString::fromLatin1(pass));
        // The attention dialog is modal: close it from inside its own loop.
        QMetaObject::invokeMethod(ad(), [] { ad()->okB->click(); }, Qt::QueuedConnection);
        login()->connectB->click();
        EXPECT_EQ(ad()->code(), code);
        EXPECT_EQ(ad()->text(), TAd::message_f(app->i18n(), code));
        EXPECT_FALSE(ad()->text().isEmpty());
        EXPECT_TRUE(login()->connectB->isEnabled());
    }
    EXPECT_FALSE(server.hasClient());
}

TEST_F(ClientTest, VersionErrorShowsItsMessageModallyAndCloses)
{
    typeAndConnect(QStringLiteral("12345"), QStringLiteral("secret1"));
    server.onPrefix(QStringLiteral("20001%"), {QStringLiteral("vser"), QStringLiteral("p")});
    bool shownModally = false;
    QString shownText;
    // Runs once the dialog's own loop turns.
    std::function<void()> closeWhenShown = [&] {
        if (ad()->isVisible()) {
            shownModally = ad()->isModal();
            shownText = ad()->text();
            ad()->okB->click();
        } else {
            QMetaObject::invokeMethod(ad(), closeWhenShown, Qt::QueuedConnection);
        }
    };
    QMetaObject::invokeMethod(ad(), closeWhenShown, Qt::QueuedConnection);
    ASSERT_TRUE(FakeGameServer::waitUntil([&] { return !shownText.isEmpty(); }));
    EXPECT_TRUE(shownModally);
    EXPECT_EQ(shownText, text("APP_ERR_VERSION"));
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return !form1()->clsock().socketConnected(); }));
    EXPECT_TRUE(login()->connectB->isEnabled());
}

TEST_F(ClientTest, PasswordsStayOutOfTheFiles)
{
    signIn();
    app.reset();
    QFile ini(data.file(QStringLiteral("mj.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("secret1"));
    EXPECT_EQ(secrets.read(account_secret_key(QStringLiteral("12345"))), QStringLiteral("secret1"));
    // The next start fills the boxes from the store.
    startClient();
    EXPECT_EQ(login()->idE->text(), QStringLiteral("12345"));
    EXPECT_EQ(login()->passE->text(), QStringLiteral("secret1"));
}

TEST(ClientStart, PlainTextPasswordsOfAnOldSettingsFileMoveToTheStore)
{
    TempDataFolder data;
    VirtualClockScope clock;
    {
        IniFile ini(data.file(QStringLiteral("mj.ini")));
        ini.writeString(QStringLiteral("MY_ACCOUNT"), QStringLiteral("ID"), QStringLiteral("777"));
        ini.writeString(QStringLiteral("MY_ACCOUNT"), QStringLiteral("PASSWORD"), QStringLiteral("old-secret"));
        ini.writeString(QStringLiteral("MY_ACCOUNT"), QStringLiteral("WEB_ID"), QStringLiteral("me@example.org"));
        ini.writeString(QStringLiteral("MY_ACCOUNT"), QStringLiteral("WEB_PASSWORD"), QStringLiteral("old-web"));
        ini.writeString(QStringLiteral("API"), QStringLiteral("TWITTER_TOKEN"), QStringLiteral("old-token"));
        ASSERT_TRUE(ini.save());
    }
    auto* store = new MemorySecretStore;
    StartupOptions options;
    options.instancePort = 0;
    options.showSplash = false;
    options.secretStore = [store] { return std::unique_ptr<SecretStore>(store); };
    Application app(std::move(options));
    ASSERT_TRUE(app.start());
    QFile file(data.file(QStringLiteral("mj.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_FALSE(content.contains("old-secret"));
    EXPECT_FALSE(content.contains("old-web"));
    EXPECT_FALSE(content.contains("old-token"));
    EXPECT_TRUE(content.contains("me@example.org"));
    EXPECT_EQ(store->read(account_secret_key(QStringLiteral("777"))), QStringLiteral("old-secret"));
    EXPECT_EQ(store->read(web_account_secret_key()), QStringLiteral("old-web"));
    EXPECT_EQ(store->read(twitter_token_secret_key()), QStringLiteral("old-token"));
    EXPECT_EQ(login()->passE->text(), QStringLiteral("old-secret"));
    EXPECT_EQ(login()->web_id_password_str, QStringLiteral("old-web"));
}

TEST(ClientStart, ASecondInstanceEnds)
{
    TempDataFolder data;
    QTcpServer first;
    ASSERT_TRUE(first.listen(QHostAddress::LocalHost, 0));
    StartupOptions options;
    options.instancePort = first.serverPort();
    options.secretStore = [] { return std::make_unique<MemorySecretStore>(); };
    Application second(std::move(options));
    EXPECT_FALSE(second.start());
    EXPECT_EQ(login(), nullptr);
    EXPECT_EQ(form1(), nullptr);
}

TEST(ClientStart, ServerArgumentOverridesForOneRun)
{
    struct Case {
        QStringList args;
        std::optional<QString> host;
        std::optional<quint16> port;
    };
    const Case cases[] = {
        {{"velmor"}, std::nullopt, std::nullopt},
        {{"velmor", "--server", "game.example.org"}, QString("game.example.org"), std::nullopt},
        {{"velmor", "--server", "10.0.0.5:7000"}, QString("10.0.0.5"), quint16(7000)},
        {{"velmor", "--server=localhost:9991"}, QString("localhost"), quint16(9991)},
        {{"velmor", "--server", "host:0"}, std::nullopt, std::nullopt},
        {{"velmor", "--server", "host:port"}, std::nullopt, std::nullopt},
        {{"velmor", "--server", ":9990"}, std::nullopt, std::nullopt},
        {{"velmor", "--server"}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const auto parsed = parse_server_argument(c.args);
        ASSERT_EQ(parsed.has_value(), c.host.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->host, *c.host);
            EXPECT_EQ(parsed->port, c.port);
        }
    }
}

TEST(ClientStart, ServerComesFromTheSettingsFile)
{
    TempDataFolder data;
    {
        IniFile ini(data.file(QStringLiteral("mj.ini")));
        ini.writeString(QStringLiteral("SERVER"), QStringLiteral("HOST"), QStringLiteral("192.0.2.7"));
        ini.writeInteger(QStringLiteral("SERVER"), QStringLiteral("PORT"), 9001);
        ASSERT_TRUE(ini.save());
    }
    {
        StartupOptions options;
        options.instancePort = 0;
        options.showSplash = false;
        options.secretStore = [] { return std::make_unique<MemorySecretStore>(); };
        Application app(std::move(options));
        ASSERT_TRUE(app.start());
        EXPECT_EQ(form1()->clsock().host(), QStringLiteral("192.0.2.7"));
        EXPECT_EQ(form1()->clsock().port(), 9001);
    }
    {
        StartupOptions options;
        options.instancePort = 0;
        options.showSplash = false;
        options.server = ServerOverride{QStringLiteral("127.0.0.1"), std::nullopt};
        options.secretStore = [] { return std::make_unique<MemorySecretStore>(); };
        Application app(std::move(options));
        ASSERT_TRUE(app.start());
        EXPECT_EQ(form1()->clsock().host(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(form1()->clsock().port(), 9001);
    }
    // The override is never written back.
    const IniFile ini(data.file(QStringLiteral("mj.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("SERVER"), QStringLiteral("HOST")), QStringLiteral("192.0.2.7"));
}

} // namespace
} // namespace velmor::test

namespace velmor::test {
namespace {

StartupOptions quiet_options()
{
    StartupOptions options;
    options.instancePort = 0;
    options.showSplash = false;
    options.secretStore = [] { return std::make_unique<MemorySecretStore>(); };
    return options;
}

TEST(ClientStart, WindowsLiveFromStartToEndBehindTheirAccessors)
{
    TempDataFolder data;
    {
        Application app(quiet_options());
        ASSERT_TRUE(app.start());
        EXPECT_NE(login(), nullptr);
        EXPECT_NE(form1(), nullptr);
        EXPECT_NE(newLGD(), nullptr);
        EXPECT_NE(ad(), nullptr);
        EXPECT_NE(form_quit(), nullptr);
        EXPECT_NE(form_setting(), nullptr);
        EXPECT_NE(form_log(), nullptr);
        EXPECT_EQ(form_splash(), nullptr); // freed once the windows exist
        EXPECT_TRUE(login()->isVisible());
        EXPECT_FALSE(form1()->isVisible());
    }
    for (const void* window : {static_cast<const void*>(login()), static_cast<const void*>(form1()),
                               static_cast<const void*>(newLGD()), static_cast<const void*>(ad()),
                               static_cast<const void*>(form_quit()), static_cast<const void*>(form_setting()),
                               static_cast<const void*>(form_log())})
        EXPECT_EQ(window, nullptr);
}

TEST(ClientStart, TheSettingsLanguageCaptionsEveryWindow)
{
    TempDataFolder data;
    {
        IniFile ini(data.file(QStringLiteral("mj.ini")));
        ini.writeInteger(QStringLiteral("SETTING"), QStringLiteral("LANGUAGE"), 1);
        ini.writeInteger(QStringLiteral("SETTING"), QStringLiteral("COUNTRY"), 7);
        ASSERT_TRUE(ini.save());
    }
    Application app(quiet_options());
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.i18n().lang_id, TI18n::kEnglish);
    EXPECT_EQ(form_setting()->country_id(), 7);
    EXPECT_EQ(login()->connectB->text(), QStringLiteral("&Connect"));
    EXPECT_EQ(TAd::message_f(app.i18n(), 25), QStringLiteral("Please enter your GameID."));
    form1()->set_language_p(0);
    EXPECT_EQ(login()->connectB->text(), QString::fromUtf8("接続(&C)"));
}

} // namespace
} // namespace velmor::test

namespace velmor::test {
namespace {

TEST(ClientStart, ConfirmingTheQuitDialogEndsTheEventLoop)
{
    TempDataFolder data;
    StartupOptions options;
    options.instancePort = 0;
    options.showSplash = false;
    options.secretStore = [] { return std::make_unique<MemorySecretStore>(); };
    Application app(std::move(options));
    ASSERT_TRUE(app.start());
    const bool lastWindow = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false); // as in the program
    // The calls queued here refer to this test's locals: queued on an object of the test, the ones
    // still waiting when the loop ends go with it instead of running in a later test.
    const QDeadlineTimer deadline(3000);
    std::function<void()> guard;
    QObject scope;
    // The menu's quit asks; the confirmation must end the loop, not have every window ask again.
    QMetaObject::invokeMethod(
        &scope, [] {
            QMetaObject::invokeMethod(qApp, [] { form_quit()->confirmB->click(); }, Qt::QueuedConnection);
            form_quit()->ask_p(login());
        },
        Qt::QueuedConnection);
    // A quit that is refused would leave the loop running: give up after a while.
    guard = [&] {
        if (deadline.hasExpired()) {
            if (form_quit()->isVisible())
                form_quit()->reject();
            QCoreApplication::exit(2);
        } else {
            QMetaObject::invokeMethod(&scope, guard, Qt::QueuedConnection);
        }
    };
    QMetaObject::invokeMethod(&scope, guard, Qt::QueuedConnection);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    QApplication::setQuitOnLastWindowClosed(lastWindow);
}

} // namespace
} // namespace velmor::test
