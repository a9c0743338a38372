#include "records/log_mj_01.h"
#include "records/record_opener.h"
#include "records/xml_siai.h"

#include "base/base64.h"
#include "base/split.h"
#include "records_test_util.h"

#include <gtest/gtest.h>

using namespace velmor;
using test::fixture;

namespace {

XmlDocument parse(const QString& text) { return XmlDocument::parse(text); }

RecordReadError::Kind failure_of(const std::function<void()>& read)
{
    try {
        read();
    } catch (const RecordReadError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "the read did not fail";
    return RecordReadError::Kind::Parse;
}

std::shared_ptr<THaihuData> entry(bool sanma)
{
    auto e = std::make_shared<THaihuData>();
    e->on_create_p();
    e->bool_sanma = sanma;
    return e;
}

} // namespace

TEST(RecordReader, TablesHoldTheElementsOfTheRecordFormat)
{
    auto count = [](std::span<const ElementBinding> b, ValueKind k) {
        return std::count_if(b.begin(), b.end(), [k](const ElementBinding& e) { return e.kind == k; });
    };
    EXPECT_EQ(log_mj_01::header_bindings().size(), 53u);
    EXPECT_EQ(count(log_mj_01::header_bindings(), ValueKind::Integer), 33);
    EXPECT_EQ(log_mj_01::round_bindings().size(), 35u);
    EXPECT_EQ(count(log_mj_01::round_bindings(), ValueKind::Integer), 24);
    EXPECT_EQ(count(xml_siai::header_bindings(), ValueKind::Integer), 27);
    EXPECT_EQ(count(xml_siai::header_bindings(), ValueKind::Text), 17);
}

TEST(RecordReader, ReadsFourPlayerHeaderAndRounds)
{
    XmlDocument doc = parse(fixture("four_player.xml"));
    const auto log = log_mj_01::Getlog(doc);
    const auto header = log.Get_Header();
    EXPECT_EQ(header.integer(u"log_id"), 1001);
    EXPECT_EQ(header.integer(u"player_num"), 4);
    EXPECT_EQ(header.text(u"game_start_date"), "20110726042833");
    EXPECT_EQ(header.text(u"username_player_2"), QString::fromUtf8("ボブ"));
    EXPECT_EQ(header.text(u"username_player_3"), "Carol <c>");
    EXPECT_EQ(header.text(u"table_owner"), "");
    EXPECT_EQ(header.text(u"heikin_jyuni_player_1"), "2.14285");
    EXPECT_EQ(header.integer(u"tip_player_2"), -1);
    const auto body = log.Get_Body();
    ASSERT_EQ(body.count(), 2);
    EXPECT_EQ(body.Get_Round(1).integer(u"kyoku_id"), 502);
    EXPECT_EQ(body.Get_Round(0).text(u"agari_tehai"), "19,19,22,22,31,31,31,[27.27.27.27],[28.28.28],:19:");
    EXPECT_EQ(failure_of([&] { body.Get_Round(2); }), RecordReadError::Kind::ListIndex);
    // A reader accessor of the wrong type or one the table does not have.
    EXPECT_EQ(failure_of([&] { header.integer(u"table_owner"); }), RecordReadError::Kind::NoAccessor);
    EXPECT_EQ(failure_of([&] { header.text(u"no_such_element"); }), RecordReadError::Kind::NoAccessor);
    // Text where there are child elements.
    EXPECT_EQ(failure_of([&] { TypedElement(log.node(), std::array{ElementBinding{"header", ValueKind::Text}})
                                   .text(u"header"); }),
              RecordReadError::Kind::NotText);
}

TEST(RecordReader, MissingAndEmptyElements)
{
    XmlDocument doc = parse(fixture("three_player.xml"));
    const auto header = log_mj_01::Getlog(doc).Get_Header();
    const std::size_t before = header.node().child_count();
    // A three-player record has no fourth seat: reading its integer creates it and fails.
    EXPECT_EQ(failure_of([&] { header.integer(u"tip_player_4"); }), RecordReadError::Kind::Conversion);
    EXPECT_EQ(header.node().child_count(), before + 1);
    EXPECT_EQ(header.text(u"username_player_4"), "");
    EXPECT_EQ(header.node().child_count(), before + 2);
    EXPECT_EQ(header.text(u"username_player_4"), ""); // a second read creates nothing
    EXPECT_EQ(header.node().child_count(), before + 2);
    // An empty tag: empty text, a failing integer.
    EXPECT_EQ(header.text(u"event_title"), "");
    XmlDocument bad = parse("<log><header><log_id/><rule_id>99999999999</rule_id><branch_id>1x</branch_id>"
                            "<table_name>-5</table_name></header></log>");
    const auto h = log_mj_01::Getlog(bad).Get_Header();
    EXPECT_EQ(failure_of([&] { h.integer(u"log_id"); }), RecordReadError::Kind::Conversion);
    EXPECT_EQ(failure_of([&] { h.integer(u"rule_id"); }), RecordReadError::Kind::Overflow);
    EXPECT_EQ(failure_of([&] { h.integer(u"branch_id"); }), RecordReadError::Kind::Conversion);
    EXPECT_EQ(h.integer(u"table_name"), -5);
    // A root that is no record, a record without header, a document without root.
    XmlDocument other = parse("<game/>");
    EXPECT_EQ(failure_of([&] { log_mj_01::Getlog(other); }), RecordReadError::Kind::WrongRoot);
    XmlDocument noHeader = parse("<log><body/></log>");
    EXPECT_EQ(failure_of([&] { log_mj_01::Getlog(noHeader).Get_Header().integer(u"round_count"); }),
              RecordReadError::Kind::Conversion);
    EXPECT_EQ(log_mj_01::Getlog(noHeader).Get_Header().text(u"kyoku_ids"), "");
    XmlDocument empty;
    EXPECT_EQ(log_mj_01::Getlog(empty).node().name(), "log");
    EXPECT_EQ(failure_of([] { XmlDocument::parse("<log><header></log>"); }), RecordReadError::Kind::Parse);
}

TEST(RecordReader, SecondReaderListsRoundCountsAndHasNoChips)
{
    XmlDocument one = parse(fixture("four_player.xml"));
    const auto header = xml_siai::Getlog(one).Get_Header();
    ASSERT_EQ(header.Get_Round_count().count(), 1);
    EXPECT_EQ(header.Get_Round_count().Get_Item(0), 2);
    EXPECT_EQ(header.text(u"winner_pos"), "0");
    EXPECT_EQ(failure_of([&] { header.integer(u"tip_player_1"); }), RecordReadError::Kind::NoAccessor);
    EXPECT_EQ(failure_of([&] { header.text(u"heikin_jyuni_player_1"); }), RecordReadError::Kind::NoAccessor);
    EXPECT_EQ(failure_of([&] { header.Get_Round_count().Get_Item(1); }), RecordReadError::Kind::ListIndex);
    EXPECT_EQ(xml_siai::Getlog(one).Get_Body().Get_Round(0).integer(u"kyoku_id"), 501);

    XmlDocument none = parse("<log><header><winner_pos/></header></log>");
    const auto h0 = xml_siai::Getlog(none).Get_Header();
    const std::size_t before = h0.node().child_count();
    EXPECT_EQ(h0.Get_Round_count().count(), 0);
    EXPECT_EQ(h0.node().child_count(), before);
    EXPECT_EQ(h0.text(u"winner_pos"), "");
    XmlDocument two = parse("<log><header><round_count>3</round_count><x/><round_count>7</round_count></header></log>");
    const auto list = xml_siai::Getlog(two).Get_Header().Get_Round_count();
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.Get_Item(0), 3);
    EXPECT_EQ(list.Get_Item(1), 7);
}

TEST(RecordOpener, FourPlayerGameGetsChipsRanksAndRounds)
{
    auto game = entry(false);
    const auto opened = open_record(game, fixture("four_player.xml"), test::bracket_lookup(), {});
    ASSERT_TRUE(opened);
    EXPECT_EQ(game->tip1_str, "3");
    EXPECT_EQ(game->tip4_str, "-2");
    EXPECT_EQ(game->heikin_jyuni1_str, "2.142"); // cut, not rounded
    EXPECT_EQ(game->heikin_jyuni4_str, "2.333");
    ASSERT_EQ(opened->rounds.size(), 2u);
    const TRoundData& win = *opened->rounds[0];
    EXPECT_EQ(win.log_id, 1001);
    EXPECT_EQ(win.kyoku_id, 501);
    EXPECT_EQ(win.agari_pos, 1);
    EXPECT_EQ(win.agari_username, QString::fromUtf8("ボブ"));
    EXPECT_EQ(win.hu, 30);
    EXPECT_EQ(win.han, 3);
    EXPECT_EQ(win.waerme_pos, 2);
    EXPECT_EQ(win.round_final_point_player_4, 25000);
    EXPECT_EQ(win.round_info_str, "<ROUND_TON_1> <ROUND_HONBA_0>");
    EXPECT_EQ(win.result_str, QString::fromUtf8("ボブ +7,700 <YAKU_1><TAG_BS><DORA>×2"));
    const TRoundData& draw = *opened->rounds[1];
    EXPECT_EQ(draw.result_str, "<DRAW_0>");
    EXPECT_EQ(draw.round_info_str, "<ROUND_NAN_4> <ROUND_HONBA_2>");
    EXPECT_EQ(draw.saikoro1, 3); // group 2 reads up to the empty agari_hu
    EXPECT_EQ(draw.agari_type, 1);
    EXPECT_EQ(draw.hu, 0);
    EXPECT_EQ(draw.round_start_point_player_1, 0); // after the failing element
    EXPECT_TRUE(draw.agari_username.isEmpty());
    EXPECT_EQ(draw.haihu, game);
    // The recorded lines are kept as written; the move text decodes with its line break.
    const QStringList bulk = split_fields(draw.command_bulk);
    ASSERT_EQ(bulk.size(), 7);
    EXPECT_EQ(bulk.mid(3, 3).join('%'), "53%3%4");
    const auto moves = base64_decode_lenient(bulk[6].toLatin1());
    ASSERT_TRUE(moves);
    EXPECT_EQ(split_fields(QString::fromLatin1(*moves), u'#'), (QStringList{"m%1%0%12", "m%2%0%12%3"}));
}

TEST(RecordOpener, ThreePlayerGameFillsThreeSeats)
{
    auto game = entry(true);
    const auto opened = open_record(game, fixture("three_player.xml"), test::bracket_lookup(), {});
    ASSERT_TRUE(opened);
    EXPECT_EQ(game->tip3_str, "0");
    EXPECT_EQ(game->tip4_str, "");
    EXPECT_EQ(game->heikin_jyuni3_str, "3");
    EXPECT_EQ(game->heikin_jyuni4_str, "");
    ASSERT_EQ(opened->rounds.size(), 1u);
    const TRoundData& r = *opened->rounds[0];
    EXPECT_EQ(r.agari_username, "Carol <c>");
    EXPECT_EQ(r.round_final_point_player_3, 35000);
    EXPECT_EQ(r.round_final_point_player_4, 0);
    EXPECT_EQ(r.result_str, "Carol <c> +7,700  <TAG_BS><DORA>×7");
}

TEST(RecordOpener, RoundCountBeyondTheRoundsAndBrokenElements)
{
    auto game = entry(false);
    QStringList debug;
    const auto opened = open_record(game, fixture("missing_elements.xml"), test::bracket_lookup(),
                                    [&](const QString& l) { debug << l; });
    ASSERT_TRUE(opened);
    EXPECT_EQ(game->tip1_str, "3");
    EXPECT_EQ(game->tip2_str, ""); // the missing element ends the chips
    EXPECT_EQ(game->heikin_jyuni4_str, "2.333");
    // round_count says 3: only the two rounds there are read.
    ASSERT_EQ(opened->rounds.size(), 2u);
    // A win without agari_hu: group 2 stops before the winner is named.
    EXPECT_EQ(opened->rounds[0]->han, 0);
    EXPECT_EQ(opened->rounds[0]->agari_username, "");
    EXPECT_EQ(opened->rounds[0]->result_type, 1);
    EXPECT_EQ(opened->rounds[0]->result_str, " +0 ");
    // A die that is no number.
    EXPECT_EQ(opened->rounds[1]->saikoro1, 0);
    EXPECT_EQ(opened->rounds[1]->result_type, 0);
    EXPECT_EQ(opened->rounds[1]->kyoku, 2);
    EXPECT_FALSE(opened->rounds[1]->command_bulk.isEmpty());
    EXPECT_EQ(debug, (QStringList{"round_count 3 differs from the 2 rounds of the record"}));
}

TEST(RecordOpener, ReadsOnlyTheRoundsThereHoweverManyTheHeaderClaims)
{
    const struct {
        const char* claimed;
        int present;
        std::size_t read;
        int debugLines;
    } cases[] = {
        {"1000000", 2, 2, 1},
        {"2147483647", 0, 0, 1},
        {"-5", 2, 0, 1},
        {"1", 2, 1, 1}, // the header still says how many to show
        {"2", 2, 2, 0},
        {"5000", kMaxRounds + 1, std::size_t(kMaxRounds), 2},
    };
    for (const auto& c : cases) {
        QString xml = QStringLiteral("<log><header><log_id>9</log_id><round_count>%1</round_count></header><body>").arg(c.claimed);
        xml += QStringLiteral("<round><kyoku_id>7</kyoku_id><ba>0</ba><kyoku>1</kyoku><honba>0</honba><riti>0</riti>"
                              "</round>").repeated(c.present) + "</body></log>";
        QStringList debug;
        const auto opened = open_record(entry(false), xml, test::bracket_lookup(), [&](const QString& l) { debug << l; });
        ASSERT_TRUE(opened) << c.claimed;
        EXPECT_EQ(opened->rounds.size(), c.read) << c.claimed;
        EXPECT_EQ(debug.size(), c.debugLines) << c.claimed << ": " << debug.mid(0, 3).join(" | ").toStdString();
        if (c.read > 0) {
            EXPECT_EQ(opened->rounds.back()->kyoku_id, 7) << c.claimed;
        }
    }
}

TEST(RecordOpener, RecordsWithoutRoundsOrXml)
{
    auto game = entry(false);
    QStringList debug;
    auto sink = [&](const QString& l) { debug << l; };
    auto none = open_record(game, "<log><header><round_count>0</round_count></header><body/></log>",
                            test::bracket_lookup(), sink);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->rounds.empty());
    EXPECT_FALSE(open_record(game, "not xml", test::bracket_lookup(), sink));
    ASSERT_EQ(debug.size(), 2);
    EXPECT_TRUE(debug[0].startsWith("Exception class name = "));
    EXPECT_TRUE(debug[1].startsWith("Exception message = "));
}

TEST(RecordReader, FreesATreeFarDeeperThanTheStackWithoutRecursion)
{
    // Built directly: reading refuses such depths long before this.
    auto root = std::make_unique<XmlElement>(QStringLiteral("log"));
    const QString name = QStringLiteral("a");
    XmlElement* tip = root.get();
    for (int i = 0; i < 300000; ++i)
        tip = &tip->append(name);
    root.reset(); // a recursive free overflows the stack here
    SUCCEED();
}

TEST(RecordReader, RefusesRecordsNestedDeeperThanAnyRealOne)
{
    auto nested = [](int depth) { return QString("<a>").repeated(depth) + QString("</a>").repeated(depth); };
    EXPECT_EQ(parse(nested(XmlDocument::kMaxDepth)).root()->name(), "a");
    EXPECT_EQ(failure_of([&] { parse(nested(XmlDocument::kMaxDepth + 1)); }), RecordReadError::Kind::Parse);
    // Deep enough to overflow the stack if anything walked or freed it recursively.
    QStringList debug;
    const auto opened = open_record(entry(false), "<log>" + nested(270000) + "</log>", test::bracket_lookup(),
                                    [&](const QString& l) { debug << l; });
    EXPECT_FALSE(opened);
    ASSERT_EQ(debug.size(), 2);
    EXPECT_EQ(debug[0], "Exception class name = EXMLParseError");
}
