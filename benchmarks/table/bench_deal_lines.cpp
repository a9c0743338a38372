// The lines of a hand's start, and of a long recovery (a game replayed up to its last hand,
// about a thousand lines), through the live table's interpreter into the real table window and
// its scene: what a player who sits down or comes back waits for. And one frame of a table in
// mid-hand with the physics on, while discards are thrown and settle.
#include "deal_lines.h"
#include "fake_program.h"
#include "game/interpreters/mahjong_client.h"
#include "live_controller.h"
#include "play_lines.h"

#include "game/controllers/interpreter_host.h"
#include "game/controllers/mahjong_engine.h"
#include "media/picture_store.h"
#include "media/sound_player.h"
#include "net/line_sender.h"
#include "table/form_table.h"

#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>

namespace {

using namespace velmor;

class NoSender final : public LineSender {
public:
    void sendText_p(const QString&) override {}
};

class NoSound final : public SoundOutput {
public:
    bool available() override { return false; }
    void play(const QString&, double) override {}
};

struct Table {
    PictureStore pictures;
    SoundPlayer player{std::make_unique<NoSound>(), QString()};
    Settings settings;
    NoSender sender;
    test::FakeProgram program;
    std::unique_ptr<TMahjongEngine> controller = test::live_controller();
    std::unique_ptr<Tform_table> window;

    Table()
    {
        settings.table.table_size_chosen = true;
        settings.table.table_size_id = 11;
        Tform_table::Links links;
        links.controller = controller.get();
        links.sender = &sender;
        links.settings = &settings;
        links.sound_player = &player;
        links.pictures = &pictures;
        window = std::make_unique<Tform_table>(std::move(links));
        window->mj->program = &program;
        window->mj->myname = window->mj->frontName = QStringLiteral("Taro");
    }
    void play(const QList<QStringList>& lines)
    {
        TMahjongClient& c = *live_client_f(*window->mj);
        for (const QStringList& l : lines)
            c.process_p(l, QString());
    }
};

QList<QStringList> split(const QStringList& lines)
{
    QList<QStringList> out;
    for (const QString& l : lines)
        out << l.split(u'%', Qt::SkipEmptyParts);
    return out;
}

// Rules, seats, then every hand of an East-South game up to South 4: its dice, start and deal,
// 120 draws and discards and the next-hand request; wrapped in the recovery's start and end.
QStringList long_recovery()
{
    const test::DealScript deal = test::deal_script(false);
    const QStringList start = deal.lines();
    // Joined field by field: QString::arg knows no "%%", so "53%%1%%2"-style patterns go wrong.
    const auto line = [](std::initializer_list<int> fields) {
        QStringList f;
        for (int v : fields)
            f << QString::number(v);
        return f.join(u'%');
    };
    QStringList lines{QStringLiteral("41"), start[0], start[1]};
    for (int hand = 0; hand < 8; ++hand) {
        lines << line({53, 1 + hand % 6, 1 + (hand + 2) % 6});
        lines << line({3, hand / 4, hand % 4 + 1, 0, 0});
        lines << start[4];
        // Each seat in turn draws a tile and throws it from the hand.
        for (int m = 0; m < 120; ++m)
            lines << QStringLiteral("m%") + line({m % 2 ? 2 : 1, (m / 2) % 4, (m / 2) % 34});
        lines << QStringLiteral("11");
    }
    lines << QStringLiteral("42%0%Taro");
    return lines;
}

void BM_HandStart(benchmark::State& state)
{
    Table table;
    const auto lines = split(test::deal_script(false).lines());
    for (auto _ : state)
        table.play(lines);
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_HandStart)->Unit(benchmark::kMillisecond);

// The reset for a new game (as a closed connection makes it) of a table just dealt.
void BM_ResetForANewGame(benchmark::State& state)
{
    Table table;
    const auto lines = split(test::deal_script(false).lines());
    for (auto _ : state) {
        state.PauseTiming();
        table.play(lines);
        state.ResumeTiming();
        table.window->mj->initMJ_p();
    }
}
BENCHMARK(BM_ResetForANewGame)->Unit(benchmark::kMicrosecond);

void BM_LongRecovery(benchmark::State& state)
{
    Table table;
    const auto lines = split(long_recovery());
    for (auto _ : state)
        table.play(lines);
    state.counters["lines"] = static_cast<double>(lines.size());
    // What the table wrote to its chat memo: a line the interpreter did not take shows here.
    state.counters["memo_lines"] = table.window->memo_table->document()->blockCount();
}
BENCHMARK(BM_LongRecovery)->Unit(benchmark::kMillisecond);

// A hand played to its middle with the physics on, then, frame by frame, the physics tick and the
// repaint of the whole table picture; every fifth frame a seat draws and throws a discard, which
// settles the one before it.
void BM_MidHandFrame(benchmark::State& state)
{
    Table table;
    TMahjongEngine& mj = *table.window->mj;
    table.play(split(test::deal_script(false).lines()));
    table.settings.choices.bool_on_physics = true;
    table.play(split(test::four_player_play_lines()));
    TTiles136Logic& scene = *mj.tiles136;
    scene.timer_physics.stop(); // the benchmark ticks by hand
    QImage frame(830, 768, QImage::Format_ARGB32_Premultiplied);
    vg::TvgStage& stage = *table.window->stage();
    int n = 0;
    for (auto _ : state) {
        if (n % 5 == 0) {
            const QString seat = QString::number((n / 5) % 4);
            const QString tile = QString::number((n / 5) % 34);
            table.play({{"m", "1", seat, tile}, {"m", "3", seat, tile}});
            scene.timer_physics.stop();
        }
        ++n;
        scene.on_timer_physics();
        QPainter painter(&frame);
        stage.render(&painter, QRectF(0, 0, 830, 768), QRectF(0, 0, 830, 768));
        benchmark::DoNotOptimize(frame.constBits());
    }
    int discards = 0;
    for (const auto& row : scene.tile_sutehai_of)
        discards += static_cast<int>(row.size());
    state.counters["discards_at_end"] = discards;
    state.counters["bodies"] = scene.physics()->dynamic_body_count();
}
BENCHMARK(BM_MidHandFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
