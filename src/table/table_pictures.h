#pragma once

#include <QPixmap>
#include <QString>

namespace velmor {

// The table window's own pictures drawn by our painter: the mat, the centre box, lamps, wind and
// turn markers, arrows, the point sticks. Each is made once per name and size.
namespace table_pictures {
QPixmap mat(int colour = 0); // 0 blue, 1 green, 2 black; 830 x 768
QPixmap centre_box();        // 200 x 200 (the own seat's side at the bottom)
QPixmap lamp(bool on);       // 14 x 14
QPixmap wind(int wind, bool round); // 28 x 28: 東 南 西 北; round markers are red
QPixmap turn_marker();       // 120 x 8 bar
QPixmap arrow();             // 20 x 20, pointing down (rotated per seat)
QPixmap stick(int value, bool horizontal); // 80 x 12 (5000: 80 x 13) or 12 x 80
QPixmap monitor(const QColor& colour);     // 89 x 83
QPixmap chat_ng();           // 18 x 18
} // namespace table_pictures

} // namespace velmor
