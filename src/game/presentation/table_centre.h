#pragma once

// The items round the table's centre that the live and the replay table both show, made once by
// one builder from the layout table (table_layout.h): the centre display with its monitor, round
// texts, score rows, seat winds and dealer markers; the name plates with their lamps and glows;
// the turn bars, hand-discard marks, wall-break lamps and double markers; the score, start and
// difference panels; the stick templates, the band behind the own hand and the countdown panel.
// Each window holds them as its own fields (it derives from TableCentreItems), builds them with
// build_table_centre and then adds only what is its own.

#include "game/presentation/lamps.h"

#include <QPixmap>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace velmor {

namespace vg {
class TvgButton;
class TvgGlowEffect;
class TvgImage;
class TvgLabel;
class TvgMemo;
class TvgPanel;
class TvgRadioButton;
class TvgRectangle;
} // namespace vg

struct TableCentreItems {
    // The centre display and its monitor, in the display's own pixels.
    vg::TvgImage *img_center_front = nullptr, *img_center_back = nullptr;
    vg::TvgImage *img_monitor_init = nullptr, *img_monitor_black = nullptr, *img_monitor_green = nullptr;
    vg::TvgMemo* memo_yaku = nullptr; // the yaku lines, on the black monitor
    vg::TvgLabel *label_round_info = nullptr, *label_tile_info = nullptr, *label_stick_100_mini = nullptr,
                 *label_stick_1000_mini = nullptr;
    vg::TvgImage *img_tile_mini = nullptr, *img_stick_100_mini = nullptr, *img_stick_1000_mini = nullptr;
    std::array<vg::TvgLabel*, 4> panel_point{}; // the text score row, hidden behind the digit row
    std::array<vg::TvgPanel*, 4> panel_digit{};
    std::array<std::array<vg::TvgImage*, 4>, 4> img_seat{}; // [seat][ton, nan, sya, pei]
    std::array<std::array<vg::TvgImage*, 2>, 4> img_round{}; // [seat][ton, nan]
    std::array<vg::TvgImage*, 4> img_lamp_red_off{}, img_lamp_red_on{}; // the first dealer's red lamps
    vg::TvgImage* img_cover_for_sanma = nullptr;

    // The name plates by the hands.
    std::array<vg::TvgPanel*, 4> panel_seat{}; // panel_me .. panel_kami
    std::array<vg::TvgLabel*, 4> label_name{}, label_avg{}, label_rate{}, label_tip{}, label_point{};
    std::array<std::array<vg::TvgImage*, 2>, 4> img_lamp_off{}, img_lamp_on{}; // [seat][1, 2]
    // The glow on the wind marker of the seat to act, and the plates' glows.
    std::unique_ptr<TurnGlows> turn_glows;

    // On the table picture.
    std::array<vg::TvgImage*, 4> img_turn{}, img_tedasi{};
    std::array<vg::TvgImage*, 4> img_wareme_off{}, img_wareme_on{}, img_double{};
    std::array<vg::TvgPanel*, 4> panel_score{}, panel_start{};
    std::array<vg::TvgLabel*, 4> label_score{}, label_name_start{};
    std::array<vg::TvgImage*, 4> img_face_win{}, img_face_lose{}, img_king{};
    std::array<vg::TvgImage*, 4> img_face_start{}, img_face_lose_2{}, img_king_2{};
    std::array<vg::TvgPanel*, 3> panel_dif{}; // simo, toi, kami
    std::array<vg::TvgLabel*, 3> label_diff{};
    std::array<vg::TvgImage*, 4> img_stick_h{}, img_stick_v{}; // hidden templates: 100 .. 10000
    vg::TvgRectangle* tehai_back = nullptr;
    vg::TvgPanel* panel_limit = nullptr;
    vg::TvgLabel* label_limit = nullptr;
};

// The choices of both tables' configuration panels (each window builds its own panel): digit
// colours by colour id (yellow, orange, pink, red, white), mats by mat id (blue, green, black),
// and the panel's OK button.
struct TableChoiceItems {
    std::array<vg::TvgImage*, 5> img_digit_conf{};
    std::array<vg::TvgRadioButton*, 5> radio_digit{};
    std::array<vg::TvgImage*, 3> img_mat_select{};
    std::array<vg::TvgRadioButton*, 3> radio_mat_select{};
    // Owned: the glow on the chosen mat.
    std::array<std::unique_ptr<vg::TvgGlowEffect>, 3> effect_mat_select{};
    vg::TvgButton* button_config_ok = nullptr;

    TableChoiceItems();
    ~TableChoiceItems();
    TableChoiceItems(const TableChoiceItems&) = delete;
    TableChoiceItems& operator=(const TableChoiceItems&) = delete;
};

// What the two tables' centres differ in.
struct TableCentreProfile {
    // What the texts show before a round fills them in.
    QString round_text, tile_text, stick_text, point_text, limit_text;
    // The yaku memo's width on its 89-pixel monitor.
    qreal memo_width = 89;
};

// The live table's design shows a first round's texts until the first hand; its memo fills the
// monitor.
TableCentreProfile live_centre_profile();
// The replay's texts stay empty until a round is handed over; its memo leaves the monitor's right
// edge free.
TableCentreProfile replay_centre_profile();

using PictureSource = std::function<QPixmap(const QString& name)>;

// Makes every item as a child of the table picture (or of the centre display, a plate or a
// panel), named as the windows name them, placed from table_layout.h and hidden where nothing
// shows it before a round.
void build_table_centre(TableCentreItems& items, vg::TvgImage& table, const PictureSource& picture,
                        const TableCentreProfile& profile);

} // namespace velmor
