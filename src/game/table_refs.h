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
    std::array<SceneItem, 3> label_diff{}; // simo, toi, kami

    // The window's glows (the window owns them): the one that sits on the wind marker of the
    // seat to act, and one per seat's information panel.
    vg::TvgEffect* effect_glow_current_seat = nullptr;
    std::array<vg::TvgEffect*, 4> effect_glow_panel{};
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

} // namespace velmor
