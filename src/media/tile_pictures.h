#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace velmor {

// Picture codes 0-47: the tile codes 0-33 and 35-41, 34 the back, 42 the tile top, 43 and 44 the
// tile top seen sideways (one picture, two sizes), 45 the slanted hand tile, 46 the slanted tile
// and 47 the back of the lower wall layer. Picture sets 0-3 are the seats me, simo, toi, kami;
// sets 1 and 3 lie sideways. Size classes 0-5 are the sizes the tile factories give a picture.
constexpr int kPictureCodeCount = 48;
constexpr int kPictureSetCount = 4;
constexpr int kSizeClassCount = 6;
constexpr int kTileTop = 42;
constexpr int kTileTopSideways = 43;
constexpr int kTileTopSideways2 = 44;
constexpr int kSlantedHandTile = 45;
constexpr int kSlantedTile = 46;
constexpr int kLowerBack = 47;
// Distinct template faces per set (43 and 44 share one), and templates in all.
constexpr int kTileFaceCount = 47;
constexpr int kTileTemplateCount = kTileFaceCount * kPictureSetCount; // 188

bool valid_picture_code(int code);
bool valid_picture_set(int set);

// "m1" .. "s9", "ton" .. "tyun", "ura", "m5r" .. "haku_r", "top", "top_yoko", "tehai_naname",
// "naname", "ura_sita"; empty outside 0-47.
QString tile_face_name(int code);
// "me", "simo", "toi", "kami"; empty outside 0-3.
QString seat_suffix(int set);
// "img_<face>_<seat>", e.g. code 5 set 1 "img_m6_simo"; empty when either is out of range.
QString tile_template_name(int code, int set);

// A size as it lies for a set: sets 1 and 3 lie sideways, so width and height change places.
// The same call turns a set's size back into the own seat's.
QSize size_for_set(QSize size, int set);

// The template's own size (sets 1 and 3 exchanged); invalid outside the ranges.
QSize tile_template_size(int code, int set);
// The size a factory gives a picture of the class; nothing for a cell that keeps the cloned size
// or for values out of range.
std::optional<QSize> tile_class_size(int code, int set, int sizeClass);
// The class size, or the template size where the class keeps it.
QSize tile_size(int code, int set, int sizeClass);

// True for the pictures that show a tile's own face (codes 0-33 and 35-41).
bool is_face_code(int code);
// True for the red tiles 35-41.
bool is_red_code(int code);

} // namespace velmor
