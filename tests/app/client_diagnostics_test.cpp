// Steps that fail without a word to the player still name themselves in the log when the
// velmor categories are switched on.
#include "lobby_fixture.h"
#include "log_capture.h"

namespace velmor::test {
namespace {

class ClientDiagnosticsTest : public LobbyTest {};

TEST_F(ClientDiagnosticsTest, AFailedLobbyStepNamesItselfInTheLogWhenTheCategoriesAreOn)
{
    LogCapture log; // QT_LOGGING_RULES="velmor.*=true"
    // A table number that is no number ends the step.
    deliver(QStringLiteral("624%x12"));
    EXPECT_TRUE(log.has(QStringLiteral("velmor.lobby hd_table_number_p failed"))) << log.lines.join(u'\n').toStdString();
}

TEST_F(ClientDiagnosticsTest, AFailedStepSaysNothingWhileTheCategoriesAreOff)
{
    LogCapture log{QString()}; // the default rules
    deliver(QStringLiteral("624%x12"));
    EXPECT_FALSE(log.has(QStringLiteral("hd_table_number_p"))) << log.lines.join(u'\n').toStdString();
}

} // namespace
} // namespace velmor::test
