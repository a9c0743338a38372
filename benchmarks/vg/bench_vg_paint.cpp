// Painting labels and memos that did not change since the last paint, as the table's picture is
// painted after every input: a screenful of labels and a memo that fits a yaku list to its size.
#include "vg/vg_controls.h"
#include "vg/vg_stage.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace velmor::vg;

namespace {

void BM_PaintLabels(benchmark::State& state)
{
    TvgStage stage;
    for (int i = 0; i < 40; ++i) {
        auto* label = new TvgLabel(QStringLiteral("East %1 · 25,000").arg(i), stage.root());
        label->setPosition(QPointF(10 + (i % 4) * 200, 10 + (i / 4) * 70));
        label->setSize(180, 40);
        label->setFontSize(12);
        label->setAlignment(Qt::AlignCenter);
    }
    QImage picture(830, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&picture);
        stage.render(&painter);
    }
}
BENCHMARK(BM_PaintLabels)->Unit(benchmark::kMicrosecond);

void BM_PaintFittedMemo(benchmark::State& state)
{
    TvgStage stage;
    auto* memo = new TvgMemo(stage.root());
    memo->setPosition(QPointF(100, 100));
    memo->setSize(300, 200);
    memo->setFitsText(true);
    memo->setFont(QFont(QStringLiteral("Noto Sans"), 14));
    for (int i = 0; i < state.range(0); ++i)
        memo->appendLine(QStringLiteral("Riichi, menzen tsumo, pinfu %1 han").arg(i + 1));
    QImage picture(830, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&picture);
        stage.render(&painter);
    }
}
BENCHMARK(BM_PaintFittedMemo)->Arg(4)->Arg(14)->Unit(benchmark::kMicrosecond);

} // namespace
