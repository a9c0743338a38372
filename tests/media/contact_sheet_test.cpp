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

// A table laid out roughly as in play, to judge the pictures at their real sizes: walls of backs
// (upper layer) over lower-layer backs, the own hand, the other hands as tile tops, discards, a
// meld, sticks, the centre console and a flag.
QImage table_preview(const velmor::PictureStore& store)
{
    QImage image(830, 768, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.drawPixmap(0, 0, store.picture(QStringLiteral("img_mat_green")));
    // Walls: 17 stacks per side at size class 4; the lower layer shows 6 px below the upper.
    for (int i = 0; i < 17; ++i) {
        p.drawPixmap(160 + i * 30, 560 + 6, store.tile(47, 0, 4));
        p.drawPixmap(160 + i * 30, 560, store.tile(i == 5 ? 22 : 34, 0, 4));
        p.drawPixmap(160 + i * 30, 150 + 6, store.tile(47, 2, 4));
        p.drawPixmap(160 + i * 30, 150, store.tile(34, 2, 4));
        p.drawPixmap(120, 160 + i * 30 + 6, store.tile(47, 3, 4));
        p.drawPixmap(120, 160 + i * 30, store.tile(34, 3, 4));
        p.drawPixmap(670, 160 + i * 30 + 6, store.tile(47, 1, 4));
        p.drawPixmap(670, 160 + i * 30, store.tile(34, 1, 4));
    }
    // The own hand at size class 1 and the drawn tile.
    const int hand[] = {0, 1, 2, 35, 12, 13, 14, 20, 21, 22, 27, 27, 33};
    for (int i = 0; i < 13; ++i)
        p.drawPixmap(31 + 53 * i, 670, store.tile(hand[i], 0, 1));
    p.drawPixmap(31 + 53 * 13 + 10, 670, store.tile(31, 0, 1));
    // The other seats' hands as tile tops (class 2).
    for (int i = 0; i < 13; ++i) {
        p.drawPixmap(170 + 39 * i, 40, store.tile(42, 2, 2));
        p.drawPixmap(40, 100 + 39 * i, store.tile(42, 3, 2));
        p.drawPixmap(770, 100 + 39 * i, store.tile(42, 1, 2));
    }
    // Discards in front of each seat at class 3, one riichi tile lying sideways.
    const int discards[] = {8, 17, 26, 29, 30, 9, 36, 24, 3};
    for (int i = 0; i < 6; ++i) {
        p.drawPixmap(330 + 34 * i, 470, store.tile(discards[i], 0, 3));
        p.drawPixmap(330 + 34 * i, 250, store.tile(discards[i + 3], 2, 3));
        p.drawPixmap(250, 280 + 34 * i, store.tile(discards[i + 1], 3, 3));
        p.drawPixmap(530, 280 + 34 * i, store.tile(discards[i + 2], 1, 3));
    }
    p.drawPixmap(330 + 34 * 6, 470 + 11, store.tile(18, 1, 3));
    // A pon of red fives at the own seat's right (class 2).
    p.drawPixmap(650, 620, store.tile(4, 0, 2));
    p.drawPixmap(689, 620, store.tile(4, 0, 2));
    p.drawPixmap(728, 632, store.tile(35, 3, 2));
    // Centre console with its monitor, winds, lamps, turn bar and score digits.
    p.drawPixmap(323, 299, store.picture(QStringLiteral("img_center_back")));
    p.drawPixmap(329, 305, store.picture(QStringLiteral("img_center_front")));
    p.drawPixmap(329 + 44, 305 + 45, store.picture(QStringLiteral("img_monitor_init")));
    p.drawPixmap(329 + 41, 305 + 152, store.picture(QStringLiteral("img_turn_me")));
    p.drawPixmap(329 + 14, 305 + 140, store.picture(QStringLiteral("img_seat_ton_me")));
    p.drawPixmap(329 + 140, 305 + 8, store.picture(QStringLiteral("img_seat_sya_toi")));
    p.drawPixmap(329 + 8, 305 + 10, store.picture(QStringLiteral("img_seat_pei_kami")));
    p.drawPixmap(329 + 142, 305 + 140, store.picture(QStringLiteral("img_seat_nan_simo")));
    p.drawPixmap(329 + 100, 305 + 140, store.picture(QStringLiteral("img_lamp_on_me_1")));
    p.drawPixmap(329 + 112, 305 + 140, store.picture(QStringLiteral("img_lamp_off_me_2")));
    for (int i = 0; i < 6; ++i)
        p.drawPixmap(329 + 50 + 12 * i, 305 + 128, store.digit(i == 0 ? 0 : (i == 1 ? 2 : (i == 2 ? 5 : 0)), 0));
    // Sticks: a riichi stick and a payment.
    p.drawPixmap(375, 520, store.stick(1000, 0));
    p.drawPixmap(375, 536, store.stick(10000, 0));
    p.drawPixmap(460, 520, store.stick(5000, 0));
    p.drawPixmap(460, 536, store.stick(100, 0));
    p.drawPixmap(600, 300, store.stick(1000, 1));
    // Markers in the corners and a flag on a name panel.
    p.drawPixmap(792, 700, store.picture(QStringLiteral("img_round_ton_me")));
    p.drawPixmap(758, 700, store.picture(QStringLiteral("img_double_me")));
    p.fillRect(QRect(20, 620, 150, 26), QColor(0, 0, 0, 150));
    p.drawPixmap(24, 624, store.flag(102));
    p.setPen(Qt::white);
    p.drawText(QPoint(50, 638), QStringLiteral("Player"));
    p.drawPixmap(560, 470, store.picture(QStringLiteral("img_tedasi_me")));
    return image;
}

// Every picture code of the own seat at size classes 1-5 (the sizes the tables use), and the
// back, tile top and slanted tiles stretched to 30 × 40 as a wall of small tiles shows them.
QImage size_sheet(const velmor::PictureStore& store)
{
    QImage image(1400, 5 * 80 + 70, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x2E, 0x5C, 0x45));
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int cls = 1; cls <= 5; ++cls) {
        int x = 4;
        for (int code = 0; code < 48; ++code) {
            const QPixmap& pic = store.tile(code, 0, cls);
            p.drawPixmap(x, 4 + (cls - 1) * 80, pic);
            x += pic.width() + 2;
            if (x > 1340)
                break;
        }
    }
    int x = 4;
    for (int code : {34, 47, 42, 43, 45, 46, 0, 35}) {
        p.drawPixmap(QRect(x, 5 * 80 + 10, 30, 40), store.tile(code, 0));
        x += 36;
    }
    return image;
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
    EXPECT_TRUE(table_preview(store).save(output_dir() + QStringLiteral("/contact_sheet_table_preview.png")));
    EXPECT_TRUE(size_sheet(store).save(output_dir() + QStringLiteral("/contact_sheet_sizes.png")));
    // The faces drawn from glyphs when the tile set is missing.
    const velmor::PictureStore glyphs(QStringLiteral("/nonexistent.svgz"), QStringLiteral("/nonexistent"));
    QStringList glyphTiles;
    for (const QString& n : tiles)
        if (n.endsWith(QLatin1String("_me")))
            glyphTiles << n;
    EXPECT_TRUE(sheet(glyphs, glyphTiles, 1000, 1.0).save(output_dir() + QStringLiteral("/contact_sheet_glyph_tiles.png")));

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
