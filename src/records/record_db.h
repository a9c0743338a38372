#pragma once

#include "base/diagnostics.h"
#include "base/sqlite_db.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace velmor {

// One SQLite file of the log browser. The statements of one burst of work share one connection:
// it is kept while the program is busy, the events it handles meanwhile included, and closed when
// its event loop is about to wait, so no database stays open between user actions. A failed
// statement closes it at once, so that the next one opens the file afresh.
class RecordFile {
public:
    // description goes into the _CREATION_INFO row; script creates the tables and indexes.
    RecordFile(QString path, QString description, QString script, DiagnosticSink debug);

    const QString& path() const { return path_; }
    bool exists() const;
    // Creates the file with _CREATION_INFO and the script when it is missing; an existing file is
    // used unchanged. False when creation failed.
    bool ensure();
    // The file, open with the log browser's pragmas: the kept connection, else a new one; nullptr
    // (and a diagnostic) on failure. The connection stays valid until the program next handles
    // its events, close() or a call after the file was removed.
    sql::Database* open() const;
    // Closes the kept connection now.
    void close() const;
    // Runs one statement of the program's own with its integers bound in order; false (and the
    // two failure lines plus the statement) when it fails.
    bool run(const QString& sql, std::initializer_list<long long> values) const;

    void debug(const QString& line) const;
    void report_failure(const QString& className, const QString& message) const;
    // A failure of the file itself (it cannot be opened, made, written or read: a full disk, a
    // read-only data folder): the two failure lines, the logging category, then the notice.
    void storage_failed(const QString& className, const QString& message) const;
    // Tells the player of a storage failure, in the window the file belongs to.
    std::function<void()> on_storage_failure;

private:
    struct Connection {
        std::unique_ptr<sql::Database> db;
    };
    // Closes the kept connection when the program's event loop is next about to wait.
    void closeWhenIdle() const;

    QString path_;
    QString description_;
    QString script_;
    DiagnosticSink debug_;
    std::shared_ptr<Connection> connection_ = std::make_shared<Connection>();
};

// What a stored game shows in the lists: every column of table_sqlite_log the lists use, as
// texts, without the XML record (read only when the game is opened).
struct RecordRow {
    // Column order of RecordDatabase::kListColumns.
    enum Column {
        Id, LogId, UserId, UserIdMeta, RuleId, Username, MyRank, MyPoint, Complete,
        Username1, Username2, Username3, Username4, StartDate, EndDate,
        Rank1, Rank2, Rank3, Rank4, Point1, Point2, Point3, Point4, Folder, ColumnCount
    };
    std::array<QString, ColumnCount> cells;
    const QString& operator[](Column c) const { return cells[c]; }
};

// The game-record database velmor.db: table table_sqlite_log and its nine indexes.
class RecordDatabase {
public:
    static const char* const kTable;
    static const char* const kCreationScript;
    static const char* const kListColumns;

    RecordDatabase(QString path, DiagnosticSink debug);

    const QString& path() const { return file_.path(); }
    bool exists() const { return file_.exists(); }
    bool ensure_db_p() { return file_.ensure(); }

    // A longer pushed statement is refused unread (see exec_sql_p).
    static constexpr qsizetype kMaxPushedStatementBytes = 4 * 1024 * 1024;

    enum class InsertResult { Stored, Refused, Failed };
    // Runs a statement that the server pushed (UTF-8). It must be exactly one INSERT INTO
    // table_sqlite_log, at most kMaxPushedStatementBytes long and without NUL bytes; an
    // authorizer lets SQLite do nothing else while it is prepared and run. It runs against an
    // empty copy of the table in memory, and the rows it made are stored with fresh ids.
    // Anything else is refused with a diagnostic and changes nothing.
    InsertResult exec_sql_p(const QByteArray& sql);

    // folder := value for every row of the game; false when log_id is no decimal id or it failed.
    bool set_folder(const QString& log_id, int value);
    // Deletes every row of the game.
    bool delete_log(const QString& log_id);

    // Every row in list order (start_date, oldest first); nothing when the file cannot be read.
    std::optional<std::vector<RecordRow>> read_rows() const;
    // The XML record of one row (by its id); nothing when the row is gone.
    std::optional<QString> read_xml(long long row_id) const;

    const RecordFile& file() const { return file_; }
    void set_storage_notice(std::function<void()> notice) { file_.on_storage_failure = std::move(notice); }

private:
    RecordFile file_;
};

// True for a non-empty text of decimal digits only: the only ids that go into SQL or paths.
bool is_decimal_id(const QString& text);

// The two databases that only the hidden test button creates.
struct DormantDatabases {
    static const char* const kRoundScript;
    static const char* const kFileScript;
    static RecordFile round_agari(const QString& path, DiagnosticSink debug);
    static RecordFile tiles_and_password(const QString& path, DiagnosticSink debug);
};

} // namespace velmor
