#pragma once

#include "vg/vg.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace velmor::vg::test {

// A picture whose left half is `left` and right half `right`, so that stretching and turning
// show in a render.
inline QPixmap twoColourPicture(int w, int h, QColor left, QColor right)
{
    QPixmap pixmap(w, h);
    pixmap.fill(right);
    QPainter p(&pixmap);
    p.fillRect(0, 0, w / 2, h, left);
    return pixmap;
}

inline QPixmap solidPicture(int w, int h, QColor c)
{
    QPixmap pixmap(w, h);
    pixmap.fill(c);
    return pixmap;
}

inline bool near(QColor a, QColor b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

inline QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace velmor::vg::test
