// The connection of a record file: kept for the statements of one burst of work, events handled
// between them included, closed when the event loop is about to wait, and every statement on the
// disk as it returns.
#include "records/download_data.h"
#include "records/record_db.h"

#include "base/sqlite_db.h"
#include "event_loop.h"
#include "records_test_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

// How many descriptors of this process are open on the file.
int openDescriptors(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (!target.isEmpty() && QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
            ++count;
    return count;
}

// A column of the only row, read through a connection of its own.
QString storedColumn(const QString& path, const QString& column)
{
    auto db = sql::Database::open(path);
    auto st = db->prepare(QStringLiteral("select ifnull(%1, 'NULL') from table_sqlite_timestamps").arg(column));
    return st.next() ? st.text(0) : QStringLiteral("(no row)");
}

// The event loop runs until it would wait for something to happen, as between two bursts of lines.
} // namespace

TEST(RecordFileConnection, StatementsOfOneBurstShareOneConnectionAndEachIsStoredWhenItReturns)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("timestamps.db"));
    TimestampDatabase db(path, {});
    ASSERT_TRUE(db.ensure_db_p());
    test::waitOnce();
    EXPECT_EQ(openDescriptors(path), 0);

    ASSERT_TRUE(db.insert_round(QStringLiteral("512"), QStringLiteral("7"), QStringLiteral("insert")));
    EXPECT_EQ(test::count_rows(path, QStringLiteral("table_sqlite_timestamps")), 1);
    // Events handled between two lines of a burst leave the connection open.
    QCoreApplication::processEvents();
    EXPECT_EQ(openDescriptors(path), 1);
    ASSERT_TRUE(db.stamp_round_start(QStringLiteral("512"), QStringLiteral("7"), QStringLiteral("start")));
    EXPECT_NE(storedColumn(path, QStringLiteral("round_start_date")), QStringLiteral("NULL"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(db.stamp_tiles(QStringLiteral("512"), QStringLiteral("7"), QStringLiteral("/t/"), QStringLiteral("t")));
    EXPECT_EQ(storedColumn(path, QStringLiteral("path_tiles")), QStringLiteral("/t/"));
    ASSERT_TRUE(db.read_rows());
    // One connection for all four, and no journal left: each statement committed on its own.
    EXPECT_EQ(openDescriptors(path), 1);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));

    test::waitOnce();
    EXPECT_EQ(openDescriptors(path), 0);
    // The next burst opens it again.
    ASSERT_TRUE(db.stamp_password(QStringLiteral("512"), QStringLiteral("7"), QStringLiteral("/p/"), QStringLiteral("p")));
    EXPECT_EQ(storedColumn(path, QStringLiteral("path_password")), QStringLiteral("/p/"));
    test::waitOnce();
    EXPECT_EQ(openDescriptors(path), 0);
}

TEST(RecordFileConnection, TheKeptConnectionSyncsEveryCommitAndAFileRemovedUnderItIsMadeAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.db"));
    RecordFile file = DormantDatabases::round_agari(path, {});
    ASSERT_TRUE(file.ensure());
    sql::Database* db = file.open();
    ASSERT_NE(db, nullptr);
    // The open parameters: synchronous=2 (full) and journal_mode=DELETE.
    auto synchronous = db->prepare(QStringLiteral("PRAGMA synchronous"));
    ASSERT_TRUE(synchronous.next());
    EXPECT_EQ(synchronous.integer(0), 2);
    auto journal = db->prepare(QStringLiteral("PRAGMA journal_mode"));
    ASSERT_TRUE(journal.next());
    EXPECT_EQ(journal.text(0), QStringLiteral("delete"));
    EXPECT_EQ(file.open(), db);

    // Removed while the connection is kept: the next statement goes into a new file of that name.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(file.ensure());
    EXPECT_TRUE(file.run(QStringLiteral("insert into table_sqlite_agari(my_pos) values(?)"), {3}));
    EXPECT_EQ(test::count_rows(path, QStringLiteral("table_sqlite_agari")), 1);
    EXPECT_EQ(test::count_rows(path, QStringLiteral("_CREATION_INFO")), 1);
    test::waitOnce();
    EXPECT_EQ(openDescriptors(path), 0);
}
