#include "records/download_panel.h"

#include "base/data_folder.h"
#include "base/sqlite_db.h"
#include "i18n/i18n.h"
#include "records_test_util.h"
#include "temp_data_folder.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

// A stored row's column as text ("NULL" for a null cell), by round.
QString stored(const QString& column, int row = 0)
{
    auto db = sql::Database::open(data_path("timestamps.db"));
    auto st = db->prepare(QStringLiteral("select %1 is null, %1 from table_sqlite_timestamps order by id").arg(column));
    for (int i = 0; st.next(); ++i)
        if (i == row)
            return st.integer(0) ? QStringLiteral("NULL") : st.text(1);
    return QStringLiteral("(no row)");
}

QString cell(const Tform_download& d, int row, int column)
{
    return d.ListView_all->model()->index(row, column).data().toString();
}

} // namespace

TEST(DownloadList, ARoundsRowFromItsAnnouncementToItsFiles)
{
    test::TempDataFolder folder;
    TI18n i18n;
    Tform_download d(i18n);
    EXPECT_EQ(form_download(), &d);
    EXPECT_TRUE(d.status_panels[0]->text().endsWith("timestamps.db"));
    EXPECT_FALSE(d.status_panels[1]->text().isEmpty());
    d.after_round_start_p(); // before any announcement: nothing to stamp
    d.load_db_p();
    EXPECT_EQ(d.ListView_all->model()->rowCount(), 0);

    d.before_round_start_p("512", "7");
    ASSERT_EQ(d.data_list().size(), 1u);
    EXPECT_EQ(stored("path_tiles"), "");
    EXPECT_EQ(stored("file_tiles"), "tiles.zip");
    EXPECT_EQ(stored("file_password"), "password.zip");
    EXPECT_EQ(stored("round_start_date"), "NULL");
    EXPECT_EQ(cell(d, 0, 0), "");
    EXPECT_EQ(cell(d, 0, 2), "");

    d.after_round_start_p();
    const QString started = stored("round_start_date");
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(started).hasMatch()) << started.toStdString();
    const int hours = Tform_download::utc_offset_hours_f();
    EXPECT_EQ(cell(d, 0, 1), *local_datetime_text(started, hours));

    // A folder with a quote is stored as it is.
    const QString tiles = data_path("data/tiles_data/512/7/");
    const QString quoted = data_path("data/o'brien/512/7/");
    d.after_download_tiles_p("512", "7", tiles);
    d.after_download_password_p("512", "7", quoted);
    EXPECT_EQ(stored("path_tiles"), tiles);
    EXPECT_EQ(stored("path_password"), quoted);
    EXPECT_EQ(cell(d, 0, 0), tiles + "tiles.zip (" + *local_datetime_text(stored("tiles_date"), hours) + ")");
    EXPECT_EQ(cell(d, 0, 2), quoted + "password.zip (" + *local_datetime_text(stored("password_date"), hours) + ")");

    // Announced again, the round keeps its one row (with what it has); the newest round is on top.
    d.before_round_start_p("513", "1");
    d.before_round_start_p("512", "7");
    d.before_round_start_p("0512", "007"); // the same numbers
    d.after_round_start_p();
    ASSERT_EQ(d.data_list().size(), 2u);
    EXPECT_EQ(d.data_list()[0].log_id, "513");
    EXPECT_EQ(d.data_list()[0].round_start_date, "");
    EXPECT_EQ(d.data_list()[1].path_tiles, tiles);
    EXPECT_NE(d.data_list()[1].round_start_date, "");
    d.after_download_tiles_p("513", "1", tiles);
    EXPECT_EQ(d.data_list()[0].path_tiles, tiles);
    EXPECT_EQ(test::count_rows(data_path("timestamps.db"), "table_sqlite_timestamps"), 2);

    // A row added without reading the file again is the row the file gives.
    const std::vector<TDownloadData> added = [&] {
        d.before_round_start_p("514", "2");
        return d.data_list();
    }();
    d.load_db_p();
    ASSERT_EQ(d.data_list().size(), added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(d.data_list()[i].log_id, added[i].log_id);
        EXPECT_EQ(d.data_list()[i].kyoku_id, added[i].kyoku_id);
        EXPECT_EQ(d.data_list()[i].tiles_str, added[i].tiles_str);
        EXPECT_EQ(d.data_list()[i].password_str, added[i].password_str);
        EXPECT_EQ(d.data_list()[i].file_tiles, added[i].file_tiles);
        EXPECT_EQ(d.data_list()[i].round_start_date, added[i].round_start_date);
    }
    EXPECT_EQ(cell(d, 0, 0), "");
}

TEST(DownloadList, IdsThatAreNoNumbersWriteNoRowAndStampNothing)
{
    test::TempDataFolder folder;
    TI18n i18n;
    Tform_download d(i18n);
    d.before_round_start_p("512", "7");
    const QString hostile[] = {"../x", "1;2", "7 or 1=1", "1234567890123456789", "12a", "-1", " 1",
                               QString::fromUtf8("１２")};
    for (const QString& bad : hostile) {
        d.before_round_start_p(bad, "7");
        d.before_round_start_p("512", bad);
        d.after_round_start_p(); // the broken announcement is the latest one: no start stamped
        d.after_download_tiles_p(bad, "7", "/tmp/");
        d.after_download_password_p("512", bad, "/tmp/");
    }
    EXPECT_EQ(test::count_rows(data_path("timestamps.db"), "table_sqlite_timestamps"), 1);
    EXPECT_EQ(stored("round_start_date"), "NULL");
    EXPECT_EQ(stored("path_tiles"), "");
    EXPECT_EQ(stored("path_password"), "");
    EXPECT_TRUE(d.current_log_id.isEmpty());
    EXPECT_TRUE(d.Memo1.toPlainText().contains("before_round_start_p ignored round ids"));
    // An empty id is no announcement: nothing is written and nothing said.
    d.Memo1.clear();
    d.before_round_start_p("", "7");
    EXPECT_EQ(test::count_rows(data_path("timestamps.db"), "table_sqlite_timestamps"), 1);
    EXPECT_TRUE(d.Memo1.toPlainText().isEmpty());
}

TEST(DownloadList, TimesAreShownInWholeStandardHoursFromUtc)
{
    const QDateTime winter(QDate(2011, 1, 15), QTime(12, 0), Qt::UTC);
    const QDateTime summer(QDate(2011, 7, 15), QTime(12, 0), Qt::UTC);
    const std::tuple<const char*, QDateTime, int> zones[] = {
        {"Asia/Tokyo", winter, 9},        {"Asia/Kolkata", winter, 5}, {"America/St_Johns", winter, -3},
        {"Europe/Berlin", summer, 1},     {"UTC", summer, 0},
    };
    for (const auto& [zone, at, hours] : zones)
        EXPECT_EQ(utc_offset_hours(QTimeZone(zone), at), hours) << zone;

    const std::tuple<const char*, int, const char*> times[] = {
        {"2011-09-02 05:05:33", 9, "2011-09-02 [14:05:33]"},
        {"2011-12-31 20:00:00", 5, "2012-01-01 [01:00:00]"},
        {"2011-03-01 01:00:00", -3, "2011-02-28 [22:00:00]"},
    };
    for (const auto& [utc, hours, local] : times)
        EXPECT_EQ(local_datetime_text(utc, hours), QString(local)) << utc;
    for (const char* bad : {"", "2011-13-01 00:00:00", "2011-09-02T05:05:33", "2011-09-02 05:05"})
        EXPECT_FALSE(local_datetime_text(bad, 9)) << bad;

    test::TempDataFolder folder;
    TI18n i18n;
    Tform_download d(i18n);
    EXPECT_EQ(d.to_local_datetime_f("later", 9), "later");
    EXPECT_TRUE(d.Memo1.toPlainText().contains("later"));
}

TEST(DownloadList, DoubleClickOpensTheRowsFoldersMadeFromItsIdsAndCaptionsFollowTheLanguage)
{
    test::TempDataFolder folder;
    TextTables tables;
    tables[TI18n::kEnglish] = {{"COLUMN_TILES_DATA", "Tiles data"}, {"COLUMN_ROUND_START", "Round start"},
                               {"COLUMN_PASSWORD", "Password"}, {"MENU_DELETE_DATA", "delete"}};
    tables[TI18n::kJapanese] = {{"COLUMN_TILES_DATA", "牌データ"}};
    TI18n i18n(tables);
    Tform_download d(i18n);
    QStringList opened;
    d.open_folder = [&](const QString& path) { opened << path; };
    ASSERT_TRUE(ensure_data_subfolder("data/tiles_data/512/7"));
    ASSERT_TRUE(ensure_data_subfolder("data/tiles_password/512/7"));
    ASSERT_TRUE(ensure_data_subfolder("data/tiles_data/514/9"));
    d.before_round_start_p("512", "7");
    d.before_round_start_p("513", "8");
    d.before_round_start_p("514", "9");
    // What timestamps.db says is not where the folder is taken from.
    d.after_download_tiles_p("512", "7", "/etc/");
    d.after_download_password_p("512", "7", data_path("data/tiles_password/512/7/"));
    d.after_download_tiles_p("513", "8", "/t"); // too short to be a folder
    d.after_download_tiles_p("514", "9", "/home/someone/../../etc/");
    d.after_download_password_p("514", "9", data_path("data/tiles_password/514/9/")); // never made: stays shut
    d.ListView_allDblClick(); // nothing selected
    for (int row = 0; row < 3; ++row) {
        d.ListView_all->selectRow(row);
        d.ListView_allDblClick();
    }
    EXPECT_EQ(opened, (QStringList{data_path("data/tiles_data/514/9"), data_path("data/tiles_data/512/7"),
                                   data_path("data/tiles_password/512/7")}));
    EXPECT_TRUE(d.Memo1.toPlainText().contains("ListView_allDblClick: no folder of round 514/9"));

    auto header = [&](int c) { return d.ListView_all->model()->headerData(c, Qt::Horizontal).toString(); };
    EXPECT_EQ(header(0), QString::fromUtf8("牌データ"));
    i18n.set_language(1);
    EXPECT_EQ(header(0), "Tiles data");
    EXPECT_EQ(header(1), "Round start");
    EXPECT_EQ(header(2), "Password");
    EXPECT_EQ(d.PopupMenu_all->actions().at(0)->text(), "delete");
}
