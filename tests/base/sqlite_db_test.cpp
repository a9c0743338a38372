#include "base/sqlite_db.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

using namespace velmor;

TEST(SqliteDb, BindsParametersAndReadsRows)
{
    test::TempDataFolder folder;
    auto db = sql::Database::open(folder.file("t.db"));
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->exec("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT, score REAL)"));
    auto insert = db->prepare("INSERT INTO t(name, score) VALUES(?, ?)");
    ASSERT_TRUE(insert.valid());
    const QString tricky = QString::fromUtf8("o'brien\"; DROP TABLE t; --名");
    ASSERT_TRUE(insert.bind(1, tricky).bind(2, 1.5).run());
    insert.reset();
    ASSERT_TRUE(insert.bind(1, QString("b")).bindNull(2).run());
    auto select = db->prepare("SELECT name, score FROM t ORDER BY id");
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.text(0), tricky);
    EXPECT_DOUBLE_EQ(select.real(1), 1.5);
    ASSERT_TRUE(select.next());
    EXPECT_TRUE(select.isNull(1));
    EXPECT_FALSE(select.next());
    EXPECT_TRUE(select.ok());
    EXPECT_FALSE(db->prepare("SELEC nonsense").valid());
}

TEST(SqliteDb, TransactionRollsBackUnlessCommitted)
{
    test::TempDataFolder folder;
    auto db = sql::Database::open(folder.file("t.db"));
    ASSERT_TRUE(db->exec("CREATE TABLE t(x INTEGER)"));
    {
        sql::Transaction tx(*db);
        db->exec("INSERT INTO t VALUES(1)");
    }
    {
        sql::Transaction tx(*db);
        db->exec("INSERT INTO t VALUES(2)");
        EXPECT_TRUE(tx.commit());
    }
    auto count = db->prepare("SELECT group_concat(x) FROM t");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.text(0), QString("2"));
    QString error;
    EXPECT_FALSE(sql::Database::open(folder.file("no/such/dir/x.db"), &error));
    EXPECT_FALSE(error.isEmpty());
}
