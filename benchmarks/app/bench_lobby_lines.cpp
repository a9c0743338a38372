// Hostile lobby lines through the lobby window's whole path (split, dispatch, handler, widgets):
// table lists, chart series, a member name and a chat line far larger than a real server sends.
// Each should cost about one frame whatever its size.
#include "app/form1.h"
#include "app/lobby.h"
#include "base/settings.h"
#include "i18n/i18n.h"

#include <QLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace velmor;

struct Lobby {
    TI18n i18n;
    Settings settings;
    Session session{settings};
    Tform1 form{i18n, settings, session};
    Lobby()
    {
        form.centralArea()->layout()->addWidget(new TLobby(form));
        // Nothing to do between lines: the benchmark measures the handlers.
        form.dispatcher().setPump([] {});
    }
};

QString repeated(const QString& head, const QString& item, int count, const QString& tail = {})
{
    QStringList parts{head};
    for (int i = 0; i < count; ++i)
        parts << item.arg(i);
    if (!tail.isEmpty())
        parts << tail;
    return parts.join(u'%');
}

void run(benchmark::State& state, const QStringList& lines)
{
    Lobby lobby;
    for (auto _ : state)
        for (const QString& line : lines)
            lobby.form.preprocess_p(line);
    state.counters["bytes"] = double(lines.join(QString()).size());
}

void BM_TableGroupLine(benchmark::State& state)
{
    run(state, {repeated(QStringLiteral("7_"), QStringLiteral("No.%1 受付中"), int(state.range(0)))});
}

void BM_TableListLine(benchmark::State& state)
{
    run(state, {repeated(QStringLiteral("20043"), QStringLiteral("No.%1 対戦中"), int(state.range(0)), QStringLiteral("106%0"))});
}

void BM_ChartSeriesLines(benchmark::State& state)
{
    const int n = int(state.range(0));
    QStringList lines;
    for (const char* code : {"687", "688", "689", "690"})
        lines << repeated(QString::fromLatin1(code) + QStringLiteral("%Hanako"), QStringLiteral("%1"), n);
    run(state, lines);
}

void BM_ChatLineOfLineBreaks(benchmark::State& state)
{
    run(state, {QStringLiteral("21%Hanako%") + QString(int(state.range(0)), u'\n') + u'x'});
}

void BM_MemberName(benchmark::State& state)
{
    const QString name(int(state.range(0)), u'名');
    run(state, {QStringLiteral("38%5%受付中%東1局%0%") + name + QStringLiteral("/1/2/3/4%b/1/2/3/4%c/1/2/3/4%d/1/2/3/4")});
}

void BM_TableRecordsLine(benchmark::State& state)
{
    QStringList record;
    for (int i = 0; i < 34; ++i)
        record << QStringLiteral("f%1").arg(i);
    QStringList records;
    for (int i = 0; i < int(state.range(0)); ++i)
        records << record.join(u'#');
    run(state, {QStringLiteral("20008%x%1%x%") + records.join(u'$')});
}

} // namespace

BENCHMARK(BM_TableGroupLine)->Arg(100)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableListLine)->Arg(100)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartSeriesLines)->Arg(100)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatLineOfLineBreaks)->Arg(100)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemberName)->Arg(16)->Arg(4 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableRecordsLine)->Arg(100)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
