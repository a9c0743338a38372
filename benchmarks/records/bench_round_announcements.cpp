// A burst of round-file announcements ("2027" and "2028" for distinct rounds) while the web host
// does not answer: what the log browser and the download list spend on it, the queue taking a few
// and dropping the rest. The figure to watch is the time per burst: the connection answers its
// keep-alive only after the burst.
#include "i18n/i18n.h"
#include "records/download_panel.h"
#include "records/log_panel.h"
#include "records/round_files_link.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velmor;

namespace {

void BM_AnnouncementBurst(benchmark::State& state)
{
    const int rounds = static_cast<int>(state.range(0));
    // A host that takes connections and never answers.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost);
    TI18n i18n;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        qputenv("VELMOR_DATA_DIR", dir.path().toUtf8());
        auto log = std::make_unique<Tform_log>(i18n);
        auto list = std::make_unique<Tform_download>(i18n);
        link_round_files(*log, *list);
        log->download_host = QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort());
        state.ResumeTiming();
        for (int i = 1; i <= rounds; ++i) {
            const QString id = QString::number(i);
            list->before_round_start_p(QStringLiteral("900"), id);
            log->start_download_tiles_data_p(QStringLiteral("900"), id, QStringLiteral("tiles.zip"));
            log->start_download_tiles_password_p(QStringLiteral("900"), id, QStringLiteral("password.zip"));
        }
        state.PauseTiming();
        benchmark::DoNotOptimize(list->data_list().size());
        log.reset();
        list.reset();
        state.ResumeTiming();
    }
    state.counters["announcements"] = 2.0 * rounds;
}
BENCHMARK(BM_AnnouncementBurst)->Arg(100)->Arg(1500)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
