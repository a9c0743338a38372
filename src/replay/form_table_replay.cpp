#include "replay/form_table_replay.h"

#include "base/diagnostics.h"
#include "base/settings.h"
#include "game/seat_panels.h"
#include "game/names.h"
#include "game/size_presets.h"
#include "game/table_layout.h"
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
    auto* button = new vg::TvgButton(caption, parent);
    button->setOwnedByParent(true);
    button->setPosition(at.topLeft());
    button->setSize(at.width(), at.height());
    button->setFontSize(10);
    button->setObjectName(name);
    return button;
}

const char* const kWinds[4] = {"ton", "nan", "sya", "pei"};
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
    cues.sound_set = [this] { return sound_id; };

    bool_init_done = false;
    quietly([this] {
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
        if (links_.settings) {
            const ChoiceSettings& c = links_.settings->choices;
            sound_id = c.sound_id_replay;
            // Blue is chosen in the settings window only; the panel's radios stop at white.
            if (c.digit_id_replay < 5)
                img_digit_confClick(c.digit_id_replay);
            img_mat_selectClick(c.mat_replay);
        }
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
    quietly([this] { register_captions_p(); });
    bool_init_done = true;
}

Tform_table_replay::~Tform_table_replay()
{
    quietly([this] { store_settings_p(); });
    on_destroy_p();
    // The live table may still ask for its sounds while the program ends: silence from here on.
    cues.player = nullptr;
    if (g_form_table_replay == this)
        g_form_table_replay = nullptr;
}

void Tform_table_replay::on_create_p()
{
    quietly([this] {
        mj = std::make_unique<TMahjongEngine_replay>();
        mj->output = [this](const QString& t) { debug_p(t); };
        fill_refs_p(mj->refs);
        mj->window = this;
        mj->tile_templates = templates_->lookup();
        mj->I18n = links_.i18n;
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
    quietly([this] { own_driver_.reset(); });
    quietly([this] {
        if (mj)
            mj->on_destroy_p();
    });
    quietly([this] { mj.reset(); });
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
    // window and the final labels stay above, unscaled.

    img_center_back = picture_item(img_table, picture_p(QStringLiteral("img_center_back")), 324, 274,
                                   QStringLiteral("img_center_back"));
    img_center_back->setHitTest(false);
    img_center_front = picture_item(img_table, picture_p(QStringLiteral("img_center_front")), 330, 280,
                                    QStringLiteral("img_center_front"));
    img_center_front->setOnMouseEnter([this] { dif_enter_p(); });
    img_center_front->setOnMouseLeave([this] { dif_leave_p(); });
    img_monitor_init = picture_item(img_center_front, picture_p(QStringLiteral("img_monitor_init")), 40, 43,
                                    QStringLiteral("img_monitor_init"));
    img_monitor_green = picture_item(img_center_front, picture_p(QStringLiteral("img_monitor_green")), 40, 43,
                                     QStringLiteral("img_monitor_green"));
    img_monitor_green->setVisible(false);
    img_monitor_black = picture_item(img_center_front, picture_p(QStringLiteral("img_monitor_black")), 44, 45,
                                     QStringLiteral("img_monitor_black"));
    img_monitor_black->setSize(89, 83);
    img_monitor_black->setVisible(false);
    for (auto* m : {img_monitor_init, img_monitor_green, img_monitor_black})
        m->setHitTest(false);
    // An opaque screen under the memo: the monitor covers the round texts while it shows the yaku.
    auto* screen = new vg::TvgRectangle(img_monitor_black);
    screen->setOwnedByParent(true);
    screen->setSize(89, 83);
    screen->setFillColor(QColor(8, 10, 12));
    screen->setCornerRadius(4);
    screen->setHitTest(false);
    memo_yaku = new vg::TvgMemo(img_monitor_black);
    memo_yaku->setOwnedByParent(true);
    memo_yaku->setObjectName(QStringLiteral("memo_yaku"));
    memo_yaku->setSize(84, 83);
    memo_yaku->setOpacity(0.5);
    memo_yaku->setHitTest(false);
    memo_yaku->setMaximumLineCount(table_limits::kYakuMemoLines);
    QFont memoFont(QStringLiteral("Noto Sans CJK JP"));
    memoFont.setPixelSize(12);
    memo_yaku->setFont(memoFont);
    memo_yaku->setFitsText(true);

    label_round_info = label_item(img_center_front, QString(), table_layout::kRoundInfo, table_layout::kRoundInfoFontSize,
                                  QStringLiteral("label_round_info"));
    label_round_info->setAlignment(Qt::AlignCenter);
    img_tile_mini = picture_item(img_center_front, picture_p(QStringLiteral("img_tile_mini")), 50, 66,
                                 QStringLiteral("img_tile_mini"));
    label_tile_info = label_item(img_center_front, QString(), {64, 64, 58, 20}, 10, QStringLiteral("label_tile_info"));
    img_stick_100_mini = picture_item(img_center_front, picture_p(QStringLiteral("img_stick_100_mini")), 46, 90,
                                      QStringLiteral("img_stick_100_mini"));
    label_stick_100_mini = label_item(img_center_front, QString(), {84, 84, 40, 18}, 9,
                                      QStringLiteral("label_stick_100_mini"));
    img_stick_1000_mini = picture_item(img_center_front, picture_p(QStringLiteral("img_stick_1000_mini")), 46, 106,
                                       QStringLiteral("img_stick_1000_mini"));
    label_stick_1000_mini = label_item(img_center_front, QString(), {84, 100, 40, 18}, 9,
                                       QStringLiteral("label_stick_1000_mini"));

    // Round the monitor, each turned to face its seat: the score row and the seat wind; the name
    // plates with their lamps lie by the hands, as at the live table (table_layout.h).
    using namespace table_layout;
    for (int s = 0; s < 4; ++s) {
        const QString seat = seat_suffix(s);
        const QPointF point_at = kDigitRowAt[s];
        const QPointF wind_at = kWindAt[s];
        panel_seat[s] = panel_item(img_table, {kPlateAt[s], kPlateSize}, QStringLiteral("panel_") + seat, QColor(0, 0, 0, 150));
        panel_seat[s]->setRotateAngle(kSeatAngle[s]);
        panel_seat[s]->setCornerRadius(4);
        label_name[s] = label_item(panel_seat[s], QString(), kPlateName, kPlateFontSize, QStringLiteral("label_name_") + seat);
        label_name[s]->setAlignment(Qt::AlignCenter);
        for (auto* hidden : {&label_avg[s], &label_rate[s], &label_tip[s], &label_point[s]}) {
            static const char* const names[4] = {"label_avg_", "label_rate_", "label_tip_", "label_point_"};
            const int k = hidden == &label_avg[s] ? 0 : hidden == &label_rate[s] ? 1 : hidden == &label_tip[s] ? 2 : 3;
            *hidden = label_item(panel_seat[s], QString(), {60, 0, 40, 18}, 7, QLatin1String(names[k]) + seat);
            (*hidden)->setVisible(k == 3);
        }
        label_point[s]->setFontColor(Qt::transparent);
        panel_point[s] = label_item(img_center_front, QString(), {point_at, kDigitRowSize}, 11,
                                    QStringLiteral("panel_point_") + seat);
        panel_point[s]->setRotateAngle(kSeatAngle[s]);
        panel_point[s]->setAlignment(Qt::AlignCenter);
        panel_point[s]->setFontColor(QColor(255, 214, 80));
        panel_digit[s] = panel_item(img_center_front, {point_at, kDigitRowSize},
                                    QStringLiteral("panel_digit_") + seat, Qt::transparent);
        panel_digit[s]->setVisible(false);
        panel_digit[s]->setOnMouseEnter([this] { dif_enter_p(); });
        panel_digit[s]->setOnMouseLeave([this] { dif_leave_p(); });
        for (int w = 0; w < 4; ++w) {
            const QString name = QStringLiteral("img_seat_") + QLatin1String(kWinds[w]) + u'_' + seat;
            img_seat[s][w] = picture_item(img_center_front, picture_p(name), wind_at.x(), wind_at.y(), name);
            img_seat[s][w]->setVisible(w == s);
            img_seat[s][w]->setOnMouseEnter([this] { dif_enter_p(); });
            img_seat[s][w]->setOnMouseLeave([this] { dif_leave_p(); });
        }
        for (int r = 0; r < 2; ++r) {
            const QString name = QStringLiteral("img_round_") + QLatin1String(kWinds[r]) + u'_' + seat;
            img_round[s][r] = picture_item(img_center_front, picture_p(name), wind_at.x() - 4, wind_at.y() - 4, name);
            img_round[s][r]->setVisible(false);
        }
        for (int i = 0; i < 2; ++i) {
            const QString off = QStringLiteral("img_lamp_off_%1_%2").arg(seat).arg(i + 1);
            const QString on = QStringLiteral("img_lamp_on_%1_%2").arg(seat).arg(i + 1);
            img_lamp_off[s][i] = picture_item(panel_seat[s], picture_p(off), kPlateLamp[i].x(), kPlateLamp[i].y(), off);
            img_lamp_on[s][i] = picture_item(panel_seat[s], picture_p(on), kPlateLamp[i].x(), kPlateLamp[i].y(), on);
            img_lamp_on[s][i]->setVisible(false);
        }
        img_turn[s] = picture_item(img_table, picture_p(QStringLiteral("img_turn_") + seat), 0, 0,
                                   QStringLiteral("img_turn_") + seat);
        img_turn[s]->setVisible(false);
        img_tedasi[s] = picture_item(img_table, picture_p(QStringLiteral("img_tedasi_") + seat), 0, 0,
                                     QStringLiteral("img_tedasi_") + seat);
    }
    img_turn[kMe]->setPosition(371, 452);
    img_turn[kToi]->setPosition(371, 272);
    img_turn[kSimo]->setPosition(504, 320);
    img_turn[kKami]->setPosition(322, 320);
    img_cover_for_sanma = picture_item(img_center_front, picture_p(QStringLiteral("img_cover_for_sanma")), 8, 11,
                                       QStringLiteral("img_cover_for_sanma"));
    img_cover_for_sanma->setSize(34, 150);
    img_cover_for_sanma->setVisible(false);

    static const QPointF wareme_at[4] = {{630, 652}, {724, 120}, {184, 66}, {88, 636}};
    for (int s = 0; s < 4; ++s) {
        const QString seat = seat_suffix(s);
        img_wareme_off[s] = picture_item(img_table, picture_p(QStringLiteral("img_wareme_off_") + seat),
                                         wareme_at[s].x(), wareme_at[s].y(), QStringLiteral("img_wareme_off_") + seat);
        img_wareme_on[s] = picture_item(img_table, picture_p(QStringLiteral("img_wareme_on_") + seat), wareme_at[s].x(),
                                        wareme_at[s].y(), QStringLiteral("img_wareme_on_") + seat);
        img_wareme_on[s]->setVisible(false);
        img_double[s] = picture_item(img_table, picture_p(QStringLiteral("img_double_") + seat), 0, 0,
                                     QStringLiteral("img_double_") + seat);
        img_double[s]->setVisible(false);
    }

    // The stick templates (hidden): the scene clones them.
    for (int i = 0; i < 4; ++i) {
        static constexpr int values[4] = {100, 1000, 5000, 10000};
        const QString h = QStringLiteral("img_stick%1_h").arg(values[i]);
        const QString v = QStringLiteral("img_stick%1_v").arg(values[i]);
        img_stick_h[i] = picture_item(img_table, picture_p(h), 0, 0, h);
        img_stick_v[i] = picture_item(img_table, picture_p(v), 0, 0, v);
        img_stick_h[i]->setVisible(false);
        img_stick_v[i]->setVisible(false);
    }

    // Score panels by the centre with their faces and crowns; start panels by each hand.
    // The own start panel sits above the playback bar.
    static const QPointF start_at[4] = {{337, 570}, {590, 380}, {337, 125}, {84, 380}};
    for (int s = 0; s < 4; ++s) {
        const QString seat = seat_suffix(s);
        panel_score[s] = panel_item(img_table, {kScorePanelAt[s], kScorePanelSize}, QStringLiteral("panel_score_") + seat);
        panel_score[s]->setRotateAngle(kSeatAngle[s]);
        label_score[s] = label_item(panel_score[s], QString(), table_layout::kScoreText, table_layout::kScoreFontSize,
                                    QStringLiteral("label_score_") + seat);
        label_score[s]->setAlignment(Qt::AlignCenter);
        img_face_win[s] = picture_item(panel_score[s], picture_p(QStringLiteral("img_face_win_") + seat), 1, 1,
                                       QStringLiteral("img_face_win_") + seat);
        img_face_lose[s] = picture_item(panel_score[s], picture_p(QStringLiteral("img_face_lose_") + seat), 1, 1,
                                        QStringLiteral("img_face_lose_") + seat);
        img_king[s] = picture_item(panel_score[s], picture_p(QStringLiteral("img_king_") + seat), 1, 1,
                                   QStringLiteral("img_king_") + seat);
        for (auto* face : {img_face_win[s], img_face_lose[s], img_king[s]}) {
            face->setSize(20, 20);
            face->setVisible(false);
        }
        panel_score[s]->setVisible(false);

        panel_start[s] = panel_item(img_table, {start_at[s].x(), start_at[s].y(), 156, 25}, QStringLiteral("panel_start_") + seat);
        panel_start[s]->setCornerRadius(4);
        img_face_start[s] = picture_item(panel_start[s], picture_p(QStringLiteral("img_face_start_") + seat), 3, 2,
                                         QStringLiteral("img_face_start_") + seat);
        img_face_lose_2[s] = picture_item(panel_start[s], picture_p(QStringLiteral("img_face_lose_") + seat), 3, 2,
                                          QStringLiteral("img_face_lose_%1_2").arg(seat));
        img_king_2[s] = picture_item(panel_start[s], picture_p(QStringLiteral("img_king_") + seat), 3, 2,
                                     QStringLiteral("img_king_%1_2").arg(seat));
        for (auto* face : {img_face_start[s], img_face_lose_2[s], img_king_2[s]})
            face->setSize(21, 21);
        img_face_lose_2[s]->setVisible(false);
        img_king_2[s]->setVisible(false);
        label_name_start[s] = label_item(panel_start[s], QString(), {28, 0, 124, 25}, 11,
                                         QStringLiteral("label_name_start_") + seat);
        label_name_start[s]->setAlignment(Qt::AlignCenter);
        panel_start[s]->setVisible(false);
    }

    tehai_back = new vg::TvgRectangle(img_table);
    tehai_back->setOwnedByParent(true);
    tehai_back->setObjectName(QStringLiteral("tehai_back"));
    tehai_back->setVisible(false);

    panel_limit = panel_item(img_table, {153, 504, 46, 46}, QStringLiteral("panel_limit"));
    panel_limit->setCornerRadius(8);
    label_limit = label_item(panel_limit, QString(), {0, 0, 46, 46}, 27, QStringLiteral("label_limit"));
    label_limit->setAlignment(Qt::AlignCenter);
    panel_limit->setVisible(false);

    static const QPointF dif_at[3] = {{602, 576}, {602, 134}, {160, 134}};
    static const char* const dif_names[3] = {"simo", "toi", "kami"};
    for (int i = 0; i < 3; ++i) {
        panel_dif[i] = panel_item(img_table, {dif_at[i], kDifferencePanelSize},
                                  QStringLiteral("panel_dif_") + QLatin1String(dif_names[i]), QColor(0, 0, 0, 150));
        panel_dif[i]->setVisible(false);
        label_diff[i] = label_item(panel_dif[i], QString(), {QPointF(0, 0), kDifferencePanelSize}, 11,
                                   QStringLiteral("label_diff_") + QLatin1String(dif_names[i]));
        label_diff[i]->setAlignment(Qt::AlignCenter);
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
    turn_glows = std::make_unique<TurnGlows>(std::array<vg::TvgObject*, 4>{panel_seat[0], panel_seat[1], panel_seat[2], panel_seat[3]});
}

void Tform_table_replay::build_playback_bar_p()
{
    panel_control_replay = panel_item(Root1, {134, 614, 560, 44}, QStringLiteral("panel_control_replay"),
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
    checkbox_hint->setSize(18, 20);
    checkbox_hint->setOnChange([this] { checkbox_hintChange(); });
    img_hint = picture_item(panel_control_replay, picture_p(QStringLiteral("img_hint")), 426, 5, QStringLiteral("img_hint"));
    img_hint->setSize(22, 32);
    img_hint->setOnClick([this] { img_hintClick(); });
    button_config = button_item(panel_control_replay, QStringLiteral("\u2699"), {452, 4, 34, 34}, QStringLiteral("button_config"));
    button_config->setOnClick([this] { button_configClick(); });
    button_size_change = button_item(panel_control_replay, QStringLiteral("\u2922"), {488, 4, 34, 34},
                                     QStringLiteral("button_size_change"));
    button_size_change->setOnClick([this] { button_size_changeClick(); });
    button_exit = button_item(panel_control_replay, QStringLiteral("\u2715"), {524, 4, 34, 34}, QStringLiteral("button_exit"));
    button_exit->setOnClick([this] { button_exitClick(); });
    for (auto* b : {button_config, button_size_change, button_exit})
        b->setFontSize(13);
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
    quietly([&] {
        const QSize screen = screen_size ? screen_size() : QSize();
        if (screen.width() <= 0)
            return;
        const TableSizePreset p = table_size_preset(size_id);
        vgScene1->setRootScale(p.scale, QSize(p.width, p.height));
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
    quietly([this] {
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
    quietly([this] {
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
    quietly([this] {
        panel_config->setPosition(527, 289);
        panel_size_change->hide();
        panel_config->setVisible(true);
        panel_config->bringToFront();
    });
}

void Tform_table_replay::img_digit_confClick(int colour)
{
    quietly([&] {
        if (colour < 0 || colour >= 5)
            return;
        radio_digit[colour]->setChecked(true);
        if (links_.settings)
            links_.settings->choices.digit_id_replay = colour;
        if (mj)
            mj->update_digit_p();
    });
}

void Tform_table_replay::img_mat_selectClick(int mat)
{
    quietly([&] {
        if (mat < 0 || mat >= 3)
            return;
        for (int m = 0; m < 3; ++m) {
            radio_mat_select[m]->setChecked(m == mat);
            effect_mat_select[m]->setEnabled(m == mat);
        }
        set_mat_picture_p(mat);
        if (links_.settings)
            links_.settings->choices.mat_replay = mat;
    });
}

void Tform_table_replay::set_mat_picture_p(int mat)
{
    if (mat < 0 || mat >= 3)
        return;
    img_table->setPicture(picture_p(QStringLiteral("img_mat_") + QLatin1String(kMatColours[mat])));
}

void Tform_table_replay::button_config_okClick()
{
    quietly([this] {
        panel_config->setVisible(false);
        if (links_.settings) {
            links_.settings->choices.bool_rate_season_replay = false;
            links_.settings->choices.bool_avg_season_replay = false;
        }
        if (!mj)
            return;
        // The replay always shows the all-time figures, never the season's.
        mj->bool_rate_season = false;
        mj->bool_avg_season = false;
        mj->show_rates_p();
        // The left seat's rating label keeps its text at three players but still gets its letter.
        if (mj->sanma_c)
            label_rate[kKami]->setText(label_rate[kKami]->text() + SeatPanels::level_letter_f(mj->siai_kami.toInt()));
    });
}

void Tform_table_replay::debug_p(const QString& text)
{
    quietly([&] {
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
    for (std::size_t s = 0; s < 4; ++s) {
        r.img_face_lose_start[s] = img_face_lose_2[s];
        r.img_king_start[s] = img_king_2[s];
    }
}

} // namespace velmor
