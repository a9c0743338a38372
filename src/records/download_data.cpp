#include "records/download_data.h"

#include "base/log_categories.h"

#include <QMetaType>

namespace velmor {

void TDownloadData::on_create_p() { *this = TDownloadData(); }

void TDownloadData::update_p()
{
    tiles_str = path_tiles.isEmpty() ? QString()
                                     : path_tiles + QStringLiteral("tiles.zip (") + tiles_date + u')';
    password_str = path_password.isEmpty() ? QString()
                                           : path_password + QStringLiteral("password.zip (") + password_date + u')';
}

const char* const TimestampDatabase::kTable = "table_sqlite_timestamps";

const char* const TimestampDatabase::kCreationScript = R"sql(
CREATE TABLE `table_sqlite_timestamps` (
  `id` INTEGER PRIMARY KEY AUTOINCREMENT,
  `log_id` INT(11) NULL DEFAULT '0',
  `kyoku_id` INT(11) NULL DEFAULT '0',
  `path_tiles` TEXT NULL,
  `path_password` TEXT NULL,
  `file_tiles` varchar(100)  NULL,
  `file_password` varchar(100) NULL,
  `tiles_date` DATETIME NULL DEFAULT NULL,
  `password_date` DATETIME NULL DEFAULT NULL,
  `round_start_date` DATETIME NULL DEFAULT NULL
);
create index log_id on table_sqlite_timestamps(log_id);
create index kyoku_id on table_sqlite_timestamps(kyoku_id);
create index tiles_date on table_sqlite_timestamps(tiles_date);
create index password_date on table_sqlite_timestamps(password_date);
create index round_start_date on table_sqlite_timestamps(round_start_date);
)sql";

TimestampDatabase::TimestampDatabase(QString path, DiagnosticSink debug)
    : file_(std::move(path), QStringLiteral("timestamps"), QString::fromLatin1(kCreationScript), std::move(debug))
{
}

std::optional<std::pair<long long, long long>> TimestampDatabase::ids(const QString& log_id, const QString& kyoku_id,
                                                                      const QString& who) const
{
    if (is_decimal_id(log_id) && is_decimal_id(kyoku_id))
        return std::pair{log_id.toLongLong(), kyoku_id.toLongLong()};
    file_.debug(who + QStringLiteral(" ignored round ids that are not 1-18 digits: ") + log_id.left(40) + u'/' +
                kyoku_id.left(40));
    return std::nullopt;
}

bool TimestampDatabase::exec_sql_p(const QString& sql, const QVariantList& values, const QString& who)
{
    file_.ensure();
    auto db = file_.open();
    if (!db)
        return false;
    auto st = db->prepare(sql);
    if (st.valid()) {
        int index = 0;
        for (const QVariant& v : values) {
            if (v.typeId() == QMetaType::QString)
                st.bind(++index, v.toString());
            else
                st.bind(++index, v.toLongLong());
        }
        if (st.run())
            return true;
    }
    file_.debug(who + QStringLiteral(" Exception class name = ESQLiteException"));
    file_.debug(QStringLiteral("Exception message = ") + db->lastError());
    file_.debug(sql);
    qCDebug(lcRecords).noquote() << file_.path() << who << db->lastError();
    file_.close();
    if (file_.on_storage_failure)
        file_.on_storage_failure();
    return false;
}

bool TimestampDatabase::insert_round(const QString& log_id, const QString& kyoku_id, const QString& who)
{
    const auto id = ids(log_id, kyoku_id, who);
    return id && exec_sql_p(QStringLiteral("insert into table_sqlite_timestamps values"
                                           "(null,?,?,'','','tiles.zip','password.zip',null,null,null)"),
                            {id->first, id->second}, who);
}

bool TimestampDatabase::stamp_round_start(const QString& log_id, const QString& kyoku_id, const QString& who)
{
    const auto id = ids(log_id, kyoku_id, who);
    return id && exec_sql_p(QStringLiteral("update table_sqlite_timestamps set round_start_date=datetime()"
                                           " where log_id=? and kyoku_id=?"),
                            {id->first, id->second}, who);
}

bool TimestampDatabase::stamp_tiles(const QString& log_id, const QString& kyoku_id, const QString& folder,
                                    const QString& who)
{
    const auto id = ids(log_id, kyoku_id, who);
    return id && exec_sql_p(QStringLiteral("update table_sqlite_timestamps set path_tiles=?,tiles_date=datetime()"
                                           " where log_id=? and kyoku_id=?"),
                            {folder, id->first, id->second}, who);
}

bool TimestampDatabase::stamp_password(const QString& log_id, const QString& kyoku_id, const QString& folder,
                                       const QString& who)
{
    const auto id = ids(log_id, kyoku_id, who);
    return id && exec_sql_p(QStringLiteral("update table_sqlite_timestamps set path_password=?,"
                                           "password_date=datetime() where log_id=? and kyoku_id=?"),
                            {folder, id->first, id->second}, who);
}

std::optional<std::vector<TimestampDatabase::TimestampRow>> TimestampDatabase::read_rows() const
{
    if (!file_.exists())
        return std::nullopt;
    auto db = file_.open();
    if (!db)
        return std::nullopt;
    auto st = db->prepare(QStringLiteral("select id,log_id,kyoku_id,path_tiles,path_password,file_tiles,"
                                         "file_password,tiles_date,password_date,round_start_date"
                                         " from table_sqlite_timestamps order by id"));
    if (!st.valid()) {
        file_.storage_failed(QStringLiteral("ESQLiteException"), db->lastError());
        return std::nullopt;
    }
    std::vector<TimestampRow> rows;
    while (st.next()) {
        TimestampRow& row = rows.emplace_back();
        for (int c = 0; c < ColumnCount; ++c)
            row[c] = st.text(c);
    }
    if (!st.ok()) {
        file_.storage_failed(QStringLiteral("ESQLiteException"), db->lastError());
        return std::nullopt;
    }
    return rows;
}

int utc_offset_hours(const QTimeZone& zone, const QDateTime& at)
{
    return zone.isValid() ? zone.standardTimeOffset(at) / 3600 : 0;
}

std::optional<QString> local_datetime_text(const QString& utc, int hours)
{
    // Read as UTC, so that no local daylight-saving gap can make a stored time unreadable.
    if (utc.size() != 19 || utc[10] != u' ')
        return std::nullopt;
    const QDate date = QDate::fromString(utc.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(utc.mid(11), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime t(date, time, Qt::UTC);
    return t.addSecs(qint64(hours) * 3600).toString(QStringLiteral("yyyy-MM-dd [HH:mm:ss]"));
}

} // namespace velmor
