#include "client_fixture.h"

#include "app/account_db.h"
#include "app/form_ad.h"
#include "app/form_newlogin.h"
#include "app/signin_commands.h"
#include "base/base64.h"
#include "base/data_folder.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPlainTextEdit>

namespace velmor::test {
namespace {

QString b64(const QString& text) { return QString::fromLatin1(base64_encode(text.toUtf8())); }

// Collects the sign-in diagnostics, which are off unless switched on.
class SigninDiagnostics {
public:
    SigninDiagnostics()
    {
        lines().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("velmor.signin.info=true"));
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            if (QLatin1String(context.category) == QLatin1String("velmor.signin"))
                lines() << message;
        });
    }
    ~SigninDiagnostics()
    {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
    }
    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    QtMessageHandler previous_ = nullptr;
};

TEST(NewLoginCheck, RefusesWhatTheServerCannotTake)
{
    using C = NewLoginCheck;
    const QString sixteenBytes = QString::fromUtf8("麻雀麻雀麻雀麻雀"); // 8 characters, 16 bytes in CP932
    const struct {
        QString name, pass, pass2;
        C expected;
    } cases[] = {
        {"Taro", "abcdef", "abcdef", C::Ok},
        {sixteenBytes, "abcdef", "abcdef", C::Ok},
        {sixteenBytes + "a", "abcdef", "abcdef", C::NameTooLong},
        {"abcdefghijklmnop", "abcdef", "abcdef", C::Ok},
        {"abcdefghijklmnopq", "abcdef", "abcdef", C::NameTooLong},
        {"", "abcdef", "abcdef", C::NameEmpty},
        {"a%b", "abcdef", "abcdef", C::NameBadChar},
        {"a/b", "abcdef", "abcdef", C::NameBadChar},
        {"a\\b", "abcdef", "abcdef", C::NameBadChar},
        {"a'b", "abcdef", "abcdef", C::NameBadChar},
        {"a?b", "abcdef", "abcdef", C::NameBadChar},
        {"Taro", "abcdef", "abcdeg", C::PasswordMismatch},
        {"Taro", "abcde", "abcde", C::PasswordTooShort},
        {"Taro", "abc%def", "abc%def", C::PasswordBadChar},
        {"Taro", "abc?def", "abc?def", C::PasswordBadChar},
        {"Taro", QString::fromUtf8("パスワード六"), QString::fromUtf8("パスワード六"), C::Ok},
    };
    for (const auto& c : cases)
        EXPECT_EQ(newlogin_check_f(c.name, c.pass, c.pass2), c.expected) << c.name.toStdString() << " " << c.pass.toStdString();
}

class AccountsTest : public ClientTest {
protected:
    AccountDb db() { return AccountDb(data.file(QStringLiteral("userid.db"))); }
};

TEST_F(AccountsTest, RefusedNewLoginShowsWhyAndDoesNotConnect)
{
    TnewLGD* d = newLGD();
    const struct {
        const char* name;
        bool webAccount;
    } cases[] = {{"bad%name", true}, {"Hanako", false}};
    for (const auto& c : cases) {
        login()->web_id_str = c.webAccount ? QStringLiteral("me@example.org") : QString();
        login()->web_id_password_str = c.webAccount ? QStringLiteral("webpass") : QString();
        d->errorL->clear();
        d->nameE->setText(QString::fromLatin1(c.name));
        d->passE->setText(QStringLiteral("abcdef"));
        d->pass2E->setText(QStringLiteral("abcdef"));
        d->okB->click();
        EXPECT_FALSE(d->errorL->text().isEmpty()) << c.name;
        EXPECT_FALSE(form1()->newlogin);
        EXPECT_TRUE(login()->connectB->isEnabled());
        EXPECT_EQ(form1()->clsock().socket().state(), QAbstractSocket::UnconnectedState);
    }
}

TEST_F(AccountsTest, RegistersANewGameIdForTheStoredWebAccount)
{
    login()->web_id_str = QStringLiteral("me@example.org");
    login()->web_id_password_str = QStringLiteral("webpass");
    server.on(QStringLiteral("a"), {QStringLiteral("11%1")});
    TnewLGD* d = newLGD();
    d->nameE->setText(QStringLiteral("Ha\tnako"));
    d->passE->setText(QStringLiteral("newpass1"));
    d->pass2E->setText(QStringLiteral("newpass1"));
    d->okB->click();
    EXPECT_FALSE(d->okB->isEnabled());
    EXPECT_FALSE(login()->connectB->isEnabled());

    const QString machine = login()->mac_address + u':' + login()->os_serial;
    const QString expected = QStringLiteral("20005%1.06%Hanako%") + b64("newpass1") + u'%' + b64("me@example.org") + u'%'
        + b64("webpass") + QStringLiteral("%0%23%102%") + b64(machine);
    ASSERT_TRUE(server.waitForLine(expected));

    form1()->addText_p(QStringLiteral("old chat"));
    server.send(QStringLiteral("20006%98765%") + b64("newpass1") + QStringLiteral("%Hanako"));
    ASSERT_TRUE(server.waitForLine(QStringLiteral("20043%0%0")));
    EXPECT_TRUE(form1()->isVisible());
    EXPECT_FALSE(login()->isVisible());
    EXPECT_EQ(form1()->output->toPlainText(), text("APP_MSG_REGISTER_GAMEID_DONE"));
    EXPECT_EQ(form1()->name, QStringLiteral("Hanako"));
    const auto rows = db().rows();
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->front().idNumber, QStringLiteral("98765"));
    EXPECT_EQ(rows->front().name, QStringLiteral("Hanako"));
    EXPECT_EQ(rows->front().webId, QStringLiteral("me@example.org"));
    EXPECT_EQ(secrets.read(account_secret_key(QStringLiteral("98765"))), QStringLiteral("newpass1"));
    EXPECT_EQ(login()->idE->text(), QStringLiteral("98765"));
    EXPECT_TRUE(d->nameE->text().isEmpty());
    QFile file(data.file(QStringLiteral("userid.db")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("newpass1"));
}

TEST_F(AccountsTest, RegistrationRefusedByTheServer)
{
    login()->web_id_str = QStringLiteral("me@example.org");
    login()->web_id_password_str = QStringLiteral("webpass");
    server.on(QStringLiteral("a"), {QStringLiteral("11%1")});
    server.onPrefix(QStringLiteral("20005%"), {QStringLiteral("20")});
    TnewLGD* d = newLGD();
    d->nameE->setText(QStringLiteral("Hanako"));
    d->passE->setText(QStringLiteral("newpass1"));
    d->pass2E->setText(QStringLiteral("newpass1"));
    d->okB->click();
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return ad()->isVisible(); }));
    EXPECT_EQ(ad()->code(), 18);
    EXPECT_FALSE(ad()->isModal());
    EXPECT_TRUE(d->okB->isEnabled());
    EXPECT_TRUE(login()->connectB->isEnabled());
    ad()->okB->click();
}

TEST_F(AccountsTest, WebAccountSyncReplacesTheAccountList)
{
    ASSERT_TRUE(db().add({QStringLiteral("111"), QStringLiteral("Old"), QString()}));
    secrets.write(account_secret_key(QStringLiteral("111")), QStringLiteral("oldpass"));
    login()->load_accounts_p();
    ASSERT_EQ(login()->accountLB->count(), 1);

    server.on(QStringLiteral("a"), {QStringLiteral("11%1")});
    login()->webIdE->setText(QStringLiteral("me@example.org"));
    login()->webPassE->setText(QStringLiteral("webpass"));
    login()->syncB->click();
    const QString first = sync_command_1(QStringLiteral("me@example.org"), QStringLiteral("webpass"));
    EXPECT_EQ(first, QStringLiteral("20023%") + b64("me@example.org") + u'%' + b64("webpass")); // ASCII: CP932 = UTF-8
    ASSERT_TRUE(server.waitForLine(first));

    server.send(QStringLiteral("20023%2"));
    const QString second = QStringLiteral("20025%") + b64("me@example.org") + u'%' + b64("webpass");
    ASSERT_TRUE(server.waitForLine(second));
    server.send(QStringLiteral("11%1")); // the first command is not sent again
    server.send(QStringLiteral("20025%") + b64("201,202") + u'%' + b64("pw201,pw202") + u'%'
                + b64(QString::fromUtf8("一郎,Jiro")));
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return login()->accounts().size() == 2; }));
    EXPECT_EQ(server.received().count(first), 1);
    EXPECT_FALSE(form1()->clsock().socketConnected());
    EXPECT_TRUE(login()->isVisible());
    EXPECT_EQ(login()->accountLB->count(), 2);
    EXPECT_EQ(login()->accounts()[0].name, QString::fromUtf8("一郎"));
    EXPECT_EQ(secrets.read(account_secret_key(QStringLiteral("202"))), QStringLiteral("pw202"));
    EXPECT_FALSE(secrets.read(account_secret_key(QStringLiteral("111"))));
    EXPECT_EQ(login()->statusL->text(), text("APP_MSG_MANAGE_WEBID_REGISTER_GAMEID_COMPLETED"));
    EXPECT_EQ(login()->web_id_str, QStringLiteral("me@example.org"));
    login()->accountLB->setCurrentRow(1);
    EXPECT_EQ(login()->idE->text(), QStringLiteral("202"));
    EXPECT_EQ(login()->passE->text(), QStringLiteral("pw202"));
}

TEST_F(AccountsTest, WebAccountNotFoundKeepsTheSavedAccountsAndOneWithoutGameIdsEmptiesThem)
{
    const struct {
        const char* reply;
        const char* status;
        bool kept;
    } cases[] = {
        {"20024", "APP_ERR_MANAGE_WEBID_ID_OR_PASSWORD_WRONG", true}, // a mistyped web password
        {"2026", "APP_MSG_MANAGE_WEBID_NO_GAMEID_YET", false},        // the account has no game id
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        ASSERT_TRUE(db().replaceAll({{QStringLiteral("111"), QStringLiteral("Old"), QString()}}));
        secrets.write(account_secret_key(QStringLiteral("111")), QStringLiteral("oldpass"));
        login()->load_accounts_p();
        server.on(QStringLiteral("a"), {QStringLiteral("11%1")});
        server.onPrefix(QStringLiteral("20023%"), {QString::fromLatin1(c.reply)});
        login()->webIdE->setText(QStringLiteral("who@example.org"));
        login()->webPassE->setText(QStringLiteral("wrong"));
        login()->syncB->click();
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return login()->statusL->text() == text(c.status); }));
        EXPECT_EQ(login()->accountLB->count(), c.kept ? 1 : 0);
        EXPECT_EQ(db().rows()->size(), c.kept ? 1u : 0u);
        EXPECT_EQ(secrets.read(account_secret_key(QStringLiteral("111"))).has_value(), c.kept);
        EXPECT_TRUE(login()->idE->text().isEmpty());
        EXPECT_EQ(login()->web_id_str, c.kept ? QString() : QStringLiteral("who@example.org"));
        EXPECT_TRUE(login()->connectB->isEnabled());
    }
}

// The stored accounts and the web account, to compare before and after a reply.
class SyncTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        ASSERT_TRUE(db().add({QStringLiteral("111"), QStringLiteral("Old"), QStringLiteral("old@example.org")}));
        secrets.write(account_secret_key(QStringLiteral("111")), QStringLiteral("oldpass"));
        login()->web_id_str = QStringLiteral("old@example.org");
        login()->web_id_password_str = QStringLiteral("oldweb");
        login()->load_accounts_p();
    }

    void expectAccountsUnchanged()
    {
        const auto rows = db().rows();
        ASSERT_TRUE(rows && rows->size() == 1);
        EXPECT_EQ(rows->front().idNumber, QStringLiteral("111"));
        EXPECT_EQ(login()->accountLB->count(), 1);
        EXPECT_EQ(secrets.read(account_secret_key(QStringLiteral("111"))), QStringLiteral("oldpass"));
        EXPECT_EQ(login()->web_id_str, QStringLiteral("old@example.org"));
        EXPECT_EQ(login()->web_id_password_str, QStringLiteral("oldweb"));
    }

    // Each line of the server is handled in turn: once "p" is answered, the lines before it are done.
    void sendAndSettle(const QString& line)
    {
        const int answers = server.received().count(QStringLiteral("p"));
        server.send(line);
        server.send(QStringLiteral("p"));
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return server.received().count(QStringLiteral("p")) > answers; }));
    }

    const QString list_ = QStringLiteral("20025%") + b64("201") + u'%' + b64("pw201") + u'%' + b64("Jiro");
};

TEST_F(SyncTest, AccountRepliesThatNoSyncAskedForAreIgnored)
{
    const SigninDiagnostics diagnostics;
    signIn();
    for (const QString& reply : {list_, QStringLiteral("20024"), QStringLiteral("2026"), QStringLiteral("20023%5")}) {
        SCOPED_TRACE(reply.toStdString());
        sendAndSettle(reply);
        expectAccountsUnchanged();
        EXPECT_TRUE(form1()->clsock().connected); // not closed by the reply
        EXPECT_FALSE(server.received().join(u'\n').contains(QStringLiteral("20025%")));
    }
    // A sync whose first command is not yet answered did not ask for the list either.
    form1()->disconnect_p();
    server.on(QStringLiteral("a"), {QStringLiteral("11%1")});
    login()->webIdE->setText(QStringLiteral("me@example.org"));
    login()->webPassE->setText(QStringLiteral("webpass"));
    login()->syncB->click();
    ASSERT_TRUE(server.waitForLine(sync_command_1(QStringLiteral("me@example.org"), QStringLiteral("webpass"))));
    sendAndSettle(list_);
    expectAccountsUnchanged();
    EXPECT_TRUE(form1()->clsock().socketConnected());
    EXPECT_EQ(SigninDiagnostics::lines().size(), 5) << SigninDiagnostics::lines().join(u'\n').toStdString();
}

TEST_F(SyncTest, AListThatDoesNotDecodeChangesNothingAndSaysTheSyncFailed)
{
    const QString ids = b64("201"), passwords = b64("pw201"), names = b64("Jiro");
    const QString replies[] = {
        QStringLiteral("20025%") + "!!!!" + u'%' + passwords + u'%' + names,
        QStringLiteral("20025%") + ids + u'%' + "cHc*" + u'%' + names,
        QStringLiteral("20025%") + ids + u'%' + passwords + u'%' + "SmlybwX",
        QStringLiteral("20025%") + ids + u'%' + passwords,
        QStringLiteral("20025%") + b64("201,2x2") + u'%' + b64("pw201,pw202") + u'%' + b64("Jiro,Saburo"),
    };
    for (const QString& reply : replies) {
        SCOPED_TRACE(reply.toStdString());
        server.on(QStringLiteral("a"), {QStringLiteral("11%1")});
        server.onPrefix(QStringLiteral("20023%"), {QStringLiteral("20023%2")});
        server.onPrefix(QStringLiteral("20025%"), {reply});
        login()->webIdE->setText(QStringLiteral("me@example.org"));
        login()->webPassE->setText(QStringLiteral("webpass"));
        login()->syncB->click();
        ASSERT_TRUE(FakeGameServer::waitUntil([&] {
            return login()->statusL->text() == text("APP_ERR_MANAGE_WEBID_SYNC_FAILED");
        }));
        expectAccountsUnchanged();
        clock.advance(5000);
        EXPECT_TRUE(login()->statusL->text().isEmpty());
    }
}

TEST_F(SyncTest, ASyncThatFindsNothingNewLeavesTheWayToSignIn)
{
    server.on(QStringLiteral("a"), {QStringLiteral("11%1")});
    server.onPrefix(QStringLiteral("20023%"), {QStringLiteral("20023%1")});
    login()->webIdE->setText(QStringLiteral("old@example.org"));
    login()->webPassE->setText(QStringLiteral("oldweb"));
    login()->syncB->click();
    ASSERT_TRUE(FakeGameServer::waitUntil([&] {
        return login()->statusL->text() == text("APP_MSG_MANAGE_WEBID_REGISTER_GAMEID_COMPLETED");
    }));
    EXPECT_TRUE(form1()->clsock().socketConnected()); // the server keeps the connection open
    for (const QPushButton* button : {login()->connectB, login()->newloginB, login()->syncB})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    server.clearReceived();
    login()->idE->setText(QStringLiteral("111"));
    login()->passE->setText(QStringLiteral("oldpass"));
    server.on(QStringLiteral("a"), {QStringLiteral("11%1")});
    server.onPrefix(QStringLiteral("20001%1.06%111%"), {QStringLiteral("12%1%Old")});
    login()->connectB->click();
    ASSERT_TRUE(FakeGameServer::waitUntil([] { return form1()->clsock().connected; }));
    EXPECT_EQ(form1()->name, QStringLiteral("Old"));
}

TEST_F(AccountsTest, ARegisteredGameIdThatIsNoNumberIsRefused)
{
    login()->web_id_str = QStringLiteral("me@example.org");
    login()->web_id_password_str = QStringLiteral("webpass");
    const QString planted = QStringLiteral("98765\n[SERVER]\nHOST=127.0.0.9\nPORT=4444");
    for (const QString& id : {planted, QStringLiteral("1234567890123456789"), QStringLiteral("12a"),
                              QString::fromUtf8("９８７")}) {
        SCOPED_TRACE(id.toStdString());
        server.on(QStringLiteral("a"), {QStringLiteral("11%1")});
        server.onPrefix(QStringLiteral("20005%"), {QStringLiteral("20006%") + id + u'%' + b64("newpass1") + QStringLiteral("%Hanako")});
        TnewLGD* d = newLGD();
        d->okB->setEnabled(true); // as the new-login button opens the dialog
        d->nameE->setText(QStringLiteral("Hanako"));
        d->passE->setText(QStringLiteral("newpass1"));
        d->pass2E->setText(QStringLiteral("newpass1"));
        d->okB->click();
        ASSERT_TRUE(FakeGameServer::waitUntil([&] { return login()->statusL->text() == text("APP_ERR_REGISTER_SYSTEM"); }));
        EXPECT_TRUE(db().rows()->empty());
        EXPECT_FALSE(secrets.read(account_secret_key(id)));
        EXPECT_FALSE(form1()->clsock().socketConnected());
        EXPECT_FALSE(form1()->isVisible());
        EXPECT_TRUE(login()->connectB->isEnabled());
    }
    app.reset();
    QFile ini(data.file(QStringLiteral("mj.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray content = ini.readAll();
    EXPECT_FALSE(content.contains("127.0.0.9"));
    EXPECT_FALSE(content.contains("4444"));
}

} // namespace
} // namespace velmor::test
