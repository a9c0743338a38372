// Sound requests as the table's cues send them, through the player: a handful of distinct texts
// over and over, as a hand plays them, and a few that are new each time.
#include "media/sound_player.h"
#include "media/sound_request.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace velmor;

namespace {

// An audio device that plays nothing.
class SilentOutput final : public SoundOutput {
public:
    bool available() override { return true; }
    void play(const QString&, double) override {}
};

void BM_RepeatedRequests(benchmark::State& state)
{
    SoundPlayer player(std::make_unique<SilentOutput>(), QString());
    const QString requests[] = {sound_request(QStringLiteral("play_dahai")), sound_request(QStringLiteral("play_tsumo")),
                                sound_request(QStringLiteral("play_pon")), sound_request(QStringLiteral("play_tehai_open"), 13),
                                volume_request(QStringLiteral("0.5"))};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(player.call(requests[i++ % std::size(requests)]));
}
BENCHMARK(BM_RepeatedRequests)->Unit(benchmark::kMicrosecond);

void BM_DistinctRequests(benchmark::State& state)
{
    SoundPlayer player(std::make_unique<SilentOutput>(), QString());
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(player.call(sound_request(QStringLiteral("play_tehai_open"), ++n)));
}
BENCHMARK(BM_DistinctRequests)->Unit(benchmark::kMicrosecond);

} // namespace
