#include "records/record_db.h"

#include "base/idle_hook.h"
#include "base/input_text.h"
#include "base/log_categories.h"
#include "records/exception_lines.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <sqlite3.h>

#include <utility>
#include <vector>

namespace velmor {

namespace {

// The open parameters of every database of the log browser.
constexpr const char* kPragmas =
    "PRAGMA auto_vacuum=2; PRAGMA cache_size=2000; PRAGMA locking_mode=NORMAL; PRAGMA synchronous=2;"
    " PRAGMA journal_mode=DELETE; PRAGMA journal_size_limit=-1;";

// What the authorizer saw while the pushed statement was prepared and run.
struct PushedInsertGuard {
    QString refused; // the first action that was denied, for the diagnostic

    static int authorize(void* self, int action, const char* a1, const char*, const char* dbName, const char*)
    {
        auto* guard = static_cast<PushedInsertGuard*>(self);
        const bool main = dbName && qstrcmp(dbName, "main") == 0;
        if (action == SQLITE_INSERT && main && a1 && qstricmp(a1, RecordDatabase::kTable) == 0)
            return SQLITE_OK;
        if (guard->refused.isEmpty())
            guard->refused = QStringLiteral("action %1 on %2").arg(action).arg(QString::fromUtf8(a1 ? a1 : ""));
        return SQLITE_DENY;
    }
};

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using RawStatement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

RawStatement prepare_raw(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &raw, nullptr);
    return RawStatement(raw);
}

QString quoted_statement(const QByteArray& sql)
{
    // Decoding a few bytes more than are shown keeps a long statement from being decoded whole.
    return quoted(QString::fromUtf8(sql.left(kQuotedChars * 4 + 4)));
}

// Copies every row of the staged record table into the file's table in one transaction, with
// every column but id, whose value the file's table chooses.
bool copy_rows_without_id(sql::Database& from, sql::Database& to, QString* error)
{
    const RawStatement rows = prepare_raw(from.handle(), QStringLiteral("select * from %1 order by id")
                                                              .arg(QLatin1String(RecordDatabase::kTable)));
    if (!rows) {
        *error = from.lastError();
        return false;
    }
    QStringList names;
    std::vector<int> sources;
    for (int c = 0; c < sqlite3_column_count(rows.get()); ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(rows.get(), c));
        if (name != u"id") {
            names << name;
            sources.push_back(c);
        }
    }
    const QString placeholders = QStringLiteral("?,").repeated(names.size()).chopped(1);
    const RawStatement insert = prepare_raw(to.handle(), QStringLiteral("insert into %1(%2) values(%3)")
                                                             .arg(QLatin1String(RecordDatabase::kTable),
                                                                  names.join(u','), placeholders));
    if (!insert) {
        *error = to.lastError();
        return false;
    }
    sql::Transaction tx(to);
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        for (std::size_t i = 0; i < sources.size(); ++i)
            sqlite3_bind_value(insert.get(), static_cast<int>(i) + 1, sqlite3_column_value(rows.get(), sources[i]));
        if (sqlite3_step(insert.get()) != SQLITE_DONE) {
            *error = to.lastError();
            return false;
        }
        sqlite3_reset(insert.get());
    }
    if (!tx.commit()) {
        *error = to.lastError();
        return false;
    }
    return true;
}

} // namespace

bool is_decimal_id(const QString& text)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

RecordFile::RecordFile(QString path, QString description, QString script, DiagnosticSink debug)
    : path_(std::move(path)), description_(std::move(description)), script_(std::move(script)),
      debug_(std::move(debug))
{
}

bool RecordFile::exists() const { return QFileInfo::exists(path_); }

void RecordFile::debug(const QString& line) const
{
    if (debug_)
        debug_(line);
}

void RecordFile::report_failure(const QString& className, const QString& message) const
{
    exception_lines(debug_, className, message);
}

void RecordFile::storage_failed(const QString& className, const QString& message) const
{
    // The next statement opens the file afresh, as a first one would.
    close();
    report_failure(className, message);
    qCDebug(lcRecords).noquote() << path_ << className << message;
    if (on_storage_failure)
        on_storage_failure();
}

sql::Database* RecordFile::open() const
{
    Connection& kept = *connection_;
    // A file removed under the kept connection is made again under its name, not written unseen.
    if (kept.db && !exists())
        kept.db.reset();
    if (kept.db)
        return kept.db.get();
    QString error;
    auto db = sql::Database::open(path_, &error);
    if (!db) {
        storage_failed(QStringLiteral("ESQLiteOpen"), error);
        return nullptr;
    }
    // Every statement still commits and syncs on its own: synchronous=2, journal_mode=DELETE.
    db->exec(QString::fromLatin1(kPragmas));
    kept.db = std::move(db);
    closeWhenIdle();
    return kept.db.get();
}

void RecordFile::close() const { connection_->db.reset(); }

void RecordFile::closeWhenIdle() const
{
    // Closed when the event loop is about to wait rather than at the next events handled: the lines
    // of one burst, with the events handled between them, then share one connection per file (an
    // open costs more than a statement), and no file stays open while the program is idle. Without
    // an event loop it stays open until close() or the object's end.
    runWhenIdle([connection = std::weak_ptr<Connection>(connection_)] {
        if (const auto open = connection.lock())
            open->db.reset();
    });
}

bool RecordFile::ensure()
{
    if (exists())
        return true;
    sql::Database* const db = open();
    if (!db)
        return false;
    // auto_vacuum and the encoding only take effect before the first table exists.
    db->exec(QStringLiteral("PRAGMA encoding='UTF-8';"));
    sql::Transaction tx(*db);
    bool ok = db->exec(QStringLiteral("CREATE TABLE _CREATION_INFO (_CREATION_TIME VARCHAR(32),"
                                      " _ENCODING VARCHAR(16), _DESCRIPTION VARCHAR(128));"));
    if (ok) {
        auto insert = db->prepare(QStringLiteral("INSERT INTO _CREATION_INFO VALUES(?, 'UTF-8', ?)"));
        ok = insert.bind(1, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                 .bind(2, description_)
                 .run();
    }
    ok = ok && db->exec(script_) && tx.commit();
    if (!ok)
        storage_failed(QStringLiteral("ESQLiteCreate"), db->lastError());
    return ok;
}

bool RecordFile::run(const QString& sql, std::initializer_list<long long> values) const
{
    sql::Database* const db = open();
    if (!db)
        return false;
    auto st = db->prepare(sql);
    if (st.valid()) {
        int index = 0;
        for (const long long value : values)
            st.bind(++index, value);
        if (st.run())
            return true;
    }
    storage_failed(QStringLiteral("ESQLiteException"), db->lastError());
    debug(sql);
    return false;
}

const char* const RecordDatabase::kTable = "table_sqlite_log";

const char* const RecordDatabase::kCreationScript = R"sql(
CREATE TABLE table_sqlite_log (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  log_id INT(11) NULL DEFAULT '0',
  user_id_1 INT(11) NULL DEFAULT '0',
  user_id_2 INT(11) NULL DEFAULT '0',
  user_id_3 INT(11) NULL DEFAULT '0',
  user_id_4 INT(11) NULL DEFAULT '0',
  username_1 VARCHAR(100) NULL DEFAULT NULL,
  username_2 VARCHAR(100) NULL DEFAULT NULL,
  username_3 VARCHAR(100) NULL DEFAULT NULL,
  username_4 VARCHAR(100) NULL DEFAULT NULL,
  complete CHAR(1) NULL DEFAULT NULL,
  start_date DATETIME NULL DEFAULT NULL,
  end_date DATETIME NULL DEFAULT NULL,
  branch_id INT(11) NULL DEFAULT NULL,
  season_id INT(11) NULL DEFAULT NULL,
  event_id INT(11) NULL DEFAULT NULL,
  rule_id INT(11) NULL DEFAULT NULL,
  rank_1 INT(11) NULL DEFAULT NULL,
  rank_2 INT(11) NULL DEFAULT NULL,
  rank_3 INT(11) NULL DEFAULT NULL,
  rank_4 INT(11) NULL DEFAULT NULL,
  point_1 INT(11) NULL DEFAULT NULL,
  point_2 INT(11) NULL DEFAULT NULL,
  point_3 INT(11) NULL DEFAULT NULL,
  point_4 INT(11) NULL DEFAULT NULL,
  my_rank INT(11) NULL DEFAULT NULL,
  my_point INT(11) NULL DEFAULT NULL,
  xml TEXT NULL,
  user_id INT(11) NULL DEFAULT NULL,
  username VARCHAR(100) NULL DEFAULT NULL,
  user_id_meta INT(11) NULL DEFAULT NULL,
  folder INT(11) NULL DEFAULT NULL,
  online INT(11) NULL DEFAULT NULL,
  permission INT(11) NULL DEFAULT NULL,
  comment TEXT NULL
);
CREATE INDEX user_id ON table_sqlite_log (user_id);
CREATE INDEX user_id_meta ON table_sqlite_log (user_id_meta);
CREATE INDEX log_id ON table_sqlite_log (log_id);
CREATE INDEX start_date ON table_sqlite_log (start_date);
CREATE INDEX end_date ON table_sqlite_log (end_date);
CREATE INDEX rule_id ON table_sqlite_log (rule_id);
CREATE INDEX my_rank ON table_sqlite_log (my_rank);
CREATE INDEX my_point ON table_sqlite_log (my_point);
CREATE INDEX folder ON table_sqlite_log (folder);
)sql";

const char* const RecordDatabase::kListColumns =
    "id,log_id,user_id,user_id_meta,rule_id,username,my_rank,my_point,complete,"
    "username_1,username_2,username_3,username_4,start_date,end_date,"
    "rank_1,rank_2,rank_3,rank_4,point_1,point_2,point_3,point_4,folder";

RecordDatabase::RecordDatabase(QString path, DiagnosticSink debug)
    : file_(std::move(path), QStringLiteral("velmor"), QString::fromLatin1(kCreationScript), std::move(debug))
{
}

RecordDatabase::InsertResult RecordDatabase::exec_sql_p(const QByteArray& sql)
{
    auto refuse = [&](const QString& why) {
        file_.report_failure(QStringLiteral("ERecordInsertRefused"), why);
        file_.debug(quoted_statement(sql));
        return InsertResult::Refused;
    };
    auto fail = [&](const QString& message) {
        file_.report_failure(QStringLiteral("ESQLiteException"), quoted(message));
        file_.debug(quoted_statement(sql));
        return InsertResult::Failed;
    };
    // A record of a long game, every round with its lines, is some tens of KB: the bound leaves
    // two orders of magnitude of room, and bounds every value of the pushed rows with it.
    if (sql.size() > kMaxPushedStatementBytes)
        return refuse(QStringLiteral("the statement is larger than %1 bytes").arg(kMaxPushedStatementBytes));
    // SQLite would read the statement only up to the NUL and run the part before it.
    if (sql.contains('\0'))
        return refuse(QStringLiteral("the statement holds a NUL byte"));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(sql);
    if (decoder.hasError())
        return refuse(QStringLiteral("the statement is not UTF-8"));
    // Only a plain insert: no REPLACE, no INSERT OR ..., no WITH, no other statement kind.
    static const QRegularExpression plainInsert(QStringLiteral(R"(^\s*insert\s+into\s)"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (!plainInsert.match(text).hasMatch())
        return refuse(QStringLiteral("not an insert into %1").arg(QLatin1String(kTable)));

    // The statement runs against an empty copy of the table in memory, never against the file;
    // its rows are then copied into the file with fresh ids. A pushed row that chose its own id
    // could take the largest one, and every later insert would fail for good.
    auto staging = sql::Database::open(QStringLiteral(":memory:"));
    if (!staging || !staging->exec(QString::fromLatin1(kCreationScript)))
        return fail(staging ? staging->lastError() : QStringLiteral("no database in memory"));
    sqlite3* handle = staging->handle();
    {
        PushedInsertGuard guard;
        sqlite3_set_authorizer(handle, &PushedInsertGuard::authorize, &guard);
        struct AuthorizerOff {
            sqlite3* h;
            ~AuthorizerOff() { sqlite3_set_authorizer(h, nullptr, nullptr); }
        } authorizerOff{handle};

        const QByteArray utf8 = text.toUtf8();
        const char* tail = nullptr;
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(handle, utf8.constData(), static_cast<int>(utf8.size()), &raw, &tail);
        RawStatement stmt(raw);
        if (!guard.refused.isEmpty())
            return refuse(QStringLiteral("not allowed: ") + guard.refused);
        if (rc != SQLITE_OK || !stmt)
            return fail(QString::fromUtf8(sqlite3_errmsg(handle)));
        // Whatever follows the one statement must be blanks, semicolons or comments.
        if (tail && *tail) {
            sqlite3_stmt* rest = nullptr;
            const int rcRest = sqlite3_prepare_v2(handle, tail, -1, &rest, nullptr);
            RawStatement restStmt(rest);
            if (rcRest != SQLITE_OK || restStmt)
                return refuse(QStringLiteral("more than one statement"));
        }
        const int step = sqlite3_step(stmt.get());
        if (!guard.refused.isEmpty())
            return refuse(QStringLiteral("not allowed: ") + guard.refused);
        if (step != SQLITE_DONE)
            return fail(QString::fromUtf8(sqlite3_errmsg(handle)));
    }

    file_.ensure();
    auto db = file_.open();
    if (!db)
        return InsertResult::Failed;
    QString error;
    if (!copy_rows_without_id(*staging, *db, &error)) {
        // The pushed rows were good: it is the file that took nothing.
        file_.storage_failed(QStringLiteral("ESQLiteException"), quoted(error));
        file_.debug(quoted_statement(sql));
        return InsertResult::Failed;
    }
    return InsertResult::Stored;
}

bool RecordDatabase::set_folder(const QString& log_id, int value)
{
    if (!is_decimal_id(log_id)) {
        file_.debug(QStringLiteral("ignored a record id that is no number: ") + log_id);
        return false;
    }
    file_.ensure();
    return file_.run(QStringLiteral("update table_sqlite_log set folder=? where log_id=?"),
                     {value, log_id.toLongLong()});
}

bool RecordDatabase::delete_log(const QString& log_id)
{
    if (!is_decimal_id(log_id)) {
        file_.debug(QStringLiteral("ignored a record id that is no number: ") + log_id);
        return false;
    }
    file_.ensure();
    return file_.run(QStringLiteral("delete from table_sqlite_log where log_id=?"),
                     {log_id.toLongLong()});
}

std::optional<std::vector<RecordRow>> RecordDatabase::read_rows() const
{
    if (!file_.exists())
        return std::nullopt;
    auto db = file_.open();
    if (!db)
        return std::nullopt;
    auto st = db->prepare(QStringLiteral("select %1 from table_sqlite_log order by start_date, id")
                              .arg(QLatin1String(kListColumns)));
    if (!st.valid()) {
        file_.storage_failed(QStringLiteral("ESQLiteException"), db->lastError());
        return std::nullopt;
    }
    std::vector<RecordRow> rows;
    while (st.next()) {
        RecordRow& row = rows.emplace_back();
        for (int c = 0; c < RecordRow::ColumnCount; ++c)
            row.cells[c] = st.text(c);
    }
    if (!st.ok()) {
        file_.storage_failed(QStringLiteral("ESQLiteException"), db->lastError());
        return std::nullopt;
    }
    return rows;
}

std::optional<QString> RecordDatabase::read_xml(long long row_id) const
{
    if (!file_.exists())
        return std::nullopt;
    auto db = file_.open();
    if (!db)
        return std::nullopt;
    auto st = db->prepare(QStringLiteral("select xml from table_sqlite_log where id=?"));
    st.bind(1, row_id);
    if (!st.next())
        return std::nullopt;
    return st.text(0);
}

const char* const DormantDatabases::kRoundScript = R"sql(
CREATE TABLE table_sqlite_agari (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  my_pos int(11) default NULL, agari_pos int(11) default NULL, agari_type int(11) default NULL,
  agarihai int(11) default NULL,
  tehai1 int(11) default '-1', tehai2 int(11) default '-1', tehai3 int(11) default '-1',
  tehai4 int(11) default '-1', tehai5 int(11) default '-1', tehai6 int(11) default '-1',
  tehai7 int(11) default '-1', tehai8 int(11) default '-1', tehai9 int(11) default '-1',
  tehai10 int(11) default '-1', tehai11 int(11) default '-1', tehai12 int(11) default '-1',
  tehai13 int(11) default '-1',
  naki1_1 int(11) default '-1', naki1_2 int(11) default '-1', naki1_3 int(11) default '-1', naki1_4 int(11) default '-1',
  naki2_1 int(11) default '-1', naki2_2 int(11) default '-1', naki2_3 int(11) default '-1', naki2_4 int(11) default '-1',
  naki3_1 int(11) default '-1', naki3_2 int(11) default '-1', naki3_3 int(11) default '-1', naki3_4 int(11) default '-1',
  naki4_1 int(11) default '-1', naki4_2 int(11) default '-1', naki4_3 int(11) default '-1', naki4_4 int(11) default '-1',
  agari_date datetime default NULL,
  seat_id int(11) default NULL
);
CREATE INDEX agari_date ON table_sqlite_agari (agari_date);
CREATE INDEX seat_id ON table_sqlite_agari (seat_id);
)sql";

const char* const DormantDatabases::kFileScript = R"sql(
CREATE TABLE table_sqlite_file (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  kyoku_id INT(11) NULL DEFAULT '0',
  tile_path text NULL,
  pass_path text NULL,
  tile_date DATETIME NULL DEFAULT NULL,
  pass_date DATETIME NULL DEFAULT NULL,
  name VARCHAR(255) NULL DEFAULT NULL
);
CREATE INDEX tile_date ON table_sqlite_file (tile_date);
CREATE INDEX pass_date ON table_sqlite_file (pass_date);
)sql";

RecordFile DormantDatabases::round_agari(const QString& path, DiagnosticSink debug)
{
    return RecordFile(path, QStringLiteral("round"), QString::fromLatin1(kRoundScript), std::move(debug));
}

RecordFile DormantDatabases::tiles_and_password(const QString& path, DiagnosticSink debug)
{
    return RecordFile(path, QStringLiteral("tiles_and_password"), QString::fromLatin1(kFileScript),
                      std::move(debug));
}

} // namespace velmor
