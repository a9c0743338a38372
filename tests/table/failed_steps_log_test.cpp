// A step of the table that fails ends without a word to the player, but names itself and its
// category in the log once the velmor categories are switched on.
#include "game/controllers/mahjong_engine.h"
#include "log_capture.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace velmor::test {
namespace {

class BrokenSender : public LineSender {
public:
    void sendText_p(const QString&) override { throw std::runtime_error("connection gone"); }
};

struct FailedStep {
    const char* name;
    std::function<void(TableFixture&)> fail;
    QString logged;
};

TEST(FailedTableSteps, NameTheirStepAndCategoryInTheLog)
{
    const FailedStep cases[] = {
        {"chat line", [](TableFixture& f) { f.window->sendText_p(QStringLiteral("hello")); },
         QStringLiteral("velmor.table sendText_p failed: connection gone")},
        {"plain line", [](TableFixture& f) { f.window->sendText_normal_p(QStringLiteral("8%hello")); },
         QStringLiteral("velmor.table sendText_normal_p failed: connection gone")},
        {"kan sound",
         [](TableFixture& f) {
             f.window->mj->sounds.sound_set = []() -> int { throw std::runtime_error("settings gone"); };
             f.window->mj->sounds.kanSoundPlay_p();
         },
         QStringLiteral("velmor.game play_set_ failed: settings gone")},
    };
    for (const FailedStep& c : cases) {
        BrokenSender sender;
        TableFixture f(&sender);
        ASSERT_TRUE(f.window->mj) << c.name;
        LogCapture log; // QT_LOGGING_RULES="velmor.*=true"
        c.fail(f);
        EXPECT_TRUE(log.has(c.logged)) << c.name << '\n' << log.lines.join(u'\n').toStdString();
    }
}

TEST(FailedTableSteps, SayNothingWhileTheCategoriesAreOff)
{
    BrokenSender sender;
    TableFixture f(&sender);
    LogCapture log{QString()}; // the default rules
    f.window->sendText_p(QStringLiteral("hello"));
    EXPECT_FALSE(log.has(QStringLiteral("sendText_p"))) << log.lines.join(u'\n').toStdString();
}

} // namespace
} // namespace velmor::test
