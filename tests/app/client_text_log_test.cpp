// A seated client keeps the text game log: two hands and the end of a game give the record of
// the fixture file byte for byte, a second game is appended, every way on from the end writes the
// game once, a game left early, watched or played with the option off writes nothing, and a file that cannot take the game
// keeps the games it holds and the table's chat says so.

#include "client_table_fixture.h"
#include "deal_lines.h"
#include "play_lines.h"

#include "base/cp932.h"
#include "game/controllers/mahjong_engine.h"
#include "table/form_table.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace velmor::test {

namespace {

QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray fixture(const char* name) { return read_file(QStringLiteral(APP_TEST_DATA "/") + QLatin1String(name)); }

class ClientTextLogTest : public ClientTableTest {
protected:
    // Names with an ordinary and an ideographic blank, which the log leaves out.
    static DealScript script()
    {
        DealScript d = deal_script(false);
        d.names[1] = QStringLiteral("Ha na");
        d.names[2] = QStringLiteral("Ke\u3000n");
        return d;
    }
    void at(int hour, int minute)
    {
        mj().text_log.now = [=] { return QDateTime(QDate(2026, 12, 27), QTime(hour, minute)); };
    }
    void seat_and_deal(const DealScript& deal = script())
    {
        signIn();
        at(21, 5);
        server.send(QStringLiteral("39%12"));
        server.send(QStringLiteral("66%1%12%1500%300%200"));
        play(QStringList{QStringLiteral("9")} + deal.table_lines());
    }
    // A game of one deal that ends at once.
    void short_game()
    {
        seat_and_deal();
        play({"m%1%3%33", "m%13%30400%19600%26500%23500"});
    }
    QString log_path() const { return data.file(QStringLiteral("mjscore.txt")); }
    QByteArray log_file() const { return read_file(log_path()); }
    qsizetype games_in_log() const { return log_file().count("\r\n===== "); }
    QString memo() const { return form_table()->memo_table->toPlainText(); }
    // The "55" key at the final offer: the next button shown and the next hand confirmed.
    void press_next_key()
    {
        mj().next_ok = true;
        mj().refs.action_button[11]->setVisible(true);
        mj().pass_or_tumogiri_p();
    }
};

TEST_F(ClientTextLogTest, TwoHandsAndTheEndGiveTheRecordAndASecondGameIsAppended)
{
    seat_and_deal();
    play(four_player_play_lines());
    play({"m%79%1%7", "m%82%40%2", "m%80%0", "m%10%0", "m%23%3900%-3900%0%0%28900%21100%25000%25000"});
    // The second hand: a red five called by a pon, a drawn tile shown as a back, a draw that pays.
    play(QStringList{"8%3%0%2%0%0", script().table_lines().last()});
    play({"m%1%3%4", "m%3%3%4", "m%4%1%1", "m%2%1%8%3", "m%1%2%34", "m%3%2%17",
          "m%12%1500%-1500%1500%-1500", "m%13%30400%19600%26500%23500"});
    EXPECT_FALSE(QFile::exists(log_path())) << "nothing is written before the player goes on";

    at(21, 48);
    mj().next_p();
    const QByteArray first = fixture("mjscore_game1.txt");
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(log_file(), first) << decode_cp932(log_file()).toStdString();

    mj().saisen_p();
    EXPECT_EQ(log_file(), first) << "the rematch does not write the game again";
    at(22, 1);
    play(script().table_lines());
    play({"m%1%3%33", "m%3%3%33", "m%1%0%33", "m%29%0", "m%13%25000%25000%25000%25000"});
    at(22, 9);
    table().getout_p();
    EXPECT_EQ(log_file(), first + fixture("mjscore_game2.txt"));
    EXPECT_FALSE(QFile::exists(data.file(QStringLiteral("tmp"))));
    EXPECT_EQ(QDir(data.path()).entryList({QStringLiteral("mjscore.txt.*")}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(ClientTextLogTest, AThreePlayerGameHasThreeHandsAndThreeRanks)
{
    seat_and_deal(deal_script(true));
    play({"m%1%1%27", "m%29%1", "m%13%35000%35000%35000"});
    at(21, 30);
    mj().next_p();
    const QStringList lines = {
        "",
        "===== 東南戦三人：12卓 開始 2026/12/27 21:05 =====",
        "  持点35000 [1]Taro R1500 [2]Hana R1600 [3]Ken R1700",
        "  東1局  0本場 リーチ棒×0(リーチ0)",
        "    流局",
        "    [1西]1m1m9m1p2p8p9p9p1s8s9s東東",
        "    [2東]2p3p4p5P2s3s3s4s5s南西北北",
        "    [3南]1m5p6p7p8p6s6s7s8s白発中中",
        "    [表ドラ]中[裏ドラ]7p",
        "    * 2G東",
        "",
        "  ---- 試合結果 ----",
        "  1位 Hana    35000",
        "  2位 Ken    35000",
        "  3位 Taro    35000",
        "----- 12卓 終了 2026/12/27 21:30 -----",
    };
    EXPECT_EQ(decode_cp932(log_file()), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

enum class WayOn { NextThenLeave, KeyThenRematch, Leave, Rematch };

std::string way_on_name(const ::testing::TestParamInfo<WayOn>& info)
{
    static const char* const names[] = {"NextThenLeave", "KeyThenRematch", "Leave", "Rematch"};
    return names[static_cast<int>(info.param)];
}

class ClientTextLogWayOnTest : public ClientTextLogTest, public ::testing::WithParamInterface<WayOn> {};

TEST_P(ClientTextLogWayOnTest, WritesTheFinishedGameOnce)
{
    short_game();
    switch (GetParam()) {
    case WayOn::NextThenLeave:
        mj().next_p();
        EXPECT_EQ(games_in_log(), 1);
        table().getout_p();
        break;
    case WayOn::KeyThenRematch:
        press_next_key();
        EXPECT_EQ(games_in_log(), 1) << "the key that offers leave and rematch writes the game";
        mj().saisen_p();
        break;
    case WayOn::Leave:
        table().getout_p();
        break;
    case WayOn::Rematch:
        mj().saisen_p();
        break;
    }
    EXPECT_EQ(games_in_log(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ClientTextLogWayOnTest,
                         ::testing::Values(WayOn::NextThenLeave, WayOn::KeyThenRematch, WayOn::Leave, WayOn::Rematch),
                         way_on_name);

enum class Unlogged { LeftBeforeTheEnd, Watched, OptionOff };

std::string unlogged_name(const ::testing::TestParamInfo<Unlogged>& info)
{
    static const char* const names[] = {"LeftBeforeTheEnd", "Watched", "OptionOff"};
    return names[static_cast<int>(info.param)];
}

class ClientTextLogUnloggedTest : public ClientTextLogTest, public ::testing::WithParamInterface<Unlogged> {};

TEST_P(ClientTextLogUnloggedTest, WritesNothing)
{
    if (GetParam() == Unlogged::LeftBeforeTheEnd) {
        seat_and_deal();
        play({"m%1%3%33", "m%3%3%33"});
    } else if (GetParam() == Unlogged::OptionOff) {
        form1()->log = false;
        short_game();
        mj().next_p();
    } else {
        signIn();
        server.send(QStringLiteral("39%12"));
        server.send(QStringLiteral("66%1%12%1500%300%200"));
        play({"9"});
        mj().audience = true;
        play(script().table_lines());
        play({"m%1%3%33", "m%13%30400%19600%26500%23500"});
        EXPECT_TRUE(mj().temporarylog.isEmpty()) << "a watched game keeps no record";
        mj().next_p();
    }
    table().getout_p();
    EXPECT_FALSE(QFile::exists(log_path()));
}

INSTANTIATE_TEST_SUITE_P(Games, ClientTextLogUnloggedTest,
                         ::testing::Values(Unlogged::LeftBeforeTheEnd, Unlogged::Watched, Unlogged::OptionOff),
                         unlogged_name);

enum class Refusal { TheSideFileIsRefused, TheDiskFillsDuringTheAppend, TheFileIsReadOnly, TheLogIsALink };

std::string refusal_name(const ::testing::TestParamInfo<Refusal>& info)
{
    static const char* const names[] = {"TheSideFileIsRefused", "TheDiskFillsDuringTheAppend", "TheFileIsReadOnly",
                                        "TheLogIsALink"};
    return names[static_cast<int>(info.param)];
}

class ClientTextLogRefusalTest : public ClientTextLogTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ClientTextLogRefusalTest, KeepsTheGamesInTheFileAndSaysSo)
{
    if (GetParam() == Refusal::TheFileIsReadOnly && geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    // Older games, more bytes than the new one, so that only the append can hit the size limit.
    const QByteArray old = fixture("mjscore_game2.txt").repeated(8);
    {
        QFile f(log_path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    short_game();
    // Older games behind a link: the program must not write through it.
    const QString linked = data.file(QStringLiteral("elsewhere.txt"));
    switch (GetParam()) {
    case Refusal::TheSideFileIsRefused: {
        // No file may grow past ten bytes: the side file cannot take the game.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 10;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        mj().next_p();
        setrlimit(RLIMIT_FSIZE, &saved);
        break;
    }
    case Refusal::TheLogIsALink:
        ASSERT_TRUE(QFile::rename(log_path(), linked));
        ASSERT_TRUE(QFile::link(linked, log_path()));
        mj().next_p();
        EXPECT_EQ(read_file(linked), old);
        break;
    case Refusal::TheDiskFillsDuringTheAppend: {
        // The file may grow by ten bytes only: the append stops part-way, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = static_cast<rlim_t>(old.size() + 10);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        mj().next_p();
        setrlimit(RLIMIT_FSIZE, &saved);
        break;
    }
    case Refusal::TheFileIsReadOnly:
        ASSERT_TRUE(QFile::setPermissions(log_path(), QFile::ReadOwner));
        mj().next_p();
        break;
    }
    EXPECT_EQ(log_file(), old);
    // No side file is left behind.
    EXPECT_EQ(QDir(data.path()).entryList({QStringLiteral("mjscore.txt.*")}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(memo().split(u'\n').contains(text("APP_MSG_MJSCORE_WRITE_FAILED"))) << memo().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, ClientTextLogRefusalTest,
                         ::testing::Values(Refusal::TheSideFileIsRefused, Refusal::TheDiskFillsDuringTheAppend,
                                           Refusal::TheFileIsReadOnly, Refusal::TheLogIsALink),
                         refusal_name);

} // namespace

} // namespace velmor::test
