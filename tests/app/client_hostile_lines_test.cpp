// Lines a broken or hostile server sends to a seated client: lines over their size limit, unknown
// codes, names without a length limit, draws past the end of the wall. Each is refused or cut with
// a short diagnostic; the connection stays, the next line is handled and the table keeps what a
// real hand can hold.

#include "client_table_fixture.h"
#include "deal_lines.h"

#include "vg/vg_controls.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace velmor::test {

namespace {

// What a diagnostic quotes of a line, the lobby's name length, the lines the table chat keeps (as
// many as the lobby chat) and the entries of a seat's discard record.
constexpr qsizetype kQuotedChars = 200;
constexpr int kNameChars = 40;
constexpr int kChatLines = 5000;
constexpr int kDiscardRecord = 30;

class ClientHostileLinesTest : public ClientTableTest {
protected:
    void SetUp() override
    {
        ClientTableTest::SetUp();
        sit_and_deal(deal_script(false));
    }

    QPlainTextEdit& memo() { return *table().memo_table; }
    QString last_memo_line() { return memo().document()->lastBlock().text(); }
    int memo_chars()
    {
        int n = 0;
        for (QTextBlock b = memo().document()->begin(); b.isValid(); b = b.next())
            n += b.length();
        return n;
    }
    // Deals the next hand and checks that it is laid as a first deal is.
    void expect_next_hand_deals()
    {
        const QStringList start = deal_script(false).table_lines();
        play({start[2], QStringLiteral("8%3%0%2%0%0"), start[4]});
        EXPECT_EQ(mj().nokoriTumo, 70);
        EXPECT_EQ(scene().tile_tehai_of[kMe].size(), 13u);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(scene().index_sutehaiArray_of[seat], 0) << seat;
            EXPECT_TRUE(scene().tile_sutehai_of[seat].empty()) << seat;
        }
    }
};

// A line one over a limit is refused whole, with the start of the line in the chat it belongs to;
// a line at the limit is handled. After each the connection stays and the next line is handled.
TEST_F(ClientHostileLinesTest, LinesOverTheirLimitAreRefusedAndTheNextLineIsHandled)
{
    const auto fields = [](const QString& head, qsizetype n) {
        QStringList f{head};
        while (f.size() < n)
            f << QStringLiteral("1");
        return f.join(u'%');
    };
    // A table line: at most 64 KiB and 300 fields.
    const qsizetype chars = 64 * 1024;
    const qsizetype most = 300;
    const struct {
        const char* what;
        QString line;
        bool refused;
    } cases[] = {
        {"an unknown table code at the size limit", QStringLiteral("8%zz%") + QString(chars - 5, u'x'), false},
        {"an unknown table code one over it", QStringLiteral("8%zz%") + QString(chars - 4, u'x'), true},
        {"a move line of 4 M characters", QStringLiteral("m%1%0%") + QString(4'000'000, u'7'), true},
        // Three bytes for each character: refused only once its characters are counted.
        {"a table line at the limit in three-byte characters", QStringLiteral("8%zz%") + QString(chars - 5, u'役'), false},
        {"a table line one over it in three-byte characters", QStringLiteral("8%zz%") + QString(chars - 4, u'役'), true},
        {"a move line at the field limit", fields(QStringLiteral("m%20"), most - 1), false},
        {"a move line one field over it", fields(QStringLiteral("m%20"), most), true},
        {"a table line one field over it", fields(QStringLiteral("8%2"), most), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        memo().clear();
        play({c.line});
        ASSERT_TRUE(form1()->clsock().connected);
        if (c.refused) {
            EXPECT_EQ(last_memo_line(), QStringLiteral("error line=") + c.line.left(kQuotedChars) + QStringLiteral("..."));
        } else {
            EXPECT_FALSE(last_memo_line().startsWith(QStringLiteral("error line="))) << last_memo_line().left(80).toStdString();
        }
        EXPECT_LT(memo_chars(), 1000);
        // The next line is handled: the table chat shows it.
        play({QStringLiteral("22%Hana%next")});
        EXPECT_EQ(last_memo_line(), QStringLiteral("Hana > next"));
    }
}

// The limits are the table's: a lobby line or a record line far longer than a table line may be is
// still handled, each by its own limits.
TEST_F(ClientHostileLinesTest, OnlyTableAndMoveLinesTakeTheTableLimits)
{
    QPlainTextEdit& lobby = *form1()->output;
    lobby.clear();
    const qsizetype longer = 4 * 64 * 1024;
    play({QStringLiteral("21%Ken%") + QString(longer, u'c'), QStringLiteral("20034%") + QString(longer, u'A')});
    EXPECT_FALSE(lobby.toPlainText().contains(QStringLiteral("error line="))) << lobby.toPlainText().left(80).toStdString();
    EXPECT_TRUE(lobby.toPlainText().contains(QStringLiteral("Ken"))) << lobby.toPlainText().left(80).toStdString();
    EXPECT_TRUE(form1()->clsock().connected);
}

// An unknown code quotes the first 200 characters of its line; a flood of them keeps only the
// chat's newest lines.
TEST_F(ClientHostileLinesTest, UnknownCodesQuoteTheStartOfTheLineAndTheChatStaysBounded)
{
    const QString line = QStringLiteral("8%zz%") + QString(60'000, u'q');
    play({line});
    EXPECT_EQ(last_memo_line(), QStringLiteral("error client=") + line.left(kQuotedChars) + QStringLiteral("..."));

    QStringList flood;
    for (int i = 0; i < kChatLines + 500; ++i)
        flood << QStringLiteral("8%zz%%1").arg(i);
    play(flood);
    EXPECT_EQ(memo().document()->blockCount(), kChatLines);
    EXPECT_EQ(last_memo_line(), QStringLiteral("error client=8%zz%%1").arg(kChatLines + 499));
}

// The chat lines of one read reach the chat together, in their order, once the read is handled:
// the shown chat lays its last lines out once for them instead of once a line. A line that empties
// the chat empties it of the lines before it in the same read too.
TEST_F(ClientHostileLinesTest, TheChatLinesOfOneReadGoInTogether)
{
    const auto read = [](const QStringList& lines) {
        form1()->clsock().receive_p((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    };
    const auto last_lines = [this](int n) {
        QStringList lines;
        for (QTextBlock b = memo().document()->lastBlock(); b.isValid() && lines.size() < n; b = b.previous())
            lines.prepend(b.text());
        return lines;
    };
    int edits = 0;
    QObject::connect(memo().document(), &QTextDocument::contentsChange, [&edits] { ++edits; });
    read({QStringLiteral("8%zz%1"), QStringLiteral("22%Hana%hello"), QStringLiteral("8%zz%2")});
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(last_lines(3), (QStringList{QStringLiteral("error client=8%zz%1"), QStringLiteral("Hana > hello"),
                                          QStringLiteral("error client=8%zz%2")}));

    read({QStringLiteral("8%zz%3"), QStringLiteral("66%1%12%1500%300%200"), QStringLiteral("8%zz%4")});
    EXPECT_EQ(memo().toPlainText(), QStringLiteral("error client=8%zz%4"));
}

// Yaku, dora, win and player names are cut to the lobby's name length before the table shows them.
TEST_F(ClientHostileLinesTest, NamesFromTheServerAreCutToTheNameLimit)
{
    const QString longName = QString(1000, u'名');
    const QString cut = longName.left(kNameChars);
    play({QStringLiteral("24%") + longName + QStringLiteral("%1")});
    EXPECT_EQ(last_memo_line(), cut + QStringLiteral("-") + text("GAME_MSG_VIEWER_COMMING_IN_TABLE"));

    play({QStringLiteral("m%20%") + longName + QStringLiteral("%立直"), QStringLiteral("m%21%ドラ") + longName,
          QStringLiteral("m%22%") + longName});
    EXPECT_EQ(mj().yakuString, QStringLiteral(" ") + cut + QStringLiteral(" 立直"));
    EXPECT_EQ(mj().doraString, (QStringLiteral("ドラ") + longName).left(kNameChars));
    EXPECT_EQ(mj().agariString, cut);
    for (const QString& l : table().memo_yaku->lines())
        EXPECT_LE(l.size(), kNameChars + 1) << l.left(50).toStdString();

    DealScript deal = deal_script(false);
    deal.names[1] = longName;
    play({deal.table_lines()[1]});
    EXPECT_EQ(mj().name[1], cut);
}

// After the wall is empty, draws are refused and a seat's discards stop at its full record; the
// table holds what a hand can, still answers the keep-alive and deals the next hand normally.
TEST_F(ClientHostileLinesTest, DrawsAndDiscardsPastTheEndOfTheWallAreRefused)
{
    const int wall = mj().nokoriTumo;
    ASSERT_EQ(wall, 70);
    QStringList lines;
    for (int k = 0; k < wall + 3000; ++k) {
        const QString seat = QString::number(k % 4);
        const QString tile = QString::number(k % 34);
        lines << QStringLiteral("m%1%") + seat + u'%' + tile << QStringLiteral("m%3%") + seat + u'%' + tile;
    }
    play(lines);
    EXPECT_EQ(mj().nokoriTumo, 0);
    EXPECT_EQ(scene().tile_tehai_of[kMe].size(), 13u);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(scene().index_sutehaiArray_of[seat], kDiscardRecord) << seat;
        EXPECT_EQ(scene().tile_sutehai_of[seat].size(), std::size_t(kDiscardRecord)) << seat;
    }
    EXPECT_TRUE(last_memo_line().startsWith(QStringLiteral("error move=m%3%"))) << last_memo_line().toStdString();
    EXPECT_LE(memo().document()->blockCount(), kChatLines);
    EXPECT_TRUE(form1()->clsock().connected);
    expect_next_hand_deals();
}

} // namespace

} // namespace velmor::test
