#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>

namespace velmor {

// Where the table settings panel and its parts stand, in scene units; the parts' rectangles are
// relative to the panel. Digit colours are in colour-id order (yellow, orange, pink, red, white),
// mats in mat order (blue, green, black).
struct SettingsPanelLayout {
    static constexpr int kDigitColours = 5;
    static constexpr int kMats = 3;

    QSizeF size;
    QPointF open_at;
    QRectF digit_title;
    std::array<QRectF, kDigitColours> digit_sample;
    std::array<QRectF, kDigitColours> digit_radio;
    QRectF mat_title;
    std::array<QRectF, kMats> mat_sample;
    std::array<QRectF, kMats> mat_radio;
    QRectF ok_button;
};

const SettingsPanelLayout& settings_panel_layout();

} // namespace velmor
