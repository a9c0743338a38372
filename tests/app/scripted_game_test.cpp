// The scripted game of tools/screenshot_server.py against the real client: the player reserves a
// table in the lobby and plays the five hands by clicking what the server's prompts name, to the
// game's end and back to the lobby. The server's lines must all be taken without a diagnostic, and
// each scene must show what it names.

#include "client_fixture.h"

#include "app/lobby.h"
#include "game/controllers/mahjong_engine.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

#include <QListWidget>

#include <functional>
#include <map>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace velmor::test {

namespace {

class ScriptedGameTest : public ClientTest {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            GTEST_SKIP() << "the scripted server needs python3";
        game.setProgram(QStringLiteral("python3"));
        game.setArguments({QStringLiteral(VELMOR_TOOLS_DIR "/screenshot_server.py"), "--pace", "0", "Taro"});
        game.start();
        ASSERT_TRUE(game.waitForStarted(5000)) << "python3 is needed";
        ASSERT_TRUE(nextEvent(port) && port.toInt() > 0) << port.toStdString();
    }

    // Starts the client against the scripted server and signs in there.
    void startAndSignIn()
    {
        StartupOptions options;
        options.server = ServerOverride{QStringLiteral("127.0.0.1"), static_cast<quint16>(port.toInt())};
        options.instancePort = 0;
        options.showSplash = false;
        options.secretStore = [this] { return std::make_unique<SharedSecrets>(secrets); };
        app = std::make_unique<Application>(std::move(options));
        ASSERT_TRUE(app->start());
        login()->idE->setText(QStringLiteral("12345"));
        login()->passE->setText(QStringLiteral("secret1"));
        login()->connectB->click();
        ASSERT_TRUE(FakeGameServer::waitUntil([] { return lobby() && lobby()->listBox->count() > 0; }, 10000));
    }

    void TearDown() override
    {
        app.reset();
        game.kill();
        game.waitForFinished(2000);
    }

    // The server's next printed line; the client runs meanwhile, its virtual clock stepping on
    // while nothing is printed, so that the table's presentations play.
    bool nextEvent(QString& line, const std::function<void()>& meanwhile = {})
    {
        QDeadlineTimer deadline(20000);
        while (!game.canReadLine()) {
            if (deadline.hasExpired() || game.state() != QProcess::Running)
                return false;
            game.waitForReadyRead(5);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (meanwhile)
                meanwhile();
        }
        line = QString::fromUtf8(game.readLine()).trimmed();
        return true;
    }

    Tform_table& table() { return *form_table(); }
    TTiles136Logic& scene() { return *form_table()->mj->tiles136; }

    void click(const vg::TvgObject* item)
    {
        QTest::mouseClick(table().vgScene1->viewport(), Qt::LeftButton, {},
                          table().vgScene1->mapFromScene(item->sceneBoundingRect().center()));
    }
    // Clicks the item once it shows: the server's lines are taken first, then the clock steps on
    // (the presentations before a "next" run on it).
    void clickWhenShown(const std::function<const vg::TvgObject*()>& item, const QString& what)
    {
        const auto shown = [&] {
            const vg::TvgObject* it = item();
            return it && it->isVisible();
        };
        for (int i = 0; i < 100; ++i) {
            if (FakeGameServer::waitUntil(shown, i == 0 ? 300 : 20)) {
                click(item());
                return;
            }
            clock.advance(250);
        }
        FAIL() << what.toStdString() << " never shown";
    }

    QProcess game;
    QString port;
};

TEST_F(ScriptedGameTest, ThePlayerReservesAndPlaysTheGameToItsEnd)
{
    startAndSignIn();
    // The lobby: the first table taking players, then the reserve button.
    lobby()->listBox->setCurrentRow(0);
    lobby()->reserveB->click();

    QStringList scenes, diagnostics;
    QString line;
    bool ended = false;
    while (!ended) {
        ASSERT_TRUE(nextEvent(line, [this] { clock.advance(20); })) << "the game stalled after " << scenes.join(u' ').toStdString();
        // A refused line leaves a diagnostic in the table chat (emptied when the player leaves).
        if (form_table() && table().memo_table->toPlainText().contains(QStringLiteral("error"), Qt::CaseInsensitive))
            diagnostics << table().memo_table->toPlainText();
        const QStringList f = line.split(u' ');
        if (f.value(0) == "WAIT" && f.value(1) == "button") {
            const int b = f.value(2).toInt();
            clickWhenShown([&] { return table().action_button[static_cast<std::size_t>(b)]; }, line);
        } else if (f.value(0) == "WAIT" && f.value(1) == "tile") {
            const int slot = f.value(2).toInt();
            clickWhenShown([&] {
                const auto& hand = scene().tile_tehai_of[kMe];
                return slot < static_cast<int>(hand.size()) && hand[slot] ? hand[slot]->pai_image_2d : nullptr;
            }, line);
        } else if (line.startsWith("WAIT drawn")) {
            clickWhenShown([&] {
                const TTileObject* t = scene().tile_current_tumo_of[kMe];
                return t ? t->pai_image_2d : nullptr;
            }, line);
        } else if (line == "WAIT final") {
            clickWhenShown([&] { return table().action_button[11]; }, "next");
            clickWhenShown([&] { return table().action_button[12]; }, "leave");
        } else if (f.value(0) == "SCENE") {
            const QString name = f.value(1);
            scenes << name;
            TMahjongEngine& mj = *table().mj;
            // The server prints the scene once its lines are sent: they are taken when the points,
            // the riichi or the draw's name show.
            const std::map<QString, std::function<bool()>> arrived = {
                {"ron", [&] { return table().label_point[kMe]->text() == "27,000"; }},
                {"abortive", [&] { return table().label_yaku->text() == "流局"; }},
                {"draw", [&] { return table().label_yaku->text() == "流局" && table().label_score[kMe]->text() == "-1,500"; }},
                {"riichi", [&] { return mj.riti; }},
                {"tsumo", [&] { return table().label_point[kMe]->text() == "31,300"; }},
                {"ron-other", [&] { return table().label_point[kSimo]->text() == "25,700"; }},
            };
            ASSERT_TRUE(arrived.count(name)) << name.toStdString();
            ASSERT_TRUE(FakeGameServer::waitUntil(arrived.at(name))) << name.toStdString();
            clock.advance(4000);
            QCoreApplication::processEvents();
            if (name == "ron") {
                EXPECT_EQ(table().yaku_lines, QStringList{"中"});
            } else if (name == "tsumo") {
                EXPECT_EQ(table().yaku_lines, (QStringList{"立直", "門前自摸和", "平和", "ドラ×1"}));
            } else if (name == "ron-other") {
                EXPECT_EQ(table().yaku_lines, (QStringList{"断幺九", "平和"}));
            }
        } else if (line == "END") {
            ended = true;
        }
    }
    EXPECT_EQ(scenes, (QStringList{"ron", "abortive", "draw", "riichi", "tsumo", "ron-other"}));
    EXPECT_TRUE(table().mj->gameover);
    EXPECT_FALSE(form_table()->isVisible());
    // Every line of the game was taken.
    EXPECT_TRUE(diagnostics.isEmpty()) << diagnostics.join(u'\n').toStdString();
}

} // namespace

} // namespace velmor::test
