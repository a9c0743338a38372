// The timestamp file's statements as a round's lines make them, one after the other: the
// announcement's insert, the round start's stamp and the two arrivals, then the list's read.
// Run it with TMPDIR on a memory file system to see the client's own part rather than the disk's.
#include "records/download_data.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velmor;

namespace {

void BM_RoundStatements(benchmark::State& state)
{
    QTemporaryDir dir;
    TimestampDatabase db(dir.filePath(QStringLiteral("timestamps.db")), {});
    db.ensure_db_p();
    long long round = 0;
    for (auto _ : state) {
        const QString kyoku = QString::number(++round);
        const QString log = QStringLiteral("900");
        db.insert_round(log, kyoku, QStringLiteral("insert"));
        db.stamp_round_start(log, kyoku, QStringLiteral("start"));
        db.stamp_tiles(log, kyoku, QStringLiteral("/tiles/"), QStringLiteral("tiles"));
        db.stamp_password(log, kyoku, QStringLiteral("/password/"), QStringLiteral("password"));
    }
    state.counters["statements"] = benchmark::Counter(4.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoundStatements)->Unit(benchmark::kMicrosecond);

void BM_ReadRows(benchmark::State& state)
{
    QTemporaryDir dir;
    TimestampDatabase db(dir.filePath(QStringLiteral("timestamps.db")), {});
    db.ensure_db_p();
    for (int i = 1; i <= state.range(0); ++i)
        db.insert_round(QStringLiteral("900"), QString::number(i), QStringLiteral("insert"));
    for (auto _ : state)
        benchmark::DoNotOptimize(db.read_rows());
}
BENCHMARK(BM_ReadRows)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
