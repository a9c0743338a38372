// Every seed of the server-line fuzz target through its entry, as the fuzzer runs an input: the
// lines into the real windows, the settle on the virtual clock, the table's picture and the
// closing that leaves the client as the next input finds it. The time is per input, over them all.
#include "entries.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<QByteArray> seeds()
{
    std::vector<QByteArray> out;
    const QDir folder(QStringLiteral(FUZZ_DIR "/server_lines/seeds"));
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            out.push_back(file.readAll());
    }
    return out;
}

void BM_ServerLineSeeds(benchmark::State& state)
{
    const std::vector<QByteArray> inputs = seeds();
    if (inputs.empty()) {
        state.SkipWithError("no seeds");
        return;
    }
    // The first round builds and warms the windows, as the fuzzer's first inputs do.
    for (const QByteArray& input : inputs)
        velmor::fuzz::serverLines(reinterpret_cast<const std::uint8_t*>(input.constData()), input.size());
    for (auto _ : state)
        for (const QByteArray& input : inputs)
            velmor::fuzz::serverLines(reinterpret_cast<const std::uint8_t*>(input.constData()), input.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
    state.counters["seconds_per_input"] = benchmark::Counter(
        static_cast<double>(state.iterations() * inputs.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ServerLineSeeds)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
