#pragma once

#include "vg/vg_controls.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"

#include <QPointer>

#include <array>

namespace velmor {

// What the table scene drives of its window, beyond the table picture it lays sprites on: the
// shared glows, the hand-discard marks, the dark band behind the own hand, the wall-break lamps,
// the name panels that carry the flags, the flag pictures, the countdown, the hand's tile
// selector and the two red-tile boxes. The window fills it (its items, its effects); an entry
// left empty is skipped. Seat arrays run me, simo, toi, kami.
struct SceneWindowItems {
    // Glows moved onto the current discard; the blue one is also the kan-dora template.
    vg::TvgEffect* effect_tile_glow_yellow = nullptr;
    vg::TvgEffect* effect_tile_glow_blue = nullptr;
    // Moved onto a current discard that is a dora.
    vg::TvgEffect* effect_glow_pink = nullptr;
    // Cloned for every called discard.
    vg::TvgEffect* effect_tile_inner_glow_gray = nullptr;
    // The hand-discard glows of simo, toi, kami (index 0 unused) parked under their hidden holders.
    std::array<vg::TvgEffect*, 4> effect_tedasi{};
    std::array<QPointer<vg::TvgImage>, 4> img_tedasi_tmp{};
    // The shadows of a discard from the hand, parked under their hidden holders.
    std::array<vg::TvgEffect*, 4> effect_tedasi_sutehai{};
    std::array<QPointer<vg::TvgImage>, 4> img_tedasi_sutehai_tmp{};
    // The hand-discard arrows.
    std::array<QPointer<vg::TvgImage>, 4> img_tedasi{};
    // The discard-count panels beside each seat's newest discard (shown only when switched on).
    std::array<QPointer<vg::TvgObject>, 4> panel_maisu{};

    QPointer<vg::TvgObject> tehai_back;
    // The hidden background layer the developer drawings go on.
    QPointer<vg::TvgObject> back;
    QPointer<vg::TvgImage> paiselecter;
    std::array<QPointer<vg::TvgImage>, 4> img_wareme_off{};
    std::array<QPointer<vg::TvgObject>, 4> panel_seat{};  // panel_me .. panel_kami
    std::array<QPointer<vg::TvgLabel>, 4> label_name{}, label_avg{};
    QPointer<vg::TvgImage> img_monitor_black;
    // The seat-wind images of each seat: ton, nan, sya, pei.
    std::array<std::array<QPointer<vg::TvgImage>, 4>, 4> img_seat_wind{};

    QPointer<vg::TvgPanel> panel_limit;
    QPointer<vg::TvgLabel> label_limit;

    QPointer<vg::TvgCheckBox> UseRed5CB, UseRed3CB;
};

} // namespace velmor
