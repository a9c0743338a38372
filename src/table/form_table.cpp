#include "table/form_table.h"

#include "base/log_categories.h"
#include "base/line_burst.h"
#include "game/size_presets.h"
#include "game/presentation/table_centre.h"
#include "game/table_layout.h"
#include "game/table_limits.h"
#include "i18n/i18n.h"
#include "media/picture_store.h"
#include "media/sound_player.h"
#include "media/tile_pictures.h"
#include "net/line_sender.h"
#include "scene/template_store.h"
#include "base/screen_fit.h"
#include "table/settings_panel.h"
#include "vg/vg_items.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

namespace velmor {

namespace {
Tform_table* g_form_table = nullptr;

// Chat texts this long or longer stay in the input.
constexpr int kChatLimit = 300;

constexpr auto label_item = &vg::make_label;
constexpr auto panel_item = &vg::make_panel;
constexpr auto picture_item = &vg::make_picture;

// The table's buttons start hidden: the controller shows what the server offers.
vg::TvgButton* button_item(vg::TvgObject* parent, const QString& caption, QRectF at, const QString& name)
{
    vg::TvgButton* button = vg::make_button(parent, caption, at, 11, name);
    button->setVisible(false);
    return button;
}

QToolButton* tool_button(QWidget* parent, const QString& text, const QString& tip, const QString& name)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setObjectName(name);
    b->setFixedSize(34, 21);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
} // namespace

Tform_table* form_table() { return g_form_table; }

Tform_table::Tform_table(Links links, QWidget* parent)
    : QWidget(parent), timer_twitter_delay(Timer::RestartPolicy::KeepRunning),
      focusTimer(Timer::RestartPolicy::KeepRunning), taskbarTimer(Timer::RestartPolicy::KeepRunning),
      links_(std::move(links))
{
    g_form_table = this;
    setObjectName(QStringLiteral("form_table"));
    setWindowTitle(QStringLiteral("Velmor"));
    screen_size = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize();
    };
    available_geometry = [this] {
        // The screen's usable area; a screen size given in place of the real one is all usable.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen_size ? screen_size() : QSize();
        if (screen && screen->size() == size)
            return screen->availableGeometry();
        return QRect(QPoint(0, 0), size);
    };
    frame_width = [this] { return std::max(0, frameGeometry().width() - width()); };
    if (!links_.replay) {
        null_replay_ = std::make_unique<NullReplayWindow>();
        links_.replay = null_replay_.get();
    }
    pictures_ = links_.pictures;
    if (!pictures_) {
        own_pictures_ = std::make_unique<PictureStore>();
        pictures_ = own_pictures_.get();
    }
    templates_ = links_.templates;
    if (!templates_) {
        own_templates_ = std::make_unique<TemplateStore>(*pictures_);
        templates_ = own_templates_.get();
    }
    player_ = links_.sound_player;
    if (!player_) {
        own_player_ = std::make_unique<SoundPlayer>();
        player_ = own_player_.get();
    }

    // Creation, in the window's order; a failure ends the remaining steps, and the window counts
    // as created in every case.
    bool_init_done = false;
    quietly(lcTable, QStringLiteral("create"), [this] {
        build_scene_p();
        build_effects_p();
        build_control_strip_p();
        build_size_panel_p();
        build_settings_panel_p();
        for (auto* panel : {panel_config_twitter, panel_twitter, panel_twitter_pin, panel_twitter_conf})
            set_shown(panel, false);
        on_create_p();
        if (mj)
            mj->I18n = links_.i18n;
        token.clear();
        tokenSecret.clear();
        if (links_.twitter_factory) {
            twit = links_.twitter_factory(links_.settings ? links_.settings->api.consumer_key : QString(),
                                          links_.settings ? links_.settings->api.consumer_secret : QString());
            if (twit) {
                twit->set_output([this](const QString& t) { debug_p(t); });
                twit->set_on_finished([this](int kind, int status) { TwitterCallBackProc(kind, status); });
                if (links_.settings)
                    twit->set_site(links_.settings->server.web);
            }
        }
        int size_id = links_.settings ? links_.settings->table.table_size_id : 0;
        if (links_.settings && !links_.settings->table.table_size_chosen) {
            // A first start: the largest size the screen allows, not the smallest, unreadable one.
            const QSize screen = screen_size ? screen_size() : QSize();
            const QRect area = available_geometry ? available_geometry() : QRect();
            if (screen.height() > 0)
                size_id = first_start_size_id(screen.height(), area.isValid() ? area.height() : screen.height(),
                                              panel_control->minimumHeight(), live_size_panel_profile());
        }
        if (size_id < 1 || size_id > 20)
            size_id = 0;
        for (std::size_t i = 0; i < size_choices().size(); ++i)
            size_radio[i]->setChecked(size_choices()[i].id == size_id);
        setup_window_size2_p(size_id);
        if (links_.settings)
            move(links_.settings->table.table_x, links_.settings->table.table_y);
        fit_to_screen_p();
        if (mj)
            mj->bool_utf8_mode = links_.bool_utf8_mode;
        for (auto* mark : img_tedasi)
            set_shown(mark, false);
        build_shortcuts_p();
        build_key_menu_p();
        build_action_handlers_p();
        build_view_turn_p();
        edit_chat_input->installEventFilter(this);
    });
    quietly(lcTable, QStringLiteral("register_captions_p"), [this] { register_captions_p(); });
    bool_init_done = true;

    focusTimer.setInterval(1000);
    focusTimer.setOnTimer([this] { focusTimerTimer(); });
    taskbarTimer.setInterval(1000);
    taskbarTimer.setOnTimer([this] { taskbarTimerTimer(); });
}

Tform_table::~Tform_table()
{
    on_destroy_p();
    if (g_form_table == this)
        g_form_table = nullptr;
}

// ---------------------------------------------------------------- the scene

void Tform_table::build_scene_p()
{
    stage_ = std::make_unique<vg::TvgStage>();
    Root1 = stage_->root();
    vgScene1 = new vg::TvgSceneView(stage_.get(), this);
    vgScene1->setObjectName(QStringLiteral("vgScene1"));

    img_table = picture_item(Root1, picture_p(QStringLiteral("img_table")), 0, 0, QStringLiteral("img_table"));
    img_table->setSize(830, 768);
    // A right click on the table or the band behind the own hand passes or discards the drawn tile.
    const auto right_click = [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF) {
        if (button == Qt::RightButton && mj) {
            mj->pass_or_tumogiri_p();
            mj->bool_time_max_used = false;
            mj->time_max_used_count = 0;
        }
    };
    img_table->setOnMouseDown(right_click);

    // Everything that lies on the table is a child of the table picture, so that a zoom of the
    // picture takes it along; the final result, the buttons and the panels stay above, unscaled.
    build_table_centre(*this, *img_table, [this](const QString& name) { return picture_p(name); },
                       live_centre_profile());
    // The monitor's draw name, under the memo.
    label_yaku = label_item(img_monitor_black, QString(), {QPointF(0, 0), table_layout::kMonitor.size()}, 12,
                            QStringLiteral("label_yaku"));
    label_yaku->setAlignment(Qt::AlignCenter);
    label_yaku->setWordWrap(true);
    label_yaku->setVisible(false);
    memo_yaku->bringToFront();
    for (int s = 0; s < 4; ++s) {
        label_name[s]->setOnClick([this, s] { label_name_click_p(s); });
        const QString name = QStringLiteral("img_chat_ng_") + seat_suffix(s);
        img_chat_ng[s] = picture_item(panel_seat[s], picture_p(name), 1, 1, name);
        img_chat_ng[s]->setVisible(false);
    }
    tehai_back->setOnMouseDown(right_click);
    // The keyboard tile selector under the own hand.
    paiselecter = picture_item(img_table, picture_p(QStringLiteral("paiselecter")), 31, 740, QStringLiteral("paiselecter"));
    paiselecter->setSize(40, 54);
    paiselecter->setVisible(false);

    panel_message = panel_item(Root1, {215, 330, 400, 90}, QStringLiteral("panel_message"));
    panel_message->setFillColor(QColor(0, 0, 0, 190));
    panel_message->setVisible(false);

    panel_developer = panel_item(Root1, {31, 560, 150, 40}, QStringLiteral("panel_developer"));
    button_agari_test = button_item(panel_developer, QString(), {5, 5, 140, 30}, QStringLiteral("button_agari_test"));
    button_agari_test->setOnClick([this] { button_agari_testClick(); });
    button_agari_test->setVisible(true);
    panel_developer->setVisible(false);

    // The final result and its links (below the name and the points), centred by the controller.
    label_name_final = label_item(Root1, QString(), {31, 196, 770, 100}, 77, QStringLiteral("label_name_final"));
    label_point_final = label_item(Root1, QString(), {31, 369, 770, 100}, 69, QStringLiteral("label_point_final"));
    label_url_log = label_item(label_point_final, QString(), {0, 90, 770, 50}, 37, QStringLiteral("label_url_log"));
    label_url_user = label_item(label_name_final, QString(), {0, 90, 770, 50}, 37, QStringLiteral("label_url_user"));
    QFont final_font(QStringLiteral("Times New Roman"));
    final_font.setBold(true);
    for (auto* l : {label_name_final, label_point_final, label_url_log, label_url_user}) {
        // The sizes are the text's height in table pixels; the links in the plain face.
        const bool link = l == label_url_log || l == label_url_user;
        QFont font = link ? l->font() : final_font;
        font.setPixelSize(static_cast<int>(l->font().pointSizeF() * (link ? 0.7 : 1.0)));
        l->setFont(font);
        l->setFontColor(Qt::white);
        l->setAlignment(Qt::AlignCenter);
        l->setVisible(false);
    }
    label_url_log->setOnClick([this] { button_result_haihuClick(); });
    label_url_user->setOnClick([this] { button_result_homepageClick(); });

    // The action buttons in their row, the round switches and the red-tile boxes.
    struct ButtonDesc {
        int index;
        const char* name;
        const char* caption;
    };
    static const ButtonDesc buttons[] = {
        {0, "button_pon", "ポン"}, {1, "button_tii_upper", "上チー"}, {2, "button_tii_middle", "中チー"},
        {3, "button_tii_lower", "下チー"}, {4, "button_minkan", "ミンカン"}, {5, "button_ankan", "アンカン"},
        {6, "button_kakan", "加カン"}, {7, "button_riti", "リーチ"}, {8, "button_agari", "アガリ"},
        {9, "button_kyuhai", "九種九牌"}, {10, "button_pass", "通す"}, {11, "button_next", "次へ"},
        {12, "button_getout", "外へ"}, {15, "button_saisen", "再戦希望"}, {16, "button_saisen_cancel", "キャンセル"},
        {18, "button_saikoro_1", "サイコロ（山）"}, {19, "button_saikoro_2", "サイコロ（位置）"},
        {20, "button_saikoro_bagime", "サイコロ（場）"}};
    for (const auto& b : buttons)
        action_button[b.index] =
            button_item(Root1, QString::fromUtf8(b.caption), {346, 608, 135, 36}, QLatin1String(b.name));
    action_button[12]->setOnClick([this] { getout_p(); });
    button_naki_off = button_item(Root1, QStringLiteral("ナキ無に"), {31, 742, 90, 24}, QStringLiteral("button_naki_off"));
    button_naki_on = button_item(Root1, QStringLiteral("ナキ有に"), {31, 742, 90, 24}, QStringLiteral("button_naki_on"));
    button_ron_off = button_item(Root1, QStringLiteral("ロン無に"), {125, 742, 90, 24}, QStringLiteral("button_ron_off"));
    button_ron_on = button_item(Root1, QStringLiteral("ロン有に"), {125, 742, 90, 24}, QStringLiteral("button_ron_on"));
    button_getout2 = button_item(Root1, QStringLiteral("外へ"), {709, 742, 90, 24}, QStringLiteral("button_getout2"));
    button_getout2->setOnClick([this] { getout_p(); });
    UseRed5CB = new vg::TvgCheckBox(QStringLiteral("赤５を晒す"), Root1);
    UseRed3CB = new vg::TvgCheckBox(QStringLiteral("赤３を晒す"), Root1);
    for (auto* box : {UseRed5CB, UseRed3CB}) {
        box->setOwnedByParent(true);
        box->setSize(110, 22);
        box->setPosition(360, 646);
        box->setChecked(true);
        box->setVisible(false);
    }
    UseRed5CB->setObjectName(QStringLiteral("UseRed5CB"));
    UseRed3CB->setObjectName(QStringLiteral("UseRed3CB"));

    // The settings panel (filled by build_settings_panel_p) and the Twitter panels.
    panel_config = panel_item(Root1, {settings_panel_layout().open_at, settings_panel_layout().size},
                              QStringLiteral("panel_config"));
    panel_config_twitter = panel_item(Root1, {215, 150, 400, 300}, QStringLiteral("panel_config_twitter"));
    panel_twitter = panel_item(Root1, {215, 150, 400, 300}, QStringLiteral("panel_twitter"));
    panel_twitter_pin = panel_item(Root1, {265, 250, 300, 120}, QStringLiteral("panel_twitter_pin"));
    panel_twitter_conf = panel_item(Root1, {265, 250, 300, 120}, QStringLiteral("panel_twitter_conf"));
    for (auto* p : {panel_config, panel_config_twitter, panel_twitter, panel_twitter_pin, panel_twitter_conf}) {
        p->setFillColor(QColor(10, 10, 14, 220));
        p->setVisible(false);
    }
}

void Tform_table::build_effects_p()
{
    effect_tile_glow_yellow = std::make_unique<vg::TvgGlowEffect>(QColor(0xFF, 0xD7, 0x00), 1.2, 0.9);
    effect_tile_glow_blue = std::make_unique<vg::TvgGlowEffect>(QColor(0x72, 0x8E, 0xE1), 1.2, 0.9);
    effect_tile_inner_glow_gray = std::make_unique<vg::TvgInnerGlowEffect>(QColor(0x09, 0x1C, 0x43), 2, 0.8);
    effect_next = std::make_unique<vg::TvgGlowEffect>(QColor(0xFF, 0xD7, 0x00), 1.2, 0.9);
    effect_next->setEnabled(false);
    effect_next->setParent(action_button[11]);
    // Hidden pictures the marks park on while they are not in use.
    const auto holder = [this](const QString& name, QSize size) {
        QPixmap pix(size);
        pix.fill(Qt::transparent);
        vg::TvgImage* img = picture_item(Root1, pix, 0, 0, name);
        img->setVisible(false);
        return img;
    };
    static constexpr qreal shadow_direction[4] = {45, -45, -135, 135};
    for (int s = 0; s < 4; ++s) {
        const QString seat = seat_suffix(s);
        if (s != kMe) {
            const QSize size = s == kToi ? QSize(52, 35) : QSize(35, 52);
            img_tedasi_tmp[s] = holder(QStringLiteral("img_tedasi_%1_tmp").arg(seat), size);
            effect_tedasi[s] = std::make_unique<vg::TvgInnerGlowEffect>(QColor(0x0F, 0x36, 0xF1), 3, 0.5);
            effect_tedasi[s]->setParent(img_tedasi_tmp[s]);
        }
        img_tedasi_sutehai_tmp[s] = holder(QStringLiteral("img_tedasi_sutehai_%1_tmp").arg(seat), QSize(20, 20));
        effect_tedasi_sutehai[s] = std::make_unique<vg::TvgShadowEffect>(6, shadow_direction[s], 0.2, 0.6);
        effect_tedasi_sutehai[s]->setParent(img_tedasi_sutehai_tmp[s]);
    }
}

void Tform_table::register_captions_p()
{
    if (!links_.i18n)
        return;
    struct Caption {
        vg::TvgObject* item;
        const char* key;
    };
    const Caption captions[] = {
        {action_button[0], "APP_LABEL_PON"}, {action_button[1], "APP_LABEL_UPPER_CHII"},
        {action_button[2], "APP_LABEL_MIDDLE_CHII"}, {action_button[3], "APP_LABEL_LOWER_CHII"},
        {action_button[4], "APP_LABEL_MINKAN"}, {action_button[5], "APP_LABEL_ANKAN"},
        {action_button[6], "APP_LABEL_KAKAN"}, {action_button[7], "APP_LABEL_REACH"},
        {action_button[8], "APP_LABEL_RON_OR_TSUMO"}, {action_button[9], "APP_LABEL_9_DIRTY_TERMINALS"},
        {action_button[10], "APP_LABEL_PASS"}, {action_button[11], "APP_LABEL_NEXT"},
        {action_button[12], "APP_LABEL_LEAVE"}, {action_button[15], "APP_LABEL_REMATCH"},
        {action_button[16], "APP_LABEL_CANCEL"}, {button_naki_on, "APP_LABEL_ENABLE_OPEN"},
        {button_naki_off, "APP_LABEL_DISABLE_OPEN"}, {button_ron_on, "APP_LABEL_ENABLE_RON"},
        {button_ron_off, "APP_LABEL_DISABLE_RON"}, {button_getout2, "APP_LABEL_LEAVE"},
        {UseRed5CB, "APP_LABEL_WITH_RED_5_TILE"}, {UseRed3CB, "APP_LABEL_WITH_RED_3_TILE"}};
    for (const auto& c : captions) {
        if (!c.item || !links_.i18n->has_key(QLatin1String(c.key)))
            continue;
        QPointer<vg::TvgObject> item = c.item;
        links_.i18n->register_caption(c.item, QLatin1String(c.key), [item](const QString& text) {
            if (item)
                set_item_text(item, text);
        });
    }
}

// ---------------------------------------------------------------- the control strip

void Tform_table::build_control_strip_p()
{
    panel_control = new QWidget(this);
    panel_control->setObjectName(QStringLiteral("panel_control"));
    panel_control->setMinimumHeight(70);
    panel_control->setAutoFillBackground(true);
    QPalette pal = panel_control->palette();
    pal.setColor(QPalette::Window, QColor(36, 38, 44));
    panel_control->setPalette(pal);
    panel_control->installEventFilter(this);

    panel_chat = new QWidget(panel_control);
    panel_chat->setObjectName(QStringLiteral("panel_chat"));
    panel_chat->installEventFilter(this);
    memo_table = new QPlainTextEdit(panel_chat);
    memo_table->setObjectName(QStringLiteral("memo_table"));
    memo_table->setReadOnly(true);
    memo_table->setFocusPolicy(Qt::ClickFocus);
    memo_table->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_table->setMaximumBlockCount(table_limits::kChatMemoLines);
    edit_chat_input = new QLineEdit(panel_chat);
    edit_chat_input->setObjectName(QStringLiteral("edit_chat_input"));
    connect(edit_chat_input, &QLineEdit::returnPressed, this, [this] { send_text_p(); });

    panel_chat_kansen = new QWidget(panel_control);
    panel_chat_kansen->setObjectName(QStringLiteral("panel_chat_kansen"));
    memo_table_kansen_left = new QPlainTextEdit(panel_chat_kansen);
    memo_table_kansen_right = new QPlainTextEdit(panel_chat_kansen);
    for (auto* m : {memo_table_kansen_left, memo_table_kansen_right}) {
        m->setReadOnly(true);
        m->setMaximumBlockCount(table_limits::kChatMemoLines);
    }
    panel_chat_kansen->setVisible(false);
    panel_chat_kansen->installEventFilter(this);

    button_config = tool_button(panel_control, QStringLiteral("⚙"), QStringLiteral("Settings"), QStringLiteral("button_config"));
    button_size = tool_button(panel_control, QStringLiteral("⤢"), QStringLiteral("Window size"), QStringLiteral("button_size"));
    button_haihu = tool_button(panel_control, QStringLiteral("牌譜"), QStringLiteral("Game records"), QStringLiteral("button_haihu"));
    button_key = tool_button(panel_control, QStringLiteral("⌨"), QStringLiteral("Downloads"), QStringLiteral("button_key"));
    button_i18n = tool_button(panel_control, QStringLiteral("文A"), QStringLiteral("Translate"), QStringLiteral("button_i18n"));
    button_list = tool_button(panel_control, QStringLiteral("☰"), QStringLiteral("Spectators"), QStringLiteral("button_list"));
    connect(button_size, &QToolButton::clicked, this, [this] { button_sizeClick(); });
    connect(button_i18n, &QToolButton::clicked, this, [this] { button_i18nClick(); });
    connect(button_list, &QToolButton::clicked, this, [this] { button_listClick(); });
    connect(button_haihu, &QToolButton::clicked, this, [this] {
        if (links_.show_log_browser)
            links_.show_log_browser();
    });
    connect(button_key, &QToolButton::clicked, this, [this] {
        if (links_.show_download_list)
            links_.show_download_list();
    });
    connect(button_config, &QToolButton::clicked, this, [this] { button_configClick(); });

    // The sound player's place in the strip.
    auto* speaker = new QLabel(panel_control);
    speaker->setObjectName(QStringLiteral("sound_manager"));
    speaker->setPixmap(picture_p(QStringLiteral("img_sound_on")));
    speaker->setFixedSize(24, 20);
    speaker->setToolTip(QStringLiteral("Sound"));
    sound_manager = speaker;
}

void Tform_table::panel_controlResize()
{
    const int W = panel_control->width();
    const int H = panel_control->height();
    panel_chat->setGeometry(73, 0, W - 146, H);
    panel_chat_kansen->setGeometry(73, panel_chat_kansen->y(), W - 146, std::max(panel_chat_kansen->height(), 60));
    button_list->move(W - button_list->width() - 2, H - button_list->height() - 2);
    button_i18n->move(W - button_list->width() - 2 - button_i18n->width() - 2, button_list->y());
    button_config->move(button_i18n->x(), 2);
    button_size->move(button_list->x(), 2);
    button_key->move(W - button_key->width() - 2, button_config->y() + button_config->height() + 2);
    button_haihu->move(button_config->x(), button_key->y());
    sound_manager->move(3, H - sound_manager->height() - 4);
    if (bool_init_done)
        FormResize();
}

void Tform_table::panel_chat_kansenResize()
{
    // The spectator chat: two memos side by side, each filling its half.
    const int half = panel_chat_kansen->width() / 2;
    const int h = panel_chat_kansen->height();
    memo_table_kansen_left->setGeometry(0, 2, half, h - 28);
    memo_table_kansen_right->setGeometry(half, 2, panel_chat_kansen->width() - half, h - 28);
}

void Tform_table::panel_chatResize()
{
    const int h = panel_chat->height();
    memo_table->setGeometry(0, 0, panel_chat->width(), h - 27);
    edit_chat_input->setGeometry(0, h - 24, memo_table->width(), 22);
}

// ---------------------------------------------------------------- sizing

void Tform_table::build_size_panel_p()
{
    panel_window_size = new QFrame(vgScene1);
    panel_window_size->setObjectName(QStringLiteral("panel_window_size"));
    panel_window_size->setFrameShape(QFrame::StyledPanel);
    panel_window_size->setAutoFillBackground(true);
    auto* grid = new QGridLayout(panel_window_size);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(2);
    const auto& choices = size_choices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        size_radio[i] = new QRadioButton(QString::fromLatin1(choices[i].text), panel_window_size);
        size_radio[i]->setObjectName(QLatin1String(choices[i].radio));
        grid->addWidget(size_radio[i], static_cast<int>(i % 9), static_cast<int>(i / 9));
    }
    button_size_ok2 = new QPushButton(QStringLiteral("OK"), panel_window_size);
    button_size_ok2->setObjectName(QStringLiteral("button_size_ok2"));
    grid->addWidget(button_size_ok2, 9, 0, 1, 2);
    connect(button_size_ok2, &QPushButton::clicked, this, [this] { button_size_ok2Click(); });
    panel_window_size->adjustSize();
    panel_window_size->setVisible(false);
}

void Tform_table::place_size_panel_p()
{
    // The panel stands at (626, 215) of the table picture, kept inside the view.
    const qreal s = vgScene1->rootScale();
    QPoint at(qRound(626 * s), qRound(215 * s));
    at.setX(std::max(0, std::min(at.x(), vgScene1->width() - panel_window_size->width())));
    at.setY(std::max(0, std::min(at.y(), vgScene1->height() - panel_window_size->height())));
    panel_window_size->move(at);
}

void Tform_table::setup_window_size2_p(int size_id)
{
    guarded([this](const QString& t) { debug_p(t); }, QStringLiteral("setup_window_size2_p"), [&] {
        const QSize screen = screen_size ? screen_size() : QSize();
        if (screen.width() <= 0)
            return;
        window_size_pad = frame_width ? frame_width() : 0;
        const int frame_h = std::max(0, frameGeometry().height() - height());
        const int chat = std::max(panel_control->height(), panel_control->minimumHeight());
        const TableSizePreset preset = table_size_preset(size_id);
        table_size_w = preset.width;
        table_size_h = preset.height;
        vgScene1->setRootScale(preset.scale);
        vgScene1->setFixedSize(preset.width, preset.height);
        // The width limits are the client area's: the frame comes on top of them.
        setMinimumWidth(preset.width);
        setMaximumWidth(preset.width);
        resize(preset.width, preset.height + chat);
        layout_p();
        if (links_.settings) {
            auto& s = links_.settings->table;
            s.table_size_id = size_id >= 0 && size_id <= 20 ? size_id : 0;
            s.table_size_chat = chat;
            s.table_size_width = preset.width + window_size_pad;
            s.table_size_height = height() + frame_h;
            s.table_size_scale = static_cast<float>(preset.scale);
            s.table_size_width_mat = preset.width;
            s.table_size_height_mat = preset.height;
        }
        if (y() + height() + frame_h > screen.height())
            move(x(), 0);
        fit_to_screen_p();
    });
}

void Tform_table::fit_to_screen_p()
{
    const QRect area = available_geometry ? available_geometry() : QRect();
    const QRect client = geometry();
    const QRect frame = frameGeometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    // Only moved: the size is the preset's, which the screen-height rule already keeps on screen.
    const QRect fitted = fit_to_screen(client, area, margins);
    if (fitted.topLeft() != client.topLeft())
        move(pos() + (fitted.topLeft() - client.topLeft()));
}

void Tform_table::build_shortcuts_p()
{
    const auto shortcut = [this](QAction*& action, const char* name, Qt::Key key, void (Tform_table::*handler)()) {
        action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    shortcut(rightM, "rightM", Qt::Key_Right, &Tform_table::rightMClick);
    shortcut(leftM, "leftM", Qt::Key_Left, &Tform_table::leftMClick);
    shortcut(upM, "upM", Qt::Key_Up, &Tform_table::upMClick);
    shortcut(downM, "downM", Qt::Key_Down, &Tform_table::downMClick);
}

void Tform_table::button_sizeClick()
{
    quietly(lcTable, QStringLiteral("button_sizeClick"), [this] {
        const int H = screen_size ? screen_size().height() : 0;
        for (std::size_t i = 0; i < size_choices().size(); ++i) {
            const int state = size_choice_enabled(size_choices()[i].id, H, live_size_panel_profile());
            if (state >= 0)
                size_radio[i]->setEnabled(state == 1);
        }
    });
    place_size_panel_p();
    button_size->setEnabled(false);
    button_config->setEnabled(false);
    panel_window_size->raise();
    panel_window_size->setVisible(true);
}

void Tform_table::button_size_ok2Click()
{
    for (std::size_t i = 0; i < size_choices().size(); ++i) {
        if (size_radio[i]->isChecked()) {
            setup_window_size2_p(size_choices()[i].id);
            break;
        }
    }
    panel_window_size->setVisible(false);
    for (auto* b : {button_size, button_key, button_config, button_haihu})
        b->setEnabled(true);
}

void Tform_table::FormResize()
{
    if (!bool_init_done || !links_.settings)
        return;
    auto& s = links_.settings->table;
    s.table_size_height = frameGeometry().height();
    s.table_size_chat = panel_control->height();
    s.table_size_width_mat = vgScene1->width();
    s.table_size_height_mat = vgScene1->height();
}

void Tform_table::layout_p()
{
    if (!vgScene1 || !panel_control)
        return;
    // The scene at the top, the control strip under it taking the rest of the height.
    vgScene1->move(0, 0);
    const int strip = std::max(panel_control->minimumHeight(), height() - vgScene1->height());
    panel_control->setGeometry(0, vgScene1->height(), width(), strip);
}

void Tform_table::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layout_p();
    FormResize();
}

void Tform_table::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (bool_init_done && links_.settings) {
        links_.settings->table.table_x = x();
        links_.settings->table.table_y = y();
    }
}

bool Tform_table::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_chat_input && chat_arrow_key_p(event))
        return true;
    if (event->type() == QEvent::Resize) {
        if (watched == panel_control)
            panel_controlResize();
        else if (watched == panel_chat)
            panel_chatResize();
        else if (watched == panel_chat_kansen)
            panel_chat_kansenResize();
    }
    return QWidget::eventFilter(watched, event);
}

QString Tform_table::get_bs_f()
{
    if (!bool_tag_added) {
        bool_tag_added = true;
        return {};
    }
    return links_.i18n ? links_.i18n->translate_f(QStringLiteral("TAG_BS")) : QStringLiteral("& ");
}

void Tform_table::closeEvent(QCloseEvent* event)
{
    // The table window never closes itself: closing asks whether to quit the program.
    event->ignore();
    if (links_.show_quit_dialog)
        links_.show_quit_dialog(this);
}

void Tform_table::focusTimerTimer()
{
    quietly(lcTable, QStringLiteral("focusTimerTimer"), [this] {
        if (!isVisible())
            return;
        edit_chat_input->setFocus();
        focusTimer.stop();
    });
}

void Tform_table::taskbarTimerTimer()
{
    quietly(lcTable, QStringLiteral("taskbarTimerTimer"), [this] {
        if (!isVisible())
            return;
        taskbarTimer.stop();
        if (links_.hide_taskbar)
            links_.hide_taskbar();
    });
}

// ---------------------------------------------------------------- the controller

void Tform_table::fill_refs_p(TableRefs& r)
{
    lend_table_items(r, *this);
    for (int i = 0; i < 4; ++i) {
        r.img_chat_ng[i] = img_chat_ng[i];
    }
    r.panel_message = panel_message;
    r.effect_next = effect_next.get();
    for (std::size_t i = 0; i < action_button.size(); ++i)
        r.action_button[i] = action_button[i];
    r.button_naki_on = button_naki_on;
    r.button_naki_off = button_naki_off;
    r.button_ron_on = button_ron_on;
    r.button_ron_off = button_ron_off;
    r.button_getout2 = button_getout2;
    r.UseRed5CB = UseRed5CB;
    r.UseRed3CB = UseRed3CB;
    r.label_url_log = label_url_log;
    r.label_url_user = label_url_user;

    SceneWindowItems& w = r.scene;
    for (int s = 0; s < 4; ++s) {
        w.effect_tedasi[s] = effect_tedasi[s].get();
        w.img_tedasi_tmp[s] = img_tedasi_tmp[s];
        w.effect_tedasi_sutehai[s] = effect_tedasi_sutehai[s].get();
        w.img_tedasi_sutehai_tmp[s] = img_tedasi_sutehai_tmp[s];
    }
    w.paiselecter = paiselecter;
    w.label_limit = label_limit;
    w.UseRed5CB = UseRed5CB;
    w.UseRed3CB = UseRed3CB;
}

void Tform_table::on_create_p()
{
    quietly(lcTable, QStringLiteral("on_create_p"), [this] {
        mj = links_.controller;
        if (mj) {
            mj->output = [this](const QString& t) { debug_p(t); };
            fill_refs_p(mj->refs);
            mj->window = this;
            if (links_.settings)
                mj->followChoices(&links_.settings->choices);
            mj->replay = links_.replay;
            mj->sounds.player = player_;
            mj->tile_templates = templates_->lookup();
            mj->bg = Root1;
            mj->on_pool_progress = links_.pool_progress;
            mj->on_create_p();
            mj->init_led_pos_p();
            mj->setup_button_p();
            mj->audience = false;
        }
        timer_twitter_delay.stop();
        timer_twitter_delay.setInterval(1000);
        timer_twitter_delay.setOnTimer([this] { on_timer_twitter_delay_p(); });
    });
}

void Tform_table::on_destroy_p()
{
    quietly(lcTable, QStringLiteral("on_destroy_p controller"), [this] {
        if (mj)
            mj->on_destroy_p();
    });
    // The controller outlives the window: it lets go of everything the window lent it.
    quietly(lcTable, QStringLiteral("on_destroy_p controller reset"), [this] {
        if (!mj)
            return;
        mj->output = {};
        mj->window = nullptr;
        mj->replay = nullptr;
        mj->refs = {};
        mj->bg = nullptr;
        mj->sounds.player = nullptr;
        mj->tile_templates = {};
        mj->on_pool_progress = {};
        mj = nullptr;
    });
    quietly(lcTable, QStringLiteral("on_destroy_p twitter reset"), [this] { twit.reset(); });
    quietly(lcTable, QStringLiteral("on_destroy_p timers"), [this] {
        timer_twitter_delay.stop();
        timer_twitter_delay.setOnTimer({});
        focusTimer.stop();
        taskbarTimer.stop();
    });
}

QPixmap Tform_table::picture_p(const QString& name) const
{
    return pictures_ ? pictures_->picture(name) : QPixmap();
}

// ---------------------------------------------------------------- send paths and chat

void Tform_table::sendText_p(const QString& t)
{
    quietly(lcTable, QStringLiteral("sendText_p"), [&] {
        if (links_.sender)
            links_.sender->sendText_p(QStringLiteral("8%") + t);
    });
}

void Tform_table::sendText_normal_p(const QString& t)
{
    quietly(lcTable, QStringLiteral("sendText_normal_p"), [&] {
        if (links_.sender)
            links_.sender->sendText_p(t);
    });
}

void Tform_table::debug_p(const QString& text)
{
    quietly(lcTable, QStringLiteral("debug_p"), [&] {
        // The lines of one burst go in together when it ends (outside a burst, at once): a shown
        // memo lays its last lines out again for every append, which a burst of refused lines made
        // most of their cost.
        heldMemoLines_.append(text);
        // More than the memo keeps would go again at once.
        if (heldMemoLines_.size() > table_limits::kChatMemoLines)
            heldMemoLines_.removeFirst();
        if (heldMemoLines_.size() == 1)
            LineBurst::hold(this, [this] { appendChatLines(std::exchange(heldMemoLines_, {})); });
    });
}

void Tform_table::appendChatLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    // A paragraph separator parts the lines as their own appends would: a line's own line break,
    // even one that ends it, stays a break of its own.
    memo_table->appendPlainText(lines.join(QChar::ParagraphSeparator));
    // A caret at the end moves along with an appended line; moving it there again costs a layout
    // of the line. A selection still goes, as a move would take it.
    const QTextCursor caret = memo_table->textCursor();
    if (!caret.atEnd() || caret.hasSelection())
        memo_table->moveCursor(QTextCursor::End);
    memo_table->ensureCursorVisible();
}

void Tform_table::clearChatMemo()
{
    heldMemoLines_.clear();
    memo_table->clear();
}

void Tform_table::send_text_p()
{
    if (!edit_chat_input->hasFocus())
        return;
    QString text = edit_chat_input->text();
    if (text.isEmpty() || text.size() >= kChatLimit)
        return;
    text.replace(QLatin1Char('%'), QStringLiteral("％"));
    if (text == QLatin1String("/h")) {
        sendText_p(QStringLiteral("c%51"));
        clearChatMemo();
    } else if (text == QLatin1String("/o")) {
        sendText_p(QStringLiteral("c%52"));
        clearChatMemo();
    } else {
        sendText_normal_p(QStringLiteral("22%") + objectName() + QLatin1Char('%') + text);
        edit_chat_input->clear();
    }
}

void Tform_table::button_i18nClick()
{
    quietly(lcTable, QStringLiteral("button_i18nClick"), [this] {
        static const QString open = QStringLiteral("<i18n>");
        static const QString close = QStringLiteral("</i18n>");
        const QString all = edit_chat_input->text();
        if (edit_chat_input->hasSelectedText()) {
            const int start = edit_chat_input->selectionStart();
            const QString part = edit_chat_input->selectedText();
            if (part.contains(open) && part.contains(close))
                return;
            edit_chat_input->setText(all.left(start) + open + part + close + all.mid(start + part.size()));
        } else {
            if (all.contains(open) && all.contains(close))
                return;
            edit_chat_input->setText(open + all + close);
        }
    });
}

void Tform_table::button_listClick()
{
    sendText_normal_p(QStringLiteral("34"));
    edit_chat_input->setFocus();
}

void Tform_table::label_name_click_p(int seat)
{
    if (mj && in_range(seat, 4))
        edit_chat_input->setText(edit_chat_input->text() + mj->player_name_of(seat));
}

void Tform_table::user_exit_p(const QString& name)
{
    quietly(lcTable, QStringLiteral("user_exit_p"), [&] {
        for (auto* label : label_name) {
            if (label && label->text() == name) {
                label->setText(QString());
                return;
            }
        }
    });
}

void Tform_table::kyokuLog_p()
{
    if (mj)
        mj->kyokuLog_p();
}

void Tform_table::endLog_p()
{
    if (mj)
        mj->endLog_p();
}

void Tform_table::getout_p()
{
    // A game that has reached its end is recorded before the table goes.
    endLog_p();
    quietly(lcTable, QStringLiteral("getout_p timers"), [this] {
        if (!mj)
            return;
        mj->timer_hide_sutehai.stop();
        if (mj->tiles136)
            mj->tiles136->time_all_off_p();
    });
    quietly(lcTable, QStringLiteral("getout_p hide"), [this] { hide(); });
    quietly(lcTable, QStringLiteral("getout_p clear"), [this] {
        if (mj && mj->tiles136)
            mj->tiles136->clear_all_p();
        if (mj)
            mj->clear_result_panel_p();
        if (links_.get_out_from_table)
            links_.get_out_from_table();
    });
    if (links_.enable_show_timer)
        links_.enable_show_timer();
}

void Tform_table::button_agari_testClick()
{
    if (mj)
        mj->draw_agari_p(0, QStringLiteral("4,4,36,13,<33.33.33>,(30.30.30),(28.28.28),@4@"));
}

void Tform_table::button_result_haihuClick()
{
    if (mj && mj->log_id > 0 && links_.open_url && links_.settings)
        links_.open_url(links_.settings->server.web + QStringLiteral("/log/") + QString::number(mj->log_id));
}

void Tform_table::button_result_homepageClick()
{
    if (mj && mj->user_id_1st > 0 && links_.open_url && links_.settings)
        links_.open_url(links_.settings->server.web + QStringLiteral("/community/user/") +
                        QString::number(mj->user_id_1st));
}

// ---------------------------------------------------------------- what the controller asks

void Tform_table::set_name_label_p(int seat, const QString& text)
{
    if (in_range(seat, 4) && label_name[seat])
        label_name[seat]->setText(text);
}

void Tform_table::focus_chat_input_p()
{
    if (isVisible() && edit_chat_input && edit_chat_input->isVisible())
        edit_chat_input->setFocus();
}

bool Tform_table::sound_ok_f() const { return mj && mj->sounds.sound_ok_f(); }

void Tform_table::hide_yaku_p() { set_shown(img_monitor_black, false); }

void Tform_table::clear_Data_ranking_p()
{
    for (auto& column : Data_ranking)
        column.fill(QString());
}

void Tform_table::set_Data_ranking_cell_p(int col_, int row_, const QString& text)
{
    if (in_range(col_, static_cast<int>(Data_ranking.size())) && in_range(row_, static_cast<int>(Data_ranking[0].size())))
        Data_ranking[static_cast<std::size_t>(col_)][static_cast<std::size_t>(row_)] = text;
}

void Tform_table::clear_tweet_texts_p()
{
    text_tweet_result.clear();
    text_tweet_last.clear();
}

void Tform_table::reset_tools_for_new_game_p()
{
    for (auto* b : {button_key, button_size, button_config})
        if (b)
            b->setEnabled(true);
    if (panel_window_size)
        panel_window_size->setVisible(false);
    for (auto* p : {panel_twitter_conf, panel_twitter_pin, panel_config_twitter, panel_config})
        set_shown(p, false);
}

bool Tform_table::check_diff_always_on() const
{
    return links_.settings && links_.settings->choices.diff_always_on;
}

QString Tform_table::web_address_f() const { return links_.settings ? links_.settings->server.web : QString(); }

void Tform_table::check_red_boxes_p()
{
    UseRed5CB->setChecked(true);
    UseRed3CB->setChecked(true);
}

} // namespace velmor
