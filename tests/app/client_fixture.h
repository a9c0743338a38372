#pragma once

// A whole client (windows, connection, dispatcher) against the fake game server, on the virtual
// clock, with an in-memory secret store and a data folder of its own.

#include "app/application.h"
#include "app/form1.h"
#include "app/form_login.h"
#include "app/form_quit.h"
#include "app/form_setting.h"
#include "app/secret_store.h"
#include "app/windows.h"
#include "base/data_folder.h"
#include "base/ini_file.h"
#include "fake_game_server.h"
#include "i18n/i18n.h"
#include "temp_data_folder.h"
#include "virtual_clock.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace velmor::test {

class ClientTest : public ::testing::Test {
protected:
    void SetUp() override { startClient(); }

    void startClient()
    {
        StartupOptions options;
        options.server = ServerOverride{QStringLiteral("127.0.0.1"), server.port()};
        options.instancePort = 0;
        options.showSplash = false;
        options.secretStore = [this] { return std::make_unique<SharedSecrets>(secrets); };
        app = std::make_unique<Application>(std::move(options));
        ASSERT_TRUE(app->start());
        form_quit()->setQuitHandler([this] { ++quitRequests; });
    }

    // Points the client's web host (section SERVER, key WEB) at a local server; before startClient.
    void useWebHost(const QString& baseUrl)
    {
        IniFile ini(data_path(QStringLiteral("mj.ini")));
        ini.writeString("SERVER", "WEB", baseUrl);
        ASSERT_TRUE(ini.save());
    }

    // Types the account and clicks connect; the server answers "a" with "11".
    void typeAndConnect(const QString& id, const QString& password)
    {
        login()->idE->setText(id);
        login()->passE->setText(password);
        server.on(QStringLiteral("a"), {QStringLiteral("11%1")});
        login()->connectB->click();
    }

    // Signs in as "Taro" through the whole exchange.
    void signIn()
    {
        typeAndConnect(QStringLiteral("12345"), QStringLiteral("secret1"));
        server.onPrefix(QStringLiteral("20001%"), {QStringLiteral("12%1%Taro")});
        ASSERT_TRUE(server.waitForLine(QStringLiteral("23")));
        ASSERT_TRUE(FakeGameServer::waitUntil([] { return form1()->clsock().connected; }));
    }

    QString text(const char* key) { return app->i18n().translate_f(QString::fromLatin1(key)); }

    // The store outlives the client, as the keyring outlives the program.
    class SharedSecrets : public SecretStore {
    public:
        explicit SharedSecrets(MemorySecretStore& store) : store_(store) {}
        std::optional<QString> read(const QString& key) override { return store_.read(key); }
        void write(const QString& key, const QString& value) override { store_.write(key, value); }
        void remove(const QString& key) override { store_.remove(key); }
        bool persistent() const override { return true; }

    private:
        MemorySecretStore& store_;
    };

    TempDataFolder data;
    VirtualClockScope clock;
    FakeGameServer server;
    MemorySecretStore secrets;
    std::unique_ptr<Application> app;
    int quitRequests = 0;
};

} // namespace velmor::test
