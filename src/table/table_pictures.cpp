#include "table/table_pictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace velmor::table_pictures {

namespace {
QHash<QString, QPixmap>& cache()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

template <typename Draw>
QPixmap made(const QString& key, QSize size, Draw draw)
{
    auto it = cache().find(key);
    if (it != cache().end())
        return *it;
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    cache().insert(key, pix);
    return pix;
}

QFont glyph_font(int pixel_size)
{
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setPixelSize(pixel_size);
    f.setBold(true);
    return f;
}
} // namespace

QPixmap mat(int colour)
{
    return made(QStringLiteral("mat%1").arg(colour), {830, 768}, [colour](QPainter& p, QRectF r) {
        const QColor base = colour == 1 ? QColor(24, 104, 58) : colour == 2 ? QColor(34, 34, 38) : QColor(22, 70, 120);
        QRadialGradient felt(r.center(), r.width() * 0.7);
        felt.setColorAt(0, base.lighter(125));
        felt.setColorAt(1, base.darker(135));
        p.fillRect(r, felt);
        // A fine weave so that the cloth does not look flat.
        p.setPen(QPen(QColor(255, 255, 255, 10), 1));
        for (int y = 0; y < r.height(); y += 3)
            p.drawLine(QPointF(0, y), QPointF(r.width(), y));
        // The rim of the table.
        p.setPen(QPen(QColor(10, 10, 10, 140), 10));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(5, 5, -5, -5));
        p.setPen(QPen(QColor(255, 255, 255, 30), 2));
        p.drawRect(r.adjusted(12, 12, -12, -12));
    });
}

QPixmap centre_box()
{
    return made(QStringLiteral("centre"), {200, 200}, [](QPainter& p, QRectF r) {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(60, 60, 66));
        g.setColorAt(1, QColor(20, 20, 24));
        p.setPen(QPen(QColor(140, 140, 150), 2));
        p.setBrush(g);
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 14, 14);
        p.setPen(QPen(QColor(0, 0, 0, 160), 1));
        p.setBrush(QColor(8, 8, 10));
        p.drawRoundedRect(r.adjusted(40, 40, -40, -40), 8, 8);
    });
}

QPixmap lamp(bool on)
{
    return made(QStringLiteral("lamp%1").arg(on), {14, 14}, [on](QPainter& p, QRectF r) {
        QRadialGradient g(r.center() - QPointF(2, 2), 7);
        g.setColorAt(0, on ? QColor(255, 240, 140) : QColor(90, 90, 90));
        g.setColorAt(1, on ? QColor(230, 120, 0) : QColor(30, 30, 30));
        p.setPen(QPen(QColor(0, 0, 0, 180), 1));
        p.setBrush(g);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
    });
}

QPixmap wind(int wind, bool round)
{
    static const QString glyphs[4] = {QStringLiteral("東"), QStringLiteral("南"), QStringLiteral("西"), QStringLiteral("北")};
    return made(QStringLiteral("wind%1_%2").arg(wind).arg(round), {28, 28}, [wind, round](QPainter& p, QRectF r) {
        p.setPen(QPen(QColor(0, 0, 0, 160), 1));
        p.setBrush(round ? QColor(190, 30, 30) : QColor(240, 236, 222));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 5, 5);
        p.setFont(glyph_font(19));
        p.setPen(round ? Qt::white : QColor(20, 20, 20));
        p.drawText(r, Qt::AlignCenter, glyphs[wind & 3]);
    });
}

QPixmap turn_marker()
{
    return made(QStringLiteral("turn"), {120, 8}, [](QPainter& p, QRectF r) {
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(255, 200, 40, 0));
        g.setColorAt(0.5, QColor(255, 220, 60));
        g.setColorAt(1, QColor(255, 200, 40, 0));
        p.fillRect(r, g);
    });
}

QPixmap arrow()
{
    return made(QStringLiteral("arrow"), {20, 20}, [](QPainter& p, QRectF r) {
        QPainterPath path;
        path.moveTo(r.width() / 2, r.height() - 2);
        path.lineTo(2, 6);
        path.lineTo(r.width() - 2, 6);
        path.closeSubpath();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(60, 140, 255));
        p.drawPath(path);
    });
}

QPixmap stick(int value, bool horizontal)
{
    const QSize size = horizontal ? QSize(80, value == 5000 ? 13 : 12) : QSize(12, 80);
    return made(QStringLiteral("stick%1_%2").arg(value).arg(horizontal), size, [value, horizontal](QPainter& p, QRectF r) {
        // Sticks are drawn lying horizontally, then turned for the standing form.
        if (!horizontal) {
            p.translate(r.width(), 0);
            p.rotate(90);
            r = QRectF(0, 0, r.height(), r.width());
        }
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.setBrush(QColor(248, 248, 244));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        const QPointF c = r.center();
        p.setPen(Qt::NoPen);
        switch (value) {
        case 100:
            p.setBrush(Qt::black);
            for (int i = -3; i <= 3; ++i)
                p.drawEllipse(QPointF(c.x() + i * 5, c.y() - 2.2), 1.1, 1.1), p.drawEllipse(QPointF(c.x() + i * 5, c.y() + 2.2), 1.1, 1.1);
            break;
        case 1000:
            p.setBrush(QColor(200, 20, 20));
            p.drawEllipse(c, 3.2, 3.2);
            break;
        case 5000:
            p.setBrush(QColor(200, 20, 20));
            p.drawEllipse(c, 2.5, 2.5);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(c.x() - 10, c.y()), 1.6, 1.6);
            p.drawEllipse(QPointF(c.x() + 10, c.y()), 1.6, 1.6);
            break;
        default:
            p.setBrush(QColor(200, 20, 20));
            for (int i : {-1, 0, 1})
                p.drawEllipse(QPointF(c.x() + i * 8, c.y()), 2.4, 2.4);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(c.x() - 22, c.y()), 1.4, 1.4);
            p.drawEllipse(QPointF(c.x() + 22, c.y()), 1.4, 1.4);
            break;
        }
    });
}

QPixmap monitor(const QColor& colour)
{
    return made(QStringLiteral("monitor") + colour.name(), {89, 83}, [colour](QPainter& p, QRectF r) {
        p.setPen(QPen(QColor(0, 0, 0, 180), 1));
        p.setBrush(colour);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    });
}

QPixmap chat_ng()
{
    return made(QStringLiteral("chat_ng"), {18, 18}, [](QPainter& p, QRectF r) {
        p.setPen(QPen(QColor(220, 40, 40), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        p.drawLine(r.topLeft() + QPointF(4.5, 4.5), r.bottomRight() - QPointF(4.5, 4.5));
    });
}

} // namespace velmor::table_pictures
