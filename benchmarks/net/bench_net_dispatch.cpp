// Server lines through the whole receive path: framing, UTF-8 decoding, splitting and dispatch by
// the lobby window, with the table and lobby handlers counting what reaches them.
#include "app/dispatch_unwired.h"
#include "app/form1.h"
#include "base/settings.h"
#include "i18n/i18n.h"


#include <benchmark/benchmark.h>

namespace {

using namespace velmor;

struct CountingTable : UnwiredTable {
    long long lines = 0;
    void process_p(QStringList& sl, const QString&) override { lines += sl.size(); }
    void hdSeatLine_p(const QStringList& f) override { lines += f.size(); }
};

struct CountingLobby : UnwiredLobby {
    long long lines = 0;
    void hd_chat_p(const QStringList& f) override { lines += f.size(); }
    void hd_table_info_p(const QStringList& f) override { lines += f.size(); }
    void hd_user_num_p(const QStringList& f) override { lines += f.size(); }
};

// A recorded mix of one hand at a table with lobby traffic around it.
QByteArray recorded_mix(int* lineCount)
{
    const QStringList lines = {
        QStringLiteral("8%m%2%0%35"),
        QStringLiteral("8%m%1%1%12"),
        QStringLiteral("8%m%2%1%4"),
        QStringLiteral("m%3%2%27%0"),
        QStringLiteral("8%m%1%3%31"),
        QStringLiteral("21%山田太郎%よろしくお願いします"),
        QStringLiteral("p"),
        QStringLiteral("2%東家%南家%西家%北家%25000%25000%25000%25000%1523.5%1601.25%1499%1700%0%1%2%3%srv1"),
        QStringLiteral("23%2026/12/27%ロビー1%1234%567"),
        QStringLiteral("20008%1%x%卓1#a#b#c$卓2#d#e#f$卓3#g#h#i"),
        QStringLiteral("8%24%観戦者%3"),
        QStringLiteral("8%m%5%2%1%2%3"),
        QStringLiteral("unknown%code"),
    };
    QByteArray bytes;
    for (int i = 0; i < 8; ++i)
        for (const QString& line : lines)
            bytes += line.toUtf8() + "\r\n";
    *lineCount = int(lines.size()) * 8;
    return bytes;
}

void BM_ReceiveFrameSplitDispatch(benchmark::State& state)
{
    TI18n i18n;
    Settings settings;
    Session session(settings);
    Tform1 form(i18n, settings, session);
    CountingTable table;
    CountingLobby lobby;
    form.dispatcher().setTableTarget(&table);
    form.dispatcher().setLobbyTarget(&lobby);
    if (state.range(0) == 0)
        form.dispatcher().setPump({});
    int perBatch = 0;
    const QByteArray stream = recorded_mix(&perBatch);
    // Delivered as the network would: segments of about one packet, cutting lines and characters.
    std::vector<QByteArray> segments;
    for (qsizetype at = 0; at < stream.size(); at += 1400)
        segments.push_back(stream.mid(at, 1400));
    long long lines = 0;
    for (auto _ : state) {
        for (const QByteArray& segment : segments)
            form.clsock().receive_p(segment);
        lines += perBatch;
    }
    benchmark::DoNotOptimize(table.lines + lobby.lines);
    state.counters["lines/s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate);
    form.dispatcher().setTableTarget(nullptr);
    form.dispatcher().setLobbyTarget(nullptr);
}
// 0: without the message loop after each line; 1: with it, as in the program.
BENCHMARK(BM_ReceiveFrameSplitDispatch)->Arg(0)->Arg(1);

} // namespace
