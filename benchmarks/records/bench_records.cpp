// Loading the log browser's lists from a record database of 10,000 games, opening one game,
// storing one pushed game, and opening records that claim far more than they hold.
#include "base/data_folder.h"
#include "base/sqlite_db.h"
#include "i18n/i18n.h"
#include "records/log_panel.h"
#include "records/record_opener.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace velmor;

namespace {

constexpr int kGames = 10000;
constexpr int kRounds = 10;

QString game_xml(int game)
{
    // A record of realistic size: ten rounds, each with its setting lines and ~1.5 KB of moves.
    QString moves;
    for (int i = 0; i < 70; ++i)
        moves += QStringLiteral("m%") + QString::number(i % 9 + 1) + u'%' + QString::number(i % 4) + u'%' +
                 QString::number(i % 34) + u'#';
    const QString bulk = QStringLiteral("8%151%8%53%3%4%") + QString::fromLatin1(moves.toLatin1().toBase64());
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<log><header>");
    auto leaf = [&](const QString& name, const QString& value) { x += u'<' + name + u'>' + value + QStringLiteral("</") + name + u'>'; };
    leaf("format_version", "1");
    leaf("log_id", QString::number(game));
    leaf("player_num", "4");
    for (int p = 1; p <= 4; ++p) {
        leaf(QStringLiteral("username_player_%1").arg(p), QStringLiteral("player%1").arg(p));
        leaf(QStringLiteral("tip_player_%1").arg(p), QString::number(p - 2));
        leaf(QStringLiteral("heikin_jyuni_player_%1").arg(p), "2.48571");
        leaf(QStringLiteral("country_id_player_%1").arg(p), "102");
    }
    leaf("round_count", QString::number(kRounds));
    x += QStringLiteral("</header><body>");
    for (int r = 0; r < kRounds; ++r) {
        x += QStringLiteral("<round>");
        const bool win = r % 3 != 2;
        leaf("kyoku_id", QString::number(game * 100 + r));
        leaf("ba", QString::number(r / 4 % 2));
        leaf("kyoku", QString::number(r % 4 + 1));
        leaf("honba", QString::number(r % 3));
        leaf("riti", "0");
        for (int p = 1; p <= 4; ++p) {
            leaf(QStringLiteral("round_start_point_player_%1").arg(p), "25000");
            leaf(QStringLiteral("round_final_point_player_%1").arg(p), "25000");
        }
        leaf("saikoro1", "3");
        leaf("saikoro2", "5");
        leaf("deoya_pos", "0");
        leaf("wareme_pos", "1");
        leaf("round_result_type", win ? "1" : "0");
        leaf("hand_result_type", "0");
        leaf("ryukyoku_type", win ? "-1" : "0");
        leaf("agari_yaku", win ? "{$YAKU_1}{$TAG_BS}{$YAKU_5}{$TAG_BS}{$YAKU_DORA_2}" : "");
        leaf("agari_dora", win ? "2" : "");
        leaf("agari_point", win ? "7700" : "");
        leaf("agari_tehai", win ? "1,2,3,4,5,6,7,8,9,10,10,11,11,:11:" : "");
        leaf("agari_han", win ? "4" : "");
        leaf("agari_hu", win ? "30" : "");
        leaf("agari_pos", win ? QString::number(r % 4) : QString());
        leaf("command_setting", "2%player1%player2%player3%player4%25000%25000%25000%25000%1500%1500%1500%1500%0%1%2%3%srv");
        leaf("command_ba_setting", "3%0%1%0%0");
        leaf("command_pai_setting", "4%1%2%3%4%5%6%7%8%9%10%11%12%13");
        leaf("command_bulk", bulk);
        x += QStringLiteral("</round>");
    }
    x += QStringLiteral("</body></log>");
    return x;
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<TI18n> i18n;
    std::unique_ptr<Tform_log> log;

    Fixture()
    {
        qputenv("VELMOR_DATA_DIR", dir.path().toUtf8());
        i18n = std::make_unique<TI18n>();
        log = std::make_unique<Tform_log>(*i18n);
        auto db = sql::Database::open(data_path("velmor.db"));
        sql::Transaction tx(*db);
        auto insert = db->prepare(QStringLiteral(
            "insert into table_sqlite_log values(null,?,1,2,3,4,'player1','player2','player3','player4','y',?,?,"
            "1,1,0,?,1,2,3,4,45000,25000,18000,12000,?,?,?,1,'player1',0,?,0,0,'')"));
        for (int g = 0; g < kGames; ++g) {
            const int rule = g % 5 == 0 ? 204 : 4;
            const QString date = QStringLiteral("2011%1%2%3000000")
                                     .arg(g / 800 % 12 + 1, 2, 10, QChar('0'))
                                     .arg(g / 30 % 28 + 1, 2, 10, QChar('0'))
                                     .arg(g % 24, 2, 10, QChar('0'));
            insert.bind(1, g + 1).bind(2, date).bind(3, date).bind(4, rule).bind(5, g % 4 + 1)
                .bind(6, 45000 - 10000 * (g % 4)).bind(7, game_xml(g + 1)).bind(8, g % 17 == 0 ? 1 : 0);
            insert.run();
            insert.reset();
        }
        tx.commit();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_LoadAllLists(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        f.log->load_db_p();
        benchmark::DoNotOptimize(f.log->lists().count(RecordLists::All));
    }
    state.counters["games"] = f.log->lists().count(RecordLists::All);
}
BENCHMARK(BM_LoadAllLists)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenOneGame(benchmark::State& state)
{
    Fixture& f = fixture();
    if (!f.log->bool_loaded)
        f.log->load_db_p();
    const int row = f.log->lists().count(RecordLists::All) / 2;
    for (auto _ : state) {
        // Read from the database each time, as the first opening of a game does.
        f.log->lists().at(RecordLists::All, row)->xml_loaded = false;
        f.log->select_haihu_p(row);
        benchmark::DoNotOptimize(f.log->round_data_list().size());
    }
    state.counters["rounds"] = static_cast<double>(f.log->round_data_list().size());
}
BENCHMARK(BM_OpenOneGame)->Unit(benchmark::kMillisecond);

void BM_StorePushedGame(benchmark::State& state)
{
    QTemporaryDir dir;
    RecordDatabase db(dir.filePath(QStringLiteral("velmor.db")), {});
    db.ensure_db_p();
    QString xml = game_xml(1);
    xml.replace(u'\'', QStringLiteral("''"));
    const QByteArray sql = QStringLiteral("insert into table_sqlite_log values(null,1,1,2,3,4,'player1','player2',"
                                          "'player3','player4','y','20110726042833','20110726052833',1,1,0,4,1,2,3,"
                                          "4,45000,25000,18000,12000,1,45000,'%1',1,'player1',0,0,0,0,'')")
                               .arg(xml)
                               .toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(db.exec_sql_p(sql));
    state.counters["bytes"] = static_cast<double>(sql.size());
}
BENCHMARK(BM_StorePushedGame)->Unit(benchmark::kMillisecond);

void BM_OpenRecordClaimingAMillionRounds(benchmark::State& state)
{
    const QString xml = QStringLiteral("<log><header><log_id>1</log_id><round_count>1000000</round_count></header>"
                                       "<body><round><kyoku_id>1</kyoku_id></round></body></log>");
    for (auto _ : state) {
        auto game = std::make_shared<THaihuData>();
        benchmark::DoNotOptimize(open_record(game, xml, {}, {}));
    }
}
BENCHMARK(BM_OpenRecordClaimingAMillionRounds)->Unit(benchmark::kMicrosecond);

void BM_OpenRecordNestedDeeply(benchmark::State& state)
{
    const QString xml = QStringLiteral("<log>") + QStringLiteral("<a>").repeated(270000) +
                        QStringLiteral("</a>").repeated(270000) + QStringLiteral("</log>");
    for (auto _ : state) {
        auto game = std::make_shared<THaihuData>();
        benchmark::DoNotOptimize(open_record(game, xml, {}, {}));
    }
}
BENCHMARK(BM_OpenRecordNestedDeeply)->Unit(benchmark::kMicrosecond);

} // namespace
