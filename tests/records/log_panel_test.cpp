#include "records/log_panel.h"

#include "base/data_folder.h"
#include "base/ini_file.h"
#include "base/settings.h"
#include "i18n/i18n.h"
#include "records_test_util.h"
#include "temp_data_folder.h"
#include "virtual_clock.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QSignalSpy>
#include <QTest>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextBlock>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::GameRow;

TEST(LogPanel, FormatByteSize)
{
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, " bytes"}, {1, "1 bytes"}, {1024, "1024 bytes"}, {1536, "1.5 KB"}, {1048576, "1024 KB"},
                 {1048577, "1 MB"}, {1073741824, "1024 MB"}, {1073741824LL * 3 / 2, "1.5 GB"}, {1100, "1.07 KB"}};
    for (const auto& c : cases)
        EXPECT_EQ(Tform_log::FormatByteSize(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

TEST(LogPanel, SizesComeFromTheSettingsAndGoBackAtDestruction)
{
    test::TempDataFolder folder;
    TI18n i18n;
    Settings settings(data_path("mj.ini"));
    {
        Tform_log log(i18n, &settings.log_panel);
        EXPECT_EQ(form_log(), &log);
        EXPECT_EQ(log.width(), 700);
        EXPECT_EQ(log.height(), 300);
        EXPECT_EQ(log.sizes.menu_width, 100);
        EXPECT_EQ(log.sizes.list_width, 380);
        EXPECT_EQ(log.sizes.round_width, 200);
    }
    EXPECT_EQ(form_log(), nullptr);
    ASSERT_TRUE(settings.save());
    {
        IniFile ini(data_path("mj.ini"));
        EXPECT_EQ(ini.readInteger("LOG_PANEL", "Width"), 700);
        ini.writeInteger("LOG_PANEL", "Menu_Width", 20);
        ini.writeInteger("OTHER", "Kept", 7);
        ASSERT_TRUE(ini.save());
    }
    {
        Settings again(data_path("mj.ini"));
        {
            Tform_log log(i18n, &again.log_panel);
            EXPECT_EQ(log.sizes.menu_width, 50);
            log.show();
            EXPECT_EQ(log.TreeView_menu->width(), 50);
        }
        ASSERT_TRUE(again.save());
    }
    const IniFile ini(data_path("mj.ini"));
    EXPECT_EQ(ini.readInteger("LOG_PANEL", "Menu_Width"), 50);
    EXPECT_EQ(ini.readInteger("OTHER", "Kept"), 7);
}

TEST(LogPanel, StatusMessageClearsItselfOnTheClock)
{
    test::VirtualClockScope clock;
    test::TempDataFolder folder;
    TI18n i18n;
    Tform_log log(i18n);
    EXPECT_TRUE(log.status_panels[0]->text().endsWith("velmor.db"));
    EXPECT_TRUE(log.status_panels[1]->text().endsWith("KB"));
    log.status_p("saved", 3000);
    clock.advance(2000);
    log.status_p("again", 3000); // restarts the timer
    clock.advance(2999);
    EXPECT_EQ(log.status_panels[2]->text(), "again");
    clock.advance(1);
    EXPECT_EQ(log.status_panels[2]->text(), "");
}

TEST(LogPanel, OpeningAGameFromAnyListReadsItsRecord)
{
    test::TempDataFolder folder;
    TI18n i18n;
    Tform_log log(i18n);
    GameRow three;
    three.log_id = 2002;
    three.rule_id = 204;
    three.my_rank = 2;
    three.xml = test::fixture("three_player.xml");
    GameRow four;
    four.log_id = 1001;
    four.start_date = "20120101000000";
    four.xml = test::fixture("four_player.xml");
    log.process_insert_p(test::pushed(test::insert_sql(three)));
    log.process_insert_p(test::pushed(test::insert_sql(four)));
    ASSERT_EQ(log.lists().count(RecordLists::All), 2);
    EXPECT_FALSE(log.lists().at(RecordLists::All, 1)->xml_loaded); // the lists hold no XML

    log.select_haihu_in_list_p(RecordLists::Player3Rank2, 0);
    ASSERT_TRUE(log.haihu);
    EXPECT_EQ(log.haihu, log.lists().at(RecordLists::All, 1));
    EXPECT_EQ(log.current_haihu_index, 1);
    EXPECT_EQ(log.haihu->xml, three.xml);
    EXPECT_EQ(log.haihu->tip1_str, "3");
    ASSERT_EQ(log.round_data_list().size(), 1u);
    EXPECT_EQ(log.ListView2->model()->rowCount(), 1);
    EXPECT_EQ(log.ListView2->model()->index(0, 1).data().toString(), log.round_data_list()[0]->result_str);

    // A reload keeps the opened game and its rounds usable.
    const auto opened = log.haihu;
    log.load_db_p();
    EXPECT_EQ(log.haihu, opened);
    EXPECT_EQ(log.round_data_list()[0]->haihu, opened);
    int chosen = -1;
    log.on_round_selected = [&](int i) { chosen = i; };
    log.select_round_p(0);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(log.round, log.round_data_list()[0]);
    log.select_round_p(1); // beyond the rounds
    EXPECT_EQ(chosen, 0);

    // No selected row opens nothing; a tree click empties the round list but keeps the game.
    log.select_haihu_in_list_p(RecordLists::Favorites, -1);
    EXPECT_EQ(log.haihu, opened);
    log.show_list_p(RecordLists::Player4);
    EXPECT_TRUE(log.round_data_list().empty());
    EXPECT_EQ(log.ListView2->model()->rowCount(), 0);
    EXPECT_EQ(log.haihu, opened);
    EXPECT_EQ(log.visible_list(), RecordLists::Player4);
    EXPECT_TRUE(log.Memo1.toPlainText().isEmpty()) << log.Memo1.toPlainText().toStdString();
}

TEST(LogPanel, StatusBarDoubleClickOpensTheDataFolder)
{
    test::TempDataFolder folder;
    TI18n i18n;
    Tform_log log(i18n);
    QStringList opened;
    log.open_folder = [&](const QString& path) { opened << path; };
    QTest::mouseDClick(log.status_panels[0], Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{data_folder()});
    EXPECT_EQ(Tform_log::to_datetime_string_f("20110726042833", TI18n::kEnglish),
              QString::fromUtf8("平成23年7月26日 4時28分開始"));
}

TEST(LogPanel, ControlsFollowTheReplay)
{
    test::TempDataFolder folder;
    TI18n i18n;
    Tform_log log(i18n);
    log.disable_control_p();
    EXPECT_FALSE(log.TreeView_menu->isEnabled());
    EXPECT_FALSE(log.ListView2->isEnabled());
    for (int id = 0; id < RecordLists::Count; ++id)
        EXPECT_FALSE(log.list_view(id)->isEnabled()) << id;
    log.enable_control_p();
    EXPECT_TRUE(log.TreeView_menu->isEnabled());
    EXPECT_TRUE(log.list_view(RecordLists::Player3Rank3)->isEnabled());
}

TEST(LogPanel, CaptionsFollowTheLanguage)
{
    test::TempDataFolder folder;
    TextTables tables;
    tables[TI18n::kEnglish] = {{"TITLE_DATE", "Date"}, {"TABLE_PLAYER_4", "Player 4"}, {"MENU_ALL", "All"},
                               {"TITLE_ROUND", "Round"}, {"RANK_1", "1st"}};
    tables[TI18n::kJapanese] = {{"TITLE_DATE", "日付"}, {"MENU_ALL", "すべて"}};
    TI18n i18n(tables);
    Tform_log log(i18n);
    auto header = [&](int list, int column) {
        return log.list_view(list)->model()->headerData(column, Qt::Horizontal).toString();
    };
    EXPECT_EQ(header(RecordLists::All, 0), QString::fromUtf8("日付"));
    EXPECT_EQ(log.TreeView_menu->topLevelItem(0)->text(0), QString::fromUtf8("すべて"));
    i18n.set_language(1);
    EXPECT_EQ(header(RecordLists::Player3Rank2, 0), "Date");
    EXPECT_EQ(header(RecordLists::Player4Rank2, 6), "Player 4");
    EXPECT_EQ(header(RecordLists::Player3Rank2, 6), ""); // three-player lists have no fourth seat
    EXPECT_EQ(log.ListView2->model()->headerData(0, Qt::Horizontal).toString(), "Round");
    EXPECT_EQ(log.TreeView_menu->topLevelItem(0)->text(0), "All");
    EXPECT_EQ(log.TreeView_menu->topLevelItem(2)->child(0)->text(0), "1st");
}

TEST(LogPanel, DiagnosticsMemoKeepsOnlyTheLatestLinesCutShort)
{
    test::TempDataFolder folder;
    TI18n i18n;
    Tform_log log(i18n);
    // Refused statements far larger than any record are quoted by their first characters only.
    GameRow huge;
    huge.xml = QString(5 * 1024 * 1024, u'x');
    const QByteArray pushed = test::pushed(test::insert_sql(huge));
    for (int i = 0; i < 8; ++i)
        log.process_insert_p(pushed);
    const QStringList lines = log.Memo1.toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 8 * 3);
    EXPECT_TRUE(lines[2].startsWith("insert into table_sqlite_log values(null,1,100,")) << lines[2].toStdString();
    EXPECT_LE(lines[2].size(), 300);

    log.debug_p(QString(100000, u'y'));
    EXPECT_LE(log.Memo1.lastLine().size(), 600);
    for (int i = 0; i < 5000; ++i)
        log.debug_p(QString::number(i));
    EXPECT_LE(log.Memo1.lineCount(), 1000);
    EXPECT_EQ(log.Memo1.lastLine(), "4999");
}

TEST(LogPanel, ListedRowsFollowTheLanguage)
{
    test::TempDataFolder folder;
    TextTables tables;
    tables[TI18n::kEnglish] = {{"RULE_4", "Four players"}, {"RANK_1", "1st"}, {"ROUND_TON_1", "East 1"}};
    tables[TI18n::kJapanese] = {{"RULE_4", "四人"}, {"RANK_1", "1位"}, {"ROUND_TON_1", "東1局"}};
    TI18n i18n(tables);
    Tform_log log(i18n);
    GameRow game;
    game.xml = test::fixture("four_player.xml");
    log.process_insert_p(test::pushed(test::insert_sql(game)));
    log.select_haihu_p(0);
    ASSERT_EQ(log.round_data_list().size(), 2u);
    auto cell = [&](QTableView* view, int column) { return view->model()->index(0, column).data().toString(); };
    QTableView* all = log.list_view(RecordLists::All);
    QTableView* firsts = log.list_view(RecordLists::Player4Rank1);
    EXPECT_EQ(cell(all, 0), QString::fromUtf8("平成23年7月26日 4時28分"));
    EXPECT_EQ(cell(firsts, 1), QString::fromUtf8("四人"));
    EXPECT_TRUE(cell(log.ListView2, 0).startsWith(QString::fromUtf8("東1局"))) << cell(log.ListView2, 0).toStdString();
    QSignalSpy redrawn(all->model(), &QAbstractItemModel::dataChanged);

    i18n.set_language(1);
    EXPECT_EQ(cell(all, 0), "2011-7-26 4:28");
    EXPECT_EQ(cell(all, 1), "Four players");
    EXPECT_TRUE(cell(firsts, 3).startsWith("Alice (1st ")) << cell(firsts, 3).toStdString();
    EXPECT_TRUE(cell(log.ListView2, 0).startsWith("East 1")) << cell(log.ListView2, 0).toStdString();
    EXPECT_FALSE(redrawn.isEmpty());
}

TEST(LogPanel, AStoredRecordNestedDeeplyOpensAsUnreadable)
{
    test::TempDataFolder folder;
    TI18n i18n;
    Tform_log log(i18n);
    GameRow good;
    good.xml = test::fixture("four_player.xml");
    log.process_insert_p(test::pushed(test::insert_sql(good)));
    GameRow deep;
    deep.log_id = 2;
    deep.start_date = QStringLiteral("20120726042833");
    deep.xml = "<log>" + QString("<a>").repeated(270000) + QString("</a>").repeated(270000) + "</log>";
    log.process_insert_p(test::pushed(test::insert_sql(deep)));
    ASSERT_EQ(log.lists().count(RecordLists::All), 2);
    const int deepIndex = log.lists().at(RecordLists::All, 0)->log_id == QStringLiteral("2") ? 0 : 1;
    log.select_haihu_p(1 - deepIndex);
    ASSERT_FALSE(log.round_data_list().empty());

    // The other game's rounds must not stay listed under the unreadable one.
    log.select_haihu_p(deepIndex);
    EXPECT_TRUE(log.round_data_list().empty());
    EXPECT_EQ(log.status_panels[2]->text(), i18n.translate_f("LOG_MSG_RECORD_UNREADABLE"));
    EXPECT_TRUE(log.Memo1.toPlainText().startsWith("Exception class name = EXMLParseError"))
        << log.Memo1.toPlainText().toStdString();
}

// At the window's first size, a game opened from the list shows every text of its row and of its
// rounds whole: each column is as wide as its widest text with the cell's margins, and the round
// list's columns lie inside the list, in both languages and whether the game is opened before or
// after the window shows.
TEST(LogPanel, TheColumnsFitTheirTextsAtTheFirstSize)
{
    for (const int language : {0, 1}) {
        for (const bool openFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "language " << language << (openFirst ? ", opened first" : ""));
            test::TempDataFolder folder;
            TI18n i18n;
            i18n.set_language(language);
            Tform_log log(i18n);
            GameRow game;
            game.names[1] = QStringLiteral("Hana");
            game.names[2] = QStringLiteral("Konstantin-Alexandrovich");
            game.xml = test::fixture("four_player_wins.xml");
            log.process_insert_p(test::pushed(test::insert_sql(game)));
            ASSERT_EQ(log.width(), 700);
            if (openFirst) {
                log.open_selected_game_p(0);
            } else {
                log.show();
                log.select_haihu_in_list_p(RecordLists::All, 0);
            }
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
            QCoreApplication::processEvents();
            ASSERT_GE(log.round_data_list().size(), 2u);

            const auto check = [](QTableView* view, bool inside) {
                const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
                const QAbstractItemModel* m = view->model();
                for (int c = 0; c < m->columnCount(); ++c) {
                    for (int r = 0; r < m->rowCount(); ++r) {
                        const QString text = m->index(r, c).data().toString();
                        EXPECT_GE(view->columnWidth(c), view->fontMetrics().horizontalAdvance(text) + margin)
                            << "column " << c << ": " << text.toStdString();
                    }
                    if (inside) {
                        EXPECT_LE(view->horizontalHeader()->sectionViewportPosition(c) + view->columnWidth(c),
                                  view->viewport()->width())
                            << "column " << c;
                    }
                }
            };
            check(log.list_view(RecordLists::All), false);
            check(log.ListView2, true);
            EXPECT_TRUE(log.round_data_list()[0]->result_str.startsWith("Hana +5,200"))
                << log.round_data_list()[0]->result_str.toStdString();
        }
    }
}
