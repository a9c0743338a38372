#include "records/download_panel.h"

#include "base/data_folder.h"
#include "base/log_categories.h"
#include "base/url_opener.h"
#include "i18n/i18n.h"
#include "records/captioned_table_model.h"
#include "records/round_downloads.h"
#include "records/window_parts.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimeZone>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace velmor {

namespace {

Tform_download* g_form_download = nullptr;


} // namespace

Tform_download* form_download() { return g_form_download; }

// The rows are asked for their texts only when drawn.
class DownloadListModel : public CaptionedTableModel {
public:
    DownloadListModel(const std::vector<TDownloadData>& rows, QObject* parent)
        : CaptionedTableModel(3, parent), rows_(rows)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= rowCount())
            return {};
        const TDownloadData& d = rows_[static_cast<std::size_t>(index.row())];
        switch (index.column()) {
        case 0: return d.tiles_str;
        case 1: return d.round_start_date;
        case 2: return d.password_str;
        default: return {};
        }
    }
    void reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }
    // A row added at the top by `change`.
    void insert_first(const std::function<void()>& change)
    {
        beginInsertRows({}, 0, 0);
        change();
        endInsertRows();
    }

private:
    const std::vector<TDownloadData>& rows_;
};

Tform_download::Tform_download(TI18n& i18n, QWidget* parent)
    : QWidget(parent, Qt::Window), i18n_(i18n), db_(data_path(QStringLiteral("timestamps.db")), debug_sink()),
      status_timer_(Timer::RestartPolicy::RestartOnEnable)
{
    g_form_download = this;
    open_folder = [](const QString& path) { UrlOpener::current().open(QUrl::fromLocalFile(path)); };
    build_ui();
    status_timer_.setOnTimer([this] {
        status_timer_.stop();
        status_panels[2]->clear();
    });
    db_.set_storage_notice([this] { show_not_stored_p(); });
    register_captions();
    guarded(debug_sink(), QStringLiteral("on_create_p"), [this] { ensure_db_p(); });
    show_db_status_p();
}

Tform_download::~Tform_download()
{
    if (g_form_download == this)
        g_form_download = nullptr;
}

void Tform_download::build_ui()
{
    resize(652, 329);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    model_ = new DownloadListModel(data_list_, this);
    ListView_all = new QTableView(this);
    ListView_all->setObjectName(QStringLiteral("ListView_all"));
    ListView_all->setModel(model_);
    ListView_all->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView_all->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView_all->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView_all->setShowGrid(true);
    ListView_all->setWordWrap(false);
    // The folders are long; their ends name the round, the file and the time.
    ListView_all->setTextElideMode(Qt::ElideLeft);
    ListView_all->setSortingEnabled(false);
    ListView_all->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView_all->verticalHeader()->hide();
    ListView_all->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView_all->verticalHeader()->setDefaultSectionSize(ListView_all->fontMetrics().height() + 6);
    QHeaderView* header = ListView_all->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    ListView_all->setColumnWidth(1, 150);
    connect(ListView_all, &QTableView::doubleClicked, this, [this] { ListView_allDblClick(); });

    PopupMenu_all = new QMenu(this);
    QAction* m_delete = PopupMenu_all->addAction(QString());
    m_delete->setObjectName(QStringLiteral("m_delete"));
    connect(ListView_all, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenu_all->popup(ListView_all->viewport()->mapToGlobal(pos));
    });
    outer->addWidget(ListView_all, 1);

    QWidget* panel_control = make_tool_row(this,
                                           {{{QStyle::SP_BrowserReload, "button_update"},
                                             {QStyle::SP_FileDialogListView, "button_haihu"},
                                             {QStyle::SP_DialogCloseButton, "button_close"}}},
                                           {&button_update, &button_haihu, &button_close}, 5);
    connect(button_update, &QToolButton::clicked, this, [this] { load_db_p(); });
    connect(button_haihu, &QToolButton::clicked, this, [this] { emit logBrowserRequested(); });
    connect(button_close, &QToolButton::clicked, this, [this] { hide(); });
    outer->addWidget(panel_control);

    QStatusBar* status = make_status_panels(this, status_panels, this, 300 / 4);
    status->setObjectName(QStringLiteral("StatusBar1"));
    outer->addWidget(status);
}

void Tform_download::register_captions()
{
    static const char* const kColumns[3] = {"COLUMN_TILES_DATA", "COLUMN_ROUND_START", "COLUMN_PASSWORD"};
    for (int c = 0; c < 3; ++c)
        i18n_.register_caption(this, QLatin1String(kColumns[c]), [this, c](const QString& t) { model_->set_header(c, t); });
    i18n_.register_text(PopupMenu_all->actions().at(0), QStringLiteral("MENU_DELETE_DATA"));
}

DiagnosticSink Tform_download::debug_sink()
{
    return [this](const QString& line) { debug_p(line); };
}

// ---------------------------------------------------------------------------------------------
// Row writers

void Tform_download::before_round_start_p(const QString& log_id, const QString& kyoku_id)
{
    const QString who = QStringLiteral("before_round_start_p");
    guarded(debug_sink(), who, [&] {
        // Only ids that can name a row are remembered: a round start never goes to a broken one.
        const bool numbers = is_decimal_id(log_id) && is_decimal_id(kyoku_id);
        current_log_id = numbers ? log_id : QString();
        current_kyoku_id = numbers ? kyoku_id : QString();
        if (log_id.isEmpty() || kyoku_id.isEmpty())
            return;
        if (!numbers) {
            db_.insert_round(log_id, kyoku_id, who); // refused there, with its line
            return;
        }
        // A round has one row, and only a round whose file is queued gets one: a burst of
        // announcements costs no more than the queue holds.
        if (tiles_admission && tiles_admission(log_id, kyoku_id) == RoundFileDownloader::Admission::QueueFull) {
            debug_p(who + QStringLiteral(": the download queue is full, no row for ") + log_id + u'/' + kyoku_id);
            return;
        }
        if (!loaded_)
            load_db_p();
        const QString key = row_key(log_id, kyoku_id);
        if (loaded_ && rounds_.contains(key))
            return;
        if (!db_.insert_round(log_id, kyoku_id, who))
            return;
        if (!loaded_) {
            load_db_p();
            return;
        }
        // The new row is the newest: it goes on top without reading the others again.
        const int hours = utc_offset_hours_f();
        TDownloadData d;
        d.on_create_p();
        d.log_id = QString::number(log_id.toLongLong());
        d.kyoku_id = QString::number(kyoku_id.toLongLong());
        d.file_tiles = QStringLiteral("tiles.zip");
        d.file_password = QStringLiteral("password.zip");
        d.tiles_date = to_local_datetime_f(QString(), hours);
        d.password_date = to_local_datetime_f(QString(), hours);
        d.round_start_date = to_local_datetime_f(QString(), hours);
        d.update_p();
        model_->insert_first([&] { data_list_.insert(data_list_.begin(), std::move(d)); });
        rounds_.insert(key);
    });
}

QString Tform_download::row_key(const QString& log_id, const QString& kyoku_id)
{
    return QString::number(log_id.toLongLong()) + u'/' + QString::number(kyoku_id.toLongLong());
}

void Tform_download::after_round_start_p()
{
    const QString who = QStringLiteral("after_round_start_p");
    guarded(debug_sink(), who, [&] {
        if (current_log_id.isEmpty() || current_kyoku_id.isEmpty())
            return;
        db_.stamp_round_start(current_log_id, current_kyoku_id, who);
        load_db_p();
    });
}

void Tform_download::after_download_tiles_p(const QString& log_id, const QString& kyoku_id, const QString& folder)
{
    const QString who = QStringLiteral("after_download_tiles_p");
    guarded(debug_sink(), who, [&] {
        if (log_id.isEmpty() || kyoku_id.isEmpty())
            return;
        db_.stamp_tiles(log_id, kyoku_id, folder, who);
        load_db_p();
    });
}

void Tform_download::after_download_password_p(const QString& log_id, const QString& kyoku_id, const QString& folder)
{
    const QString who = QStringLiteral("after_download_password_p");
    guarded(debug_sink(), who, [&] {
        if (log_id.isEmpty() || kyoku_id.isEmpty())
            return;
        db_.stamp_password(log_id, kyoku_id, folder, who);
        load_db_p();
    });
}

// ---------------------------------------------------------------------------------------------
// Database and list

void Tform_download::ensure_db_p() { db_.ensure_db_p(); }

void Tform_download::load_db_p()
{
    guarded(debug_sink(), QStringLiteral("load_db_p"), [this] {
        ensure_db_p();
        const int hours = utc_offset_hours_f();
        const auto rows = db_.read_rows();
        if (!rows)
            return; // a database that cannot be read leaves the list as it was
        model_->reset([&] {
            data_list_.clear();
            rounds_.clear();
            data_list_.reserve(rows->size());
            // Newest first.
            for (auto it = rows->rbegin(); it != rows->rend(); ++it) {
                const auto& r = *it;
                TDownloadData d;
                d.on_create_p();
                d.log_id = r[TimestampDatabase::LogId];
                d.kyoku_id = r[TimestampDatabase::KyokuId];
                d.path_tiles = r[TimestampDatabase::PathTiles];
                d.path_password = r[TimestampDatabase::PathPassword];
                d.file_tiles = r[TimestampDatabase::FileTiles];
                d.file_password = r[TimestampDatabase::FilePassword];
                d.tiles_date = to_local_datetime_f(r[TimestampDatabase::TilesDate], hours);
                d.password_date = to_local_datetime_f(r[TimestampDatabase::PasswordDate], hours);
                d.round_start_date = to_local_datetime_f(r[TimestampDatabase::RoundStartDate], hours);
                d.update_p();
                rounds_.insert(row_key(d.log_id, d.kyoku_id));
                data_list_.push_back(std::move(d));
            }
        });
        loaded_ = true;
    });
}

QString Tform_download::to_local_datetime_f(const QString& text, int hours)
{
    if (const auto local = local_datetime_text(text, hours))
        return *local;
    debug_p(QStringLiteral("to_local_datetime_f: not a time: ") + text);
    return text;
}

int Tform_download::utc_offset_hours_f()
{
    return utc_offset_hours(QTimeZone::systemTimeZone(), QDateTime::currentDateTimeUtc());
}

void Tform_download::show_db_status_p() { show_file_status(status_panels, db_.path()); }

void Tform_download::debug_p(const QString& text)
{
    Memo1.append(text);
}

void Tform_download::not_stored_p(const QString& file, const QString& reason)
{
    debug_p(QStringLiteral("round file not stored: ") + file + QStringLiteral(" (") + reason + u')');
    qCDebug(lcRecords).noquote() << "round file not stored:" << file << reason;
    show_not_stored_p();
}

void Tform_download::show_not_stored_p()
{
    // How long the message stays: long enough to be seen after a round's last discard.
    constexpr int kNotStoredStatusMs = 10000;
    status_panels[2]->setText(i18n_.translate_f(QStringLiteral("DOWNLOAD_MSG_NOT_STORED")));
    status_timer_.setInterval(kNotStoredStatusMs);
    status_timer_.stop();
    status_timer_.start();
}

void Tform_download::ListView_allDblClick()
{
    quietly(lcRecords, QStringLiteral("ListView_allDblClick"), [this] {
        const auto rows = ListView_all->selectionModel()->selectedRows();
        if (rows.isEmpty() || !open_folder)
            return;
        const int row = rows.first().row();
        if (row < 0 || row >= static_cast<int>(data_list_.size()))
            return;
        const TDownloadData& d = data_list_[static_cast<std::size_t>(row)];
        // The folders are made again from the row's ids, as the log browser's items do, never
        // taken from the file: only a round's own folder inside the data folder is opened.
        const auto open_rebuilt = [&](RoundFileRequest::Kind kind, const QString& stored) {
            if (stored.size() <= 2)
                return;
            auto folder = round_file_folder(kind, d.log_id, d.kyoku_id);
            if (folder)
                folder->chop(1);
            if (folder && QFileInfo(*folder).isDir() && !is_symlink(*folder))
                open_folder(*folder);
            else
                debug_p(QStringLiteral("ListView_allDblClick: no folder of round ") + d.log_id.left(40) + u'/' +
                        d.kyoku_id.left(40));
        };
        open_rebuilt(RoundFileRequest::Kind::Tiles, d.path_tiles);
        open_rebuilt(RoundFileRequest::Kind::Password, d.path_password);
    });
}

bool Tform_download::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && open_folder) {
        open_folder(data_folder());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmor
