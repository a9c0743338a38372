// A label keeps its text's layout between paints: it paints what QPainter::drawText paints for the
// same text, font, flags and rectangle, and after every change what a label made afresh paints.
#include "vg/vg_controls.h"
#include "vg/vg_stage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velmor::vg;

namespace {

struct LabelState {
    QString text = QStringLiteral("East 1 · 25,000");
    QSizeF size{120, 30};
    QFont font{QStringLiteral("Noto Sans"), 12};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;
    Qt::TextElideMode elide = Qt::ElideNone;

    void applyTo(TvgLabel& label) const
    {
        label.setSize(size.width(), size.height());
        label.setFont(font);
        label.setAlignment(alignment);
        label.setWordWrap(wrap);
        label.setElideMode(elide);
        label.setText(text);
    }
};

constexpr QPointF kAt{20, 30};
const QColor kInk(0xF0, 0xE0, 0x40);

// The stage painted into a picture, at its own size or scaled down as the table's small picture is.
QImage painted(TvgStage& stage, qreal scale = 1)
{
    QImage image(qRound(300 * scale), qRound(200 * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    stage.render(&painter, QRectF(0, 0, image.width(), image.height()), QRectF(0, 0, 300, 200));
    return image;
}

// What drawText paints for the state, as the label would call it if it laid nothing out itself.
QImage drawnByQt(const LabelState& s, qreal scale = 1)
{
    QImage image(qRound(300 * scale), qRound(200 * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(kAt);
    painter.setFont(s.font);
    painter.setPen(kInk);
    QString shown = s.text;
    if (s.elide != Qt::ElideNone && !s.wrap)
        shown = QFontMetricsF(s.font).elidedText(s.text, s.elide, s.size.width());
    painter.drawText(QRectF(QPointF(0, 0), s.size), int(s.alignment) | (s.wrap ? Qt::TextWordWrap : 0), shown);
    return image;
}

TvgLabel* placedLabel(TvgStage& stage, const LabelState& s)
{
    auto* label = new TvgLabel(stage.root());
    label->setPosition(kAt);
    label->setFontColor(kInk);
    s.applyTo(*label);
    return label;
}

bool anyInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0))
                return true;
    return false;
}

} // namespace

TEST(TvgLabelLayout, PaintsWhatDrawTextPaints)
{
    const QString longLine = QStringLiteral("Riichi, menzen tsumo, pinfu, tanyao, iipeikou, dora 3");
    struct Case {
        const char* what;
        std::function<void(LabelState&)> set;
    };
    const std::vector<Case> cases{
        {"left, centred vertically", [](LabelState&) {}},
        {"centred", [](LabelState& s) { s.alignment = Qt::AlignCenter; }},
        {"right, bottom", [](LabelState& s) { s.alignment = Qt::AlignRight | Qt::AlignBottom; }},
        {"no alignment given", [](LabelState& s) { s.alignment = {}; }},
        {"wider than the label, clipped", [&](LabelState& s) { s.text = longLine; s.alignment = Qt::AlignCenter; }},
        {"word-wrapped over lines", [&](LabelState& s) { s.text = longLine; s.wrap = true; s.size = {120, 90}; }},
        {"wrapped, taller than the label", [&](LabelState& s) { s.text = longLine; s.wrap = true; s.alignment = Qt::AlignRight | Qt::AlignTop; }},
        {"line breaks, returns and tabs", [](LabelState& s) { s.text = QStringLiteral("Ron\r\n8000\tall\nok"); s.size = {120, 80}; s.alignment = Qt::AlignHCenter | Qt::AlignBottom; }},
        {"cut with an ellipsis", [&](LabelState& s) { s.text = longLine; s.elide = Qt::ElideRight; s.alignment = Qt::AlignRight | Qt::AlignVCenter; }},
        {"Japanese and Latin, larger", [](LabelState& s) { s.text = QStringLiteral("東1局 x70 立直"); s.font.setPointSize(20); s.size = {140, 40}; }},
        {"pixel-sized, stretched font", [](LabelState& s) { s.font.setPixelSize(15); s.font.setStretch(85); }},
        {"right-to-left script", [](LabelState& s) { s.text = QStringLiteral("\u05E9\u05DC\u05D5\u05DD 123"); s.alignment = Qt::AlignRight | Qt::AlignVCenter; }},
        {"underlined (drawn by drawText)", [](LabelState& s) { s.font.setUnderline(true); }},
    };
    for (const Case& c : cases) {
        LabelState state;
        c.set(state);
        TvgStage stage;
        placedLabel(stage, state);
        for (const qreal scale : {1.0, 0.35}) {
            SCOPED_TRACE(::testing::Message() << c.what << " at scale " << scale);
            const QImage reference = drawnByQt(state, scale);
            ASSERT_TRUE(scale < 1 || anyInk(reference));
            EXPECT_EQ(painted(stage, scale), reference) << "first paint";
            EXPECT_EQ(painted(stage, scale), reference) << "painted again from the kept layout";
        }
    }
}

TEST(TvgLabelLayout, FollowsEveryChangeOfTextFontElisionSizeAndAlignment)
{
    TvgStage stage;
    LabelState state;
    TvgLabel* label = placedLabel(stage, state);

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps{
        {"text", [&] { state.text = QStringLiteral("South 4 · 31,300 points in all"); label->setText(state.text); }},
        {"elided", [&] { state.elide = Qt::ElideRight; label->setElideMode(state.elide); }},
        {"narrower", [&] { state.size = {70, 30}; label->setSize(70, 30); }},
        {"larger font", [&] { state.font.setPointSize(16); label->setFont(state.font); }},
        {"font size only", [&] { state.font.setPointSizeF(9.5); label->setFontSize(9.5); }},
        {"centred", [&] { state.alignment = Qt::AlignCenter; label->setAlignment(state.alignment); }},
        {"not elided", [&] { state.elide = Qt::ElideNone; label->setElideMode(state.elide); }},
        {"wrapped and taller", [&] { state.wrap = true; state.size = {70, 120}; label->setWordWrap(true); label->setSize(70, 120); }},
        {"right and bottom", [&] { state.alignment = Qt::AlignRight | Qt::AlignBottom; label->setAlignment(state.alignment); }},
        {"emptied", [&] { state.text.clear(); label->setText(QString()); }},
        {"text again", [&] { state.text = QStringLiteral("Tsumo"); label->setText(state.text); }},
    };
    for (const Step& step : steps) {
        (void)painted(stage); // laid out, and kept, before the change
        step.change();
        TvgStage freshStage;
        placedLabel(freshStage, state);
        const QImage fresh = painted(freshStage);
        EXPECT_EQ(painted(stage), fresh) << step.what;
        EXPECT_EQ(painted(stage), drawnByQt(state)) << step.what;
        EXPECT_EQ(painted(stage, 0.35), painted(freshStage, 0.35)) << step.what << ", scaled down";
    }
}

// Buttons and check boxes keep their captions' layout too, and follow a new caption, font or size.
TEST(TvgCaptionLayout, ButtonsAndCheckBoxesFollowTheirCaptionFontAndSize)
{
    struct Caption {
        QString text = QStringLiteral("OK");
        QFont font{QStringLiteral("Noto Sans"), 11};
        QSizeF size{90, 26};
    };
    const auto place = [](TvgObject* item, const Caption& c) {
        item->setPosition(kAt);
        item->setSize(c.size.width(), c.size.height());
        if (auto* button = qobject_cast<TvgButton*>(item)) {
            button->setFont(c.font);
            button->setText(c.text);
        } else if (auto* box = qobject_cast<TvgCheckBox*>(item)) {
            box->setFont(c.font);
            box->setText(c.text);
        }
    };
    const std::vector<std::function<TvgObject*(TvgStage&)>> makers{
        [](TvgStage& s) -> TvgObject* { return new TvgButton(s.root()); },
        [](TvgStage& s) -> TvgObject* { return new TvgCheckBox(s.root()); },
    };
    for (const auto& make : makers) {
        TvgStage stage;
        Caption caption;
        TvgObject* item = make(stage);
        place(item, caption);
        const std::vector<std::function<void()>> changes{
            [&] { caption.text = QStringLiteral("キャンセル"); },
            [&] { caption.font.setPointSize(15); },
            [&] { caption.size = {140, 40}; },
            [&] { caption.text = QStringLiteral("Riichi"); caption.size = {50, 20}; },
        };
        for (std::size_t i = 0; i < changes.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << item->metaObject()->className() << " change " << i);
            (void)painted(stage);
            changes[i]();
            place(item, caption);
            TvgStage freshStage;
            place(make(freshStage), caption);
            EXPECT_EQ(painted(stage), painted(freshStage));
        }
    }
}
