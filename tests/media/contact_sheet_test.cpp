// Renders every picture of the store onto labelled contact sheets (PNG files in the build folder)
// for a person to review, and checks that none of them is empty.
#include "media/picture_store.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QString output_dir()
{
    return QStringLiteral(VELMOR_TEST_OUTPUT_DIR);
}

// Lays the pictures out in rows on a felt-coloured sheet, each above its name.
QImage sheet(const velmor::PictureStore& store, const QStringList& names, int width, double scale)
{
    const int pad = 6;
    const int labelH = 11;
    struct Cell {
        QString name;
        QRect rect;
    };
    QList<Cell> cells;
    int x = pad, y = pad, rowH = 0;
    for (const QString& name : names) {
        const QSize s = (QSizeF(store.picture(name).size()) * scale).toSize();
        const int cellW = std::max(s.width(), 8 + static_cast<int>(name.size()) * 5);
        if (x + cellW > width - pad) {
            x = pad;
            y += rowH + labelH + pad;
            rowH = 0;
        }
        cells.append({name, QRect(QPoint(x, y), s)});
        x += cellW + pad;
        rowH = std::max(rowH, s.height());
    }
    QImage image(width, y + rowH + labelH + pad, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x2E, 0x5C, 0x45));
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font;
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(Qt::white);
    for (const Cell& c : cells) {
        p.drawPixmap(c.rect, store.picture(c.name));
        p.drawText(QPoint(c.rect.left(), c.rect.bottom() + labelH), c.name);
    }
    return image;
}

QStringList matching(const QStringList& names, const QString& prefix, bool wanted = true)
{
    QStringList out;
    for (const QString& n : names)
        if (n.startsWith(prefix) == wanted)
            out << n;
    return out;
}

} // namespace

TEST(PictureStoreSheet, EveryPictureIsDrawnAndReviewable)
{
    const velmor::PictureStore store;
    QStringList tiles, flags, mats, rest;
    for (const QString& n : store.names()) {
        if (n.startsWith(QLatin1String("flag_")))
            flags << n;
        else if (n.startsWith(QLatin1String("img_mat_")) && !n.startsWith(QLatin1String("img_mat_select")))
            mats << n;
        else if (n.startsWith(QLatin1String("img_digit")) || n.startsWith(QLatin1String("img_stick")))
            rest << n;
        else if (store.picture(n).width() <= 80 && store.picture(n).height() <= 80 &&
                 (n.endsWith(QLatin1String("_me")) || n.endsWith(QLatin1String("_simo")) ||
                  n.endsWith(QLatin1String("_toi")) || n.endsWith(QLatin1String("_kami"))) &&
                 !n.contains(QLatin1String("seat")) && !n.contains(QLatin1String("lamp")) &&
                 !n.contains(QLatin1String("turn")) && !n.contains(QLatin1String("round")) &&
                 !n.contains(QLatin1String("wareme")) && !n.contains(QLatin1String("double")) &&
                 !n.contains(QLatin1String("face")) && !n.contains(QLatin1String("king")) &&
                 !n.contains(QLatin1String("chat")) && !n.contains(QLatin1String("tedasi")))
            tiles << n;
        else
            rest << n;
    }
    ASSERT_EQ(tiles.size(), 188);
    ASSERT_TRUE(QDir().mkpath(output_dir()));
    EXPECT_TRUE(sheet(store, tiles, 1400, 1.0).save(output_dir() + QStringLiteral("/contact_sheet_tiles.png")));
    EXPECT_TRUE(sheet(store, rest, 1400, 1.0).save(output_dir() + QStringLiteral("/contact_sheet_table.png")));
    EXPECT_TRUE(sheet(store, flags, 1400, 2.0).save(output_dir() + QStringLiteral("/contact_sheet_flags.png")));
    EXPECT_TRUE(sheet(store, mats, 1400, 0.5).save(output_dir() + QStringLiteral("/contact_sheet_mats.png")));

    for (const QString& n : store.names()) {
        const QImage img = store.picture(n).toImage();
        ASSERT_FALSE(img.isNull()) << n.toStdString();
        if (n.endsWith(QLatin1String("_tmp")))
            continue; // parking pictures are meant to be invisible
        bool painted = false;
        for (int y = 0; y < img.height() && !painted; ++y)
            for (int x = 0; x < img.width() && !painted; ++x)
                painted = qAlpha(img.pixel(x, y)) > 0;
        EXPECT_TRUE(painted) << n.toStdString() << " is blank";
    }
}
