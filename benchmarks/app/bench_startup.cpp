// The program's start-up as it runs at launch: a fresh data folder, the windows created in their
// order behind the splash, up to the login window's show. Each step's time is a counter (ms per
// start); destroying the windows again is not timed.
#include "app/application.h"
#include "app/secret_store.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using velmor::StartupStep;

constexpr std::array<const char*, 8> kStepNames{
    "settings_and_texts", "login_and_lobby", "splash", "picture_store",
    "replay_window", "live_table", "settings_window", "login_shown",
};

void BM_StartToLoginShown(benchmark::State& state)
{
    std::array<double, kStepNames.size()> total{};
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir data;
        qputenv("VELMOR_DATA_DIR", data.path().toUtf8());
        QElapsedTimer clock;
        std::size_t step = 0;
        qint64 last = 0;
        velmor::StartupOptions options;
        options.instancePort = 0;
        options.secretStore = [] { return std::make_unique<velmor::MemorySecretStore>(); };
        options.onStep = [&](StartupStep s) {
            const qint64 now = clock.nsecsElapsed();
            step = static_cast<std::size_t>(s);
            if (step < total.size())
                total[step] += static_cast<double>(now - last) / 1e6;
            last = now;
        };
        auto app = std::make_unique<velmor::Application>(std::move(options));
        state.ResumeTiming();
        clock.start();
        if (!app->start())
            state.SkipWithError("the start-up failed");
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    for (std::size_t i = 0; i < kStepNames.size(); ++i)
        state.counters[kStepNames[i]] = total[i] / n;
}
BENCHMARK(BM_StartToLoginShown)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
