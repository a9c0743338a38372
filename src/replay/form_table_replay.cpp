#include "replay/form_table_replay.h"

#include "base/log_categories.h"
#include "base/settings.h"
#include "game/interpreters/mahjong_client_replay.h"
#include "game/presentation/seat_panels.h"
#include "game/names.h"
#include "game/size_presets.h"
#include "game/presentation/table_centre.h"
#include "game/table_limits.h"
#include "i18n/i18n.h"
#include "media/picture_store.h"
#include "media/sound_player.h"
#include "media/tile_pictures.h"
#include "scene/table_state.h"
#include "scene/template_store.h"
#include "vg/vg_items.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <cmath>

namespace velmor {

namespace {
Tform_table_replay* g_form_table_replay = nullptr;

constexpr auto label_item = &vg::make_label;
constexpr auto picture_item = &vg::make_picture;

// The replay's panels are dark unless they say otherwise.
vg::TvgPanel* panel_item(vg::TvgObject* parent, QRectF at, const QString& name, QColor fill = QColor(0, 0, 0, 170))
{
    vg::TvgPanel* panel = vg::make_panel(parent, at, name);
    panel->setFillColor(fill);
    return panel;
}

vg::TvgButton* button_item(vg::TvgObject* parent, const QString& caption, QRectF at, const QString& name)
{
    return vg::make_button(parent, caption, at, 10, name);
}

const char* const kDigitColours[5] = {"yellow", "orange", "pink", "red", "white"};
const char* const kMatColours[3] = {"blue", "green", "black"};
} // namespace

Tform_table_replay* form_table_replay() { return g_form_table_replay; }

std::unique_ptr<ReplayControlsView> make_controls_view(Tform_table_replay& w);


Tform_table_replay::Tform_table_replay(Links links, QWidget* parent) : QWidget(parent), links_(std::move(links))
{
    g_form_table_replay = this;
    setObjectName(QStringLiteral("form_table_replay"));
    setWindowTitle(QStringLiteral("Velmor"));
    screen_size = links_.screen_size;
    if (!screen_size)
        screen_size = [] {
            const QScreen* screen = QGuiApplication::primaryScreen();
            return screen ? screen->size() : QSize();
        };
    templates_ = std::make_unique<TemplateStore>(*links_.pictures);
    controls_view_ = make_controls_view(*this);
    cues.player = links_.sound_player;
    cues.sound_ok = [this] { return sound_ok_f(); };
    cues.sound_set = [this] { return sound_id(); };

    bool_init_done = false;
    quietly(lcTable, QStringLiteral("create"), [this] {
        build_scene_p();
        build_playback_bar_p();
        build_config_panel_p();
        build_size_panel_p();
        memo_table = new QPlainTextEdit(this);
        memo_table->setObjectName(QStringLiteral("memo_table"));
        memo_table->setReadOnly(true);
        memo_table->setMaximumBlockCount(table_limits::kDiagnosticsMemoLines);
        memo_table->hide();

        ReplayWindowPlace* place = links_.settings ? &links_.settings->replay : nullptr;
        followSettings();
        for (auto* mark : img_tedasi)
            mark->setVisible(false);
        int size_id = place ? place->table_size_id_replay : 0;
        if (size_id <= 0 || size_id > 20)
            size_id = 0;
        for (std::size_t i = 0; i < size_choices().size(); ++i)
            size_radio[i]->setChecked(size_choices()[i].id == size_id);
        if (place)
            move(place->table_x_replay, place->table_y_replay);
        setup_window_size2_p(size_id);
        if (place) {
            trackbar_sound->setValue(place->sound_volume_replay);
            spin_replay_time->setValue(place->time_replay);
        }
        trackbar_soundChange();
        on_create_p();
    });
    quietly(lcTable, QStringLiteral("register_captions_p"), [this] { register_captions_p(); });
    bool_init_done = true;
}

Tform_table_replay::~Tform_table_replay()
{
    quietly(lcTable, QStringLiteral("store_settings_p"), [this] { store_settings_p(); });
    on_destroy_p();
    // The live table may still ask for its sounds while the program ends: silence from here on.
    cues.player = nullptr;
    if (g_form_table_replay == this)
        g_form_table_replay = nullptr;
}

void Tform_table_replay::on_create_p()
{
    quietly(lcTable, QStringLiteral("on_create_p"), [this] {
        mj = std::make_unique<TMahjongEngine_replay>();
        mj->output = [this](const QString& t) { debug_p(t); };
        fill_refs_p(mj->refs);
        mj->window = this;
        if (links_.settings)
            mj->followChoicesFromCreation(&links_.settings->choices);
        mj->tile_templates = templates_->lookup();
        mj->on_pool_progress = links_.pool_progress;
        mj->on_pool_progress_restart = links_.pool_progress_restart;
        mj->I18n = links_.i18n;
        mj->make_client = TMahjongClient_replay::factory();
        mj->on_create_p();
        mj->init_led_pos_p();
        mj->setup_button_p();
        // The replay always watches the table.
        mj->audience = true;
        mj->hide_buttons_p();
        table_state = mj.get();
        interpreter_state = mj->client.get();
        if (links_.rounds) {
            // The stepping takes its lines through the controller.
            TextLookup tr;
            if (links_.i18n)
                tr = text_lookup(*links_.i18n);
            own_driver_ = std::make_unique<ReplayDriver>(*mj, *controls_view_, *links_.rounds, tr);
            own_driver_->set_replay_interval_p(int(spin_replay_time->value()));
            mj->driver = own_driver_.get();
            driver = own_driver_.get();
            sink = mj.get();
        }
    });
}

void Tform_table_replay::on_destroy_p()
{
    table_state = nullptr;
    interpreter_state = nullptr;
    driver = nullptr;
    sink = nullptr;
    if (mj)
        mj->driver = nullptr;
    quietly(lcTable, QStringLiteral("destroy driver"), [this] { own_driver_.reset(); });
    quietly(lcTable, QStringLiteral("destroy controller"), [this] {
        if (mj)
            mj->on_destroy_p();
    });
    quietly(lcTable, QStringLiteral("destroy controller reset"), [this] { mj.reset(); });
}

QPixmap Tform_table_replay::picture_p(const QString& name) const { return links_.pictures->picture(name); }

// ---------------------------------------------------------------- the scene

void Tform_table_replay::build_scene_p()
{
    stage_ = std::make_unique<vg::TvgStage>();
    Root1 = stage_->root();
    vgScene1 = new vg::TvgSceneView(stage_.get(), this);
    vgScene1->setObjectName(QStringLiteral("vgScene1"));
    vgScene1->move(0, 0);
    // The window takes the keys: a focused view would scroll on the arrow and Home keys.
    vgScene1->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);

    img_table = stage_->img_table();
    img_table->setObjectName(QStringLiteral("img_table"));
    img_table->setPicture(picture_p(QStringLiteral("img_mat_blue")));
    img_table->setSize(vg::TvgStage::kTableWidth, vg::TvgStage::kTableHeight);
    // A right click on the table passes nothing in a replay: it is watched, never played.

    // Everything that lies on the table is a child of the table picture, so that a zoom of the
    // picture takes it along; the playback and summary bars, the panels of settings, the result
    // window and the final labels stay above, unscaled. The centre, the name plates and the panels
    // round them are the live table's (table_centre.h).
    build_table_centre(*this, *img_table, [this](const QString& name) { return picture_p(name); },
                       replay_centre_profile());
    // A hover over the centre, a seat wind or a score row shows the other seats' differences.
    const auto watch_hover = [this](vg::TvgObject* item) {
        item->setHitTest(true);
        item->setOnMouseEnter([this] { dif_enter_p(); });
        item->setOnMouseLeave([this] { dif_leave_p(); });
    };
    watch_hover(img_center_front);
    for (int s = 0; s < 4; ++s) {
        watch_hover(panel_digit[s]);
        for (vg::TvgImage* wind : img_seat[s])
            watch_hover(wind);
    }

    label_name_final = label_item(Root1, QString(), {215, 300, 400, 40}, 18, QStringLiteral("label_name_final"));
    label_point_final = label_item(Root1, QString(), {215, 350, 400, 40}, 18, QStringLiteral("label_point_final"));
    for (auto* l : {label_name_final, label_point_final}) {
        l->setAlignment(Qt::AlignCenter);
        l->setVisible(false);
    }

    label_yaku = label_item(Root1, QString(), {105, 210, 694, 24}, 12, QStringLiteral("label_yaku"));
    label_yaku->setVisible(false);
    build_result_window_p();
    static const QPointF maisu_at[4] = {{560, 560}, {640, 250}, {250, 180}, {170, 480}};
    for (int s = 0; s < 4; ++s) {
        panel_maisu[s] = panel_item(img_table, {maisu_at[s].x(), maisu_at[s].y(), 40, 20},
                                    QStringLiteral("panel_maisu_") + seat_suffix(s));
        panel_maisu[s]->setVisible(false);
    }

    // The summary bar of a won hand: a click hides it.
    panel_yaku_replay = panel_item(Root1, {105, 167, 694, 36}, QStringLiteral("panel_yaku_replay"), QColor(0, 0, 0, 200));
    panel_yaku_replay->setOpacity(0.9);
    panel_yaku_replay->setCornerRadius(6);
    panel_yaku_replay->setOnClick([this] { panel_yaku_replayClick(); });
    label_yaku_replay = label_item(panel_yaku_replay, QString(), {0, 0, 694, 36}, 16, QStringLiteral("label_yaku_replay"));
    QFont barFont(QStringLiteral("Noto Sans CJK JP"));
    barFont.setPixelSize(16);
    barFont.setBold(true);
    label_yaku_replay->setFont(barFont);
    label_yaku_replay->setAlignment(Qt::AlignCenter);
    label_yaku_replay->setWordWrap(false);
    label_yaku_replay->setHitTest(false);
    panel_yaku_replay->setVisible(false);

    effect_tile_glow_yellow = std::make_unique<vg::TvgGlowEffect>(QColor(0xFF, 0xD7, 0x00), 1.2, 0.9);
    effect_tile_glow_blue = std::make_unique<vg::TvgGlowEffect>(QColor(0x72, 0x8E, 0xE1), 1.2, 0.9);
    effect_tile_inner_glow_gray = std::make_unique<vg::TvgInnerGlowEffect>(QColor(0x09, 0x1C, 0x43), 2, 0.8);
}

void Tform_table_replay::build_playback_bar_p()
{
    // The bar lies in a strip of its own below the table, so that it covers nothing of the table
    // (the own wall and its wall-break mark lay under it over the table); the hint box's caption
    // widens it by 44. Its notice beside it takes the rest of the strip.
    const qreal top = vg::TvgStage::kTableHeight;
    stage_->setSceneRect(0, 0, vg::TvgStage::kTableWidth, top + kBarStripHeight);
    Root1->setSize(vg::TvgStage::kTableWidth, top + kBarStripHeight);
    vgScene1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    constexpr qreal kBarWidth = 560 + 44;
    panel_control_replay = panel_item(Root1, {4, top + 2, kBarWidth, 44}, QStringLiteral("panel_control_replay"),
                                      QColor(12, 12, 16, 230));
    panel_control_replay->setOpacity(0.8);
    panel_control_replay->setCornerRadius(6);
    panel_control_replay->setOnDoubleClick([this] { panel_control_replayDblClick(); });
    // The interval box's label.
    label_item(panel_control_replay, QStringLiteral("ms"), {4, 2, 24, 19}, 8, QStringLiteral("Image13"));
    spin_replay_time = new vg::TvgSpinBox(panel_control_replay);
    spin_replay_time->setOwnedByParent(true);
    spin_replay_time->setObjectName(QStringLiteral("spin_replay_time"));
    spin_replay_time->setPosition(29, 2);
    spin_replay_time->setSize(100, 19);
    spin_replay_time->setRange(ReplayWindowPlace::kMinInterval, ReplayWindowPlace::kMaxInterval);
    spin_replay_time->setIncrement(50);
    spin_replay_time->setDecimals(0);
    spin_replay_time->setValue(200);
    spin_replay_time->setOnChange([this] { spin_replay_timeChange(); });
    img_sound_on = picture_item(panel_control_replay, picture_p(QStringLiteral("img_sound_on")), 6, 24,
                                QStringLiteral("img_sound_on"));
    img_sound_off = picture_item(panel_control_replay, picture_p(QStringLiteral("img_sound_off")), 6, 24,
                                 QStringLiteral("img_sound_off"));
    for (auto* i : {img_sound_on, img_sound_off})
        i->setSize(18, 16);
    img_sound_off->setVisible(false);
    trackbar_sound = new vg::TvgTrackBar(panel_control_replay);
    trackbar_sound->setOwnedByParent(true);
    trackbar_sound->setObjectName(QStringLiteral("trackbar_sound"));
    trackbar_sound->setPosition(29, 26);
    trackbar_sound->setSize(100, 15);
    trackbar_sound->setRange(0, 1);
    trackbar_sound->setValue(0.5);
    trackbar_sound->setTracking(true);
    trackbar_sound->setOnChange([this] { trackbar_soundChange(); });

    // The seven step buttons, centred in the bar.
    static const char* const names[ReplayControlsView::ButtonCount] = {
        "button_replay_round_last", "button_replay_first", "button_replay_stop", "button_replay_play",
        "button_replay_forward", "button_replay_last", "button_replay_round_next"};
    // Media-player symbols from the geometric shapes every font has: previous round, back to the
    // start, stop, play, one step, to the end, next round.
    static const char16_t* const symbols[ReplayControlsView::ButtonCount] = {
        u"\u25C0\u25C0", u"|\u25C0", u"\u25A0", u"\u25B6", u"\u25B6|", u"\u25B6\u25B6|", u"\u25B6\u25B6"};
    const qreal layoutLeft = (560 - 248) / 2.0;
    constexpr qreal kCaption = 44;
    for (int i = 0; i < ReplayControlsView::ButtonCount; ++i) {
        button_replay[i] = button_item(panel_control_replay, QString::fromUtf16(symbols[i]),
                                       {layoutLeft - 2 + 36 * i, 4, 34, 34}, QLatin1String(names[i]));
        button_replay[i]->setFontSize(10);
    }
    button_replay[int(Button::RoundLast)]->setOnClick([this] { button_replay_round_lastClick(); });
    button_replay[int(Button::First)]->setOnClick([this] { button_replay_firstClick(); });
    button_replay[int(Button::Stop)]->setOnClick([this] { button_replay_stopClick(); });
    button_replay[int(Button::Play)]->setOnClick([this] { button_replay_playClick(); });
    button_replay[int(Button::Forward)]->setOnClick([this] { button_replay_forwardClick(); });
    button_replay[int(Button::Last)]->setOnClick([this] { button_replay_lastClick(); });
    button_replay[int(Button::RoundNext)]->setOnClick([this] { button_replay_round_nextClick(); });
    for (auto* b : button_replay)
        b->setEnabled(false);

    checkbox_hint = new vg::TvgCheckBox(QString(), panel_control_replay);
    checkbox_hint->setOwnedByParent(true);
    checkbox_hint->setObjectName(QStringLiteral("checkbox_hint"));
    checkbox_hint->setPosition(407, 11);
    checkbox_hint->setSize(18 + kCaption, 20);
    checkbox_hint->setFontSize(9);
    checkbox_hint->setOnChange([this] { checkbox_hintChange(); });
    img_hint = picture_item(panel_control_replay, picture_p(QStringLiteral("img_hint")), 426 + kCaption, 5,
                            QStringLiteral("img_hint"));
    img_hint->setSize(22, 32);
    img_hint->setOnClick([this] { img_hintClick(); });
    button_config = button_item(panel_control_replay, QStringLiteral("\u2699"), {452 + kCaption, 4, 34, 34},
                                QStringLiteral("button_config"));
    button_config->setOnClick([this] { button_configClick(); });
    button_size_change = button_item(panel_control_replay, QStringLiteral("\u2922"), {488 + kCaption, 4, 34, 34},
                                     QStringLiteral("button_size_change"));
    button_size_change->setOnClick([this] { button_size_changeClick(); });
    button_exit = button_item(panel_control_replay, QStringLiteral("\u2715"), {524 + kCaption, 4, 34, 34},
                              QStringLiteral("button_exit"));
    button_exit->setOnClick([this] { button_exitClick(); });
    for (auto* b : {button_config, button_size_change, button_exit})
        b->setFontSize(13);

    const qreal noticeLeft = 4 + kBarWidth + 6;
    label_replay_notice = label_item(Root1, QString(), {noticeLeft, top + 2, vg::TvgStage::kTableWidth - noticeLeft - 4, 44},
                                     9, QStringLiteral("label_replay_notice"));
    label_replay_notice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_replay_notice->setWordWrap(true);
    label_replay_notice->setFontColor(QColor(255, 196, 110));
    label_replay_notice->setHitTest(false);
    label_replay_notice->setVisible(false);
    if (links_.i18n)
        links_.i18n->register_caption(this, QStringLiteral("REPLAY_LABEL_HINT"),
                                      [this](const QString& t) { checkbox_hint->setText(t); });
}

void Tform_table_replay::build_config_panel_p()
{
    panel_config = panel_item(Root1, {527, 289, 290, 200}, QStringLiteral("panel_config"), QColor(10, 10, 14, 220));
    panel_config->setCornerRadius(6);
    auto* digitCaption = label_item(panel_config, QString(), {10, 6, 270, 20}, 10, QStringLiteral("label_digit_conf"));
    for (int c = 0; c < 5; ++c) {
        img_digit_conf[c] = picture_item(panel_config, picture_p(QStringLiteral("img_digit_conf_") + QLatin1String(kDigitColours[c])),
                                         14 + 54 * c, 30, QStringLiteral("img_digit_conf_") + QLatin1String(kDigitColours[c]));
        img_digit_conf[c]->setSize(40, 24);
        img_digit_conf[c]->setOnClick([this, c] { img_digit_confClick(c); });
        radio_digit[c] = new vg::TvgRadioButton(panel_config);
        radio_digit[c]->setOwnedByParent(true);
        radio_digit[c]->setObjectName(QStringLiteral("radio_digit_") + QLatin1String(kDigitColours[c]));
        radio_digit[c]->setGroupName(QStringLiteral("replay_digit"));
        radio_digit[c]->setPosition(26 + 54 * c, 58);
        radio_digit[c]->setSize(20, 18);
        radio_digit[c]->setOnClick([this, c] { radio_digitClick(c); });
    }
    auto* matCaption = label_item(panel_config, QString(), {10, 82, 270, 20}, 10, QStringLiteral("label_mat_select"));
    for (int m = 0; m < 3; ++m) {
        const QString colour = QLatin1String(kMatColours[m]);
        img_mat_select[m] = picture_item(panel_config, picture_p(QStringLiteral("img_mat_select_") + colour), 20 + 90 * m, 106,
                                         QStringLiteral("img_mat_select_") + colour);
        img_mat_select[m]->setSize(70, 44);
        img_mat_select[m]->setOnClick([this, m] { img_mat_selectClick(m); });
        effect_mat_select[m] = std::make_unique<vg::TvgGlowEffect>(QColor(0xFF, 0xD7, 0x00), 1.2, 0.9);
        effect_mat_select[m]->setParent(img_mat_select[m]);
        effect_mat_select[m]->setEnabled(false);
        radio_mat_select[m] = new vg::TvgRadioButton(panel_config);
        radio_mat_select[m]->setOwnedByParent(true);
        radio_mat_select[m]->setObjectName(QStringLiteral("radio_mat_select_") + colour);
        radio_mat_select[m]->setGroupName(QStringLiteral("replay_mat"));
        radio_mat_select[m]->setPosition(46 + 90 * m, 152);
        radio_mat_select[m]->setSize(20, 18);
        radio_mat_select[m]->setOnClick([this, m] { radio_mat_selectClick(m); });
    }
    button_config_ok = button_item(panel_config, QStringLiteral("OK"), {105, 172, 80, 24}, QStringLiteral("button_config_ok"));
    button_config_ok->setOnClick([this] { button_config_okClick(); });
    if (links_.i18n) {
        links_.i18n->register_caption(this, QStringLiteral("APP_LABEL_DIGIT_COLOUR"),
                                      [digitCaption](const QString& t) { digitCaption->setText(t); });
        links_.i18n->register_caption(this, QStringLiteral("APP_LABEL_MAT"),
                                      [matCaption](const QString& t) { matCaption->setText(t); });
    }
    panel_config->setVisible(false);
}

void Tform_table_replay::build_result_window_p()
{
    // 500 x 300 in the middle of the table; three players shorten it to 255.
    result_window = panel_item(Root1, {165, 190, 500, 300}, QStringLiteral("result_window"), QColor(10, 10, 14, 225));
    result_window->setCornerRadius(6);
    auto* caption = label_item(result_window, QString(), {0, 6, 500, 30}, 15, QStringLiteral("label_result_caption"));
    caption->setAlignment(Qt::AlignCenter);
    // Rows 55 apart; a highlighted row is a panel holding its caption, name and points, a plain row
    // three labels over the same place.
    const auto row_top = [](int row) { return 45.0 + 55.0 * row; };
    const auto row_labels = [this](vg::TvgObject* parent, qreal top, const QString& suffix, vg::TvgLabel*& rank,
                                   vg::TvgLabel*& name, vg::TvgLabel*& point) {
        rank = label_item(parent, QString(), {20, top, 70, 40}, 16, QStringLiteral("label_rank_") + suffix);
        name = label_item(parent, QString(), {100, top, 230, 40}, 15, QStringLiteral("label_rank_%1_username").arg(suffix));
        point = label_item(parent, QString(), {340, top, 130, 40}, 16, QStringLiteral("label_rank_%1_point").arg(suffix));
        point->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (auto* l : {rank, name})
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    for (int row = 0; row < 3; ++row) {
        const QString n = QString::number(row + 1);
        panel_rank[row] = panel_item(result_window, {10, row_top(row), 480, 50}, QStringLiteral("panel_rank_") + n,
                                     QColor(150, 110, 20, 150));
        panel_rank[row]->setCornerRadius(4);
        row_labels(panel_rank[row], 5, n, label_rank[row], label_rank_username[row], label_rank_point[row]);
    }
    for (int row = 1; row < 3; ++row) {
        const QString n = QString::number(row + 1);
        const auto i = static_cast<std::size_t>(row - 1);
        row_labels(result_window, row_top(row) + 5, n, label_rank_plain[i], label_rank_username_plain[i],
                   label_rank_point_plain[i]);
        label_rank_plain[i]->setObjectName(QStringLiteral("label_rank_%1_plain").arg(n));
        label_rank_username_plain[i]->setObjectName(QStringLiteral("label_rank_%1_username_plain").arg(n));
        label_rank_point_plain[i]->setObjectName(QStringLiteral("label_rank_%1_point_plain").arg(n));
    }
    row_labels(result_window, row_top(3) + 5, QStringLiteral("4"), label_rank[3], label_rank_username[3],
               label_rank_point[3]);
    for (auto* p : panel_rank)
        p->bringToFront();
    if (links_.i18n) {
        links_.i18n->register_caption(this, QStringLiteral("TITLE_GAME_RESULT"),
                                      [caption](const QString& t) { caption->setText(t); });
        for (int row = 0; row < 4; ++row) {
            std::vector<vg::TvgLabel*> captions{label_rank[row]};
            if (row == 1 || row == 2)
                captions.push_back(label_rank_plain[static_cast<std::size_t>(row - 1)]);
            links_.i18n->register_caption(this, QStringLiteral("RANK_%1").arg(row + 1), [captions](const QString& t) {
                for (auto* l : captions)
                    l->setText(t);
            });
        }
    }
    result_window->setVisible(false);
}

void Tform_table_replay::build_size_panel_p()
{
    panel_size_change = new QFrame(this);
    panel_size_change->setObjectName(QStringLiteral("panel_size_change"));
    panel_size_change->setFrameShape(QFrame::StyledPanel);
    panel_size_change->setAutoFillBackground(true);
    auto* grid = new QGridLayout(panel_size_change);
    const auto& choices = size_choices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        size_radio[i] = new QRadioButton(QString::fromLatin1(choices[i].text), panel_size_change);
        size_radio[i]->setObjectName(QLatin1String(choices[i].radio));
        grid->addWidget(size_radio[i], int(i % 9), int(i / 9));
    }
    BitmapButton1 = new QPushButton(QStringLiteral("OK"), panel_size_change);
    BitmapButton1->setObjectName(QStringLiteral("BitmapButton1"));
    grid->addWidget(BitmapButton1, 9, 0, 1, 2);
    connect(BitmapButton1, &QPushButton::clicked, this, [this] { BitmapButton1Click(); });
    panel_size_change->adjustSize();
    panel_size_change->hide();
}

void Tform_table_replay::register_captions_p()
{
    if (!links_.i18n)
        return;
    links_.i18n->register_caption(this, QStringLiteral("REPLAY_WINDOW_TITLE"), [this](const QString& t) {
        if (!t.isEmpty())
            setWindowTitle(t);
    });
    const auto tip = [this](vg::TvgObject* item, const char* key) {
        item->setShowHint(true);
        links_.i18n->register_caption(this, QLatin1String(key), [item](const QString& t) { item->setHint(t); });
    };
    static const char* const buttonTips[ReplayControlsView::ButtonCount] = {
        "REPLAY_TIP_ROUND_LAST", "REPLAY_TIP_FIRST", "REPLAY_TIP_STOP", "REPLAY_TIP_PLAY",
        "REPLAY_TIP_FORWARD", "REPLAY_TIP_LAST", "REPLAY_TIP_ROUND_NEXT"};
    for (int i = 0; i < ReplayControlsView::ButtonCount; ++i)
        tip(button_replay[i], buttonTips[i]);
    tip(button_config, "REPLAY_TIP_CONFIG");
    tip(button_size_change, "REPLAY_TIP_SIZE");
    tip(button_exit, "REPLAY_TIP_EXIT");
    tip(spin_replay_time, "REPLAY_TIP_INTERVAL");
    tip(trackbar_sound, "REPLAY_TIP_VOLUME");
    tip(img_hint, "REPLAY_TIP_HINT");
}

// ---------------------------------------------------------------- sizes and place

void Tform_table_replay::setup_window_size2_p(int size_id)
{
    quietly(lcTable, QStringLiteral("setup_window_size2_p"), [&] {
        const QSize screen = screen_size ? screen_size() : QSize();
        if (screen.width() <= 0)
            return;
        const TableSizePreset p = table_size_preset(size_id);
        // The preset's window holds the table and the bar's strip below it: the table is drawn a
        // little smaller than the preset's scale, centred across.
        const qreal design = vg::TvgStage::kTableHeight;
        vgScene1->setRootScale(p.scale * design / (design + kBarStripHeight), QSize(p.width, p.height));
        table_size_w = p.width;
        table_size_h = p.height;
        // The scene fills the client area; the window frame is the desktop's.
        window_size_pad = 0;
        setFixedSize(p.width + window_size_pad, p.height);
        if (links_.settings) {
            ReplayWindowPlace& r = links_.settings->replay;
            r.table_size_id_replay = size_id;
            r.table_size_width_replay = p.width + window_size_pad;
            r.table_size_height_replay = p.height;
            r.table_size_scale_replay = float(p.scale);
            r.table_size_width_mat_replay = p.width;
            r.table_size_height_mat_replay = p.height;
        }
        if (y() + height() > screen.height())
            move(x(), 0);
    });
}

void Tform_table_replay::button_size_changeClick()
{
    quietly(lcTable, QStringLiteral("button_size_changeClick"), [this] {
        const QSize screen = screen_size ? screen_size() : QSize();
        if (screen.height() > 0) {
            const auto& choices = size_choices();
            for (std::size_t i = 0; i < choices.size(); ++i) {
                const int on = size_choice_enabled(choices[i].id, screen.height(), replay_size_panel_profile());
                if (on >= 0)
                    size_radio[i]->setEnabled(on == 1);
            }
        }
        panel_config->setVisible(false);
        panel_size_change->adjustSize();
        panel_size_change->move((width() - panel_size_change->width()) / 2, (height() - panel_size_change->height()) / 2);
        panel_size_change->show();
        panel_size_change->raise();
    });
}

void Tform_table_replay::BitmapButton1Click()
{
    quietly(lcTable, QStringLiteral("BitmapButton1Click"), [this] {
        const auto& choices = size_choices();
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (!size_radio[i]->isChecked())
                continue;
            if (links_.settings)
                links_.settings->replay.table_size_id_replay = choices[i].id;
            setup_window_size2_p(choices[i].id);
            break;
        }
        panel_size_change->hide();
    });
}

void Tform_table_replay::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (bool_init_done && links_.settings && isVisible()) {
        links_.settings->replay.table_x_replay = x();
        links_.settings->replay.table_y_replay = y();
    }
}

void Tform_table_replay::store_settings_p()
{
    if (!links_.settings)
        return;
    links_.settings->replay.time_replay = int(spin_replay_time->value());
    links_.settings->replay.sound_volume_replay = float(trackbar_sound->value());
}

// ---------------------------------------------------------------- the configuration panel

void Tform_table_replay::button_configClick()
{
    quietly(lcTable, QStringLiteral("button_configClick"), [this] {
        panel_config->setPosition(527, 289);
        panel_size_change->hide();
        panel_config->setVisible(true);
        panel_config->bringToFront();
    });
}

void Tform_table_replay::img_digit_confClick(int colour)
{
    quietly(lcTable, QStringLiteral("img_digit_confClick"), [&] {
        if (colour < 0 || colour >= 5)
            return;
        // Stored first: the rows are redrawn in the stored colour.
        if (links_.settings) {
            links_.settings->choices.digit_id_replay = colour;
            followedDigit_ = colour;
        }
        showDigitChoice(colour);
        if (links_.settings)
            links_.settings->choicesWritten();
    });
}

bool Tform_table_replay::showDigitChoice(int colour)
{
    if (colour < 0 || colour >= 5)
        return false;
    radio_digit[colour]->setChecked(true);
    if (mj)
        mj->update_digit_p();
    return true;
}

void Tform_table_replay::img_mat_selectClick(int mat)
{
    quietly(lcTable, QStringLiteral("img_mat_selectClick"), [&] {
        if (!showMatChoice(mat) || !links_.settings)
            return;
        links_.settings->choices.mat_replay = mat;
        followedMat_ = mat;
        links_.settings->choicesWritten();
    });
}

bool Tform_table_replay::showMatChoice(int mat)
{
    if (mat < 0 || mat >= 3)
        return false;
    for (int m = 0; m < 3; ++m) {
        radio_mat_select[m]->setChecked(m == mat);
        effect_mat_select[m]->setEnabled(m == mat);
    }
    set_mat_picture_p(mat);
    return true;
}

int Tform_table_replay::sound_id() const { return links_.settings ? links_.settings->choices.sound_id_replay : 0; }

void Tform_table_replay::followSettings()
{
    if (!links_.settings)
        return;
    // Only what is shown follows: the stored values are the ones just read.
    const auto follow = [this] {
        const ChoiceSettings& c = links_.settings->choices;
        if (c.digit_id_replay != followedDigit_) {
            followedDigit_ = c.digit_id_replay;
            // Blue is chosen in the settings window only; the panel's radios stop at white.
            quietly(lcTable, QStringLiteral("follow digit colour"), [&] { showDigitChoice(c.digit_id_replay); });
        }
        if (c.mat_replay != followedMat_) {
            followedMat_ = c.mat_replay;
            quietly(lcTable, QStringLiteral("follow mat"), [&] { showMatChoice(c.mat_replay); });
        }
    };
    follow();
    connect(&links_.settings->notice(), &SettingsNotice::choicesChanged, this, follow);
}

void Tform_table_replay::set_mat_picture_p(int mat)
{
    if (mat < 0 || mat >= 3)
        return;
    img_table->setPicture(picture_p(QStringLiteral("img_mat_") + QLatin1String(kMatColours[mat])));
}

void Tform_table_replay::button_config_okClick()
{
    quietly(lcTable, QStringLiteral("button_config_okClick"), [this] {
        panel_config->setVisible(false);
        // The replay always shows the all-time figures, never the season's; its controller reads
        // the switches from the settings.
        if (links_.settings) {
            links_.settings->choices.bool_rate_season_replay = false;
            links_.settings->choices.bool_avg_season_replay = false;
            links_.settings->choicesWritten();
        }
        if (!mj)
            return;
        mj->show_rates_p();
        // The left seat's rating label keeps its text at three players but still gets its letter.
        if (mj->sanma_c)
            label_rate[kKami]->setText(label_rate[kKami]->text() + SeatPanels::level_letter_f(mj->siai_kami.toInt()));
    });
}

void Tform_table_replay::debug_p(const QString& text)
{
    quietly(lcTable, QStringLiteral("debug_p"), [&] {
        memo_table->appendPlainText(text);
        memo_table->moveCursor(QTextCursor::End);
        memo_table->verticalScrollBar()->setValue(memo_table->verticalScrollBar()->maximum());
    });
}

// ---------------------------------------------------------------- what the controller drives

void Tform_table_replay::fill_refs_p(TableRefs& r)
{
    lend_table_items(r, *this);
    r.scene.label_limit = label_limit;
    // The hint switch reaches the seat winds too.
    for (int s = 0; s < 4; ++s)
        for (int w = 0; w < 4; ++w)
            r.scene.img_seat_wind[s][w] = img_seat[s][w];
}

} // namespace velmor
