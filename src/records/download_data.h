#pragma once

#include "base/diagnostics.h"
#include "records/record_db.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QVariantList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace velmor {

// One row of the download list, built from one row of the timestamp table.
class TDownloadData {
public:
    QString tiles_str;
    QString password_str;
    QString log_id, kyoku_id, path_tiles, path_password, file_tiles, file_password;
    // In local time, "yyyy-mm-dd [hh:mm:ss]"; empty for a time not stamped yet.
    QString tiles_date, password_date, round_start_date;

    void on_create_p();
    // Builds the first and third column texts from the other fields.
    void update_p();
};

// The timestamp database timestamps.db: one row per announced round with where its two files were
// stored and when they arrived and the round started (UTC, from SQLite's clock). The file is open
// only while the program is busy with it (see RecordFile). Ids are bound as numbers and must be 1-18 decimal digits.
class TimestampDatabase {
public:
    static const char* const kTable;
    static const char* const kCreationScript;

    // The table's columns in order, as read into TimestampRow.
    enum Column {
        Id, LogId, KyokuId, PathTiles, PathPassword, FileTiles, FilePassword,
        TilesDate, PasswordDate, RoundStartDate, ColumnCount
    };
    using TimestampRow = std::array<QString, ColumnCount>;

    TimestampDatabase(QString path, DiagnosticSink debug);

    const QString& path() const { return file_.path(); }
    bool exists() const { return file_.exists(); }
    bool ensure_db_p() { return file_.ensure(); }

    // Each writer reports a failure with its name before the first diagnostic line; false when the
    // ids are no numbers or the statement failed.
    bool insert_round(const QString& log_id, const QString& kyoku_id, const QString& who);
    bool stamp_round_start(const QString& log_id, const QString& kyoku_id, const QString& who);
    bool stamp_tiles(const QString& log_id, const QString& kyoku_id, const QString& folder, const QString& who);
    bool stamp_password(const QString& log_id, const QString& kyoku_id, const QString& folder, const QString& who);

    // Every row in ascending id; nothing when the file cannot be read.
    std::optional<std::vector<TimestampRow>> read_rows() const;

    // Told after the diagnostic lines whenever the file cannot be opened, made, written or read.
    void set_storage_notice(std::function<void()> notice) { file_.on_storage_failure = std::move(notice); }

private:
    // Runs one statement with its values bound in order (numbers and texts).
    bool exec_sql_p(const QString& sql, const QVariantList& values, const QString& who);
    // The ids as numbers; nothing (and a diagnostic) when either is not 1-18 decimal digits.
    std::optional<std::pair<long long, long long>> ids(const QString& log_id, const QString& kyoku_id,
                                                       const QString& who) const;

    RecordFile file_;
};

// The whole hours of the zone's standard offset from UTC at that moment, truncated toward zero;
// daylight saving is not added (UTC+5:30 gives 5, UTC-3:30 gives -3).
int utc_offset_hours(const QTimeZone& zone, const QDateTime& at);

// A stored UTC time "yyyy-mm-dd hh:mm:ss" moved by the hours and written "yyyy-mm-dd [hh:mm:ss]";
// nothing when the text is no such time.
std::optional<QString> local_datetime_text(const QString& utc, int hours);

} // namespace velmor
