// Renders the log browser with a few hundred games and an opened game to a PNG for review:
// records_screenshot OUT.png [en]
#include "base/data_folder.h"
#include "base/sqlite_db.h"
#include "i18n/i18n.h"
#include "records/log_panel.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace velmor;

namespace {

QString round_xml(int r, bool sanma)
{
    const bool win = r % 3 != 2;
    const int players = sanma ? 3 : 4;
    QString x = QStringLiteral("<round><kyoku_id>%1</kyoku_id><ba>%2</ba><kyoku>%3</kyoku><honba>%4</honba><riti>0</riti>")
                    .arg(9000 + r).arg(r < 4 ? 0 : 1).arg(r < 8 ? r % 4 + 1 : 4).arg(r == 8 ? 1 : 0);
    for (int p = 1; p <= players; ++p)
        x += QStringLiteral("<round_start_point_player_%1>25000</round_start_point_player_%1>"
                            "<round_final_point_player_%1>25000</round_final_point_player_%1>").arg(p);
    x += QStringLiteral("<saikoro1>2</saikoro1><saikoro2>5</saikoro2><deoya_pos>0</deoya_pos><wareme_pos>3</wareme_pos>");
    x += QStringLiteral("<round_result_type>%1</round_result_type><hand_result_type>0</hand_result_type>").arg(win ? 1 : 0);
    if (win) {
        static const char* yakus[] = {"{$YAKU_1}{$TAG_BS}{$YAKU_0}{$TAG_BS}{$YAKU_DORA_1}", "{$YAKU_5}{$TAG_BS}{$YAKU_3}",
                                      "{$YAKU_8}{$TAG_BS}{$YAKU_DORA_3}", "{$YAKU_1}{$TAG_BS}{$YAKU_2}{$TAG_BS}{$YAKU_4}"};
        static const int points[] = {7700, 2000, 12000, 3900};
        x += QStringLiteral("<ryukyoku_type>-1</ryukyoku_type><agari_yaku>%1</agari_yaku><agari_dora>1</agari_dora>"
                            "<agari_point>%2</agari_point><agari_tehai>1,2,3</agari_tehai><agari_han>3</agari_han>"
                            "<agari_hu>30</agari_hu><agari_pos>%3</agari_pos>")
                 .arg(QLatin1String(yakus[r % 4])).arg(points[r % 4]).arg(r % players);
    } else {
        x += QStringLiteral("<ryukyoku_type>0</ryukyoku_type><agari_yaku/><agari_dora/><agari_point/><agari_tehai/>"
                            "<agari_han/><agari_hu/><agari_pos/>");
    }
    return x + QStringLiteral("<command_setting>2%a</command_setting><command_ba_setting>3%0%1%0%0</command_ba_setting>"
                              "<command_pai_setting>4%1</command_pai_setting><command_bulk>8%151%8%53%2%5%bSUxJTAlMTI=</command_bulk></round>");
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("log_browser.png");
    const bool english = argc > 2 && qstrcmp(argv[2], "en") == 0;
    QTemporaryDir dir;
    qputenv("VELMOR_DATA_DIR", dir.path().toUtf8());

    TI18n i18n;
    i18n.lang_id = english ? TI18n::kEnglish : TI18n::kJapanese;
    Tform_log log(i18n);

    const QStringList names = {"さくら", "Kenta_M", "麻雀太郎", "hinata", "Lucky7", "ゆうき", "ron-chan", "東風荘",
                               "Mahjong<b>Fan</b>", "たぬき", "Riichi!", "Nakamura"};
    {
        auto db = sql::Database::open(data_path("velmor.db"));
        sql::Transaction tx(*db);
        auto insert = db->prepare(
            "insert into table_sqlite_log values(null,?,1,2,3,4,?,?,?,?,'y',?,?,1,1,0,?,?,?,?,?,?,?,?,?,?,?,?,1,?,0,?,0,0,'')");
        for (int g = 0; g < 320; ++g) {
            const bool sanma = g % 4 == 3;
            const int rule = sanma ? 201 + g % 15 : (g % 2 ? 1 : 101) + g % 15;
            const int me = g % (sanma ? 3 : 4);
            int ranks[4] = {(g + 1) % 4 + 1, (g + 2) % 4 + 1, (g + 3) % 4 + 1, g % 4 + 1};
            if (sanma)
                ranks[0] = (g % 3) + 1, ranks[1] = (g + 1) % 3 + 1, ranks[2] = (g + 2) % 3 + 1, ranks[3] = 0;
            const int scoreByRank[5] = {0, 42100, 28300, 18600, 11000};
            QString xml = QStringLiteral("<log><header><log_id>%1</log_id><player_num>%2</player_num>").arg(5000 + g).arg(sanma ? 3 : 4);
            for (int p = 0; p < (sanma ? 3 : 4); ++p)
                xml += QStringLiteral("<username_player_%1>%2</username_player_%1><tip_player_%1>%3</tip_player_%1>"
                                      "<heikin_jyuni_player_%1>2.4</heikin_jyuni_player_%1>")
                           .arg(p + 1).arg(names[(g + p) % names.size()].toHtmlEscaped()).arg(p - 1);
            xml += QStringLiteral("<round_count>9</round_count></header><body>");
            for (int r = 0; r < 9; ++r)
                xml += round_xml(r, sanma);
            xml += QStringLiteral("</body></log>");
            const QString date = QStringLiteral("2011%1%2%3%4%5")
                                     .arg(12 - g / 30 % 12, 2, 10, QChar('0')).arg(28 - g % 28, 2, 10, QChar('0'))
                                     .arg(g * 7 % 24, 2, 10, QChar('0')).arg(g * 13 % 60, 2, 10, QChar('0')).arg("00");
            int i = 0;
            auto next = [&i] { return ++i; };
            insert.bind(next(), 5000 + g);
            for (int p = 0; p < 4; ++p)
                insert.bind(next(), sanma && p == 3 ? QString() : names[(g + p) % names.size()]);
            insert.bind(next(), date);
            insert.bind(next(), date);
            insert.bind(next(), rule);
            for (int p = 0; p < 4; ++p)
                insert.bind(next(), ranks[p]);
            for (int p = 0; p < 4; ++p)
                insert.bind(next(), sanma && p == 3 ? 0 : scoreByRank[ranks[p]]);
            insert.bind(next(), ranks[me]);
            insert.bind(next(), scoreByRank[ranks[me]]);
            insert.bind(next(), xml);
            insert.bind(next(), names[(g + me) % names.size()]);
            insert.bind(next(), g % 9 == 0 ? 1 : 0);
            insert.run();
            insert.reset();
        }
        tx.commit();
    }
    log.load_db_p();
    log.resize(1360, 560);
    log.sizes.menu_width = 140;
    log.sizes.list_width = 850;
    log.sizes.round_width = 360;
    log.show();
    QApplication::processEvents();
    log.list_view(RecordLists::All)->selectRow(3);
    log.select_haihu_p(3);
    log.ListView2->selectRow(1);
    log.status_p(english ? "Loaded" : "読み込みました", 3000);
    QApplication::processEvents();
    return log.grab().save(out) ? 0 : 1;
}
