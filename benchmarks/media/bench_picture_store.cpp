// Building the whole picture store, as the program does once at start-up.
#include "media/picture_store.h"


#include <benchmark/benchmark.h>

static void BM_BuildPictureStore(benchmark::State& state)
{
    for (auto _ : state) {
        velmor::PictureStore store;
        benchmark::DoNotOptimize(store.count());
    }
}
BENCHMARK(BM_BuildPictureStore)->Unit(benchmark::kMillisecond)->MinTime(2.0);
