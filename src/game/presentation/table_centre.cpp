#include "game/presentation/table_centre.h"

#include "game/table_layout.h"
#include "game/table_limits.h"
#include "media/tile_pictures.h"
#include "scene/table_state.h"
#include "vg/vg_controls.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"
#include "vg/vg_items.h"

namespace velmor {

TableChoiceItems::TableChoiceItems() = default;
TableChoiceItems::~TableChoiceItems() = default;

TableCentreProfile live_centre_profile()
{
    TableCentreProfile p;
    p.round_text = QStringLiteral("東1局");
    p.tile_text = QStringLiteral("x70");
    p.stick_text = QStringLiteral("x0");
    p.point_text = QStringLiteral("25000");
    p.limit_text = QStringLiteral("10");
    return p;
}

TableCentreProfile replay_centre_profile()
{
    TableCentreProfile p;
    p.memo_width = 84;
    return p;
}

namespace {

using namespace table_layout;

constexpr auto label_item = &vg::make_label;
constexpr auto picture_item = &vg::make_picture;

vg::TvgPanel* panel_item(vg::TvgObject* parent, QRectF at, const QString& name, QColor fill)
{
    vg::TvgPanel* panel = vg::make_panel(parent, at, name);
    panel->setFillColor(fill);
    return panel;
}

const QColor kPlateFill(0, 0, 0, 150);
const QColor kPanelFill(0, 0, 0, 170);
const char* const kWinds[4] = {"ton", "nan", "sya", "pei"};

// The centre display: the monitor with the yaku memo, and under the round name the draws left
// and the sticks.
void build_display(TableCentreItems& c, vg::TvgImage& table, const PictureSource& picture,
                   const TableCentreProfile& profile)
{
    const auto image = [&](vg::TvgObject* parent, const QString& name, QPointF at) {
        return picture_item(parent, picture(name), at.x(), at.y(), name);
    };
    c.img_center_back = image(&table, QStringLiteral("img_center_back"), kCentreBackAt);
    c.img_center_front = image(&table, QStringLiteral("img_center_front"), kCentreAt);
    c.img_center_back->setHitTest(false);
    c.img_center_front->setHitTest(false);
    c.img_monitor_init = image(c.img_center_front, QStringLiteral("img_monitor_init"), kMonitor.topLeft());
    c.img_monitor_green = image(c.img_center_front, QStringLiteral("img_monitor_green"), kMonitor.topLeft());
    c.img_monitor_black = image(c.img_center_front, QStringLiteral("img_monitor_black"), kMonitor.topLeft());
    for (vg::TvgImage* m : {c.img_monitor_init, c.img_monitor_green, c.img_monitor_black}) {
        m->setSize(kMonitor.width(), kMonitor.height());
        m->setHitTest(false);
    }
    c.img_monitor_green->setVisible(false);
    c.img_monitor_black->setVisible(false);

    auto* memo = new vg::TvgMemo(c.img_monitor_black);
    memo->setOwnedByParent(true);
    memo->setObjectName(QStringLiteral("memo_yaku"));
    memo->setSize(profile.memo_width, kMonitor.height());
    // Half the ground lets the monitor show through; the text itself stays opaque enough to read.
    memo->setBackgroundColor(QColor(0, 0, 0, 80));
    memo->setHitTest(false);
    // Every line of a long win in view: the text is drawn smaller rather than scrolled away.
    memo->setFitsText(true);
    memo->setMaximumLineCount(table_limits::kYakuMemoLines);
    QFont font = memo->font();
    font.setPointSizeF(12);
    memo->setFont(font);
    c.memo_yaku = memo;

    c.label_round_info = label_item(c.img_center_front, profile.round_text, kRoundInfo, kRoundInfoFontSize,
                                    QStringLiteral("label_round_info"));
    c.label_round_info->setAlignment(Qt::AlignCenter);
    c.img_tile_mini = image(c.img_center_front, QStringLiteral("img_tile_mini"), kTileMiniAt);
    c.label_tile_info = label_item(c.img_center_front, profile.tile_text, kTileInfo, 10, QStringLiteral("label_tile_info"));
    c.img_stick_100_mini = image(c.img_center_front, QStringLiteral("img_stick_100_mini"), kStick100MiniAt);
    c.label_stick_100_mini = label_item(c.img_center_front, profile.stick_text, kStick100Info, 9,
                                        QStringLiteral("label_stick_100_mini"));
    c.img_stick_1000_mini = image(c.img_center_front, QStringLiteral("img_stick_1000_mini"), kStick1000MiniAt);
    c.label_stick_1000_mini = label_item(c.img_center_front, profile.stick_text, kStick1000Info, 9,
                                         QStringLiteral("label_stick_1000_mini"));
    // The yaku monitor, when it shows, covers the round information.
    c.img_monitor_black->bringToFront();
}

// A seat's name plate by its hand, and its score row, winds, dealer markers and turn bar round
// the monitor, each turned to face the seat.
void build_seat(TableCentreItems& c, vg::TvgImage& table, const PictureSource& picture,
                const TableCentreProfile& profile, int s)
{
    const auto image = [&](vg::TvgObject* parent, const QString& name, QPointF at) {
        return picture_item(parent, picture(name), at.x(), at.y(), name);
    };
    const QString seat = seat_suffix(s);
    const QPointF wind_at = kWindAt[s];

    vg::TvgPanel* plate = panel_item(&table, {kPlateAt[s], kPlateSize}, QStringLiteral("panel_") + seat, kPlateFill);
    plate->setRotateAngle(kSeatAngle[s]);
    plate->setCornerRadius(4);
    c.panel_seat[s] = plate;
    c.label_name[s] = label_item(plate, QString(), kPlateName, kPlateFontSize, QStringLiteral("label_name_") + seat);
    c.label_name[s]->setAlignment(Qt::AlignCenter);
    // A name longer than the plate is cut with "…"; the plate's hint shows it whole.
    c.label_name[s]->setElideMode(Qt::ElideRight);
    for (auto [label, name] : {std::pair{&c.label_avg[s], "label_avg_"}, std::pair{&c.label_rate[s], "label_rate_"},
                               std::pair{&c.label_tip[s], "label_tip_"}, std::pair{&c.label_point[s], "label_point_"}}) {
        *label = label_item(plate, QString(), kPlateHiddenText, 7, QLatin1String(name) + seat);
        (*label)->setVisible(false);
    }
    // The seat's point label is shown and emptied with the seat; the digit row shows the points,
    // so the label keeps their text without lying over the lamps.
    c.label_point[s]->setVisible(true);
    c.label_point[s]->setFontColor(Qt::transparent);
    for (int i = 0; i < 2; ++i) {
        const QString off = QStringLiteral("img_lamp_off_%1_%2").arg(seat).arg(i + 1);
        const QString on = QStringLiteral("img_lamp_on_%1_%2").arg(seat).arg(i + 1);
        c.img_lamp_off[s][i] = image(plate, off, kPlateLamp[i]);
        c.img_lamp_on[s][i] = image(plate, on, kPlateLamp[i]);
        c.img_lamp_on[s][i]->setVisible(false);
    }

    // The design's text score row: the digit row takes its place and hides it.
    c.panel_point[s] = label_item(c.img_center_front, profile.point_text, {kDigitRowAt[s], kDigitRowSize}, 11,
                                  QStringLiteral("panel_point_") + seat);
    c.panel_point[s]->setRotateAngle(kSeatAngle[s]);
    c.panel_point[s]->setAlignment(Qt::AlignCenter);
    c.panel_point[s]->setFontColor(QColor(255, 214, 80));
    c.panel_digit[s] = panel_item(c.img_center_front, {kDigitRowAt[s], kDigitRowSize},
                                  QStringLiteral("panel_digit_") + seat, Qt::transparent);
    c.panel_digit[s]->setHitTest(false);
    c.panel_digit[s]->setVisible(false);
    for (int w = 0; w < 4; ++w) {
        c.img_seat[s][w] = image(c.img_center_front, QStringLiteral("img_seat_") + QLatin1String(kWinds[w]) + u'_' + seat, wind_at);
        c.img_seat[s][w]->setVisible(w == s);
    }
    for (int r = 0; r < 2; ++r) {
        c.img_round[s][r] = image(c.img_center_front, QStringLiteral("img_round_") + QLatin1String(kWinds[r]) + u'_' + seat,
                                  wind_at + kRoundMarkOffset);
        c.img_round[s][r]->setVisible(false);
    }
    for (const bool lit : {false, true}) {
        vg::TvgImage* lamp = image(c.img_center_front, QStringLiteral("img_lamp_red_%1_").arg(lit ? "on" : "off") + seat, wind_at);
        lamp->setVisible(false);
        (lit ? c.img_lamp_red_on : c.img_lamp_red_off)[s] = lamp;
    }

    c.img_turn[s] = image(&table, QStringLiteral("img_turn_") + seat, kTurnAt[s]);
    c.img_turn[s]->setVisible(false);
    c.img_tedasi[s] = image(&table, QStringLiteral("img_tedasi_") + seat, QPointF());
    c.img_tedasi[s]->setRotateAngle(kSeatAngle[s]);
    c.img_tedasi[s]->setVisible(false);
}

// The wall-break lamps and the double markers, which each hand places.
void build_wall_marks(TableCentreItems& c, vg::TvgImage& table, const PictureSource& picture)
{
    for (int s = 0; s < 4; ++s) {
        const QString off = QStringLiteral("img_wareme_off_") + seat_suffix(s);
        const QString on = QStringLiteral("img_wareme_on_") + seat_suffix(s);
        const QString dbl = QStringLiteral("img_double_") + seat_suffix(s);
        c.img_wareme_off[s] = picture_item(&table, picture(off), kWaremeAt[s].x(), kWaremeAt[s].y(), off);
        c.img_wareme_on[s] = picture_item(&table, picture(on), kWaremeAt[s].x(), kWaremeAt[s].y(), on);
        c.img_wareme_on[s]->setVisible(false);
        c.img_double[s] = picture_item(&table, picture(dbl), 0, 0, dbl);
        c.img_double[s]->setVisible(false);
    }
}

// The score panels by the centre and the start panels by each seat's hand, all hidden.
void build_panels(TableCentreItems& c, vg::TvgImage& table, const PictureSource& picture)
{
    const auto face = [&](vg::TvgObject* parent, const QString& picture_name, const QString& name, QRectF at) {
        vg::TvgImage* img = picture_item(parent, picture(picture_name), at.x(), at.y(), name);
        img->setSize(at.width(), at.height());
        img->setVisible(false);
        return img;
    };
    for (int s = 0; s < 4; ++s) {
        const QString seat = seat_suffix(s);
        vg::TvgPanel* score = panel_item(&table, {kScorePanelAt[s], kScorePanelSize}, QStringLiteral("panel_score_") + seat, kPanelFill);
        score->setRotateAngle(kSeatAngle[s]);
        c.panel_score[s] = score;
        c.label_score[s] = label_item(score, QString(), kScoreText, kScoreFontSize, QStringLiteral("label_score_") + seat);
        c.label_score[s]->setAlignment(Qt::AlignCenter);
        c.img_face_win[s] = face(score, QStringLiteral("img_face_win_") + seat, QStringLiteral("img_face_win_") + seat, kScoreFace);
        c.img_face_lose[s] = face(score, QStringLiteral("img_face_lose_") + seat, QStringLiteral("img_face_lose_") + seat, kScoreFace);
        const QString king = QStringLiteral("img_king_") + seat;
        c.img_king[s] = picture_item(score, picture(king), kScoreCrownAt.x(), kScoreCrownAt.y(), king);
        c.img_king[s]->setVisible(false);
        score->setVisible(false);

        vg::TvgPanel* start = panel_item(&table, {kStartPanelAt[s], kStartPanelSize}, QStringLiteral("panel_start_") + seat, kPanelFill);
        start->setCornerRadius(4);
        c.panel_start[s] = start;
        c.img_face_start[s] = face(start, QStringLiteral("img_face_start_") + seat, QStringLiteral("img_face_start_") + seat, kStartFace);
        c.img_face_start[s]->setVisible(true);
        c.img_face_lose_2[s] = face(start, QStringLiteral("img_face_lose_") + seat, QStringLiteral("img_face_lose_%1_2").arg(seat), kStartFace);
        c.img_king_2[s] = face(start, QStringLiteral("img_king_") + seat, QStringLiteral("img_king_%1_2").arg(seat), kStartFace);
        c.label_name_start[s] = label_item(start, QString(), kStartName, 11, QStringLiteral("label_name_start_") + seat);
        c.label_name_start[s]->setAlignment(Qt::AlignCenter);
        start->setVisible(false);
    }
}

// The hidden stick templates the scene clones, the band behind the own hand, the countdown and
// the point-difference panels.
void build_table_parts(TableCentreItems& c, vg::TvgImage& table, const PictureSource& picture,
                       const TableCentreProfile& profile)
{
    for (int i = 0; i < 4; ++i) {
        static constexpr int values[4] = {100, 1000, 5000, 10000};
        const QString h = QStringLiteral("img_stick%1_h").arg(values[i]);
        const QString v = QStringLiteral("img_stick%1_v").arg(values[i]);
        c.img_stick_h[i] = picture_item(&table, picture(h), 0, 0, h);
        c.img_stick_v[i] = picture_item(&table, picture(v), 0, 0, v);
        c.img_stick_h[i]->setVisible(false);
        c.img_stick_v[i]->setVisible(false);
    }

    auto* band = new vg::TvgRectangle(&table);
    band->setOwnedByParent(true);
    band->setObjectName(QStringLiteral("tehai_back"));
    band->setPosition(kHandBand.topLeft());
    band->setSize(kHandBand.width(), kHandBand.height());
    band->setFillColor(QColor(0x0E, 0x0D, 0x0D));
    band->setOpacity(0.7);
    band->setCornerRadius(6);
    band->setVisible(false);
    c.tehai_back = band;

    c.panel_limit = panel_item(&table, kCountdown, QStringLiteral("panel_limit"), kPanelFill);
    c.panel_limit->setCornerRadius(8);
    c.label_limit = label_item(c.panel_limit, profile.limit_text, {QPointF(0, 0), kCountdown.size()}, 27,
                               QStringLiteral("label_limit"));
    c.label_limit->setAlignment(Qt::AlignCenter);
    c.panel_limit->setVisible(false);

    static const char* const dif_names[3] = {"simo", "toi", "kami"};
    for (int i = 0; i < 3; ++i) {
        c.panel_dif[i] = panel_item(&table, {kDifferencePanelAt[i], kDifferencePanelSize},
                                    QStringLiteral("panel_dif_") + QLatin1String(dif_names[i]), kPlateFill);
        c.panel_dif[i]->setVisible(false);
        c.label_diff[i] = label_item(c.panel_dif[i], QString(), {QPointF(0, 0), kDifferencePanelSize}, 11,
                                     QStringLiteral("label_diff_") + QLatin1String(dif_names[i]));
        c.label_diff[i]->setAlignment(Qt::AlignCenter);
    }
}

} // namespace

void build_table_centre(TableCentreItems& items, vg::TvgImage& table, const PictureSource& picture,
                        const TableCentreProfile& profile)
{
    build_display(items, table, picture, profile);
    for (int s = 0; s < 4; ++s)
        build_seat(items, table, picture, profile, s);
    const QRectF cover = kSanmaCover;
    items.img_cover_for_sanma = picture_item(items.img_center_front, picture(QStringLiteral("img_cover_for_sanma")),
                                             cover.x(), cover.y(), QStringLiteral("img_cover_for_sanma"));
    items.img_cover_for_sanma->setSize(cover.width(), cover.height());
    items.img_cover_for_sanma->setVisible(false);
    build_wall_marks(items, table, picture);
    build_panels(items, table, picture);
    build_table_parts(items, table, picture, profile);
    items.turn_glows = std::make_unique<TurnGlows>(std::array<vg::TvgObject*, 4>{
        items.panel_seat[0], items.panel_seat[1], items.panel_seat[2], items.panel_seat[3]});
}

} // namespace velmor
