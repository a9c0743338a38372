#include "app/lobby.h"

#include "app/captioned.h"
#include "app/dialog_frame.h"
#include "app/dispatcher.h"
#include "app/form1.h"
#include "app/form_ad.h"
#include "app/form_setting.h"
#include "app/lobby_dialogs.h"
#include "app/lobby_limits.h"
#include "app/update_check.h"
#include "app/updater_dialog.h"
#include "app/user_info_dialog.h"
#include "app/windows.h"
#include "base/diagnostics.h"
#include "base/log_categories.h"
#include "base/settings.h"
#include "base/numbers.h"
#include "base/split.h"
#include "i18n/i18n.h"
#include "records/download_panel.h"
#include "records/log_panel.h"
#include "replay/form_table_replay.h"
#include "table/form_table.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace velmor {

const std::array<const char*, 43> kRateFieldNames = {
    "rate1_yonma",      "rate2_yonma",      "rate3_yonma",      "rate1_boo",        "rate2_boo",
    "rate3_boo",        "rate1_sanma",      "rate2_sanma",      "rate3_sanma",      "tip_yonma",
    "tip_boo",          "tip_sanma",        "siai_yonma",       "siai_boo",         "siai_sanma",
    "jyuni1_yonma",     "jyuni2_yonma",     "jyuni3_yonma",     "jyuni4_yonma",     "sankoro_yonma",
    "hi_sankoro_yonma", "kakutei2_yonma",   "kakutei3_yonma",   "kakutei4_yonma",   "jyuni1_boo",
    "jyuni2_boo",       "jyuni3_boo",       "jyuni4_boo",       "sankoro_boo",      "hi_sankoro_boo",
    "jyuni1_sanma",     "jyuni2_sanma",     "jyuni3_sanma",     "heikin_jyuni_yonma", "heikin_jyuni_boo",
    "heikin_jyuni_sanma", "wariai_sankoro_yonma", "wariai_hi_sankoro_yonma", "wariai_sankoro_boo",
    "wariai_hi_sankoro_boo", "wariai_kakutei_2", "wariai_kakutei_3", "wariai_kakutei_4",
};

namespace {

TLobby* g_lobby = nullptr;

const QString kDirectMark = QStringLiteral("＜直接メッセージ＞");
const QString kFullWidthGt = QStringLiteral("＞");
constexpr int kStatusMs = 10000;

// Backgrounds of the table-list items: tables in play and tables taking players.
const QColor kPlayingColour(0xf6, 0xd8, 0xd8);
const QColor kAcceptingColour(0xd8, 0xef, 0xd8);

int to_int(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("not an integer");
    return v;
}

QString replace_ci(QString text, const QString& placeholder, const QString& value)
{
    return text.replace(placeholder, value, Qt::CaseInsensitive);
}

// "count(percent%)" of a count in a base; "0(0%)" for a base of 0. "inf" and "nan" parse as numbers
// but are none: they count as texts that are no number. A share too large to hold is clamped by
// round_half_even.
QString count_share(const QString& count, const QString& base)
{
    bool okC = false, okB = false;
    const double c = count.trimmed().toDouble(&okC);
    const double b = base.trimmed().toDouble(&okB);
    if (!okB || !std::isfinite(b) || b == 0)
        return QStringLiteral("0(0%)");
    if (!okC || !std::isfinite(c))
        return count;
    return count + u'(' + QString::number(round_half_even(c * 100.0 / b)) + QStringLiteral("%)");
}

// Colours a table-list item by its text, as the list box's owner drawing does.
void colour_item(QListWidgetItem* item)
{
    const QString t = item->text();
    if (t.contains(QStringLiteral("対戦")))
        item->setBackground(kPlayingColour);
    else if (t.contains(QStringLiteral("受付")))
        item->setBackground(kAcceptingColour);
}

// The table list box holds these entries, in order. They are added in one insertion: an item that
// is given its list before its text makes the list search all its items for it.
void fill_table_list(QListWidget* list, const QStringList& entries)
{
    QStringList shown = cut_list(entries, lobby_limits::kTables, "table list");
    for (QString& entry : shown)
        entry = cut_text(entry, lobby_limits::kListEntry, "table-list entry");
    list->clear();
    list->addItems(shown);
    for (int i = 0; i < list->count(); ++i)
        colour_item(list->item(i));
}

QTreeWidget* record_list(QWidget* parent, TI18n& i18n, std::initializer_list<const char*> heads, const char* name)
{
    auto* t = new QTreeWidget(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setRootIsDecorated(false);
    t->setAlternatingRowColors(true);
    t->setUniformRowHeights(true);
    t->setColumnCount(int(heads.size()));
    int c = 0;
    for (const char* key : heads) {
        const int col = c++;
        i18n.register_caption(t, QString::fromLatin1(key), [t, col](const QString& text) { t->headerItem()->setText(col, text); });
    }
    t->header()->setSectionResizeMode(QHeaderView::Stretch);
    t->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    t->setColumnWidth(0, 52);
    t->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    t->setColumnWidth(1, 150);
    return t;
}

} // namespace

TLobby* lobby() { return g_lobby; }

TLobby::TLobby(Tform1& form, QWidget* parent)
    : QWidget(parent),
      delayAddTextTimer(400, [this] { delayAddTextTimerTimer(); }, Timer::RestartPolicy::KeepRunning),
      delayAddTextTableTimer(400, [this] { delayAddTextTableTimerTimer(); }, Timer::RestartPolicy::KeepRunning),
      form_(form), i18n_(form.I18n)
{
    setObjectName(QStringLiteral("lobby"));
    buildWidgets();
    const auto send = [this](const QString& line) { form_.sendText_p(line); };
    memberD = new TmemberD(i18n_, &form_);
    memberD_sanma = new TmemberD_sanma(i18n_, &form_);
    searchD = new TsearchD(i18n_, send, &form_);
    adC = new TAdC(i18n_, send, &form_);
    changeNameD = new TchangeNameD(i18n_, *adC, &form_);
    userInfoD = new TuserInfoD(i18n_, &form_);
    data100D = new Tdata100D(i18n_, &form_);
    g_lobby = this;
    form_.dispatcher().setLobbyTarget(this);
}

TLobby::~TLobby()
{
    // The lists empty themselves after this body, when the members the tab counts use are gone.
    for (const QTreeWidget* list : {listAccepting, listPlaying})
        disconnect(list->model(), nullptr, this, nullptr);
    storeRuleTree();
    // The offer dialog refers to the check, which goes with this object.
    delete updaterD;
    updaterD = nullptr;
    form_.dispatcher().setLobbyTarget(nullptr);
    if (g_lobby == this)
        g_lobby = nullptr;
}

QString TLobby::tr_(const char* key) const { return i18n_.translate_f(QString::fromLatin1(key)); }

QString TLobby::rate_f(const char* name) const
{
    for (std::size_t i = 0; i < kRateFieldNames.size(); ++i)
        if (qstrcmp(kRateFieldNames[i], name) == 0)
            return rates[i];
    return {};
}

void TLobby::buildWidgets()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 4);
    auto* split = new QSplitter(Qt::Horizontal, this);

    // Left: the rule tree above the level view.
    auto* left = new QWidget(split);
    auto* leftL = new QVBoxLayout(left);
    leftL->setContentsMargins(0, 0, 0, 0);
    TreeView_rule = new QTreeWidget(left);
    TreeView_rule->setObjectName(QStringLiteral("TreeView_rule"));
    TreeView_rule->setHeaderHidden(true);
    buildRuleTree();
    levelViews = new QStackedWidget(left);
    const auto levelList = [&](const char* name, int count, const char* key) {
        auto* l = new QListWidget(levelViews);
        l->setObjectName(QString::fromLatin1(name));
        for (int i = 0; i < count; ++i) {
            auto* item = new QListWidgetItem(l);
            item->setData(Qt::UserRole, i);
        }
        i18n_.register_caption(l, QString::fromLatin1(key), [l](const QString& text) {
            for (int i = 0; i < l->count(); ++i)
                l->item(i)->setText(QString(text).replace(QStringLiteral("[num]"), QString::number(i + 1)));
        });
        connect(l, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { levelClicked(item->data(Qt::UserRole).toInt()); });
        levelViews->addWidget(l);
        return l;
    };
    levelRate = levelList("levelRate", kRateLevels, "APP_LABEL_RATE_LEVEL");
    levelUser = levelList("levelUser", kUserEventLevels, "APP_LABEL_USER_EVENT_LEVEL");
    levelTip = levelList("levelTip", kTipLevels, "APP_LABEL_TIP_LEVEL");
    levelViews->setMaximumHeight(120);
    auto* levelTitle = captioned<QLabel>(i18n_, left, QStringLiteral("APP_LABEL_LEVEL"));
    leftL->addWidget(TreeView_rule, 1);
    leftL->addWidget(levelTitle);
    leftL->addWidget(levelViews);

    // Right: the table list of the rule and level, the accepting and in-play tables, the buttons.
    auto* right = new QWidget(split);
    auto* rightL = new QVBoxLayout(right);
    rightL->setContentsMargins(0, 0, 0, 0);
    listBox = new QListWidget(right);
    listBox->setObjectName(QStringLiteral("listBox"));
    listBox->setAlternatingRowColors(false);
    listBox->setSpacing(1);
    lists = new QTabWidget(right);
    lists->setObjectName(QStringLiteral("tableLists"));
    listAccepting = record_list(lists, i18n_,
                                {"APP_LABEL_TABLE_NO", "RULE", "TABLE_PLAYER_1", "TABLE_PLAYER_2", "TABLE_PLAYER_3", "TABLE_PLAYER_4"},
                                "listAccepting");
    listPlaying = record_list(lists, i18n_,
                              {"APP_LABEL_TABLE_NO", "RULE", "TABLE_PLAYER_1", "TABLE_PLAYER_2", "TABLE_PLAYER_3",
                               "TABLE_PLAYER_4", "TITLE_ROUND", "APP_LABEL_SPECTATORS"},
                              "listPlaying");
    const std::pair<QTreeWidget*, const char*> listTabs[] = {{listAccepting, "APP_LABEL_TABLES_ACCEPTING"},
                                                            {listPlaying, "APP_LABEL_TABLES_PLAYING"}};
    for (const auto& [list, key] : listTabs) {
        const int index = lists->addTab(list, QString());
        // The tab shows its list's row count after the caption.
        const auto caption = [this, index, l = list](const QString& t) {
            lists->setTabText(index, t + QStringLiteral(" (%1)").arg(l->topLevelItemCount()));
        };
        const QString k = QString::fromLatin1(key);
        const auto recount = [this, caption, k] { caption(i18n_.translate_f(k)); };
        i18n_.register_caption(list, k, caption);
        connect(list->model(), &QAbstractItemModel::rowsInserted, this, recount);
        connect(list->model(), &QAbstractItemModel::rowsRemoved, this, recount);
        connect(list->model(), &QAbstractItemModel::modelReset, this, recount);
    }

    auto* buttons = new QHBoxLayout;
    reserveB = captioned<QPushButton>(i18n_, right, QStringLiteral("APP_LABEL_RESERVE"), QStringLiteral("reserveB"));
    kansenB = captioned<QPushButton>(i18n_, right, QStringLiteral("APP_LABEL_WATCH"), QStringLiteral("kansenB"));
    cancelB = captioned<QPushButton>(i18n_, right, QStringLiteral("APP_LABEL_CANCEL"), QStringLiteral("cancelB"));
    memberB = captioned<QPushButton>(i18n_, right, QStringLiteral("APP_LABEL_MEMBER"), QStringLiteral("memberB"));
    refreshB = captioned<QPushButton>(i18n_, right, QStringLiteral("APP_LABEL_REFRESH"), QStringLiteral("refreshB"));
    searchB = captioned<QPushButton>(i18n_, right, QStringLiteral("APP_LABEL_SEARCH"), QStringLiteral("searchB"));
    changeNameB = captioned<QPushButton>(i18n_, right, QStringLiteral("APP_CAPTION_CHANGE_NAME"), QStringLiteral("changeNameB"));
    settingB = captioned<QPushButton>(i18n_, right, QStringLiteral("APP_CAPTION_SETTING"), QStringLiteral("settingB"));
    haihuB = captioned<QPushButton>(i18n_, right, QStringLiteral("APP_LABEL_GAME_RECORDS"), QStringLiteral("haihuB"));
    QFont strong = reserveB->font();
    strong.setBold(true);
    reserveB->setFont(strong);
    // The table actions sit under the lists; the player's own actions under the level view.
    for (QPushButton* b : {reserveB, kansenB, cancelB, memberB})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(refreshB);
    auto* own = new QGridLayout;
    own->setContentsMargins(0, 4, 0, 0);
    own->addWidget(searchB, 0, 0);
    own->addWidget(haihuB, 0, 1);
    own->addWidget(changeNameB, 1, 0);
    own->addWidget(settingB, 1, 1);
    for (QPushButton* b : {searchB, haihuB, changeNameB, settingB})
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    leftL->addLayout(own);
    rightL->addWidget(listBox, 3);
    rightL->addWidget(lists, 2);
    rightL->addLayout(buttons);

    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 4);
    split->setSizes({260, 640});
    outer->addWidget(split);

    connect(TreeView_rule, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) { get_table_list_p(); });
    connect(reserveB, &QPushButton::clicked, this, &TLobby::reserveBClick);
    connect(kansenB, &QPushButton::clicked, this, &TLobby::kansenBClick);
    connect(cancelB, &QPushButton::clicked, this, &TLobby::cancelBClick);
    connect(memberB, &QPushButton::clicked, this, &TLobby::memberBClick);
    connect(refreshB, &QPushButton::clicked, this, [this] { form_.requestList_p(); });
    connect(searchB, &QPushButton::clicked, this, &TLobby::searchBClick);
    connect(changeNameB, &QPushButton::clicked, this, &TLobby::changeNameBClick);
    connect(settingB, &QPushButton::clicked, this, &TLobby::settingBClick);
    connect(haihuB, &QPushButton::clicked, this, &TLobby::haihuBClick);
    // A row chosen in one list is the table the buttons act on.
    connect(listAccepting, &QTreeWidget::itemClicked, this, [this] { listPlaying->clearSelection(); listBox->clearSelection(); });
    connect(listPlaying, &QTreeWidget::itemClicked, this, [this] { listAccepting->clearSelection(); listBox->clearSelection(); });
    connect(listBox, &QListWidget::itemClicked, this, [this] { listAccepting->clearSelection(); listPlaying->clearSelection(); });
    connect(listBox, &QListWidget::itemDoubleClicked, this, &TLobby::memberBClick);

    // The reservation label stands out above the chat.
    form_.yoyakuL->setStyleSheet(QStringLiteral("QLabel { color: #1d5c96; font-weight: bold; padding: 2px 0; }"));

    // The chat input sits under the chat memo of the window.
    edit_chat = new QLineEdit;
    edit_chat->setObjectName(QStringLiteral("edit_chat"));
    edit_chat->setMaxLength(kChatLimit + 100);
    sendB = captioned<QPushButton>(i18n_, nullptr, QStringLiteral("APP_LABEL_SEND"), QStringLiteral("sendB"));
    tyudanB = captioned<QPushButton>(i18n_, nullptr, QStringLiteral("APP_LABEL_CHAT_PAUSE"), QStringLiteral("tyudanB"));
    saikaiB = captioned<QPushButton>(i18n_, nullptr, QStringLiteral("APP_LABEL_CHAT_RESUME"), QStringLiteral("saikaiB"));
    saikaiB->hide();
    auto* chatRow = new QHBoxLayout;
    chatRow->setContentsMargins(0, 2, 0, 4);
    chatRow->addWidget(edit_chat, 1);
    chatRow->addWidget(sendB);
    chatRow->addWidget(tyudanB);
    chatRow->addWidget(saikaiB);
    if (auto* chatLayout = qobject_cast<QVBoxLayout*>(form_.output->parentWidget()->layout()))
        chatLayout->addLayout(chatRow);
    connect(edit_chat, &QLineEdit::returnPressed, this, &TLobby::sendChat_p);
    connect(sendB, &QPushButton::clicked, this, &TLobby::sendChat_p);
    connect(tyudanB, &QPushButton::clicked, this, &TLobby::tyudanBClick);
    connect(saikaiB, &QPushButton::clicked, this, &TLobby::saikaiBClick);
}

void TLobby::buildRuleTree()
{
    struct Group {
        const char* key;
        int first, last;
    };
    const Group groups[] = {
        {"APP_LABEL_RULE_GROUP_TONNAN", 1, 15},
        {"APP_LABEL_RULE_GROUP_TONPU", 101, 115},
        {"APP_LABEL_RULE_GROUP_SANMA", 201, 215},
    };
    for (const Group& g : groups) {
        auto* top = new QTreeWidgetItem(TreeView_rule);
        top->setFlags(Qt::ItemIsEnabled);
        top->setData(0, Qt::UserRole, -1);
        i18n_.register_caption(TreeView_rule, QString::fromLatin1(g.key), [top](const QString& t) { top->setText(0, t); });
        for (int id = g.first; id <= g.last; ++id) {
            auto* item = new QTreeWidgetItem(top);
            item->setData(0, Qt::UserRole, id);
            i18n_.register_caption(TreeView_rule, QStringLiteral("RULE_%1").arg(id), [item](const QString& t) { item->setText(0, t); });
        }
    }
    auto* user = new QTreeWidgetItem(TreeView_rule);
    user->setData(0, Qt::UserRole, kUserEventRule);
    i18n_.register_caption(TreeView_rule, QStringLiteral("APP_LABEL_RULE_USER_EVENT"), [user](const QString& t) { user->setText(0, t); });
    // Which groups are open is kept in the settings.
    const RuleTreeState& stored = form_.settings().rule_tree;
    for (int i = 0; i < TreeView_rule->topLevelItemCount(); ++i)
        TreeView_rule->topLevelItem(i)->setExpanded(stored.isExpanded(i));
}

void TLobby::storeRuleTree()
{
    RuleTreeState& stored = form_.settings().rule_tree;
    for (int i = 0; i < TreeView_rule->topLevelItemCount(); ++i)
        stored.setExpanded(i, TreeView_rule->topLevelItem(i)->isExpanded());
}

// Lobby actions.

int TLobby::selected_rule_f() const
{
    const QTreeWidgetItem* item = TreeView_rule->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void TLobby::get_table_list_p()
{
    const int id = selected_rule_f();
    if (id < 0)
        return;
    selectedRule_ = id;
    form_.request_table_list_p(id);
}

void TLobby::set_level_view_p(int rule_id_)
{
    selectedRule_ = rule_id_;
    if (rule_id_ < 200)
        levelViews->setCurrentWidget(levelRate);
    else if (rule_id_ == kUserEventRule)
        levelViews->setCurrentWidget(levelUser);
    else
        levelViews->setCurrentWidget(levelTip);
    for (QListWidget* l : {levelRate, levelUser, levelTip})
        l->clearSelection();
}

void TLobby::levelClicked(int level)
{
    if (selectedRule_ < 0)
        return;
    form_.settings().choices.last_table_level_requested = level;
    form_.sendText_p(QStringLiteral("20043%") + QString::number(selectedRule_) + u'%' + QString::number(level));
}

QString TLobby::selected_table_f() const
{
    if (const QTreeWidgetItem* a = listAccepting->currentItem(); a && a->isSelected())
        return a->text(0);
    if (const QTreeWidgetItem* p = listPlaying->currentItem(); p && p->isSelected())
        return p->text(0);
    if (const QListWidgetItem* b = listBox->currentItem(); b && b->isSelected()) {
        static const QRegularExpression number(QStringLiteral("\\d+"));
        return number.match(b->text()).captured();
    }
    return {};
}

void TLobby::reserveBClick()
{
    const QString table = selected_table_f();
    if (table.isEmpty() || form_.session().tyakuseki())
        return;
    form_.sendText_p(QStringLiteral("39%") + protocol_text(table));
}

void TLobby::kansenBClick()
{
    const QString table = selected_table_f();
    if (table.isEmpty() || form_.session().tyakuseki())
        return;
    form_.sendText_p(QStringLiteral("52%") + protocol_text(table));
}

void TLobby::cancelBClick()
{
    if (!form_.session().tyakuseki())
        return;
    form_.sendText_p(QStringLiteral("41"));
}

void TLobby::memberBClick()
{
    const QString table = selected_table_f();
    if (table.isEmpty())
        return;
    form_.sendText_p(QStringLiteral("38%") + protocol_text(table));
}

void TLobby::searchBClick()
{
    centre_over(searchD, &form_);
    searchD->show();
    searchD->raise();
    searchD->nameE->setFocus();
}

void TLobby::changeNameBClick()
{
    changeNameD->set_remaining_p(counter_change_name);
    centre_over(changeNameD, &form_);
    changeNameD->open();
}

void TLobby::settingBClick()
{
    if (Tform_setting* s = form_setting()) {
        centre_over(s, &form_);
        s->show();
        s->raise();
    }
}

void TLobby::haihuBClick()
{
    if (Tform_log* log = form_log()) {
        log->show();
        log->raise();
        log->enable_control_p();
    }
}

void TLobby::sendChat_p()
{
    QString text = edit_chat->text();
    if (text.isEmpty() || text.size() >= kChatLimit)
        return;
    form_.sendText_p(QStringLiteral("21%form1%") + protocol_text(text));
    edit_chat->clear();
}

void TLobby::tyudanBClick()
{
    tyudanB->hide();
    saikaiB->show();
    tyudan = true;
}

void TLobby::saikaiBClick()
{
    for (const QString& line : std::as_const(chatMem))
        form_.addText_p(line);
    chatMem.clear();
    tyudanB->show();
    saikaiB->hide();
    tyudan = false;
}

void TLobby::delayAddTextTimerTimer()
{
    delayAddTextTimer.stop();
    addToVisibleChats(delayed_text);
}

void TLobby::delayAddTextTableTimerTimer()
{
    delayAddTextTableTimer.stop();
    tableChat(delayed_text);
}

void TLobby::closeAll(bool keepTable)
{
    quietly(lcLobby, QStringLiteral("closeAll"), [this, keepTable] {
        close_for_taisen = true;
        for (QWidget* w : std::initializer_list<QWidget*>{searchD, memberD, memberD_sanma, userInfoD})
            w->close();
        if (updaterD)
            updaterD->close();
        close_for_taisen = false;
        if (Tform_log* log = form_log())
            log->hide();
        if (Tform_download* list = form_download())
            list->hide();
        // Hidden to be shown again at once, the table would leave the screen for a moment.
        if (Tform_table* t = form_table(); t && !keepTable)
            t->hide();
        if (Tform_table_replay* r = form_table_replay())
            r->hide();
    });
}

void TLobby::reset_table_flags_p()
{
    aisatu_check = aisatu_ok = senyou_taku = boo_mahjong = warepon_taku = jyankiryu_taku = sp_taku = kyositu_taku =
        new_sakusaku_taku = no_ura = mu_rule = kiti_taku = false;
    no_kuikae = true;
    senyou_taku_name.clear();
}

// Chat helpers.

void TLobby::addChatLine(const QString& line)
{
    if (!tyudan) {
        form_.addText_p(line);
        return;
    }
    if (chatMem.size() >= lobby_limits::kHeldChatLines)
        chatMem.removeFirst();
    chatMem.append(chat_line(line));
}

void TLobby::addToVisibleChats(const QString& line)
{
    if (form_.isVisible())
        form_.addText_p(line);
    if (tableVisible())
        tableChat(line);
}

TableTarget& TLobby::table() const { return form_.dispatcher().table(); }

void TLobby::tableChat(const QString& line) { table().debug_p(chat_line(line)); }

bool TLobby::tableVisible() const { return table().visible_f(); }

void TLobby::messageSound()
{
    quietly(lcLobby, QStringLiteral("messageSound"), [this] { table().messageSoundPlay_p(); });
}

// Lobby codes.

void TLobby::hd_user_num_p(const QStringList& f)
{
    const QString connected = cut_text(field(f, 1), lobby_limits::kValue, "user count");
    const QString inLobby = cut_text(field(f, 2), lobby_limits::kValue, "user count");
    userCounts_ = {connected, inLobby, QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))};
    if (captionTaken_) {
        showCountsCaption();
        return;
    }
    // From now on the caption carries the counts and follows the language in that form.
    i18n_.unregister(&form_);
    i18n_.register_caption(this, QStringLiteral("APP_LABEL_LOBBY"), [this](const QString&) { showCountsCaption(); });
    captionTaken_ = true;
}

void TLobby::showCountsCaption()
{
    const UserCounts& c = userCounts_;
    form_.setWindowTitle(form_.name + QStringLiteral(" - ") + tr_("APP_LABEL_LOBBY") + QStringLiteral("  ") + c.time +
                         QStringLiteral("  ") + c.inLobby + u'/' + c.connected + QStringLiteral(" (") +
                         tr_("GAME_MSG_LOBBY_PLAYER_NUM") + u'/' + tr_("GAME_MSG_CONNECTED_PLAYER_NUM") + u')');
}

void TLobby::hd_seat_limit_p(const QStringList& f)
{
    const QString kind = field(f, 1);
    const QString v = field(f, 2);
    if (kind == QLatin1String("0")) {
        form_.addText_p(replace_ci(tr_("APP_MEG_LIMIT_RATE"), QStringLiteral("[v]"), v));
    } else if (kind == QLatin1String("1")) {
        if (v == QLatin1String("0")) {
            const QString text = tr_("APP_MEG_LIMIT_TIP_MINUS");
            if (form_.isVisible())
                form_.addText_p(text);
            else
                tableChat(text);
        } else {
            form_.addText_p(replace_ci(tr_("APP_MEG_LIMIT_TIP"), QStringLiteral("[v]"), v));
        }
    } else if (kind == QLatin1String("3")) {
        form_.addText_p(replace_ci(tr_("APP_MEG_LIMIT_SIAI"), QStringLiteral("[v]"), v));
    } else if (kind == QLatin1String("4")) {
        tableChat(tr_("APP_MEG_LIMIT_NETWORK"));
    } else if (kind == QLatin1String("5")) {
        tableChat(tr_("APP_MEG_LIMIT_MEMBER"));
    }
}

void TLobby::hd_rate_limit_p(const QStringList& f)
{
    if (field(f, 1) == QLatin1String("0"))
        form_.addText_p(replace_ci(tr_("APP_MEG_LIMIT_RATE_UNDER"), QStringLiteral("[v]"), field(f, 2)));
}

void TLobby::hd_reserve_refused_p(const QString& code)
{
    static const QHash<QString, const char*> keys = {
        {QStringLiteral("20050"), "MSG_RESERVE_LIMIT_MEMBERSHIP"},
        {QStringLiteral("20051"), "MSG_RESERVE_LIMIT_GAME_COUNT_EVENT"},
        {QStringLiteral("20052"), "MSG_RESERVE_LIMIT_ONLY_FINALIST"},
        {QStringLiteral("20053"), "MSG_RESERVE_LIMIT_SAME_NETWORK"},
        {QStringLiteral("20054"), "MSG_RESERVE_LIMIT_TABLE_CLOSED"},
    };
    if (const char* key = keys.value(code))
        form_.addText_p(tr_(key));
}

void TLobby::hd_network_notice_p(const QStringList& f)
{
    tableChat(tr_("MSG_IP_INFO") + QStringLiteral(" [") + field(f, 1) + u']');
}

void TLobby::hd_win_distribution_p(const QStringList& f)
{
    const QString pages = field(f, 1);
    const QString text = replace_ci(tr_("MSG_AGARI_DISTRIBUTION_INFO"), QStringLiteral("[n]"), pages);
    tableChat(text + u' ' + field(f, 2));
}

void TLobby::hd_chat_p(const QStringList& f)
{
    const QString speaker = field(f, 1);
    if (speaker.contains(kDirectMark)) {
        const QString label = tr_("APP_LABEL_DIRECT_MESSAGE");
        messageSound();
        delayed_text = label;
        delayAddTextTimer.start();
        return;
    }
    addChatLine(speaker + kFullWidthGt + field(f, 2));
}

void TLobby::hd_direct_message_p(const QStringList& f)
{
    const QString speaker = field(f, 1);
    if (!speaker.contains(kDirectMark))
        return;
    addChatLine(speaker + kFullWidthGt + field(f, 2));
}

void TLobby::hd_chat_sound_p(const QStringList& f)
{
    messageSound();
    form_.addText_p(field(f, 1) + QStringLiteral(">>") + field(f, 2));
}

void TLobby::hd_system_message_p(const QStringList& f)
{
    if (f.size() != 2)
        return;
    const QString text = f[1];
    if (text.contains(QStringLiteral("直接メッセージ"))) {
        messageSound();
        delayed_text = text;
        delayAddTextTimer.start();
    } else if (text.contains(QStringLiteral("/不在"))) {
        addToVisibleChats(tr_("APP_MSG_ABSENT"));
    } else {
        addToVisibleChats(text);
    }
}

void TLobby::hd_reserved_p(const QStringList& f)
{
    tableN = cut_text(field(f, 1), lobby_limits::kValue, "table number");
    quietly(lcLobby, QStringLiteral("hd_reserved_p table number"), [this] { tableN_Integer = to_int(tableN); });
    form_.session().set_tyakuseki(true);
    quietly(lcLobby, QStringLiteral("hd_reserved_p status"), [this] {
        form_.status_p(replace_ci(tr_("APP_MSG_RESERVE_SEAT_SUCCEEDED_NUM"), QStringLiteral("[num]"), tableN), kStatusMs);
        form_.yoyakuL->setText(replace_ci(tr_("APP_LABEL_SEAT_RESERVED"), QStringLiteral("[table_num]"), tableN));
    });
    table().set_audience_p(false);
    form_.requestList_p();
}

void TLobby::hd_reserve_failed_p() { form_.status_p(tr_("APP_MSG_RESERVE_SEAT_FAILED"), kStatusMs); }

void TLobby::hd_reserve_cancelled_p()
{
    form_.session().set_tyakuseki(false);
    form_.yoyakuL->clear();
    form_.status_p(tr_("APP_MSG_RESERVE_SEAT_CANCELED"), kStatusMs);
    form_.requestList_p();
}

void TLobby::hd_cancel_failed_p() { form_.status_p(tr_("APP_MSG_CANCEL_SEAT_FAILED"), kStatusMs); }

void TLobby::hd_table_number_p(const QStringList& f)
{
    tableN = cut_text(field(f, 1), lobby_limits::kValue, "table number");
    quietly(lcLobby, QStringLiteral("hd_table_number_p"), [this] { tableN_Integer = to_int(tableN); });
}

void TLobby::hdKansen_p(const QString& number)
{
    const QString tableNumber = cut_text(number, lobby_limits::kValue, "table number");
    quietly(lcLobby, QStringLiteral("hdKansen_p"), [&] {
        searchD->close();
        memberD->close();
        form_.yoyakuL->clear();
        bool ok = false;
        tableNumber.toInt(&ok);
        if (!ok)
            form_.addText_p(QStringLiteral("tableNumError"));
        tableN = tableNumber;
        table().start_kansen_p(tableNumber);
    });
}

void TLobby::hd_kansen_failed_p()
{
    form_.status_p(tr_("APP_MSG_VIEW_TABLE_FAILED"), kStatusMs);
    table().set_audience_p(false);
}

void TLobby::hdMember_p(const QStringList& f)
{
    try {
        const auto value = [&f](int n) { return cut_text(field(f, n), lobby_limits::kValue, "member-list field"); };
        const QString table = value(1);
        const QString state = value(2);
        const QString round = value(3);
        const QString honba = value(4);
        QList<MemberSeat> seats;
        for (int i = 5; i < f.size() && seats.size() < 4; ++i)
            seats.append(parse_member_seat(f[i]));
        if (seats.size() < 3)
            throw std::out_of_range("seats");
        TmemberDBase* d = seats.size() == 3 ? static_cast<TmemberDBase*>(memberD_sanma) : memberD;
        d->fill_p(table, state, round, honba, seats);
        d->adjustSize();
        centre_over(d, &form_);
        d->open();
    } catch (...) {
        log_failure(lcLobby, QStringLiteral("hdMember_p"));
        form_.addText_p(QStringLiteral("error member"));
    }
}

void TLobby::hdMember2_p(const QStringList&) {}
void TLobby::hdSasiuma_p(const QStringList&) {}
void TLobby::hd_level_p(const QStringList&) {}

void TLobby::hd_average_rank_p(const QStringList& f)
{
    if (f.size() != 7 && f.size() != 9)
        return;
    const int half = (f.size() - 1) / 2;
    heikin_jyuni_sl = f.mid(1, half);
    heikin_jyuni_season_sl = f.mid(1 + half);
}

void TLobby::hd_rule_id_p(const QStringList& f)
{
    const int id = to_int(field(f, 1));
    table().set_rule_id_p(id);
}

void TLobby::hd_name_changed_p(const QStringList& f)
{
    form_.name = cut_text(field(f, 1), lobby_limits::kName, "own name");
    table().set_myname_p(form_.name);
}

void TLobby::hd_table_kind_p(const QString& code, const QStringList&)
{
    static const QHash<QString, bool TLobby::*> flags = {
        {QStringLiteral("684"), &TLobby::aisatu_check}, {QStringLiteral("107"), &TLobby::no_ura},
        {QStringLiteral("108"), &TLobby::no_kuikae},    {QStringLiteral("109"), &TLobby::mu_rule},
        {QStringLiteral("k"), &TLobby::kiti_taku},      {QStringLiteral("b"), &TLobby::boo_mahjong},
        {QStringLiteral("ja"), &TLobby::jyankiryu_taku}, {QStringLiteral("wp"), &TLobby::warepon_taku},
        {QStringLiteral("sp"), &TLobby::sp_taku},       {QStringLiteral("ky"), &TLobby::kyositu_taku},
        {QStringLiteral("sa"), &TLobby::new_sakusaku_taku},
    };
    if (const auto it = flags.constFind(code); it != flags.constEnd())
        this->*(*it) = code != QLatin1String("108");
}

void TLobby::hd_mail_change_failed_p(const QString& code)
{
    if (TAd* a = ad()) {
        a->show_code_p(code == QLatin1String("101") ? 19 : 20);
        a->show_over_p(&form_, false);
    }
}

void TLobby::hd_name_change_result_p(const QString& code)
{
    TAd* a = ad();
    if (code == QLatin1String("670")) {
        form_.name = adC->new_name;
        if (a) {
            a->show_code_p(31);
            a->show_over_p(&form_, true);
        }
    } else if (a) {
        a->show_code_p(code == QLatin1String("671") ? 33 : 30);
        a->show_over_p(&form_, true);
    }
}

void TLobby::after_name_change_ok_p()
{
    --counter_change_name;
    changeNameD->close();
}

// Table lists.

void TLobby::hd_table_info_p(const QStringList& f)
{
    QTreeWidget* list = field(f, 2) == QLatin1String("1") ? listAccepting : listPlaying;
    const bool accepting = list == listAccepting;
    if (f.size() <= 4 || f[4] == QLatin1String("x") || f[4] == QLatin1String("-1")) {
        list->clear();
        return;
    }
    list->clear();
    const QStringList records = cut_list(split_fields(f[4], u'$'), lobby_limits::kTables, "table records");
    static const int acceptingFields[] = {0, 22, 17, 18, 19, 20};
    static const int playingFields[] = {26, 27, 28, 29, 30, 31, 32, 33};
    QList<QTreeWidgetItem*> items;
    // The rows go in together, so that the list and its tab's count change once.
    const auto addRows = qScopeGuard([&] { list->addTopLevelItems(items); });
    for (const QString& record : records) {
        const QStringList r = split_fields(record, u'#');
        if (r.size() <= 1)
            continue;
        QStringList columns;
        if (accepting)
            for (int i : acceptingFields)
                columns << cut_text(field(r, i), lobby_limits::kName, "table-record field");
        else
            for (int i : playingFields)
                columns << cut_text(field(r, i), lobby_limits::kName, "table-record field");
        auto* item = new QTreeWidgetItem(columns);
        for (int c = 1; c < columns.size(); ++c)
            item->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        items << item;
    }
}

void TLobby::hd_table_info2_p(const QStringList& f)
{
    try {
        const int n = int(f.size());
        const int rule = to_int(field(f, n - 2));
        const int level = to_int(field(f, n - 1));
        rule_id = rule;
        level_id = level;
        const int previous = listBox->currentRow();
        fill_table_list(listBox, f.mid(1, n - 3));
        if (previous >= 0 && previous < listBox->count())
            listBox->setCurrentRow(previous);
    } catch (...) {
        log_failure(lcLobby, QStringLiteral("hd_table_info2_p"));
        form_.addText_p(QStringLiteral("error hd_table_info2_p"));
    }
}

void TLobby::hd_table_group_p(int group, const QStringList& f)
{
    fill_table_list(listBox, f.mid(1));
    listNum = group;
}

void TLobby::hd_search_info_user_p(const QStringList& f)
{
    const QString user = field(f, 1);
    const QString where = field(f, 2);
    QString place;
    if (where == QLatin1String("0"))
        place = tr_("APP_LABEL_LOBBY");
    else if (where == QLatin1String("1"))
        place = replace_ci(tr_("APP_LABEL_TABLE_NUM"), QStringLiteral("[num]"), field(f, 6));
    else if (where == QLatin1String("2"))
        place = tr_("APP_LABEL_WATCHING");
    const QString four = QStringLiteral("(4):");
    const QString three = QStringLiteral("(3):");
    const auto both = [&](const char* key, int n) {
        return tr_(key) + u' ' + four + field(f, n) + u' ' + three + field(f, n + 1);
    };
    const auto one = [&](const char* key, int n) { return tr_(key) + u' ' + field(f, n); };
    QStringList parts{user + u' ' + place,
                      both("SCORE_RATE_TITLE", 8),
                      both("OLD_SCORE_SIAI", 10),
                      one("SCORE_CHIP_TITLE", 12),
                      both("APP_LABEL_SCORE_MONTHLY", 13),
                      one("SCORE_TOTAL_POINT", 15),
                      one("SCORE_SPECIAL_HAND", 16),
                      both("OLD_SCORE_HEIKIN_JYUNI", 17),
                      one("APP_LABEL_NET_SPEED", 19),
                      one("SCORE_SPEED", 20),
                      one("APP_LABEL_NET_DISCONNECT", 21)};
    for (int n : {22, 23})
        if (n < f.size() && f[n] != QLatin1String("x"))
            parts << f[n];
    form_.addText_p(parts.join(QStringLiteral(" / ")));
}

// Statistics.

void TLobby::hd_user_data_p(const QStringList& f)
{
    closeAll();
    TuserInfoD& d = *userInfoD;
    const auto groups = [](int i) { return QString::fromLatin1(kUserInfoGroups[i]); };
    try {
        const QString name = field(f, 574);
        for (int g = 0; g < 4; ++g) {
            d.set_p(QStringLiteral("name") + groups(g), name);
            d.set_p(QStringLiteral("name_y") + groups(g), name);
        }
        const QString rate = field(f, 573);
        for (int g = 0; g < 4; ++g)
            d.set_p(QStringLiteral("rate") + groups(g), rate);
        d.set_p(QStringLiteral("tip_L"), field(f, 1));
        d.set_p(QStringLiteral("tip_s_L"), field(f, 1));
        d.set_p(QStringLiteral("tip_m_L"), field(f, 2));
        d.set_p(QStringLiteral("tip_s_m_L"), field(f, 2));
        const int games[4] = {47, 48, 49, 50};
        const int ranks[4] = {12, 22, 31, 39};
        for (int g = 0; g < 4; ++g) {
            d.set_p(QStringLiteral("siai") + groups(g), field(f, games[g]));
            d.set_p(QStringLiteral("jyuni") + groups(g), field(f, ranks[g]));
        }
        // First field of each group's place counts, of their ratios, and the number of places.
        const int counts[4] = {8, 18, 28, 36};
        const int ratios[4] = {13, 23, 32, 40};
        const int places[4] = {4, 4, 3, 3};
        for (int g = 0; g < 4; ++g)
            for (int p = 0; p < places[g]; ++p)
                d.set_p(QStringLiteral("jyuni%1").arg(p + 1) + groups(g),
                        field(f, counts[g] + p) + u'(' + field(f, ratios[g] + p) + u')');
        hdUserData_jikan_p(f.mid(43, 4) + f.mid(51, 4));
        if (f.size() < 55)
            throw std::out_of_range("times");
        const int blocks[4] = {61, 81, 101, 121};
        const char* names[] = {"heikinmotiten", "heikinagariten", "agariritu", "heikintumoagariten", "tumoagariritu"};
        for (int g = 0; g < 4; ++g) {
            const int b = blocks[g];
            for (int i = 0; i < 5; ++i)
                d.set_p(QString::fromLatin1(names[i]) + groups(g), field(f, b + i));
            d.set_p(QStringLiteral("ritiagari") + groups(g), field(f, b + 5) + u'(' + field(f, b + 6) + u')');
            d.set_p(QStringLiteral("ritiheikinten") + groups(g), field(f, b + 7));
            d.set_p(QStringLiteral("heikinhoujyuten") + groups(g), field(f, b + 9));
            d.set_p(QStringLiteral("houjyuritu") + groups(g), field(f, b + 10));
        }
        hdUserData_tip_and_toitoi_p({field(f, 135), field(f, 136), field(f, 137), field(f, 138), field(f, 139),
                                     field(f, 140), field(f, 357), field(f, 411), field(f, 465), field(f, 519)});
        hdUserData_yaku_y_all_p(f.mid(357, 54));
        hdUserData_yaku_s_all_p(f.mid(465, 54));
        hdUserData_yaku_y_this_month_p(f.mid(411, 54));
        hdUserData_yaku_s_this_month_p(f.mid(519, 54));
        update_new_data_p();
    } catch (...) {
        log_failure(lcLobby, QStringLiteral("hd_user_data_p"));
        form_.addText_p(QStringLiteral("error at get user data"));
    }
    if (!d.isVisible())
        centre_over(&d, &form_);
    d.show();
    d.raise();
}

void TLobby::hdUserData_jikan_p(const QStringList& seconds8)
{
    quietly(lcLobby, QStringLiteral("hdUserData_jikan_p"), [&] {
        const auto format = [this](const QString& text) {
            bool ok = false;
            const qlonglong s = text.trimmed().toLongLong(&ok);
            if (!ok)
                return text;
            const qlonglong minutes = s / 60;
            if (minutes > 60)
                return QString::number(minutes / 60) + tr_("APP_LABEL_HOUR") + QString::number(minutes % 60) +
                       tr_("APP_LABEL_MINITE");
            return QString::number(minutes) + tr_("APP_LABEL_MINITE") + QString::number(s % 60) + tr_("APP_LABEL_SECOND2");
        };
        for (int g = 0; g < 4; ++g) {
            userInfoD->set_p(QStringLiteral("jikan") + QString::fromLatin1(kUserInfoGroups[g]), format(field(seconds8, g)));
            userInfoD->set_p(QStringLiteral("heikinjikan") + QString::fromLatin1(kUserInfoGroups[g]),
                             format(field(seconds8, 4 + g)));
        }
    });
}

void TLobby::hdUserData_tip_and_toitoi_p(const QStringList& t)
{
    quietly(lcLobby, QStringLiteral("hdUserData_tip_and_toitoi_p"), [&] {
        userInfoD->set_p(QStringLiteral("tip_m_L"), field(t, 0));
        userInfoD->set_p(QStringLiteral("tip_s_m_L"), field(t, 1));
        for (int g = 0; g < 4; ++g)
            userInfoD->set_p(QStringLiteral("toitoi") + QString::fromLatin1(kUserInfoGroups[g]),
                             count_share(field(t, 2 + g), field(t, 6 + g)));
    });
}

namespace {
void fill_hands(TuserInfoD& d, const QStringList& texts, int group)
{
    quietly(lcLobby, QStringLiteral("hdUserData_yaku %1").arg(group), [&] {
        const QString x = QString::fromLatin1(kUserInfoGroups[group]);
        const QString base = field(texts, 0);
        d.set_p(QStringLiteral("yaku_base") + x, base);
        for (int i = 1; i <= kHandCount; ++i)
            d.set_p(QStringLiteral("yaku%1").arg(i) + x, count_share(field(texts, i), base));
    });
}
} // namespace

void TLobby::hdUserData_yaku_y_all_p(const QStringList& t) { fill_hands(*userInfoD, t, 0); }
void TLobby::hdUserData_yaku_y_this_month_p(const QStringList& t) { fill_hands(*userInfoD, t, 1); }
void TLobby::hdUserData_yaku_s_all_p(const QStringList& t) { fill_hands(*userInfoD, t, 2); }
void TLobby::hdUserData_yaku_s_this_month_p(const QStringList& t) { fill_hands(*userInfoD, t, 3); }

void TLobby::update_new_data_p()
{
    quietly(lcLobby, QStringLiteral("update_new_data_p"), [this] {
        TuserInfoD& d = *userInfoD;
        const char* yonma = show_rate3 ? "rate3_yonma" : show_rate2 ? "rate2_yonma" : "rate1_yonma";
        const char* sanma = show_rate3 ? "rate3_sanma" : show_rate2 ? "rate2_sanma" : "rate1_sanma";
        if (show_rate1 || show_rate2 || show_rate3) {
            d.set_p(QStringLiteral("new_rate_L"), rate_f(yonma));
            d.set_p(QStringLiteral("new_rate_s_L"), rate_f(sanma));
        }
        d.set_p(QStringLiteral("sankoro_L"), rate_f("sankoro_yonma"));
        d.set_p(QStringLiteral("hi_sankoro_L"), rate_f("hi_sankoro_yonma"));
        d.set_p(QStringLiteral("wariai_sankoro_L"), rate_f("wariai_sankoro_yonma"));
        d.set_p(QStringLiteral("wariai_hi_sankoro_L"), rate_f("wariai_hi_sankoro_yonma"));
    });
}

void TLobby::hdUserData_new_rate_p(const QStringList& f)
{
    if (f.size() < 45) {
        form_.addText_p(QStringLiteral("error at RATE_INFO"));
        return;
    }
    for (int i = 0; i < 43; ++i)
        rates[std::size_t(i)] = f[i + 1];
}

void TLobby::hd_data100_p(const QString& code, const QStringList& f)
{
    const int n = code.toInt() - 687;
    if (n < 0 || n > 3)
        return;
    QStringList* series[4] = {&rate100_sl, &tip100_sl, &jyuni100_y_sl, &jyuni100_s_sl};
    if (f.size() < 2) {
        form_.addText_p(n == 1 ? QStringLiteral("TIP100_INFO error") : QStringLiteral("RATE100_INFO error"));
        return;
    }
    data100D->name_L[n]->setText(cut_text(f[1], lobby_limits::kName, "chart name"));
    *series[n] = cut_list(f.mid(2), lobby_limits::kChartPoints, "chart values");
    if (n != 3)
        return;
    update_data100_p();
    data100D->tabs->setCurrentIndex(0);
    centre_over(data100D, &form_);
    data100D->show();
    data100D->raise();
}

void TLobby::update_data100_p()
{
    try {
        data100D->draw_p(0, rate100_sl);
        data100D->draw_p(1, tip100_sl);
        data100D->draw_p(2, jyuni100_y_sl);
        data100D->draw_p(3, jyuni100_s_sl);
    } catch (...) {
        log_failure(lcLobby, QStringLiteral("update_data100_p"));
        form_.addText_p(QStringLiteral("error1"));
    }
}

// The update check runs once a run, after the first sign-in.

void TLobby::signed_in_p()
{
    if (Tform_setting* s = form_setting()) {
        // Show the rule of the list just asked for, without asking again.
        const int id = s->last_table_list_requested();
        for (QTreeWidgetItemIterator it(TreeView_rule); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == id) {
                TreeView_rule->setCurrentItem(*it);
                if ((*it)->parent())
                    (*it)->parent()->setExpanded(true);
                break;
            }
    }
    startUpdateCheck();
}

void TLobby::startUpdateCheck()
{
    if (updateChecked_)
        return;
    QString web = form_.settings().server.web.trimmed();
    if (web.isEmpty())
        return;
    while (web.endsWith(u'/'))
        web.chop(1);
    const QUrl url(web + QStringLiteral("/update.ini"));
    if (!url.isValid() || url.scheme().isEmpty())
        return;
    updateChecked_ = true;
    network_ = std::make_unique<QNetworkAccessManager>();
    updateCheck_ = std::make_unique<UpdateCheck>(*network_, url);
    updaterD = new Tupdater(i18n_, *updateCheck_, &form_);
    connect(updateCheck_.get(), &UpdateCheck::updateOffered, updaterD, &Tupdater::offer);
    updateCheck_->check();
}

} // namespace velmor
