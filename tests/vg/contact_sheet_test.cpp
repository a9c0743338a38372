// Writes vg_contact_sheet.png (in the test's working folder) for a person to look at: tiles with
// each effect and with two at once, the controls, and an animation caught half way.
#include "vg_test_util.h"

#include "virtual_clock.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>

#include <gtest/gtest.h>

namespace velmor::vg {
namespace {

QPixmap tileFace(const QString& glyph, QColor ink)
{
    QPixmap pixmap(52, 68);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x7D, 0x4F));
    p.drawRoundedRect(QRectF(0, 0, 52, 68), 6, 6);
    QLinearGradient face(0, 0, 0, 64);
    face.setColorAt(0, QColor(0xFF, 0xFD, 0xF4));
    face.setColorAt(1, QColor(0xE8, 0xE2, 0xD0));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(0, 0, 52, 63), 6, 6);
    QFont font;
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(0, 0, 52, 63), Qt::AlignCenter, glyph);
    return pixmap;
}

TEST(TvgContactSheet, RendersEffectsControlsAndAnAnimationFrame)
{
    velmor::test::VirtualClockScope time;
    TvgStage stage;
    TvgImage& table = *stage.img_table();
    {
        QPixmap mat(83, 77);
        QPainter p(&mat);
        QRadialGradient g(41, 38, 60);
        g.setColorAt(0, QColor(0x1F, 0x7A, 0x4A));
        g.setColorAt(1, QColor(0x0C, 0x3B, 0x24));
        p.fillRect(mat.rect(), g);
        p.end();
        table.setPicture(mat);
    }
    auto label = [&](const QString& text, qreal x, qreal y) {
        auto* l = new TvgLabel(text, &table);
        l->setSize(150, 18);
        l->setPosition(x, y);
        l->setFontSize(9);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        return l;
    };

    const QPixmap five = tileFace(QStringLiteral("伍"), QColor(0xB0, 0x10, 0x10));
    const QPixmap east = tileFace(QStringLiteral("東"), QColor(0x10, 0x10, 0x30));
    TvgGlowEffect yellow(QColor("#FFFFD700"), 1.2, 0.9);
    TvgGlowEffect blue(QColor("#FF728EE1"), 1.2, 0.9);
    TvgInnerGlowEffect gray(QColor("#FF091C43"), 2, 0.8);
    TvgInnerGlowEffect handSlot(QColor("#FF0F36F1"), 3, 0.5);
    TvgShadowEffect shadow(6, 45, 0.2, 0.6);

    struct Sample {
        const char* caption;
        std::vector<const TvgEffect*> effects;
    };
    const Sample samples[] = {
        {"plain", {}},
        {"glow yellow", {&yellow}},
        {"glow blue", {&blue}},
        {"inner glow gray", {&gray}},
        {"inner glow hand slot", {&handSlot}},
        {"shadow 6 / 45", {&shadow}},
        {"glow + shadow", {&yellow, &shadow}},
        {"inner gray + blue glow", {&gray, &blue}},
    };
    std::vector<std::unique_ptr<TvgImage>> tiles;
    std::vector<std::unique_ptr<TvgEffect>> effects;
    int column = 0;
    for (const Sample& s : samples) {
        for (int size = 0; size < 2; ++size) {
            auto tile = std::make_unique<TvgImage>(column % 2 ? east : five);
            tile->setSize(size ? 52 : 38, size ? 68 : 50);
            tile->setPosition(40 + column * 95, size ? 110 : 40);
            tile->setParentObject(&table);
            for (const TvgEffect* e : s.effects) {
                effects.push_back(e->clone());
                effects.back()->setParent(tile.get());
            }
            tiles.push_back(std::move(tile));
        }
        label(QString::fromLatin1(s.caption), 40 + column * 95 - 50, column % 2 ? 198 : 184);
        ++column;
    }

    // Turned and small tiles as they lie in discard rows and walls.
    for (int i = 0; i < 6; ++i) {
        auto tile = std::make_unique<TvgImage>(i % 2 ? east : five);
        tile->setSize(30, 40);
        tile->setPosition(40 + i * 44, 240);
        tile->setRotateAngle(i * 18);
        tile->setParentObject(&table);
        if (i == 3) {
            effects.push_back(yellow.clone());
            effects.back()->setParent(tile.get());
        }
        tiles.push_back(std::move(tile));
    }
    label(QStringLiteral("turned 0..90 degrees"), 100, 290);

    // Controls.
    auto* panel = new TvgPanel(&table);
    panel->setSize(156, 25);
    panel->setPosition(360, 240);
    auto* name = new TvgLabel(QStringLiteral("<b>plain</b> & name"), panel);
    name->setSize(126, 25);
    name->setPosition(26, 0);
    auto flag = std::make_unique<TvgImage>(test::twoColourPicture(22, 18, Qt::white, QColor(0xBC, 0, 0x2D)));
    flag->setPosition(4, 4);
    flag->setSize(22, 18);
    flag->setParentObject(panel);
    auto* score = new TvgPanel(&table);
    score->setSize(70, 22);
    score->setPosition(530, 242);
    auto* scoreLabel = new TvgLabel(QStringLiteral("+8,000"), score);
    scoreLabel->setSize(70, 22);
    scoreLabel->setAlignment(Qt::AlignCenter);
    scoreLabel->setFontColor(QColor(0xFF, 0xE0, 0x60));
    auto* pon = new TvgButton(QStringLiteral("ポン"), &table);
    pon->setSize(135, 36);
    pon->setPosition(620, 238);
    TvgGlowEffect next(QColor("#FFFFD700"), 1.2, 0.9);
    next.setParent(pon);
    auto* red5 = new TvgCheckBox(QStringLiteral("赤５を晒す"), &table);
    red5->setSize(110, 20);
    red5->setPosition(360, 285);
    red5->setChecked(true);
    auto* red3 = new TvgCheckBox(QStringLiteral("赤３を晒す"), &table);
    red3->setSize(110, 20);
    red3->setPosition(480, 285);
    auto* limit = new TvgPanel(&table);
    limit->setSize(46, 46);
    limit->setPosition(620, 285);
    auto* limitLabel = new TvgLabel(QStringLiteral("10"), limit);
    limitLabel->setSize(46, 46);
    limitLabel->setFontSize(27);
    limitLabel->setAlignment(Qt::AlignCenter);
    auto* mats = new TvgPanel(&table);
    mats->setSize(250, 90);
    mats->setPosition(560, 340);
    const char* colours[] = {"blue", "green", "black"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new TvgRadioButton(QString::fromLatin1(colours[i]), QStringLiteral("mat"), mats);
        radio->setSize(80, 20);
        radio->setPosition(8 + i * 80, 6);
        radio->setChecked(i == 1);
    }
    auto* interval = new TvgSpinBox(mats);
    interval->setRange(100, 5000);
    interval->setIncrement(50);
    interval->setValue(200);
    interval->setSize(100, 19);
    interval->setPosition(8, 36);
    auto* volume = new TvgTrackBar(mats);
    volume->setSize(100, 15);
    volume->setPosition(130, 38);
    volume->setValue(0.5);
    auto* memo = new TvgMemo(mats);
    memo->setSize(234, 22);
    memo->setPosition(8, 62);
    memo->appendLine(QStringLiteral("first line, scrolled away"));
    memo->appendLine(QStringLiteral("立直 一発 ドラ×2"));
    auto* band = new TvgRectangle(&table);
    band->setFillColor(QColor("#FF0E0D0D"));
    band->setOpacity(0.7);
    band->setSize(772, 79);
    band->setPosition(29, 659);

    // A stick sliding out, caught half way; its start is drawn faintly.
    QPixmap stickPicture(80, 12);
    stickPicture.fill(Qt::white);
    {
        QPainter p(&stickPicture);
        p.setBrush(QColor(0xC0, 0x10, 0x10));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(40, 6), 4, 4);
    }
    TvgImage ghost(stickPicture, &table);
    ghost.setPosition(100, 400);
    ghost.setOpacity(0.3);
    TvgImage stick(stickPicture, &table);
    stick.setPosition(100, 400);
    TvgShadowEffect stickShadow(3, 90, 0.4, 0.5);
    stickShadow.setParent(&stick);
    TvgFloatAnimation slideX(&stick, u"Position.x");
    TvgFloatAnimation slideY(&stick, u"Position.y");
    TvgFloatAnimation turn(&stick, u"RotateAngle");
    slideX.setStopValue(500);
    slideY.setStopValue(480);
    turn.setStopValue(30);
    for (TvgFloatAnimation* a : {&slideX, &slideY, &turn}) {
        a->setDelayMs(100);
        a->setDurationMs(800);
        a->start();
    }
    time.advance(500);
    label(QStringLiteral("animation at 50%"), 230, 500);
    EXPECT_NEAR(stick.positionX(), 300, 10);

    // A zoom of the table, as a call shows it, in a corner view.
    const QImage shot = stage.renderToImage();
    QImage sheet(830, 768 + 260, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::black);
    {
        QPainter p(&sheet);
        p.drawImage(0, 0, shot);
        table.setScale(4, 4);
        table.setPosition(-250 * 3, -110 * 3); // keeps (250, 110) in place
        const QImage zoomed = stage.renderToImage();
        p.drawImage(QRect(0, 768, 830, 260), zoomed, QRect(0, 0, 830, 260));
    }
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("vg_contact_sheet.png"));
    ASSERT_TRUE(sheet.save(path));
    EXPECT_GT(QFileInfo(path).size(), 10000);
}

} // namespace
} // namespace velmor::vg
