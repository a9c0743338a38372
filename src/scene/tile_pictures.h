#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

namespace velmor {

namespace vg { class TvgImage; }

// Picture codes, sets and size classes of tile pictures.
namespace picture {
constexpr int kCodes = 48;  // 0-47
constexpr int kSets = 4;    // 0 own (upright), 1 right (sideways), 2 opposite (upright), 3 left (sideways)
constexpr int kTop = 42, kTopSideways = 43, kTopSideways2 = 44, kHandSlanted = 45, kSlanted = 46,
              kLowerBack = 47;

// Face of a picture code ("m1", "ton", "m5r", "top_yoko", ...); empty outside 0-47.
QString face_name(int code);
// Template name of a code and set: "img_" + face + "_" + me/simo/toi/kami; empty when out of range.
QString template_name(int code, int set);
// The size a factory gives a picture of that code, set and size class; `kept` (the picture's own
// size) where the class keeps it or the set is out of range.
QSizeF size_for_class(int code, int set, int size_class, QSizeF kept);
} // namespace picture

// Finds a template picture by name (the media store's tile templates, the window's stick
// templates); nullptr when there is none. The scene only clones what it returns.
using TemplateLookup = std::function<const vg::TvgImage*(const QString& name)>;

} // namespace velmor
