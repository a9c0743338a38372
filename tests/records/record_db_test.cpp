#include "records/log_panel.h"

#include "i18n/i18n.h"
#include "records_test_util.h"
#include "temp_data_folder.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTableView>

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::GameRow;

namespace {

struct LogBrowser : ::testing::Test {
    test::TempDataFolder folder;
    TI18n i18n;
    std::unique_ptr<Tform_log> log = std::make_unique<Tform_log>(i18n);

    QString dbPath() const { return folder.file("velmor.db"); }
    int rows() const { return test::count_rows(dbPath(), "table_sqlite_log"); }
    void push(const GameRow& g) { log->process_insert_p(test::pushed(test::insert_sql(g))); }
    QString memo() const { return log->Memo1.toPlainText(); }
};

} // namespace

TEST_F(LogBrowser, CreatesTheRecordFileWithItsTableAndIndexes)
{
    ASSERT_TRUE(QFileInfo::exists(dbPath()));
    auto db = sql::Database::open(dbPath());
    auto names = db->prepare("select name from sqlite_master where type='index' and tbl_name='table_sqlite_log' order by name");
    QStringList indexes;
    while (names.next())
        indexes << names.text(0);
    EXPECT_EQ(indexes, (QStringList{"end_date", "folder", "log_id", "my_point", "my_rank", "rule_id", "start_date",
                                    "user_id", "user_id_meta"}));
    auto info = db->prepare("select _ENCODING, _DESCRIPTION from _CREATION_INFO");
    ASSERT_TRUE(info.next());
    EXPECT_EQ(info.text(0), "UTF-8");
    EXPECT_EQ(info.text(1), "velmor");
    auto cols = db->prepare("select count(*) from pragma_table_info('table_sqlite_log')");
    ASSERT_TRUE(cols.next());
    EXPECT_EQ(cols.integer(0), 35);
}

TEST_F(LogBrowser, PushedInsertIsStoredAndListed)
{
    GameRow g;
    g.log_id = 77;
    g.rule_id = 204;
    g.my_rank = 2;
    g.names[0] = QStringLiteral("O'Neil <b>x</b>");
    push(g);
    EXPECT_EQ(rows(), 1);
    const auto& lists = log->lists();
    ASSERT_EQ(lists.count(RecordLists::All), 1);
    EXPECT_EQ(lists.at(RecordLists::All, 0)->log_id, "77");
    EXPECT_EQ(lists.at(RecordLists::All, 0)->username1_str, QStringLiteral("O'Neil <b>x</b>"));
    for (int id : {RecordLists::Player3, RecordLists::Player3Rank2})
        EXPECT_EQ(lists.count(id), 1) << id;
    for (int id : {RecordLists::Favorites, RecordLists::Player4, RecordLists::Player3Rank1})
        EXPECT_EQ(lists.count(id), 0) << id;
    EXPECT_EQ(log->list_view(RecordLists::All)->model()->rowCount(), 1);
    EXPECT_TRUE(memo().isEmpty()) << memo().toStdString();
}

TEST_F(LogBrowser, RefusesEveryPushedStatementButOneInsertIntoTheRecordTable)
{
    push(GameRow{});
    ASSERT_EQ(rows(), 1);
    const QString valid = test::insert_sql(GameRow{});
    const struct {
        const char* name;
        QString sql;
    } cases[] = {
        {"drop", "DROP TABLE table_sqlite_log"},
        {"delete", "delete from table_sqlite_log"},
        {"attach", "ATTACH DATABASE '" + folder.file("evil.db") + "' AS evil"},
        {"second statement", valid + "; DELETE FROM table_sqlite_log"},
        {"second statement without blank", valid + ";drop table table_sqlite_log;"},
        {"other table", "insert into _CREATION_INFO values('x','y','z')"},
        {"replace", QString(valid).replace(0, 6, "replace")},
        {"insert or replace", QString(valid).replace("insert into", "insert or replace into")},
        {"insert from select", "insert into table_sqlite_log select * from table_sqlite_log"},
        {"vacuum into a file", "vacuum into '" + folder.file("copy.db") + "'"},
        {"pragma", "pragma writable_schema=1"},
        {"function call", QString(valid).replace("'y'", "load_extension('x')")},
    };
    for (const auto& c : cases) {
        log->Memo1.clear();
        log->process_insert_p(test::pushed(c.sql));
        EXPECT_EQ(rows(), 1) << c.name;
        EXPECT_TRUE(memo().contains("Exception class name = ")) << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file("evil.db")));
    EXPECT_FALSE(QFileInfo::exists(folder.file("copy.db")));
    EXPECT_EQ(log->lists().count(RecordLists::All), 1);
}

TEST_F(LogBrowser, BadBase64AndFailedStatementsChangeNothing)
{
    push(GameRow{});
    log->process_insert_p("not base64!");
    log->process_insert_p(test::pushed(test::insert_sql(GameRow{})).left(10));
    EXPECT_EQ(rows(), 1);
    // A malformed insert fails: the two exception lines and the statement itself.
    log->Memo1.clear();
    const QString malformed = "insert into table_sqlite_log values(1,2)";
    log->process_insert_p(test::pushed(malformed));
    const QStringList lines = memo().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Exception class name = "));
    EXPECT_TRUE(lines[1].startsWith("Exception message = "));
    EXPECT_EQ(lines[2], malformed);
    // Line breaks inside the Base64 text carry no meaning; a trailing semicolon is fine.
    QByteArray wrapped = test::pushed(test::insert_sql(GameRow{}) + ";\n");
    wrapped.insert(8, "\r\n");
    log->process_insert_p(wrapped);
    EXPECT_EQ(rows(), 2);
}

TEST_F(LogBrowser, FavouriteAndDeleteChangeEveryRowOfTheGame)
{
    GameRow twice;
    twice.log_id = 5;
    GameRow other;
    other.log_id = 6;
    other.start_date = "20120101000000"; // newest: row 0 of every list
    push(twice);
    push(twice);
    push(other);
    ASSERT_EQ(log->lists().count(RecordLists::All), 3);

    log->list_view(RecordLists::Player4Rank1)->selectRow(1);
    log->set_favorite_p(RecordLists::Player4Rank1, 1);
    const auto& lists = log->lists();
    EXPECT_EQ(lists.count(RecordLists::Favorites), 2);
    for (int row = 1; row < 3; ++row) {
        EXPECT_EQ(lists.at(RecordLists::All, row)->folder, 1);
        EXPECT_TRUE(lists.favourite_flag(RecordLists::Player4, row));
        EXPECT_EQ(log->list_view(RecordLists::All)->model()->index(row, 0).data(Qt::BackgroundRole).value<QColor>(),
                  QColor(66, 241, 131));
    }
    EXPECT_FALSE(lists.favourite_flag(RecordLists::All, 0));
    EXPECT_FALSE(lists.favourite_flag(RecordLists::Favorites, 0)); // favourites has no colour

    log->list_view(RecordLists::Favorites)->selectRow(0);
    log->set_favorite_p(RecordLists::Favorites, 0);
    EXPECT_EQ(lists.count(RecordLists::Favorites), 0);

    log->list_view(RecordLists::All)->selectRow(2);
    log->delete_row_p();
    EXPECT_EQ(rows(), 1);
    ASSERT_EQ(lists.count(RecordLists::All), 1);
    EXPECT_EQ(lists.at(RecordLists::All, 0)->log_id, "6");

    // Nothing selected: nothing happens.
    log->list_view(RecordLists::All)->clearSelection();
    log->delete_row_p();
    EXPECT_EQ(rows(), 1);
}

TEST_F(LogBrowser, IdsThatAreNoNumbersNeverReachTheDatabase)
{
    RecordDatabase& db = log->database();
    push(GameRow{});
    for (const char* id : {"1 or 1=1", "", "-1", "1;drop table table_sqlite_log", "１"}) {
        EXPECT_FALSE(db.delete_log(QString::fromUtf8(id))) << id;
        EXPECT_FALSE(db.set_folder(QString::fromUtf8(id), 1)) << id;
    }
    EXPECT_EQ(rows(), 1);
}

TEST_F(LogBrowser, TestButtonCreatesTheDormantDatabasesOnce)
{
    log->Button1Click();
    EXPECT_EQ(test::count_rows(folder.file("round.db"), "table_sqlite_agari"), 0);
    EXPECT_EQ(test::count_rows(folder.file("tiles_and_password.db"), "table_sqlite_file"), 0);
    EXPECT_EQ(test::count_rows(folder.file("round.db"), "_CREATION_INFO"), 1);
    log->Button1Click();
    EXPECT_EQ(test::count_rows(folder.file("tiles_and_password.db"), "_CREATION_INFO"), 1);
    auto db = sql::Database::open(folder.file("round.db"));
    auto st = db->prepare("select count(*) from sqlite_master where type='index' and name in ('agari_date','seat_id')");
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.integer(0), 2);
}

TEST_F(LogBrowser, APushedRowNeverChoosesItsOwnId)
{
    const QString largest = "9223372036854775807";
    const QString positional = test::insert_sql(GameRow{});
    const struct {
        const char* name;
        QString sql;
    } cases[] = {
        {"id column", "insert into table_sqlite_log(id) values(" + largest + ")"},
        {"id among the columns", "insert into table_sqlite_log(log_id, id, my_rank) values(3, " + largest + ", 1)"},
        {"id as the first value", QString(positional).replace("values(null,", "values(" + largest + ",")},
        {"id of a stored row", QString(positional).replace("values(null,", "values(1,")},
    };
    int expected = 0;
    for (const auto& c : cases) {
        log->process_insert_p(test::pushed(c.sql));
        push(GameRow{}); // a later real insert is still stored
        expected += 2;
        EXPECT_EQ(rows(), expected) << c.name;
    }
    auto db = sql::Database::open(dbPath());
    auto ids = db->prepare("select max(id), (select seq from sqlite_sequence where name='table_sqlite_log') "
                           "from table_sqlite_log");
    ASSERT_TRUE(ids.next());
    EXPECT_EQ(ids.integer(0), expected);
    EXPECT_EQ(ids.integer(1), expected);
    // The rows keep the values they were given, and the columns' defaults.
    auto row = db->prepare("select log_id, my_rank, user_id_1 from table_sqlite_log where id=3");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.integer(0), 3);
    EXPECT_EQ(row.integer(1), 1);
    EXPECT_EQ(row.integer(2), 0);
    EXPECT_TRUE(memo().isEmpty()) << memo().toStdString();
}

TEST_F(LogBrowser, RefusesStatementsPastTheSizeBoundOrHoldingANul)
{
    // A statement of exactly the bound is stored; one byte more is refused unread.
    GameRow big;
    const int rest = static_cast<int>(RecordDatabase::kMaxPushedStatementBytes - test::insert_sql(big).toUtf8().size());
    big.xml += QString(rest, u'x');
    ASSERT_EQ(test::insert_sql(big).toUtf8().size(), RecordDatabase::kMaxPushedStatementBytes);
    push(big);
    EXPECT_EQ(rows(), 1);
    big.xml += u'x';
    push(big);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(memo().contains("larger than")) << memo().left(300).toStdString();

    const QByteArray valid = test::insert_sql(GameRow{}).toUtf8();
    for (const QByteArray& sql : {valid + '\0', valid + QByteArray("\0; delete from table_sqlite_log", 31),
                                  QByteArray(valid).insert(valid.indexOf("'y'"), '\0')}) {
        log->Memo1.clear();
        log->process_insert_p(sql.toBase64());
        EXPECT_EQ(rows(), 1);
        EXPECT_TRUE(memo().contains("NUL")) << memo().toStdString();
    }
}
