// A memo keeps its layout between paints: after every change that moves its lines, what it lays
// out and paints is what a memo made afresh in that state lays out and paints.
#include "vg/vg_controls.h"
#include "vg/vg_stage.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velmor::vg;

namespace {

struct MemoState {
    QStringList lines;
    QSizeF size{200, 60};
    QFont font{QStringLiteral("Noto Sans"), 12};
    bool fit = false;

    void applyTo(TvgMemo& memo) const
    {
        memo.setSize(size.width(), size.height());
        memo.setFont(font);
        memo.setFitsText(fit);
        memo.setText(lines.join(u'\n'));
    }
};

std::vector<std::pair<qsizetype, QRectF>> linesOf(const TvgMemo& memo) { return memo.layout().lines; }

QImage painted(TvgStage& stage)
{
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    stage.render(&painter, QRectF(0, 0, 300, 200), QRectF(0, 0, 300, 200));
    return image;
}

} // namespace

TEST(TvgMemoLayout, FollowsEveryChangeOfLinesSizeFontAndFitting)
{
    TvgStage stage;
    auto* memo = new TvgMemo(stage.root());
    MemoState state;
    state.applyTo(*memo);

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps{
        {"lines appended", [&] { for (int i = 0; i < 6; ++i) { state.lines << QStringLiteral("Line %1 of the memo").arg(i); memo->appendLine(state.lines.back()); } }},
        {"taller", [&] { state.size = {200, 150}; memo->setSize(200, 150); }},
        {"larger font", [&] { state.font.setPointSize(20); memo->setFont(state.font); }},
        {"fitted", [&] { state.fit = true; memo->setFitsText(true); }},
        {"narrower", [&] { state.size = {90, 150}; memo->setSize(90, 150); }},
        {"text set", [&] { state.lines = {QStringLiteral("Reach"), QStringLiteral("Dora×3")}; memo->setText(state.lines.join(u'\n')); }},
        {"cleared", [&] { state.lines.clear(); memo->clear(); }},
    };
    for (const Step& step : steps) {
        (void)linesOf(*memo); // laid out, and kept, before the change
        (void)painted(stage);
        step.change();
        TvgStage freshStage;
        auto* fresh = new TvgMemo(freshStage.root());
        state.applyTo(*fresh);
        EXPECT_EQ(linesOf(*memo), linesOf(*fresh)) << step.what;
        EXPECT_EQ(memo->layout().font, fresh->layout().font) << step.what;
        EXPECT_EQ(painted(stage), painted(freshStage)) << step.what;
    }
}
