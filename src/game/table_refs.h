#pragma once

#include "scene/scene_window_items.h"
#include "vg/vg_controls.h"
#include "vg/vg_image.h"

#include <QPointer>

#include <array>

namespace velmor {

using SceneItem = QPointer<vg::TvgObject>;

// The table window's scene items and widgets that the controller shows, hides and places. The
// window fills it before the controller is created; an item left empty is skipped.
struct TableRefs {
    // What the scene drives of the window; handed to the scene when the controller creates it.
    SceneWindowItems scene;
    QPointer<vg::TvgImage> img_table;
    std::array<QPointer<vg::TvgImage>, 4> img_stick_h{}; // 100, 1000, 5000, 10000
    std::array<QPointer<vg::TvgImage>, 4> img_stick_v{};

    SceneItem img_center_front, img_center_back, img_monitor_init, img_monitor_black, img_monitor_green;
    std::array<SceneItem, 4> img_turn{};                       // me, simo, toi, kami
    std::array<std::array<SceneItem, 4>, 4> img_seat{};        // [seat][ton, nan, sya, pei]
    std::array<std::array<SceneItem, 2>, 4> img_lamp_off{}, img_lamp_on{}; // [seat][1, 2]
    std::array<std::array<SceneItem, 2>, 4> img_round{};       // [seat][ton, nan]
    std::array<SceneItem, 4> img_lamp_red_on{}, img_lamp_red_off{}; // the first dealer's red lamps
    std::array<SceneItem, 4> img_tedasi{}, img_chat_ng{}, panel_seat{}, label_point{};
    SceneItem img_cover_for_sanma, tehai_back, panel_message;

    // Action buttons by their buttonArray index (empty where no button has that index).
    std::array<SceneItem, 23> action_button{};
    SceneItem button_naki_on, button_naki_off, button_ron_on, button_ron_off, button_getout2;
    SceneItem UseRed5CB, UseRed3CB;

    // Round information, final result.
    SceneItem img_stick_1000_mini, img_stick_100_mini, img_tile_mini, label_stick_100_mini,
        label_stick_1000_mini, label_round_info, label_tile_info;
    SceneItem label_name_final, label_point_final, label_url_log, label_url_user;
    std::array<SceneItem, 3> panel_dif{}; // simo, toi, kami
    std::array<SceneItem, 4> panel_digit{}, panel_point{};

    // Seat panels, wall-break marks and the score and start panels, by relative seat.
    std::array<SceneItem, 4> label_rate{}, label_tip{};
    std::array<SceneItem, 4> img_wareme_on{}, img_double{};
    std::array<SceneItem, 4> panel_score{}, label_score{}, img_face_win{}, img_face_lose{}, img_king{};
    std::array<SceneItem, 4> panel_start{}, label_name_start{}, img_face_start{};
    std::array<SceneItem, 4> img_face_lose_start{}, img_king_start{}; // the start panels' result faces
    std::array<SceneItem, 3> label_diff{}; // simo, toi, kami

    // The window's glows (the window owns them): the one that sits on the wind marker of the
    // seat to act, and one per seat's information panel.
    vg::TvgEffect* effect_glow_current_seat = nullptr;
    std::array<vg::TvgEffect*, 4> effect_glow_panel{};
    // The next-hand button's glow.
    vg::TvgEffect* effect_next = nullptr;
};

// Null-safe steps over scene items.
inline void set_shown(vg::TvgObject* item, bool on)
{
    if (item)
        item->setVisible(on);
}
inline void set_item_text(vg::TvgObject* item, const QString& text)
{
    if (auto* label = qobject_cast<vg::TvgLabel*>(item))
        label->setText(text);
    else if (auto* button = qobject_cast<vg::TvgButton*>(item))
        button->setText(text);
    else if (auto* box = qobject_cast<vg::TvgCheckBox*>(item))
        box->setText(text);
}

// Above every sibling (children are drawn in order; later ones on top).
inline void bring_item_to_front(vg::TvgObject* item)
{
    if (item)
        item->bringToFront();
}

inline qreal item_width(const vg::TvgObject* item) { return item ? item->width() : 0; }

inline void set_item_width(vg::TvgObject* item, double w)
{
    if (item)
        item->setWidth(w);
}

// Lends a table window's items that the live and the replay window both have, by their shared
// names; each window then lends what only it has.
// The left seat by the player count: a three-player table takes its panel and lamps away; a
// four-player table shows the panel again and leaves the lamps to the seat refresh.
inline void show_left_seat_p(TableRefs& r, bool sanma)
{
    set_shown(r.panel_seat[3], !sanma);
    if (!sanma)
        return;
    for (std::size_t k = 0; k < 2; ++k) {
        set_shown(r.img_lamp_on[3][k], false);
        set_shown(r.img_lamp_off[3][k], false);
    }
}

template <class Window>
void lend_table_items(TableRefs& r, const Window& w)
{
    r.img_table = w.img_table;
    for (std::size_t i = 0; i < 4; ++i) {
        r.img_stick_h[i] = w.img_stick_h[i];
        r.img_stick_v[i] = w.img_stick_v[i];
        r.img_turn[i] = w.img_turn[i];
        r.img_tedasi[i] = w.img_tedasi[i];
        r.panel_seat[i] = w.panel_seat[i];
        r.label_point[i] = w.label_point[i];
        r.panel_point[i] = w.panel_point[i];
        r.panel_digit[i] = w.panel_digit[i];
        r.label_rate[i] = w.label_rate[i];
        r.label_tip[i] = w.label_tip[i];
        r.img_wareme_on[i] = w.img_wareme_on[i];
        r.img_double[i] = w.img_double[i];
        r.img_lamp_red_on[i] = w.img_lamp_red_on[i];
        r.img_lamp_red_off[i] = w.img_lamp_red_off[i];
        r.panel_score[i] = w.panel_score[i];
        r.label_score[i] = w.label_score[i];
        r.panel_start[i] = w.panel_start[i];
        r.label_name_start[i] = w.label_name_start[i];
        r.img_face_start[i] = w.img_face_start[i];
        r.img_face_lose_start[i] = w.img_face_lose_2[i];
        r.img_king_start[i] = w.img_king_2[i];
        r.img_face_win[i] = w.img_face_win[i];
        r.img_face_lose[i] = w.img_face_lose[i];
        r.img_king[i] = w.img_king[i];
        for (std::size_t k = 0; k < 4; ++k)
            r.img_seat[i][k] = w.img_seat[i][k];
        for (std::size_t k = 0; k < 2; ++k) {
            r.img_lamp_off[i][k] = w.img_lamp_off[i][k];
            r.img_lamp_on[i][k] = w.img_lamp_on[i][k];
            r.img_round[i][k] = w.img_round[i][k];
        }
    }
    r.img_center_front = w.img_center_front;
    r.img_center_back = w.img_center_back;
    r.img_monitor_init = w.img_monitor_init;
    r.img_monitor_black = w.img_monitor_black;
    r.img_monitor_green = w.img_monitor_green;
    r.img_cover_for_sanma = w.img_cover_for_sanma;
    r.tehai_back = w.tehai_back;
    r.img_stick_1000_mini = w.img_stick_1000_mini;
    r.img_stick_100_mini = w.img_stick_100_mini;
    r.img_tile_mini = w.img_tile_mini;
    r.label_stick_100_mini = w.label_stick_100_mini;
    r.label_stick_1000_mini = w.label_stick_1000_mini;
    r.label_round_info = w.label_round_info;
    r.label_tile_info = w.label_tile_info;
    r.label_name_final = w.label_name_final;
    r.label_point_final = w.label_point_final;
    for (std::size_t i = 0; i < 3; ++i) {
        r.panel_dif[i] = w.panel_dif[i];
        r.label_diff[i] = w.label_diff[i];
    }
    if (w.turn_glows)
        w.turn_glows->lend_to(r);

    SceneWindowItems& s = r.scene;
    s.effect_tile_glow_yellow = w.effect_tile_glow_yellow.get();
    s.effect_tile_glow_blue = w.effect_tile_glow_blue.get();
    s.effect_tile_inner_glow_gray = w.effect_tile_inner_glow_gray.get();
    for (std::size_t i = 0; i < 4; ++i) {
        s.img_tedasi[i] = w.img_tedasi[i];
        s.img_wareme_off[i] = w.img_wareme_off[i];
        s.panel_seat[i] = w.panel_seat[i];
        s.label_name[i] = w.label_name[i];
        s.label_avg[i] = w.label_avg[i];
    }
    s.tehai_back = w.tehai_back;
    s.img_monitor_black = w.img_monitor_black;
    s.panel_limit = w.panel_limit;
}

} // namespace velmor
