// A ten-round game replayed round by round: each round handed over to the replay (its dice and
// setting lines) and run to its end without animation, through the real replay controller,
// interpreter and scene. Rewinding and jumping do the same work, so this is what they cost.
#include "base/random.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "game/controllers/replay_driver.h"
#include "game/interpreters/mahjong_client_replay.h"
#include "scene/tiles136_logic.h"

#include "deal_lines.h"
#include "play_lines.h"
#include "replay_host_double.h"
#include "replay_round.h"
#include "scene_fixture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace velmor;

struct NoControls final : ReplayControlsView {
    void set_button_enabled(Button, bool) override {}
    int spin_replay_time() const override { return ReplayInterval::Start; }
    void show_panel_control_replay_p() override {}
    void clear_notice_p() override {}
    void addText_p(const QString&) override {}
};

struct TenRounds final : ReplayRoundSource {
    int index = 0;
    bool bool_first_round_f() const override { return index == 0; }
    bool bool_last_round_f() const override { return index >= 9; }
    void assign_round_data_last_p() override {}
    void assign_round_data_next_p() override {}
    void enable_control_p() override {}
    void disable_control_p() override {}
};

// The replay controller, interpreter and scene with no window, over the ten rounds' source.
struct ReplayTable {
    ReplayTable()
    {
        test::open_replay_controller(mj, host, templates.lookup());
        driver.message_pump = [] {};
    }

    test::TestTemplates templates;
    test::RecordingReplayHost host;
    TMahjongEngine_replay mj;
    NoControls controls;
    TenRounds source;
    ReplayDriver driver{mj, controls, source, [](const QString& k) { return k; }};
};

// The game's rounds: the four-player hand of the scripts, each round with its own dice.
std::vector<ReplayRoundLines> ten_rounds()
{
    std::vector<ReplayRoundLines> rounds;
    for (int r = 0; r < 10; ++r) {
        test::DealScript deal = test::deal_script(false);
        deal.dice1 = 1 + r % 6;
        deal.dice2 = 1 + (r + 3) % 6;
        rounds.push_back(test::replay_round(deal));
    }
    return rounds;
}

void BM_ReplayRoundToItsEnd(benchmark::State& state)
{
    ReplayTable t;
    const std::vector<ReplayRoundLines> rounds = ten_rounds();
    int steps = 0;
    for (auto _ : state) {
        const std::size_t r = static_cast<std::size_t>(t.source.index);
        t.mj.initMJ_p();
        t.driver.hand_over_p(rounds[r]);
        t.driver.replay_last_p();
        steps += t.driver.command_index;
        if (t.driver.broken() && t.driver.command_index < t.driver.step_count())
            state.SkipWithError("a round stopped before its end");
        t.host.clear();
        t.source.index = (t.source.index + 1) % 10;
    }
    state.counters["steps_per_round"] = benchmark::Counter(static_cast<double>(steps) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReplayRoundToItsEnd)->Unit(benchmark::kMillisecond);

// The hand-over of a round (the controller's reset and the round's dice and setting lines) after
// a long evening of replayed rounds, next to the hand-over of the first: the argument is the
// round handed over. Every round is the scripts' hand won on its last discard, run to its end
// untimed, so that each leaves its tiles, sticks and points on the table.
void BM_ReplayHandOverOfRound(benchmark::State& state)
{
    ReplayTable t;
    ReplayRoundLines round = ten_rounds().front();
    round.steps << QStringLiteral("m%10%2") << QStringLiteral("m%23%0%-3900%3900%0%25000%20100%29900%25000");
    const auto play_to_end = [&] {
        t.driver.replay_last_p();
        t.host.clear();
    };
    for (int r = 1; r < state.range(0); ++r) {
        t.mj.initMJ_p();
        t.driver.hand_over_p(round);
        play_to_end();
    }
    for (auto _ : state) {
        t.mj.initMJ_p();
        t.driver.hand_over_p(round);
        state.PauseTiming();
        if (t.driver.broken())
            state.SkipWithError("the round is broken");
        play_to_end();
        state.ResumeTiming();
    }
    const auto& scene = *t.mj.tiles136;
    state.counters["tile_objects"] = static_cast<double>(scene.paiset_2d.size() + scene.paiset_2d_physics.size());
    state.counters["stick_pictures"] = static_cast<double>(scene.images.size());
}
// Each timed hand-over adds a round: a few iterations keep the later ones near round 300.
BENCHMARK(BM_ReplayHandOverOfRound)->Arg(1)->Arg(300)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
