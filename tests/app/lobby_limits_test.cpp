// Server lines far larger than a real server sends are cut to the lobby's limits, with a
// diagnostic, rather than shown whole.
#include "lobby_fixture.h"

#include "app/lobby_dialogs.h"
#include "app/lobby_limits.h"
#include "app/user_info_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <QTreeWidget>

#include <functional>

namespace velmor::test {
namespace {

namespace limits = lobby_limits;

// The lobby's input diagnostics while the object lives.
class InputDiagnostics {
public:
    InputDiagnostics()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("velmor.lobby.input.info=true"));
        lines_ = &lines;
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (qstrcmp(context.category, "velmor.lobby.input") == 0)
                lines_->append(text);
        });
    }
    ~InputDiagnostics()
    {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
        lines_ = nullptr;
    }
    QStringList lines;

private:
    static inline QStringList* lines_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

// count fields made from the pattern (%1 the field's number).
QString many(const QString& pattern, int count)
{
    QStringList items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items << pattern.arg(i);
    return items.join(u'%');
}

class LobbyLimitsTest : public LobbyTest {};

TEST_F(LobbyLimitsTest, HugeLinesAreCutToWhatARealServerSends)
{
    QStringList record;
    for (int i = 0; i < 34; ++i)
        record << QStringLiteral("f%1").arg(i);
    const QString hugeName(4 << 20, u'x');
    struct Case {
        const char* what;
        QStringList lines;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a table group of 100,000 tables", {"7_%" + many("No.%1 受付中", 100000)},
         [this] { EXPECT_EQ(lob().listBox->count(), limits::kTables); }},
        {"a table list of 100,000 tables", {"20043%" + many("No.%1 対戦中", 100000) + "%106%2"},
         [this] {
             EXPECT_EQ(lob().listBox->count(), limits::kTables);
             EXPECT_EQ(lob().listBox->item(limits::kTables - 1)->text(), QStringLiteral("No.%1 対戦中").arg(limits::kTables - 1));
             EXPECT_EQ(lob().rule_id, 106);
             EXPECT_EQ(lob().level_id, 2);
         }},
        {"a table-list entry of 4 MB", {"20043%" + hugeName + "%106%0"},
         [this] { EXPECT_EQ(lob().listBox->item(0)->text().size(), limits::kListEntry); }},
        // The line stays below the receive buffer's cap.
        {"20,000 accepting tables, one with a name of 4 MB",
         {"20008%x%1%x%" + QStringList(record).replaceInStrings("f0", hugeName).join(u'#') + u'$' + QStringList(20000, record.join(u'#')).join(u'$')},
         [this] {
             EXPECT_EQ(lob().listAccepting->topLevelItemCount(), limits::kTables);
             EXPECT_EQ(lob().listAccepting->topLevelItem(0)->text(0).size(), limits::kName);
         }},
        {"four chart series of 200,000 values",
         {"687%Hanako%" + many("%1", 200000), "688%Hanako%" + many("%1", 200000), "689%Hanako%" + QStringList(200000, "1").join(u'%'),
          "690%" + hugeName + "%" + QStringList(200000, "2").join(u'%')},
         [this] {
             for (int n = 0; n < 4; ++n)
                 EXPECT_EQ(lob().data100D->points(n).size(), limits::kChartPoints) << n;
             EXPECT_EQ(lob().rate100_sl.size(), limits::kChartPoints);
             EXPECT_EQ(lob().data100D->points(0).last(), QPointF(100, 99));
             EXPECT_EQ(lob().data100D->name_L[3]->text().size(), limits::kName);
         }},
        {"a chat line of a million line breaks", {"21%Hanako%" + QString(1000000, u'\n') + u'x'},
         [this] {
             ASSERT_EQ(chat().size(), 1);
             EXPECT_EQ(chat().first().size(), limits::kChatLine);
             EXPECT_TRUE(chat().first().startsWith(QStringLiteral("Hanako＞   ")));
         }},
        {"a system line of 4 MB in both chats", {"61%" + hugeName},
         [this] {
             ASSERT_EQ(chat().size(), 1);
             EXPECT_EQ(chat().first().size(), limits::kChatLine);
             ASSERT_EQ(table.chat.size(), 1);
             EXPECT_EQ(table.chat.first().size(), limits::kChatLine);
         }},
        {"a member name of 4 MB", {"38%5%受付中%東1局%0%" + hugeName + "/1/2/3/4%b/1/2/3/4%c/1/2/3/4%d/1/2/3/4"},
         [this] {
             EXPECT_EQ(lob().memberD->seatL[0][0]->text().size(), limits::kName);
             EXPECT_EQ(lob().memberD->seatL[1][0]->text(), QStringLiteral("b"));
             lob().memberD->accept();
         }},
        {"an own name of 4 MB", {"95%" + hugeName},
         [this] {
             EXPECT_EQ(form1()->name.size(), limits::kName);
             EXPECT_EQ(table.myname.size(), limits::kName);
         }},
        {"a table number of 4 MB", {"39%" + hugeName}, [this] { EXPECT_EQ(lob().tableN.size(), limits::kValue); }},
        {"a statistics page whose name is 4 MB", {"105%" + many("%1", 573) + "%" + hugeName},
         [this] {
             EXPECT_EQ(lob().userInfoD->text(QStringLiteral("name_L")).size(), limits::kName);
             EXPECT_EQ(lob().userInfoD->text(QStringLiteral("rate_L")), QStringLiteral("572"));
         }},
    };
    table.visible = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form1()->output->clear();
        table.chat.clear();
        InputDiagnostics diagnostics;
        deliver(c.lines);
        c.check();
        EXPECT_FALSE(diagnostics.lines.isEmpty());
    }
}

TEST_F(LobbyLimitsTest, APausedChatHoldsNoMoreLinesThanTheChatKeeps)
{
    lob().tyudanB->click();
    for (int i = 0; i <= limits::kHeldChatLines; ++i)
        lob().hd_chat_p({QStringLiteral("21"), QStringLiteral("A"), QString::number(i) + QString(1000, u'\n')});
    ASSERT_EQ(lob().chatMem.size(), limits::kHeldChatLines);
    EXPECT_TRUE(lob().chatMem.first().startsWith(QStringLiteral("A＞1 ")));
    EXPECT_EQ(lob().chatMem.last().size(), limits::kChatLine);
}

TEST(LobbyLimits, CutsNeverSplitACharacterAndLeaveShortTextsAlone)
{
    const QString face = QStringLiteral("😀"); // two UTF-16 units
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("short"), QStringLiteral("short")},
        {QString(limits::kName, u'a'), QString(limits::kName, u'a')},
        {QString(limits::kName - 1, u'a') + face, QString(limits::kName - 1, u'a')},
        {QString(limits::kName - 2, u'a') + face + u'b', QString(limits::kName - 2, u'a') + face},
    };
    for (const auto& [text, cut] : cases)
        EXPECT_EQ(cut_text(text, limits::kName, "test"), cut) << text.toStdString();
    EXPECT_EQ(chat_line(QStringLiteral("a\nb\rc\u2028d")), QStringLiteral("a b c d"));
}

} // namespace
} // namespace velmor::test
