#pragma once

#include "base/timer.h"
#include "records/diagnostics_memo.h"
#include "records/download_data.h"
#include "records/round_downloads.h"

#include <QSet>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QMenu;
class QTableView;
class QToolButton;

namespace velmor {

class TI18n;
class DownloadListModel;

// The download list: one row per announced round, newest first, with where and when its tiles and
// password files arrived and when the round started, kept in timestamps.db. One instance for the
// whole run, reached through form_download(). It learns of the round files from the log browser
// through link_round_files (records/round_files_link.h).
class Tform_download : public QWidget {
    Q_OBJECT
public:
    explicit Tform_download(TI18n& i18n, QWidget* parent = nullptr);
    ~Tform_download() override;

    // --- Row writers; each reloads the list ---
    // The server's "2027": remembers the round for its start and adds its row, once per round, and
    // only while the log browser's download queue has room for the round's file; the row goes on
    // top of the list without reloading it.
    void before_round_start_p(const QString& log_id, const QString& kyoku_id);
    // The first discard of the remembered round at the table: its start time.
    void after_round_start_p();
    // A round file has arrived in that folder (with its trailing "/").
    void after_download_tiles_p(const QString& log_id, const QString& kyoku_id, const QString& folder);
    void after_download_password_p(const QString& log_id, const QString& kyoku_id, const QString& folder);

    void ensure_db_p();
    void load_db_p();
    // A stored UTC time in local time; a text that is no time goes to the memo and comes back as it is.
    QString to_local_datetime_f(const QString& text, int hours);
    static int utc_offset_hours_f();
    void show_db_status_p();
    void debug_p(const QString& text);
    // A round file could not be stored (the disk's failure): the reason to the memo and the
    // logging category, the player's message to the status bar.
    void not_stored_p(const QString& file, const QString& reason);
    // The player's message that a download could not be saved, for a while in the status bar.
    void show_not_stored_p();
    // Opens the selected row's folders (those whose file arrived), made again from its ids.
    void ListView_allDblClick();

    // Opens a folder in the file browser; tests replace it.
    std::function<void(const QString&)> open_folder;
    // Whether the round's tile file would be queued now: a round gets its row only then. Without
    // it (no log browser) every announced round gets its row.
    std::function<RoundFileDownloader::Admission(const QString& log_id, const QString& kyoku_id)> tiles_admission;

    const std::vector<TDownloadData>& data_list() const { return data_list_; }
    TimestampDatabase& database() { return db_; }
    // The ids of the latest "2027", for the round's start.
    QString current_log_id, current_kyoku_id;

    QTableView* ListView_all = nullptr;
    QMenu* PopupMenu_all = nullptr;
    DiagnosticsMemo Memo1;
    std::array<QLabel*, 3> status_panels{};
    QToolButton* button_update = nullptr;
    QToolButton* button_haihu = nullptr;
    QToolButton* button_close = nullptr;

signals:
    // The log browser button.
    void logBrowserRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_ui();
    void register_captions();
    DiagnosticSink debug_sink();
    static QString row_key(const QString& log_id, const QString& kyoku_id);

    TI18n& i18n_;
    TimestampDatabase db_;
    Timer status_timer_;
    std::vector<TDownloadData> data_list_;
    // The rounds the list holds, and whether it has been read from the file yet.
    QSet<QString> rounds_;
    bool loaded_ = false;
    DownloadListModel* model_ = nullptr;
};

// The download list, while it exists.
Tform_download* form_download();

} // namespace velmor
