// Building the whole picture store, as the program does once at start-up.
#include "media/picture_store.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

static void BM_BuildPictureStore(benchmark::State& state)
{
    for (auto _ : state) {
        velmor::PictureStore store;
        benchmark::DoNotOptimize(store.count());
    }
}
BENCHMARK(BM_BuildPictureStore)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
