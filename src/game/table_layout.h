#pragma once

// Where the seats' items lie round the table's centre, for the live and the replay table alike,
// readable by tests without painting. Index: relative seat 0 own, 1 right, 2 opposite, 3 left.
//
// The centre display is a frame of bands round its monitor. A seat's band holds, from the monitor
// out, its score digit row and its riichi stick; the wind pictures sit in the corners. The bands
// have no room for a name beside the stick, so the name plates lie by the hands, in the strip
// between each hand and the table's edge, at the seat's right-hand end (clear of the melds and of
// the buttons under the own hand). The score panels take the place of the riichi sticks, which
// are cleared before a hand's points are shown.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>

namespace velmor::table_layout {

// Every seat's items are turned to face it (degrees, clockwise, about each item's centre).
inline constexpr std::array<qreal, 4> kSeatAngle{0, -90, 180, 90};

// --- On the centre display, in its own pixels (it lies at kCentreAt of the table picture, on its
// back plate at kCentreBackAt).
inline constexpr QPointF kCentreAt{330, 280};
inline constexpr QPointF kCentreBackAt{324, 274};
inline constexpr QSizeF kCentreSize{172, 170};
// The monitor: the start-up, green and black (yaku) screens share its place.
inline constexpr QRectF kMonitor{44, 45, 89, 83};
// The score digit rows (six 12 x 20 glyphs), between the monitor and the seat's riichi stick.
inline constexpr QSizeF kDigitRowSize{72, 20};
inline constexpr std::array<QPointF, 4> kDigitRowAt{{{50, 129}, {108, 75}, {50, 21}, {-6, 75}}};
// The round name at the monitor's top: a short name (ten characters or fewer) larger, a longer one
// smaller, each the largest whose line stays inside its 20-pixel row.
inline constexpr QRectF kRoundInfo{42, 45, 85, 20};
inline constexpr qreal kRoundInfoFontSize = 10;
inline constexpr qreal kRoundInfoLongFontSize = 8;
constexpr qreal round_info_font_size(qsizetype characters)
{
    return characters <= 10 ? kRoundInfoFontSize : kRoundInfoLongFontSize;
}
// Under the round name: the draws left by a small tile, the counter and the riichi sticks by
// small sticks, each picture with its count beside it.
inline constexpr QPointF kTileMiniAt{50, 66};
inline constexpr QRectF kTileInfo{64, 64, 58, 20};
inline constexpr QPointF kStick100MiniAt{46, 90};
inline constexpr QRectF kStick100Info{84, 84, 40, 18};
inline constexpr QPointF kStick1000MiniAt{46, 106};
inline constexpr QRectF kStick1000Info{84, 100, 40, 18};
// The seat winds in the corners; the first dealer's marker and the red first-dealer lamps lie on
// them, the marker a little larger.
inline constexpr std::array<QPointF, 4> kWindAt{{{2, 144}, {146, 144}, {146, 2}, {2, 2}}};
inline constexpr QPointF kRoundMarkOffset{-4, -4};
// The cover over the left seat's side of the display at a three-player table.
inline constexpr QRectF kSanmaCover{8, 11, 34, 150};

// --- On the table picture.
// The name plates: the flag at (4, 4), the name, then the two dealer lamps.
inline constexpr QSizeF kPlateSize{130, 20};
inline constexpr std::array<QPointF, 4> kPlateAt{{{650, 745}, {750, 105}, {50, 3}, {-50, 643}}};
inline constexpr QRectF kPlateName{20, 0, 84, 20};
inline constexpr std::array<QPointF, 2> kPlateLamp{{{106, 5}, {117, 5}}};
inline constexpr qreal kPlateFontSize = 9;
// The plate's rating, average rank, chips and point texts: kept for its hint, never shown over
// the lamps.
inline constexpr QRectF kPlateHiddenText{60, 0, 40, 18};
// The turn bars along the centre's four sides.
inline constexpr std::array<QPointF, 4> kTurnAt{{{371, 452}, {504, 320}, {371, 272}, {322, 320}}};
// The wall-break lamps at the right-hand end of each wall.
inline constexpr std::array<QPointF, 4> kWaremeAt{{{630, 652}, {724, 120}, {184, 66}, {88, 636}}};
// The score panels with a hand's point change and the win or lose face.
inline constexpr QSizeF kScorePanelSize{70, 22};
inline constexpr std::array<QPointF, 4> kScorePanelAt{{{381, 429}, {458, 354}, {381, 279}, {304, 354}}};
// The point change right of the face: "+48,000" fits whole.
inline constexpr QRectF kScoreText{20, 0, 50, 22};
inline constexpr qreal kScoreFontSize = 8;
// The win or lose face at the panel's left, the crown above it.
inline constexpr QRectF kScoreFace{2, 2, 18, 18};
inline constexpr QPointF kScoreCrownAt{23, -18};
// The start panels by each seat's hand with the player's face and name; the own one sits above
// the "next" button's place.
inline constexpr QSizeF kStartPanelSize{156, 25};
inline constexpr std::array<QPointF, 4> kStartPanelAt{{{337, 570}, {590, 380}, {337, 125}, {84, 380}}};
inline constexpr QRectF kStartFace{3, 2, 21, 21};
inline constexpr QRectF kStartName{28, 0, 124, 25};
// The point-difference panels (simo, toi, kami): where the window first puts them, before each
// hand places them.
inline constexpr QSizeF kDifferencePanelSize{70, 22};
inline constexpr std::array<QPointF, 3> kDifferencePanelAt{{{622, 359}, {381, 125}, {137, 359}}};
// The dark band behind the own hand.
inline constexpr QRectF kHandBand{29, 659, 772, 79};
// The turn countdown, left of the own discards.
inline constexpr QRectF kCountdown{153, 504, 46, 46};

// The table rectangle an item of `size` at `at` covers once turned to face `seat`.
constexpr QRectF turned_rect(QPointF at, QSizeF size, int seat)
{
    const bool sideways = seat == 1 || seat == 3;
    const QSizeF turned = sideways ? QSizeF(size.height(), size.width()) : size;
    const QPointF centre(at.x() + size.width() / 2, at.y() + size.height() / 2);
    return {centre.x() - turned.width() / 2, centre.y() - turned.height() / 2, turned.width(), turned.height()};
}

} // namespace velmor::table_layout
