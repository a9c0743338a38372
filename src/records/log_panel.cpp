#include "records/log_panel.h"

#include "base/base64.h"
#include "base/data_folder.h"
#include "base/diagnostics.h"
#include "base/log_categories.h"
#include "base/url_opener.h"
#include "base/screen_fit.h"
#include "i18n/i18n.h"
#include "records/captioned_table_model.h"
#include "records/window_parts.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QDir>
#include <QFontDatabase>
#include <QFileInfo>
#include <QHeaderView>
#include <QHideEvent>
#include <QShowEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace velmor {

namespace {

Tform_log* g_form_log = nullptr;

const QColor kFavouriteColour(66, 241, 131);

// How long the status bar says that a game record cannot be read.
constexpr int kUnreadableStatusMs = 5000;
// How long the status bar says that the records could not be saved.
constexpr int kNotStoredStatusMs = 10000;

// The look every list of the window shares: whole rows, one at a time, read-only, one text line
// per row under a fixed header.
void set_up_list_view(QTableView* view)
{
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setShowGrid(true);
    view->setWordWrap(false);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setSectionsClickable(false);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A column fitted to its texts measures the first rows only: years of games load quickly.
    view->horizontalHeader()->setResizeContentsPrecision(200);
}

// The design widths of the record lists' columns: date, rule, result, players 1-4.
constexpr int kColumnWidths[7] = {170, 200, 200, 150, 150, 150, 150};
constexpr int kRoundColumnWidth = 130;

// The width a column needs to show its header and its texts uncut.
int content_width(const QTableView* view, int column)
{
    // (public in the base class, protected in QTableView)
    const QAbstractItemView* items = view;
    return std::max(items->sizeHintForColumn(column), view->horizontalHeader()->sectionSizeHint(column));
}

// Widens the columns whose texts are wider than they are; none becomes narrower than its design
// width.
void fit_columns(QTableView* view)
{
    for (int c = 0; c < 7; ++c)
        view->setColumnWidth(c, std::max(kColumnWidths[c], content_width(view, c)));
}

} // namespace

Tform_log* form_log() { return g_form_log; }

// ---------------------------------------------------------------------------------------------
// Models: rows are asked for their texts only when drawn, so thousands of games cost nothing.

class RecordListModel : public CaptionedTableModel {
public:
    RecordListModel(const RecordLists& lists, int id, QObject* parent)
        : CaptionedTableModel(7, parent), lists_(lists), id_(id)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shown_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto e = lists_.at(id_, index.row());
        if (!e)
            return {};
        if (role == Qt::DisplayRole) {
            switch (index.column()) {
            case 0: return e->date_str;
            case 1: return e->rule_str;
            case 2: return e->result_str;
            case 3: return e->player1_str;
            case 4: return e->player2_str;
            case 5: return e->player3_str;
            case 6: return e->player4_str;
            default: return {};
            }
        }
        if (role == Qt::BackgroundRole && lists_.favourite_flag(id_, index.row()))
            return kFavouriteColour;
        if (role == Qt::ForegroundRole && lists_.favourite_flag(id_, index.row()))
            return QColor(Qt::black);
        return {};
    }
    void refresh()
    {
        beginResetModel();
        shown_ = lists_.count(id_);
        endResetModel();
    }
    void clear()
    {
        beginResetModel();
        shown_ = 0;
        endResetModel();
    }

private:
    const RecordLists& lists_;
    int id_;
    int shown_ = 0;
};

class RoundListModel : public CaptionedTableModel {
public:
    RoundListModel(const std::vector<std::shared_ptr<TRoundData>>& rounds, QObject* parent)
        : CaptionedTableModel(2, parent), rounds_(rounds)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rounds_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= rowCount())
            return {};
        const auto& r = rounds_[static_cast<std::size_t>(index.row())];
        return index.column() == 0 ? r->round_info_str : r->result_str;
    }
    void refresh()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const std::vector<std::shared_ptr<TRoundData>>& rounds_;
};

// ---------------------------------------------------------------------------------------------
// Window

Tform_log::Tform_log(TI18n& i18n, LogPanelSizes* stored, QWidget* parent)
    : QWidget(parent, Qt::Window), i18n_(i18n), stored_(stored),
      db_(data_path(QStringLiteral("velmor.db")), debug_sink()),
      status_timer(Timer::RestartPolicy::RestartOnEnable)
{
    g_form_log = this;
    open_folder = [](const QString& path) { UrlOpener::current().open(QUrl::fromLocalFile(path)); };
    downloads_.on_stored = [this](const RoundFileRequest& r) {
        if (r.kind == RoundFileRequest::Kind::Tiles)
            HttpCli_tilesDocEnd(r);
        else
            HttpCli_passwordDocEnd(r);
    };
    downloads_.on_storage_failed = [this](const RoundFileRequest& r, const QString& reason) {
        emit roundFileNotStored(r, reason);
    };
    downloads_.on_failed = [this](const RoundFileRequest& r, const QString& reason) {
        debug_p(QStringLiteral("download failed, nothing stored: ") + r.url.toString() + QStringLiteral(" (") +
                reason + u')');
    };
    status_timer.setOnTimer([this] {
        status_timer.stop();
        status_panels[2]->clear();
    });
    if (stored_)
        sizes = *stored_;
    build_ui();
    db_.set_storage_notice(
        [this] { status_p(tr()(QStringLiteral("LOG_MSG_RECORD_NOT_STORED")), kNotStoredStatusMs); });
    quietly(lcRecords, QStringLiteral("ensure_db_p"), [this] {
        ensure_db_p();
        update_status_bar_p();
    });
    sizes.log_panel_width = std::max(sizes.log_panel_width, 50);
    sizes.menu_width = std::max(sizes.menu_width, 50);
    sizes.round_width = std::max(sizes.round_width, 50);
    resize(sizes.log_panel_width, sizes.log_panel_height);
    // A size saved on a larger screen is shrunk to fit this one.
    if (const QScreen* s = screen())
        resize(fit_to_screen(QRect(QPoint(), size()), s->availableGeometry(), kUsualFrame).size());
    splitter_->setSizes({sizes.menu_width, sizes.list_width, sizes.round_width});
    register_captions();
    bool_init_done = true;
}

Tform_log::~Tform_log()
{
    copy_sizes_p();
    if (stored_)
        *stored_ = sizes;
    if (g_form_log == this)
        g_form_log = nullptr;
}

TextLookup Tform_log::tr() const { return text_lookup(i18n_); }

DiagnosticSink Tform_log::debug_sink() { return [this](const QString& line) { debug_p(line); }; }

void Tform_log::build_ui()
{
    setWindowTitle(QStringLiteral("Velmor"));
    // Names and texts mix Latin and Japanese in one row: a family that covers both keeps every
    // cell on the same baseline.
    if (QFontDatabase::hasFamily(QStringLiteral("Noto Sans CJK JP"))) {
        QFont f = font();
        f.setFamilies({QStringLiteral("Noto Sans CJK JP"), f.family()});
        setFont(f);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setHandleWidth(5);
    splitter_->setOpaqueResize(true);
    splitter_->setChildrenCollapsible(false);

    TreeView_menu = new QTreeWidget(splitter_);
    TreeView_menu->setHeaderHidden(true);
    TreeView_menu->setMinimumWidth(50);
    TreeView_menu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView_menu->setRootIsDecorated(true);
    for (int id = 0; id < RecordLists::Count; ++id) {
        const int parentId = RecordLists::parent_of(id);
        nodes_[id] = parentId < 0 ? new QTreeWidgetItem(TreeView_menu) : new QTreeWidgetItem(nodes_[parentId]);
        nodes_[id]->setData(0, Qt::UserRole, id);
    }
    nodes_[RecordLists::Player4]->setExpanded(true);
    nodes_[RecordLists::Player3]->setExpanded(true);
    TreeView_menu->setCurrentItem(nodes_[RecordLists::All]);
    connect(TreeView_menu, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!bool_loaded)
            load_db_p();
        show_list_p(item->data(0, Qt::UserRole).toInt());
    });

    Panel2 = new QStackedWidget(splitter_);
    Panel2->setMinimumWidth(50);
    for (int id = 0; id < RecordLists::Count; ++id) {
        auto* view = new QTableView(Panel2);
        auto* model = new RecordListModel(lists_, id, view);
        view->setModel(model);
        set_up_list_view(view);
        for (int c = 0; c < 7; ++c)
            view->setColumnWidth(c, kColumnWidths[c]);
        if (id == RecordLists::All)
            view->setMouseTracking(true);
        connect(view, &QTableView::doubleClicked, this, [this, id](const QModelIndex&) {
            select_haihu_in_list_p(id, selected_row(id));
        });
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, id](const QPoint& pos) { show_list_menu(id, pos); });
        track_column_widths(view, &sizes.col_width_date, &sizes.col_width_rule);
        views_[id] = view;
        models_[id] = model;
        Panel2->addWidget(view);
    }
    Panel2->setCurrentWidget(views_[RecordLists::All]);

    ListView2 = new QTableView(splitter_);
    ListView2->setMinimumWidth(50);
    roundModel_ = new RoundListModel(rounds_, ListView2);
    ListView2->setModel(roundModel_);
    set_up_list_view(ListView2);
    ListView2->horizontalHeader()->setStretchLastSection(true);
    ListView2->setColumnWidth(0, kRoundColumnWidth);
    connect(ListView2, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        select_round_p(index.row());
    });
    track_column_widths(ListView2, &sizes.col_width_round, &sizes.col_width_round_result);
    PopupMenu_round = new QMenu(this);
    QAction* openTiles = PopupMenu_round->addAction(QString());
    QAction* openPassword = PopupMenu_round->addAction(QString());
    openTiles->setObjectName(QStringLiteral("m_open_tiles_folder"));
    openPassword->setObjectName(QStringLiteral("m_open_password_folder"));
    connect(openTiles, &QAction::triggered, this, [this] { m_open_tiles_folderClick(); });
    connect(openPassword, &QAction::triggered, this, [this] { m_open_password_folderClick(); });
    connect(ListView2, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (const QModelIndex at = ListView2->indexAt(pos); at.isValid())
            ListView2->selectRow(at.row());
        if (!rounds_.empty())
            PopupMenu_round->popup(ListView2->viewport()->mapToGlobal(pos));
    });

    splitter_->addWidget(TreeView_menu);
    splitter_->addWidget(Panel2);
    splitter_->addWidget(ListView2);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setStretchFactor(2, 0);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { copy_sizes_p(); });
    outer->addWidget(splitter_, 1);

    // Button row.
    QWidget* panel_control = make_tool_row(this,
                                           {{{QStyle::SP_BrowserReload, "button_update"},
                                             {QStyle::SP_FileDialogDetailedView, "button_key"},
                                             {QStyle::SP_DialogCloseButton, "button_close"}}},
                                           {&button_update, &button_key, &button_close}, 4);
    connect(button_update, &QToolButton::clicked, this, [this] { load_db_p(); });
    connect(button_key, &QToolButton::clicked, this, [this] { emit downloadListRequested(); });
    connect(button_close, &QToolButton::clicked, this, [this] { hide(); });
    outer->addWidget(panel_control);

    QStatusBar* status = make_status_panels(this, status_panels, this, 300);
    status->setSizeGripEnabled(true);
    outer->addWidget(status);
}

void Tform_log::track_column_widths(QTableView* view, int* first, int* second)
{
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this, first, second](int section, int, int w) {
                if (!bool_init_done)
                    return;
                if (section == 0)
                    *first = w;
                else if (section == 1)
                    *second = w;
            });
}

void Tform_log::register_captions()
{
    static const char* const kColumns[7] = {"TITLE_DATE", "RULE", "TITLE_RESULT", "TABLE_PLAYER_1",
                                            "TABLE_PLAYER_2", "TABLE_PLAYER_3", "TABLE_PLAYER_4"};
    for (int c = 0; c < 7; ++c) {
        i18n_.register_caption(this, QLatin1String(kColumns[c]), [this, c](const QString& text) {
            for (int id = 0; id < RecordLists::Count; ++id) {
                const bool three = id == RecordLists::Player3 || RecordLists::parent_of(id) == RecordLists::Player3;
                models_[id]->set_header(c, c == 6 && three ? QString() : text);
            }
        });
    }
    i18n_.register_caption(this, QStringLiteral("TITLE_ROUND"),
                           [this](const QString& t) { roundModel_->set_header(0, t); });
    i18n_.register_caption(this, QStringLiteral("TITLE_ROUND_RESULT"),
                           [this](const QString& t) { roundModel_->set_header(1, t); });
    i18n_.register_text(PopupMenu_round->actions().at(0), QStringLiteral("APP_MENU_OPEN_DIR_TILE"));
    i18n_.register_text(PopupMenu_round->actions().at(1), QStringLiteral("APP_MENU_OPEN_DIR_PASSWORD"));
    // The tree captions carry counts and the rows' texts are built from several keys, so both
    // are rebuilt as a whole after a language change.
    i18n_.register_caption(this, QStringLiteral("MENU_ALL"), [this](const QString&) {
        update_menu_p();
        update_row_texts();
    });
}

void Tform_log::update_row_texts()
{
    const TextLookup lookup = tr();
    // The filtered lists share the entries of the list of all games.
    for (const auto& e : lists_.list(RecordLists::All))
        e->update_p(lookup, i18n_.lang_id);
    for (const auto& r : rounds_)
        r->update_p(lookup);
    for (auto* m : models_)
        m->texts_changed();
    roundModel_->texts_changed();
}

// ---------------------------------------------------------------------------------------------
// Database

void Tform_log::ensure_db_p() { db_.ensure_db_p(); }

void Tform_log::process_insert_p(const QByteArray& text)
{
    quietly(lcRecords, QStringLiteral("process_insert_p"), [&] {
        const auto sql = base64_decode_lenient(text);
        if (!sql) {
            debug_p(QStringLiteral("ignored a record insert that is no Base64 text"));
            return;
        }
        db_.exec_sql_p(*sql);
        load_db_p();
    });
}

void Tform_log::delete_row_p()
{
    const auto e = lists_.at(RecordLists::All, selected_row(RecordLists::All));
    if (!e)
        return;
    if (!e->log_id.isEmpty())
        db_.delete_log(e->log_id);
    load_db_p();
}

void Tform_log::set_favorite_p(int list, int folder)
{
    const auto e = lists_.at(list, selected_row(list));
    if (!e)
        return;
    if (!e->log_id.isEmpty())
        db_.set_folder(e->log_id, folder);
    load_db_p();
}

void Tform_log::Button1Click()
{
    DormantDatabases::round_agari(data_path(QStringLiteral("round.db")), debug_sink()).ensure();
    DormantDatabases::tiles_and_password(data_path(QStringLiteral("tiles_and_password.db")), debug_sink()).ensure();
}

// ---------------------------------------------------------------------------------------------
// Lists

void Tform_log::load_db_p()
{
    guarded(debug_sink(), QStringLiteral("load_db_p"), [this] {
        ensure_db_p();
        const auto rows = db_.read_rows();
        if (!rows)
            return; // a database that cannot be read leaves the lists as they were
        for (auto* m : models_)
            m->clear();
        lists_.load(*rows, tr(), i18n_.lang_id);
        for (int id = 0; id < RecordLists::Count; ++id)
            models_[id]->refresh();
        fit_columns(views_[visibleList_]);
        update_menu_p();
        bool_loaded = true;
        update_status_bar_p();
    });
}

void Tform_log::update_menu_p()
{
    const TextLookup lookup = tr();
    for (int id = 0; id < RecordLists::Count; ++id)
        nodes_[id]->setText(0, lists_.caption(id, lookup));
}

void Tform_log::show_list_p(int list)
{
    if (list < 0 || list >= RecordLists::Count)
        return;
    visibleList_ = list;
    Panel2->setCurrentWidget(views_[list]);
    if (list != RecordLists::All)
        models_[list]->refresh();
    fit_columns(views_[list]);
    if (nodes_[list] != TreeView_menu->currentItem())
        TreeView_menu->setCurrentItem(nodes_[list]);
    clear_round_list();
}

int Tform_log::selected_row(int list) const
{
    const QTableView* view = views_.at(static_cast<std::size_t>(list));
    const auto rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Tform_log::show_list_menu(int list, const QPoint& pos)
{
    QTableView* view = views_[list];
    const QModelIndex at = view->indexAt(pos);
    if (at.isValid())
        view->selectRow(at.row());
    const int row = selected_row(list);
    if (row < 0)
        return;
    QMenu menu(this);
    const TextLookup lookup = tr();
    if (list != RecordLists::Favorites) {
        QAction* add = menu.addAction(lookup(QStringLiteral("MENU_ADD_TO_FAVORITES")));
        QAction* remove = menu.addAction(lookup(QStringLiteral("MENU_REMOVE_FROM_FAVORITES")));
        if (list == RecordLists::All) {
            const bool flagged = lists_.favourite_flag(list, row);
            add->setEnabled(!flagged);
            remove->setEnabled(flagged);
        }
        connect(add, &QAction::triggered, this, [this, list] { set_favorite_p(list, 1); });
        connect(remove, &QAction::triggered, this, [this, list] { set_favorite_p(list, 0); });
    } else {
        QAction* remove = menu.addAction(lookup(QStringLiteral("MENU_REMOVE_FROM_FAVORITES")));
        connect(remove, &QAction::triggered, this, [this, list] { set_favorite_p(list, 0); });
    }
    if (list == RecordLists::All) {
        QAction* del = menu.addAction(lookup(QStringLiteral("MENU_DELETE_DATA")));
        connect(del, &QAction::triggered, this, [this] { delete_row_p(); });
    }
    menu.exec(view->viewport()->mapToGlobal(pos));
}

// ---------------------------------------------------------------------------------------------
// Opening a game

void Tform_log::clear_round_list()
{
    rounds_.clear();
    roundModel_->refresh();
}

void Tform_log::select_haihu_p(int index)
{
    const auto entry = lists_.at(RecordLists::All, index);
    if (!entry)
        return;
    haihu = entry;
    current_haihu_index = index;
    guarded(debug_sink(), QStringLiteral("4"), [&] {
        if (!entry->xml_loaded) {
            // The XML is read only now: the lists keep what they show and nothing more.
            const auto xml = db_.read_xml(entry->row_id);
            if (!xml) {
                db_.file().report_failure(QStringLiteral("ESQLiteException"),
                                          QStringLiteral("the record is no longer stored"));
                return;
            }
            entry->xml = *xml;
            entry->xml_loaded = true;
        }
        auto opened = open_record(entry, entry->xml, tr(), debug_sink());
        if (!opened) {
            // The rounds of the game shown before must not stay listed under this one.
            rounds_.clear();
            roundModel_->refresh();
            status_p(tr()(QStringLiteral("LOG_MSG_RECORD_UNREADABLE")), kUnreadableStatusMs);
            return;
        }
        log = std::move(opened->document);
        rounds_ = std::move(opened->rounds);
        roundModel_->refresh();
        fit_round_list_p();
    });
}

void Tform_log::fit_round_list_p()
{
    if (rounds_.empty())
        return;
    ListView2->setColumnWidth(0, std::max(kRoundColumnWidth, content_width(ListView2, 0)));
    // The result column fills the list: the list is made wide enough for the longest result,
    // from the width of the game list beside it (which keeps its least width).
    int need = ListView2->columnWidth(0) + content_width(ListView2, 1) + 2 * ListView2->frameWidth();
    const int rowsHeight = ListView2->verticalHeader()->length() + ListView2->horizontalHeader()->height();
    if (rowsHeight > ListView2->height() - 2 * ListView2->frameWidth())
        need += ListView2->verticalScrollBar()->sizeHint().width();
    QList<int> parts = splitter_->sizes();
    if (parts.size() != 3 || parts[2] >= need)
        return;
    const int taken = std::min(need - parts[2], std::max(0, parts[1] - Panel2->minimumWidth()));
    parts[1] -= taken;
    parts[2] += taken;
    splitter_->setSizes(parts);
}

void Tform_log::select_haihu_in_list_p(int list, int index)
{
    if (list == RecordLists::All) {
        select_haihu_p(index);
        return;
    }
    const auto e = lists_.at(list, index);
    if (!e)
        return;
    const int full = lists_.find_in_all(e->log_id);
    if (full >= 0)
        select_haihu_p(full);
}

void Tform_log::open_selected_game_p(int row)
{
    if (lists_.count(RecordLists::All) > 0)
        select_haihu_p(row);
    show();
}

void Tform_log::select_round_p(int index)
{
    if (index < 0 || index >= static_cast<int>(rounds_.size()))
        return;
    round = rounds_[static_cast<std::size_t>(index)];
    current_round_index = index;
    assign_round_data_p();
    if (on_round_selected)
        on_round_selected(index);
}

void Tform_log::assign_round_data_p()
{
    if (!haihu || !round) {
        debug_p(QStringLiteral("fatal:assign_round_data_p nil??"));
        if (replay_target)
            replay_target->show_round_buttons_p();
        return;
    }
    ReplayRoundSetup setup = replay_round_setup_f(haihu, round, static_cast<int>(rounds_.size()), log.get(),
                                                  debug_sink());
    round->str_saikoro = setup.lines.dice_line;
    // The round keeps its own steps: a later hand-over never gives it another round's lines.
    round->command_bulk_list = std::make_shared<QStringList>(setup.lines.steps);
    if (replay_target)
        replay_target->hand_over_round_p(setup);
}

void Tform_log::assign_round_data_last_p()
{
    if (current_round_index <= 0 || current_round_index > static_cast<int>(rounds_.size()))
        return;
    --current_round_index;
    round = rounds_[static_cast<std::size_t>(current_round_index)];
    assign_round_data_p();
    ListView2->selectRow(current_round_index);
}

void Tform_log::assign_round_data_next_p()
{
    if (current_round_index < 0 || current_round_index >= static_cast<int>(rounds_.size()) - 1)
        return;
    ++current_round_index;
    round = rounds_[static_cast<std::size_t>(current_round_index)];
    assign_round_data_p();
    ListView2->selectRow(current_round_index);
}

bool Tform_log::bool_first_round_f() const { return current_round_index == 0; }

bool Tform_log::bool_last_round_f() const
{
    return current_round_index >= static_cast<int>(rounds_.size()) - 1;
}

// ---------------------------------------------------------------------------------------------
// Round files

namespace {

const char* const kTilesFolder = kRoundTilesFolder;
const char* const kPasswordFolder = kRoundPasswordFolder;

} // namespace

std::optional<QString> Tform_log::round_folder(const char* kind, const QString& log_id, const QString& kyoku_id)
{
    return round_file_folder(kind == kTilesFolder ? RoundFileRequest::Kind::Tiles : RoundFileRequest::Kind::Password,
                             log_id, kyoku_id);
}

QUrl Tform_log::download_url(const QString& pathAndQuery) const
{
    QString base = download_host.trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    const QUrl url(base + pathAndQuery);
    if (base.isEmpty() || !url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return {};
    return url;
}

void Tform_log::start_download_tiles_data_p(const QString& log_id_, const QString& kyoku_id_, const QString& filename_)
{
    start_round_file(RoundFileRequest::Kind::Tiles, log_id_, kyoku_id_, filename_);
}

void Tform_log::start_download_tiles_password_p(const QString& log_id_, const QString& kyoku_id_,
                                                const QString& filename_)
{
    start_round_file(RoundFileRequest::Kind::Password, log_id_, kyoku_id_, filename_);
}

void Tform_log::start_round_file(RoundFileRequest::Kind kind, const QString& log_id_, const QString& kyoku_id_,
                                 const QString& filename_)
{
    const bool tiles = kind == RoundFileRequest::Kind::Tiles;
    const char* name = tiles ? "start_download_tiles_data_p" : "start_download_tiles_password_p";
    quietly(lcRecords, QLatin1String(name), [&] {
        // The ids name folders and go into the request: nothing is made or sent for others.
        const auto folder = round_folder(tiles ? kTilesFolder : kPasswordFolder, log_id_, kyoku_id_);
        if (!folder) {
            debug_p(QLatin1String(name) + QStringLiteral(" ignored round ids that are not 1-18 digits: ") +
                    log_id_.left(40) + u'/' + kyoku_id_.left(40));
            return;
        }
        const QUrl url = download_url((tiles ? QStringLiteral("/download_tiles.php?id=")
                                             : QStringLiteral("/download_password.php?id=")) + kyoku_id_);
        if (url.isEmpty()) {
            debug_p(QLatin1String(name) + QStringLiteral(": no download host (mj.ini SERVER WEB)"));
            return;
        }
        // A file the queue does not take costs nothing more: no folder is made for it.
        if (!admitted(downloads_.admission(*folder + filename_), *folder + filename_))
            return;
        if (tiles) {
            log_id_download_tiles = log_id_;
            kyoku_id_download_tiles = kyoku_id_;
            zip_folder_path = *folder;
            filename_download_tiles = zip_folder_path + filename_;
            path_tiles_download = zip_folder_path;
            ensure_dir_download_p();
            start_download_p(url.toString(), filename_download_tiles, filename_);
        } else {
            log_id_download_password = log_id_;
            kyoku_id_download_password = kyoku_id_;
            password_folder_path = *folder;
            filename_download_password = password_folder_path + filename_;
            path_password_download = password_folder_path;
            ensure_dir_download_p();
            start_download2_p(url.toString(), filename_download_password, filename_);
        }
    });
}

void Tform_log::start_download_p(const QString& url_, const QString& path_, const QString& filename_)
{
    filename_url_to_download = url_;
    filename_path_to_download = path_;
    filename_to_download = filename_;
    start_request({RoundFileRequest::Kind::Tiles, log_id_download_tiles, kyoku_id_download_tiles,
                   path_tiles_download, path_, QUrl(url_)});
}

void Tform_log::start_download2_p(const QString& url_, const QString& path_, const QString& filename_)
{
    filename_url_to_download2 = url_;
    filename_path_to_download2 = path_;
    filename_to_download2 = filename_;
    debug_p(QStringLiteral("start_download2_p"));
    debug_p(QStringLiteral("filename_url_to_download2=") + url_);
    debug_p(QStringLiteral("filename_path_to_download2=") + path_);
    debug_p(QStringLiteral("filename_to_download2=") + filename_);
    start_request({RoundFileRequest::Kind::Password, log_id_download_password, kyoku_id_download_password,
                   path_password_download, path_, QUrl(url_)});
}

void Tform_log::start_request(RoundFileRequest request) { admitted(downloads_.enqueue(request), request.file); }

bool Tform_log::admitted(RoundFileDownloader::Admission admission, const QString& file)
{
    switch (admission) {
    case RoundFileDownloader::Admission::Taken:
        return true;
    case RoundFileDownloader::Admission::AlreadyPending:
        debug_p(QStringLiteral("download already under way, not queued again: ") + file);
        return false;
    case RoundFileDownloader::Admission::QueueFull:
        debug_p(QStringLiteral("download queue full, not queued: ") + file);
        return false;
    }
    return false;
}

RoundFileDownloader::Admission Tform_log::tiles_admission(const QString& log_id, const QString& kyoku_id) const
{
    const auto folder = round_folder(kTilesFolder, log_id, kyoku_id);
    return folder ? downloads_.admission(*folder + QStringLiteral("tiles.zip")) : RoundFileDownloader::Admission::Taken;
}

void Tform_log::ensure_dir_download_p()
{
    // A folder that cannot be made shows when its file cannot be written.
    QStringList folders = {QStringLiteral("data"), QLatin1String(kTilesFolder), QLatin1String(kPasswordFolder)};
    auto addRound = [&folders](const char* kind, const QString& log_id, const QString& kyoku_id) {
        if (log_id.isEmpty())
            return;
        folders << QLatin1String(kind) + u'/' + log_id;
        if (!kyoku_id.isEmpty())
            folders << QLatin1String(kind) + u'/' + log_id + u'/' + kyoku_id;
    };
    addRound(kTilesFolder, log_id_download_tiles, kyoku_id_download_tiles);
    addRound(kPasswordFolder, log_id_download_password, kyoku_id_download_password);
    for (const QString& folder : folders)
        ensure_data_subfolder(folder);
}

void Tform_log::HttpCli_tilesDocEnd(const RoundFileRequest& request) { emit roundFileStored(request); }

void Tform_log::HttpCli_passwordDocEnd(const RoundFileRequest& request) { emit roundFileStored(request); }

void Tform_log::open_tiles_folder_p(const QString& log_id_, const QString& kyoku_id_)
{
    open_round_folder(kTilesFolder, log_id_, kyoku_id_);
}

void Tform_log::open_password_folder_p(const QString& log_id_, const QString& kyoku_id_)
{
    open_round_folder(kPasswordFolder, log_id_, kyoku_id_);
}

void Tform_log::open_round_folder(const char* kind, const QString& log_id_, const QString& kyoku_id_)
{
    quietly(lcRecords, QStringLiteral("open_round_folder"), [&] {
        auto folder = round_folder(kind, log_id_, kyoku_id_);
        if (folder)
            folder->chop(1);
        if (folder && QFileInfo(*folder).isDir()) {
            if (open_folder)
                open_folder(*folder);
            return;
        }
        status_p(tr()(QStringLiteral("APP_MSG_FOLDER_NOT_FOUND")), 3000);
    });
}

const TRoundData* Tform_log::selected_round() const
{
    const auto rows = ListView2->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? -1 : rows.first().row();
    if (row < 0 || row >= static_cast<int>(rounds_.size()))
        return nullptr;
    return rounds_[static_cast<std::size_t>(row)].get();
}

void Tform_log::m_open_tiles_folderClick()
{
    if (const TRoundData* r = selected_round())
        open_tiles_folder_p(QString::number(r->log_id), QString::number(r->kyoku_id));
}

void Tform_log::m_open_password_folderClick()
{
    if (const TRoundData* r = selected_round())
        open_password_folder_p(QString::number(r->log_id), QString::number(r->kyoku_id));
}

// ---------------------------------------------------------------------------------------------
// Controls, status bar, sizes

void Tform_log::enable_control_p() { set_controls_enabled(true); }

void Tform_log::disable_control_p() { set_controls_enabled(false); }

void Tform_log::set_controls_enabled(bool enabled)
{
    TreeView_menu->setEnabled(enabled);
    for (auto* v : views_)
        v->setEnabled(enabled);
    ListView2->setEnabled(enabled);
}

void Tform_log::update_status_bar_p() { show_file_status(status_panels, db_.path()); }

void Tform_log::status_p(const QString& text, int milliseconds)
{
    status_panels[2]->setText(text);
    status_timer.setInterval(milliseconds);
    status_timer.stop();
    status_timer.start();
}

void Tform_log::debug_p(const QString& text)
{
    Memo1.append(text);
}

qint64 Tform_log::FileSize(const QString& name) { return file_size(name); }

QString Tform_log::FormatByteSize(qint64 bytes) { return format_byte_size(bytes); }

QDateTime Tform_log::GetFileLastModDate(const QString& name)
{
    const QFileInfo info(name);
    return info.exists() ? info.lastModified() : QDateTime();
}

QString Tform_log::to_datetime_string_f(const QString& text, int)
{
    return THaihuData::to_japanese_datetime_f(text) + QStringLiteral("開始");
}

void Tform_log::copy_sizes_p()
{
    if (!bool_init_done || !shownOnce_)
        return;
    sizes.log_panel_width = width();
    sizes.log_panel_height = height();
    const QList<int> parts = splitter_->sizes();
    if (parts.size() == 3) {
        sizes.menu_width = parts[0];
        sizes.list_width = parts[1];
        sizes.round_width = parts[2];
    }
    sizes.col_width_round = ListView2->columnWidth(0);
    sizes.col_width_round_result = ListView2->columnWidth(1);
}

void Tform_log::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        copy_sizes_p();
}

void Tform_log::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownOnce_) {
        splitter_->setSizes({sizes.menu_width, sizes.list_width, sizes.round_width});
        shownOnce_ = true;
        fit_round_list_p();
    }
}

void Tform_log::hideEvent(QHideEvent* event)
{
    copy_sizes_p();
    QWidget::hideEvent(event);
}

bool Tform_log::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && open_folder) {
        open_folder(data_folder());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmor
