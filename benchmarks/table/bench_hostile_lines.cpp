// Hostile table and move lines through the whole client as the server-line fuzz target drives it:
// the started application, its connection's line cutting, the dispatcher, the live table's
// interpreter and the real windows, each line followed by the frame it leaves (the posted events
// handled, the visible windows painted, and the table scene painted whole). Each should cost less
// than a frame (16 ms) however large it is.
#include "app/application.h"
#include "entries.h"
#include "app/form1.h"
#include "app/form_quit.h"
#include "app/secret_store.h"
#include "app/windows.h"
#include "base/clock.h"
#include "base/url_opener.h"
#include "deal_lines.h"
#include "game/interpreters/mahjong_client.h"
#include "table/form_table.h"
#include "vg/vg_stage.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

using namespace velmor;

class NoOpener : public UrlOpener {
public:
    bool open(const QUrl&) override { return true; }
};

// The client, started once, seated at a four-player table after its deal.
class Client {
public:
    Client()
    {
        Clock::setCurrent(&clock_);
        UrlOpener::setCurrent(&opener_);
        fuzz::startClient(app_);
        deal();
        if (!form_table()->isVisible()) {
            std::fputs("the table did not open\n", stderr);
            std::abort();
        }
    }
    // A new hand: its dice, start and deal, with an empty chat.
    void deal()
    {
        line(QStringLiteral("66%1%12%1500%300%200"));
        line(QStringLiteral("9"));
        for (const QString& l : test::deal_script(false).table_lines())
            line(l);
        form_table()->memo_table->clear();
        frame();
    }
    // One line as the connection receives it.
    void line(const QString& l) { receive(bytes_of(l)); }
    void receive(const QByteArray& bytes) { form1()->clsock().receive_p(bytes); }
    static QByteArray bytes_of(const QString& l) { return l.toUtf8() + QByteArrayLiteral("\r\n"); }
    // What the line leaves for the next frame: posted events, the windows' painting, the table.
    void frame()
    {
        QCoreApplication::processEvents();
        QPainter painter(&picture_);
        form_table()->stage()->render(&painter, QRectF(0, 0, picture_.width(), picture_.height()));
    }

private:
    VirtualClock clock_;
    NoOpener opener_;
    std::optional<Application> app_;
    QImage picture_{830, 768, QImage::Format_ARGB32_Premultiplied};
};

// Kept to the end of the process: the windows must not outlive the application object.
Client& client()
{
    static Client* c = new Client;
    return *c;
}

QString fields(const QString& head, qsizetype n, const QString& field = QStringLiteral("1"))
{
    QString out = head;
    out.reserve(head.size() + n * (field.size() + 1));
    for (qsizetype i = 0; i < n; ++i)
        out += u'%' + field;
    return out;
}

// Each iteration: the lines, then the frame after them.
void run(benchmark::State& state, const QStringList& lines)
{
    Client& c = client();
    c.deal();
    QList<QByteArray> received;
    for (const QString& l : lines)
        received << Client::bytes_of(l);
    for (auto _ : state) {
        for (const QByteArray& bytes : received)
            c.receive(bytes);
        c.frame();
    }
    qsizetype chars = 0;
    for (const QString& l : lines)
        chars += l.size();
    state.counters["chars"] = double(chars);
}

void BM_UnknownTableCode(benchmark::State& state)
{
    run(state, {QStringLiteral("8%zz%") + QString(state.range(0), u'x')});
}
BENCHMARK(BM_UnknownTableCode)->Arg(300'000)->Arg(7'000'000)->Unit(benchmark::kMillisecond);

void BM_MoveLineFields(benchmark::State& state)
{
    run(state, {fields(QStringLiteral("m%1%0"), state.range(0), QStringLiteral("5"))});
}
BENCHMARK(BM_MoveLineFields)->Arg(4'000'000)->Unit(benchmark::kMillisecond);

// A yaku list of one name of the given length, then the tsumo that shows it. The name is of one
// byte characters: 4 M three-byte ones make a line over the connection's cap, which it drops.
void BM_YakuListOneLongName(benchmark::State& state)
{
    run(state, {QStringLiteral("m%20%") + QString(state.range(0), u'y'), QStringLiteral("m%11%0")});
}
BENCHMARK(BM_YakuListOneLongName)->Arg(4'000'000)->Arg(60'000)->Unit(benchmark::kMillisecond);

// A yaku list of the given number of names, then the tsumo that shows it.
void BM_YakuListManyNames(benchmark::State& state)
{
    run(state, {fields(QStringLiteral("m%20"), state.range(0), QStringLiteral("立直")), QStringLiteral("m%11%0")});
}
BENCHMARK(BM_YakuListManyNames)->Arg(1'000'000)->Arg(250)->Unit(benchmark::kMillisecond);

// One line of 10^5 fields for every table code ("8%code%…") and every move code ("m%code%…").
void BM_CodeWithManyFields(benchmark::State& state, QString head)
{
    run(state, {fields(head, 100'000)});
}

// Unknown table lines in a row: the chat holds what 10^5 of them left, then each more one and its
// frame are timed.
void BM_UnknownLinesInARow(benchmark::State& state)
{
    Client& c = client();
    c.deal();
    for (int i = 0; i < 100'000; ++i) {
        c.line(QStringLiteral("8%zz%%1").arg(i));
        if (i % 1000 == 0)
            c.frame();
    }
    int i = 0;
    for (auto _ : state) {
        c.line(QStringLiteral("8%zz%%1").arg(++i));
        c.frame();
    }
    state.counters["chat_lines"] = form_table()->memo_table->document()->blockCount();
}
BENCHMARK(BM_UnknownLinesInARow)->Unit(benchmark::kMillisecond)->Iterations(300);

const bool registered = [] {
    for (const TMahjongClient::Row& r : TMahjongClient::table_rows())
        benchmark::RegisterBenchmark(("BM_CodeWithManyFields/8%" + std::string(r.code)).c_str(), BM_CodeWithManyFields,
                                     QStringLiteral("8%") + QLatin1String(r.code))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    for (const TMahjongClient::Row& r : TMahjongClient::move_rows())
        benchmark::RegisterBenchmark(("BM_CodeWithManyFields/m%" + std::string(r.code)).c_str(), BM_CodeWithManyFields,
                                     QStringLiteral("m%") + QLatin1String(r.code))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    return true;
}();

} // namespace
