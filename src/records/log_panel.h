#pragma once

#include "base/settings.h"
#include "base/timer.h"
#include "records/diagnostics_memo.h"
#include "records/record_db.h"
#include "records/record_lists.h"
#include "records/record_opener.h"
#include "records/replay_hand_over.h"
#include "records/round_downloads.h"

#include <QByteArray>
#include <QDateTime>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTableView;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmor {

class TI18n;
class RecordListModel;
class RoundListModel;

// The log browser: the filter tree, the eleven record lists, the round list of the opened game,
// a button row and a status bar. One instance for the whole run, reached through form_log().
class Tform_log : public QWidget, public ReplayRoundSource {
    Q_OBJECT
public:
    // The sizes start from the stored ones and go back there at destruction; without stored sizes
    // the window starts from the defaults and keeps nothing.
    explicit Tform_log(TI18n& i18n, LogPanelSizes* stored = nullptr, QWidget* parent = nullptr);
    ~Tform_log() override;

    // --- Operations the rest of the program calls ---
    // The server's "20034": field 1 as UTF-8 bytes (Base64 of one insert into the record table).
    void process_insert_p(const QByteArray& text);
    // Reads the whole record table into the eleven lists (after login "12", after every change).
    void load_db_p();
    void enable_control_p() override;
    void disable_control_p() override;
    // Opens the game at that row of the list of all games, then shows the window.
    void open_selected_game_p(int row);

    // --- Database ---
    void ensure_db_p();
    void delete_row_p();
    // Favourite mark of the selected row of a list (1 add, 0 remove), then a reload.
    void set_favorite_p(int list, int folder);
    // The hidden test button: creates round.db and tiles_and_password.db.
    void Button1Click();

    // --- Lists and opening ---
    void update_menu_p();
    void show_list_p(int list);
    void select_haihu_p(int index);
    // A filtered list's opener: finds the full entry by log_id and opens it.
    void select_haihu_in_list_p(int list, int index);
    // A double-click on a round: that round goes to the replay.
    void select_round_p(int index);
    std::function<void(int)> on_round_selected;

    // --- Hand-over to the replay ---
    // Where rounds are handed over to; without one a double-click only selects the round.
    ReplayHandOverTarget* replay_target = nullptr;
    // Hands the current round over to the replay.
    void assign_round_data_p();
    void assign_round_data_last_p() override;
    void assign_round_data_next_p() override;
    bool bool_first_round_f() const override;
    bool bool_last_round_f() const override;

    // --- Round files ---
    // Where round files are fetched from: the service's web-site base URL (the settings' web-site address).
    QString download_host;
    // The server's "2027" and "2028": the round's folder is made and its file fetched into it.
    void start_download_tiles_data_p(const QString& log_id_, const QString& kyoku_id_, const QString& filename_);
    void start_download_tiles_password_p(const QString& log_id_, const QString& kyoku_id_, const QString& filename_);
    // One request into the file path_, for the ids and folder the starter has just set.
    void start_download_p(const QString& url_, const QString& path_, const QString& filename_);
    void start_download2_p(const QString& url_, const QString& path_, const QString& filename_);
    // Creates the missing download folders, the latest round's of each kind among them.
    void ensure_dir_download_p();
    void open_tiles_folder_p(const QString& log_id_, const QString& kyoku_id_);
    void open_password_folder_p(const QString& log_id_, const QString& kyoku_id_);
    // The round list's menu: the selected round's folders.
    void m_open_tiles_folderClick();
    void m_open_password_folderClick();
    const RoundFileDownloader& downloads() const { return downloads_; }
    // Whether the round's tile file would be queued now (ids that name no folder: Taken, as their
    // own checks refuse them).
    RoundFileDownloader::Admission tiles_admission(const QString& log_id, const QString& kyoku_id) const;

    // --- Status bar and diagnostics ---
    void update_status_bar_p();
    void status_p(const QString& text, int milliseconds);
    void debug_p(const QString& text);
    static qint64 FileSize(const QString& name);
    static QString FormatByteSize(qint64 bytes);
    // The file's last change, or an invalid time when it has none.
    static QDateTime GetFileLastModDate(const QString& name);
    // A 14-digit date in the Japanese era form followed by "開始".
    static QString to_datetime_string_f(const QString& text, int language);
    static QString adjust_string_f(const QString&) { return QString(); }
    // Opens a folder in the file browser; tests replace it.
    std::function<void(const QString&)> open_folder;

    // --- State other windows read ---
    const RecordLists& lists() const { return lists_; }
    RecordDatabase& database() { return db_; }
    int visible_list() const { return visibleList_; }
    std::shared_ptr<THaihuData> haihu;
    std::shared_ptr<TRoundData> round;
    int current_haihu_index = 0;
    int current_round_index = 0;
    const std::vector<std::shared_ptr<TRoundData>>& round_data_list() const { return rounds_; }
    std::shared_ptr<XmlDocument> log;
    bool bool_loaded = false;
    bool bool_init_done = false;
    // The ids of the round files under way (set by the server's "2027" and "2028").
    QString log_id_tiles, kyoku_id_tiles, log_id_password, kyoku_id_password;
    // The ids given to the starters (digits only, or empty), and the folders and files they made.
    QString log_id_download_tiles, kyoku_id_download_tiles, log_id_download_password, kyoku_id_download_password;
    QString zip_folder_path, filename_download_tiles, path_tiles_download;
    QString password_folder_path, filename_download_password, path_password_download;
    QString filename_url_to_download, filename_path_to_download, filename_to_download;
    QString filename_url_to_download2, filename_path_to_download2, filename_to_download2;
    LogPanelSizes sizes;

    // Widgets, for the window's own handlers and for tests.
    QTreeWidget* TreeView_menu = nullptr;
    QTableView* list_view(int list) const { return views_.at(static_cast<std::size_t>(list)); }
    QTableView* ListView2 = nullptr;
    QMenu* PopupMenu_round = nullptr;
    DiagnosticsMemo Memo1;
    std::array<QLabel*, 3> status_panels{};
    // The selected row of a list view, or -1.
    int selected_row(int list) const;

signals:
    // The download list button.
    void downloadListRequested();
    // A round file is complete under its name.
    void roundFileStored(const RoundFileRequest& request);
    // A round file could not be stored (the disk's failure), and why.
    void roundFileNotStored(const RoundFileRequest& request, const QString& reason);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_ui();
    // Keeps the widths of a list's first two columns in the given size fields once set up.
    void track_column_widths(QTableView* view, int* first, int* second);
    void register_captions();
    // Builds the texts of every listed game and of the opened game's rounds again.
    void update_row_texts();
    void clear_round_list();
    // Makes the round list wide enough for its longest round result.
    void fit_round_list_p();
    void show_list_menu(int list, const QPoint& pos);
    void copy_sizes_p();
    // The tree, the record lists and the round list together.
    void set_controls_enabled(bool enabled);
    TextLookup tr() const;
    // Where the window's parts put their diagnostic lines: debug_p.
    DiagnosticSink debug_sink();
    // The round's folder under the data folder, with its trailing "/"; nothing for ids that are
    // not 1-18 digits.
    static std::optional<QString> round_folder(const char* kind, const QString& log_id, const QString& kyoku_id);
    // The download host's URL for that path and query; an invalid URL when no host is set.
    QUrl download_url(const QString& pathAndQuery) const;
    void start_round_file(RoundFileRequest::Kind kind, const QString& log_id_, const QString& kyoku_id_,
                          const QString& filename_);
    void start_request(RoundFileRequest request);
    // True when the queue took (or would take) the file; otherwise says why in the memo.
    bool admitted(RoundFileDownloader::Admission admission, const QString& file);
    void open_round_folder(const char* kind, const QString& log_id_, const QString& kyoku_id_);
    // The selected round of the round list, or nullptr.
    const TRoundData* selected_round() const;
    // A round file is complete: its arrival is signalled (the download list stamps it).
    void HttpCli_tilesDocEnd(const RoundFileRequest& request);
    void HttpCli_passwordDocEnd(const RoundFileRequest& request);

    TI18n& i18n_;
    LogPanelSizes* stored_;
    RecordDatabase db_;
    RecordLists lists_;
    std::vector<std::shared_ptr<TRoundData>> rounds_;
    Timer status_timer;
    int visibleList_ = RecordLists::All;
    // Widget sizes mean something only once the window has been laid out on screen.
    bool shownOnce_ = false;

    QSplitter* splitter_ = nullptr;
    QStackedWidget* Panel2 = nullptr;
    std::array<QTableView*, RecordLists::Count> views_{};
    std::array<RecordListModel*, RecordLists::Count> models_{};
    RoundListModel* roundModel_ = nullptr;
    std::array<QTreeWidgetItem*, RecordLists::Count> nodes_{};
    QToolButton* button_update = nullptr;
    QToolButton* button_key = nullptr;
    QToolButton* button_close = nullptr;
    // Last, so that it cancels its downloads before the window's parts go.
    RoundFileDownloader downloads_;
};

// The log browser, while it exists.
Tform_log* form_log();

} // namespace velmor
