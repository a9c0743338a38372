#include "base/random.h"
#include "game/controllers/interpreter_host.h"
#include "game/controllers/mahjong_engine.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "game/interpreters/mahjong_client.h"
#include "game/interpreters/mahjong_client_replay.h"
#include "i18n/i18n.h"
#include "records/haihu_data.h"
#include "records/record_opener.h"

#include "../scene/scene_fixture.h"
#include "deal_lines.h"
#include "fake_program.h"
#include "play_lines.h"
#include "replay_host_double.h"
#include "replay_round.h"
#include "virtual_clock.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

QStringList fields_of(const QString& line) { return line.split(u'%', Qt::SkipEmptyParts); }

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        seed_random(7);
        mj.window = &host;
        labels.lend_to(mj.refs);
        mj.beep = [this] { ++beeps; };
        mj.tile_templates = templates.lookup();
        mj.make_client = TMahjongClient_replay::factory();
        mj.on_create_p();
        mj.frontName = QStringLiteral("Taro");
        mj.client->sync = true;
    }
    // Every line through the interpreter; the lines that were refused.
    QStringList run(const QStringList& lines)
    {
        QStringList refused;
        for (const QString& l : lines)
            if (!mj.client->process_p(fields_of(l), l))
                refused << l;
        return refused;
    }
    TTiles136Logic& scene() { return *mj.tiles136; }

    test::VirtualClockScope clock;
    test::TestTemplates templates;
    test::RecordingReplayHost host;
    test::ScoreLabels labels;
    TMahjongEngine_replay mj;
    int beeps = 0;
};

// ---------------------------------------------------------------- the controller

TEST_F(ReplayTest, CreationMakesTheSpectatorsTableWithItsTimersStopped)
{
    EXPECT_TRUE(mj.audience);
    EXPECT_EQ(scene().show_tehai_of, (std::array<bool, 4>{}));
    EXPECT_EQ(mj.interval, 10);
    EXPECT_EQ(mj.tileSize(&ChoiceSettings::size_id_sutehai), 2);
    EXPECT_EQ(mj.tileSize(&ChoiceSettings::size_id_naki_other), 2);
    for (const TTehaiRecognizer* r : {&mj.tr, &mj.trS, &mj.trT, &mj.trK}) {
        EXPECT_EQ(r->count, 13);
        EXPECT_EQ(r->tehai.size(), 13u);
    }
    EXPECT_EQ(labels.panel_dif[0].position(), QPointF(602, 576)) << "the difference panels placed";
    EXPECT_TRUE(labels.panel_digit[0].isVisible()) << "the digit rows set up";

    // The play timer is the stepping driver's; the controller has the other 47.
    const auto& timers = mj.timers();
    ASSERT_EQ(timers.size(), 47u);
    struct Expected {
        const char* name;
        int interval;
    };
    const Expected expected[] = {
        {"timer_start_panel", 3000},  {"timer_hide_sutehai", 3000},    {"timer_scale", 100},
        {"timer_scale_tenbou_kami2", 100}, {"timer_tumo_agari10", 100}, {"timer_ron_agari_me3", 1000},
        {"timer_ron_agari_kami3", 1000}, {"timer_ron_agari_kami4", 100}, {"timer_after_agari", 800},
        {"timer_after_agari2", 200},  {"timer_after_agari6", 800},
    };
    for (const Expected& e : expected) {
        const auto it = std::find_if(timers.begin(), timers.end(), [&](const auto& t) { return t.first == e.name; });
        ASSERT_NE(it, timers.end()) << e.name;
        EXPECT_EQ(it->second->interval(), e.interval) << e.name;
    }
    EXPECT_EQ(timers.front().first, "timer_start_panel");
    EXPECT_EQ(timers.back().first, "timer_after_agari6");
    for (const auto& [name, timer] : timers)
        EXPECT_FALSE(timer->enabled()) << name.toStdString();

    mj.hide_buttons_p();
    EXPECT_EQ(mj.counter, 10);
    EXPECT_EQ(mj.buttonArray, (std::array<bool, 23>{}));
}

TEST_F(ReplayTest, HandResetFollowsTheTableSize)
{
    struct Case {
        bool sanma;
        int nokori;
    };
    for (const Case c : {Case{true, 55}, Case{false, 70}}) {
        mj.sanma_c = c.sanma;
        mj.client->afterKan = true;
        host.clear();
        mj.initKyoku_p();
        EXPECT_EQ(mj.nokoriTumo, c.nokori);
        EXPECT_FALSE(mj.client->afterKan);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(host.count(QStringLiteral("hide_panel_maisu_p %1").arg(s)), 1);
    }
    mj.country = {1, 2, 3, 4};
    mj.initMJ_p();
    EXPECT_EQ(mj.country, (std::array<int, 4>{102, 102, 102, 102}));
    EXPECT_TRUE(host.calls.contains("hide_result_window_p"));
}

// ---------------------------------------------------------------- a hand against the live table

TEST_F(ReplayTest, AFourPlayerHandLeavesTheTableAsTheLiveInterpreterDoes)
{
    const test::DealScript deal = test::deal_script(false);
    test::FakeProgram program;
    program.playing = true;
    TMahjongEngine live;
    live.make_client = TMahjongClient::factory();
    live.on_create_p();
    live.program = &program;
    live_client_f(live)->pump = {};
    live.audience = true;
    live.frontName = QStringLiteral("Taro");

    const QStringList start = deal.lines();
    EXPECT_TRUE(run(start).isEmpty()) << host.memo.join('\n').toStdString();
    for (const QString& l : start)
        live.client->process_p(fields_of(l), l);

    // The own seat is at the bottom; the dealt hands are in the counters.
    EXPECT_EQ(mj.myPos, 0);
    EXPECT_EQ(mj.pos2, 1);
    EXPECT_EQ(mj.player_nameS, "Hana");
    EXPECT_EQ(mj.tr.tehai.size(), 13u);
    EXPECT_EQ(mj.country, (std::array<int, 4>{102, 229, 60, 76}));
    EXPECT_TRUE(labels.panel_start[0].isVisible());
    EXPECT_TRUE(mj.timer_start_panel.enabled()) << "the start panels hide by themselves";
    EXPECT_TRUE(scene().timer_physics.enabled());
    EXPECT_FALSE(std::any_of(host.calls.begin(), host.calls.end(), [](const QString& c) { return c.startsWith("sendText_p"); }))
        << "a replay answers nothing";

    for (const QStringList& step : test::four_player_play_steps()) {
        host.clear();
        EXPECT_TRUE(run(step).isEmpty()) << step.join(' ').toStdString() << ": " << host.memo.join('\n').toStdString();
        for (const QString& l : step)
            live.client->process_p(fields_of(l), l);
        if (step.first() == "m%4%0") {
            EXPECT_TRUE(host.calls.contains("ponSoundPlay_p 0"));
        }
        if (step.last() == "m%6%2") {
            EXPECT_TRUE(host.calls.contains("kanSoundPlay_p 2"));
        }
    }

    // Where the two interpreters must agree: the hands, the discards, the calls and the wall.
    const std::array<TTehaiRecognizer*, 4> mine = {&mj.tr, &mj.trS, &mj.trT, &mj.trK};
    const std::array<TTehaiRecognizer*, 4> theirs = {&live.tr, &live.trS, &live.trT, &live.trK};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(mine[s]->tehai, theirs[s]->tehai) << "seat " << s;
        EXPECT_EQ(scene().sutehaiArray_of[s], live.tiles136->sutehaiArray_of[s]) << "seat " << s;
        EXPECT_EQ(scene().index_sutehaiArray_of[s], live.tiles136->index_sutehaiArray_of[s]) << "seat " << s;
    }
    EXPECT_EQ(scene().kanAll, live.tiles136->kanAll);
    EXPECT_EQ(scene().kanAll, 3);
    EXPECT_EQ(mj.nokoriTumo, live.nokoriTumo);
    EXPECT_EQ(mj.curSutehai, live.curSutehai);
    EXPECT_EQ(mj.ritiK, live.ritiK);
    EXPECT_TRUE(mj.ritiK);
    EXPECT_TRUE(host.memo.isEmpty()) << host.memo.join('\n').toStdString();
}

// A player replaced by the substitute ("40") and back ("42"), in a replay: the substitute flag of
// the server seat, the scene's flag of the seat the name sits at, and the name label; the
// one-field "41" before the return marks the recovery, which "42" ends.
TEST_F(ReplayTest, TheSubstituteComesAndGoesWithFortyAndFortyTwo)
{
    // The substitute's seat shows the lookup's text for the substitute (代打君 in Japanese).
    TI18n i18n;
    mj.I18n = &i18n;
    ASSERT_TRUE(run(test::deal_script(false).lines()).isEmpty()) << host.memo.join('\n').toStdString();
    ASSERT_EQ(mj.player_nameT, QStringLiteral("Ken"));
    const struct {
        const char* line;
        std::array<bool, 4> daida;
        bool toi;
        bool recovering;
        int seat;          // the relative seat whose name label the line writes, or -1
        const char* label; // what that label shows
    } steps[] = {
        {"40%2%Ken", {false, false, true, false}, true, false, 2, "代打君"},
        {"41", {false, false, true, false}, true, true, -1, nullptr},
        {"42%2%Ken", {false, false, false, false}, false, false, 2, "Ken"},
        {"40%1%Hana", {false, true, false, false}, false, false, 1, "代打君"},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.line);
        host.clear();
        EXPECT_TRUE(run({QString::fromUtf8(st.line)}).isEmpty()) << host.memo.join('\n').toStdString();
        EXPECT_EQ(mj.daida, st.daida);
        EXPECT_EQ(scene().daida_of[2], st.toi);
        EXPECT_EQ(mj.client->recovering, st.recovering);
        if (st.seat >= 0) {
            EXPECT_EQ(labels.label_name[static_cast<std::size_t>(st.seat)].text(), QString::fromUtf8(st.label));
        }
    }
    EXPECT_TRUE(scene().daida_of[1]);
    // A seat the table does not have changes nothing and says so.
    host.clear();
    EXPECT_EQ(run({QStringLiteral("40%7%Ken")}), QStringList{QStringLiteral("40%7%Ken")});
    EXPECT_EQ(mj.daida, (std::array<bool, 4>{false, true, false, false}));
}

// A three-player round to its exhaustive draw: the dealer (East, server seat 1) declares riichi.
TEST_F(ReplayTest, AThreePlayerRoundEndsInADrawWithThePayersSticksAndTheRiichiHandOpen)
{
    const test::DealScript deal = test::deal_script(true);
    const auto held = [&](int seat, int k) {
        const int c = deal.hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(k)];
        return QString::number(c);
    };
    QStringList lines = deal.lines();
    lines << "m%1%1%27" << "m%9%1" << "m%3%1%27"           // East draws, riichi, discards the draw
          << "m%1%2%28" << "m%37%2%" + held(2, 0) + "%0"   // South from the hand
          << "m%1%0%29" << "m%2%0%" + held(0, 12) + "%1"   // West from the hand, with an effect
          << "m%1%1%30" << "m%3%1%30"
          << "m%12%2000%-1000%-1000%1%1%0";                 // the draw: the own seat and East tenpai
    EXPECT_TRUE(run(lines.mid(0, lines.size() - 1)).isEmpty()) << host.memo.join('\n').toStdString();

    // Up to the draw the live interpreter leaves the same hands and discards.
    test::FakeProgram program;
    program.playing = true;
    program.sanma = true;
    TMahjongEngine live;
    live.make_client = TMahjongClient::factory();
    live.on_create_p();
    live.program = &program;
    live_client_f(live)->pump = {};
    live.audience = true;
    live.frontName = QStringLiteral("Taro");
    for (const QString& l : lines.mid(0, lines.size() - 1))
        live.client->process_p(fields_of(l), l);
    const std::array<TTehaiRecognizer*, 3> mine = {&mj.tr, &mj.trS, &mj.trT};
    const std::array<TTehaiRecognizer*, 3> theirs = {&live.tr, &live.trS, &live.trT};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(mine[s]->tehai, theirs[s]->tehai) << "seat " << s;
        EXPECT_EQ(scene().sutehaiArray_of[s], live.tiles136->sutehaiArray_of[s]) << "seat " << s;
    }
    EXPECT_EQ(mj.nokoriTumo, live.nokoriTumo);
    EXPECT_EQ(mj.ritiS, live.ritiS);

    EXPECT_TRUE(run({lines.last()}).isEmpty()) << host.memo.join('\n').toStdString();

    EXPECT_TRUE(mj.sanma_c);
    EXPECT_EQ(mj.nokoriTumo, 55 - 4);
    EXPECT_TRUE(mj.client->bool_ryukyoku_normal);
    EXPECT_EQ(host.count("endSoundPlay_p"), 1);
    EXPECT_TRUE(host.calls.contains("set_label_yaku_p 流局"));
    // Points by relative seat: server seat 0 is the own seat, 1 simo (East), 2 toi.
    EXPECT_EQ(mj.my_point, 2000);
    EXPECT_EQ(mj.simo_point, -1000);
    EXPECT_EQ(mj.toi_point, -1000);
    EXPECT_EQ(labels.score(kMe), "+2,000");
    EXPECT_EQ(labels.score(kSimo), "-1,000");
    EXPECT_EQ(labels.score(kKami), "");
    EXPECT_TRUE(mj.ritiS);
    EXPECT_TRUE(mj.openME && mj.openSIMO && mj.closeTOI);
    EXPECT_EQ(scene().index_sutehaiArray_of[kMe], 1);
    EXPECT_EQ(scene().index_sutehaiArray_of[kSimo], 2);
    EXPECT_EQ(host.count("getpaiSoundPlay_p 1"), 2);
    EXPECT_TRUE(host.calls.contains("ritiSoundPlay_p 1"));
}

// ---------------------------------------------------------------- stored records

QString fixture(const QString& name)
{
    QFile f(QStringLiteral(RECORDS_FIXTURES "/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST_F(ReplayTest, StoredRecordsRoundsAreReadAndTheirShortDealIsRefusedWithItsMessage)
{
    struct Case {
        const char* file;
        bool sanma;
        const char* diagnostic;
    };
    for (const Case c : {Case{"four_player.xml", false, "error3 sl=4"}, Case{"three_player.xml", true, "error3"}}) {
        auto game = std::make_shared<THaihuData>();
        game->bool_sanma = c.sanma;
        const auto opened = open_record(game, fixture(QString::fromLatin1(c.file)), [](const QString& k) { return k; }, {});
        ASSERT_TRUE(opened.has_value()) << c.file;
        ASSERT_FALSE(opened->rounds.empty());
        for (const auto& round : opened->rounds) {
            host.clear();
            mj.initMJ_p();
            mj.sanma_c = c.sanma;
            const QStringList bulk = fields_of(round->command_bulk);
            ASSERT_GE(bulk.size(), 7);
            const QString dice = bulk.mid(3, 3).join('%');
            // The recorded player line lacks the ratings and winds, and the deal holds three tiles:
            // both are refused with their messages; the dice and the round line are taken.
            EXPECT_EQ(run({dice, round->command_setting, round->command_ba_setting, round->command_pai_setting}),
                      (QStringList{round->command_setting, round->command_pai_setting}));
            EXPECT_EQ(host.memo, (QStringList{"error1", QString::fromLatin1(c.diagnostic)}));
            EXPECT_EQ(mj.ba, round->ba);
            EXPECT_EQ(mj.kyoku, round->kyoku);
            EXPECT_EQ(mj.saikoro1_me1, 3);
            EXPECT_EQ(mj.saikoro1_me2, 4);
            const QStringList steps = QString::fromUtf8(QByteArray::fromBase64(bulk[6].toUtf8())).split('#', Qt::SkipEmptyParts);
            EXPECT_EQ(steps, (QStringList{"m%1%0%12", "m%2%0%12%3"}));
            // The draw goes; its tile is the one the next line discards.
            EXPECT_TRUE(run(steps).isEmpty()) << host.memo.join('\n').toStdString();
        }
    }
}

// ---------------------------------------------------------------- broken lines

TEST_F(ReplayTest, BrokenLinesEndInTheirMessageAndChangeNothing)
{
    const test::DealScript deal = test::deal_script(false);
    ASSERT_TRUE(run(deal.lines()).isEmpty());
    ASSERT_TRUE(run({"m%1%1%33"}).isEmpty()); // simo draws a red dragon
    // A kind the own hand does not hold.
    int missing = 0;
    while (std::count(mj.tr.tehai.begin(), mj.tr.tehai.end(), missing) > 0)
        ++missing;
    const QString own_tile = QString::number(mj.tr.tehai[0]);

    struct Case {
        QString line;
        QString diagnostic; // the memo's first line starts with it
    };
    const Case cases[] = {
        {"m%1%7%5", "error seat="},                                // a seat outside the table
        {"m%1%x%5", "error seat="},
        {"m%1%0%99", "error tile="},                               // no tile
        {"m%2%0%" + QString::number(missing) + "%3", "error move="}, // a tile the seat does not hold
        {"m%3%0%" + own_tile, "error move="},                      // the drawn tile of a seat that drew none
        {"m%37%1%33%40", "error move="},                           // a hand position past the hand
        {"m%2%1", "error move="},                                  // a discard without its tile
        {"m%4%3", "error move="},                                  // a pon with nothing discarded
        {"m%7%1%" + QString::number(missing), "error move="},      // a closed kan of tiles not held
        {"4%1%2%3", "error3 sl=4"},                                // a deal that is short
        {"3%9%1%0%0", "error2"},                                   // a round no game has
        {"3%0%1", "error2"},
        {"53%0%9", "error dice="},
        {"1%0%99", "ボタンエラーです　報告してください"},
        {"20%77", "アンカンエラーです報告してください"},
        {"2%a%b", "error1"},
        {"m%23%1%2", "errorAtAgari_point_p"},                      // points that do not fit the table
        {"m%23%99999999%0%0%0%1%1%1%1", "error1"},
        {"m%12%x%0%0%0", "errorAtRyukyoku_p"},
        {"40%9%Hana", "error seat="},
        {"m%157%" + QStringList(40, "1").join('%'), "error move="}, // more waits than kinds
    };
    const auto hands = std::array{mj.tr.tehai, mj.trS.tehai, mj.trT.tehai, mj.trK.tehai};
    const int nokori = mj.nokoriTumo, discard = mj.curSutehai, drawn = mj.curTumohai;
    const auto discards = scene().index_sutehaiArray_of;
    const auto points = mj.point;
    for (const Case& c : cases) {
        host.clear();
        EXPECT_FALSE(mj.client->process_p(fields_of(c.line), c.line)) << c.line.toStdString();
        ASSERT_FALSE(host.memo.isEmpty()) << c.line.toStdString();
        EXPECT_TRUE(host.memo.first().startsWith(c.diagnostic)) << c.line.toStdString() << ": " << host.memo.first().toStdString();
        EXPECT_EQ((std::array{mj.tr.tehai, mj.trS.tehai, mj.trT.tehai, mj.trK.tehai}), hands) << c.line.toStdString();
        EXPECT_EQ(mj.nokoriTumo, nokori) << c.line.toStdString();
        EXPECT_EQ(mj.curSutehai, discard) << c.line.toStdString();
        EXPECT_EQ(mj.curTumohai, drawn) << c.line.toStdString();
        EXPECT_EQ(scene().index_sutehaiArray_of, discards) << c.line.toStdString();
        EXPECT_EQ(mj.point, points) << c.line.toStdString();
    }
    // The table goes on from there.
    EXPECT_TRUE(run({"m%3%1%33"}).isEmpty()) << host.memo.join('\n').toStdString();

    // Unknown and ignored codes are no failure and say nothing.
    host.clear();
    EXPECT_TRUE(run({"zz%1", "m%99%0", "11%3", "m%54%1", "m", "37%1%2", "38%1%2%Hana%x"}).isEmpty());
    EXPECT_TRUE(host.memo.isEmpty());
    // A wall that is used up takes no more draws.
    mj.nokoriTumo = 0;
    EXPECT_EQ(run({"m%1%2%5"}).size(), 1);
}

// ---------------------------------------------------------------- results

TEST_F(ReplayTest, GameOverRanksEqualTotalsInWindOrder)
{
    struct Case {
        int wind_of_player1;
        std::array<int, 4> winds;
    };
    // Player 1 West (wind order 3, 4, 1, 2) and South (4, 1, 2, 3): player 1 ties player 2 and
    // ranks above in both.
    for (const Case c : {Case{2, {2, 3, 0, 1}}, Case{1, {1, 2, 3, 0}}}) {
        mj.sanma_c = false;
        mj.kaze1 = c.winds[0], mj.kaze2 = c.winds[1], mj.kaze3 = c.winds[2], mj.kaze4 = c.winds[3];
        mj.name = {"A", "B", "C", "D"};
        mj.myPos = 0, mj.simoPos = 1, mj.toiPos = 2, mj.kamiPos = 3;
        mj.pos1 = 0, mj.pos2 = 1, mj.pos3 = 2, mj.pos4 = 3;
        ASSERT_TRUE(run({"m%13%35000%35000%20000%10000"}).isEmpty());
        EXPECT_EQ(mj.final_jyuni, (std::array<int, 4>{1, 2, 3, 4})) << c.wind_of_player1;
        EXPECT_EQ(mj.jyuni_name, (std::array<QString, 4>{"A", "B", "C", "D"}));
        EXPECT_EQ(mj.client->jyuni, 1);
        EXPECT_TRUE(mj.client->uki2);
        EXPECT_TRUE(mj.gameover);
    }
    ASSERT_TRUE(run({"m%13%25000%25000%25000%25000"}).isEmpty());
    EXPECT_FALSE(mj.client->uki1 || mj.client->uki2 || mj.client->uki3) << "four at the base is no count";
}

TEST_F(ReplayTest, WinPointsArmTheNextStageByTheWinsKind)
{
    ASSERT_TRUE(run(test::deal_script(false).lines()).isEmpty());
    struct Case {
        QString win;
        int interval;
        // The chain's first timer, armed at 100 ms.
        std::function<Timer&()> presentation;
    };
    for (const Case& c : {Case{"m%10%1", 2800, [this]() -> Timer& { return mj.timer_ron_agari[1][0]; }},
                          Case{"m%11%2", 4800, [this]() -> Timer& { return mj.timer_tumo_agari[0]; }}}) {
        host.clear();
        ASSERT_TRUE(run({c.win, "m%23%8000%-8000%0%0%33000%17000%25000%25000"}).isEmpty())
            << host.memo.join('\n').toStdString();
        EXPECT_TRUE(c.presentation().enabled());
        EXPECT_EQ(c.presentation().interval(), 100);
        if (c.win == "m%11%2") {
            EXPECT_EQ(mj.chains.pos_scale_tumo_agari, 2) << "the winner's seat";
        }
        EXPECT_EQ(mj.timer_after_agari[0].interval(), c.interval);
        EXPECT_TRUE(mj.timer_after_agari[0].enabled());
        EXPECT_EQ(mj.point, (std::array<int, 4>{33000, 17000, 25000, 25000}));
        EXPECT_EQ(mj.my_point, 8000);
        EXPECT_TRUE(host.calls.contains("show_yaku_p"));
        mj.all_timer_off_p();
    }
    // The yaku list and its kinds.
    host.clear();
    ASSERT_TRUE(run({"m%20%立直%国士無双%チョンボ", "m%79%1%7%60", "m%81%64"}).isEmpty());
    EXPECT_TRUE(mj.tyonbo);
    EXPECT_EQ(mj.client->yakuman_string, "国士無双");
    EXPECT_TRUE(mj.client->bool_yaku_array[1] && mj.client->bool_yaku_array[7]);
    EXPECT_EQ(replay_client_f(mj)->agari_type, 6);
    EXPECT_EQ(host.memo, QStringList{"error"}) << "id 60 is reported and the next read";
    EXPECT_TRUE(host.calls.contains("add_yaku_p 国士無双"));
}

// ---------------------------------------------------------------- call helpers

TEST_F(ReplayTest, ChowHelpersMarkTheSwapCallTilesAndSendNothing)
{
    struct Case {
        const char* name;
        void (TMahjongEngine_replay::*op)();
        int discard;
        std::vector<int> hand;
        std::vector<int> marked;
        int beeps;
    };
    const Case cases[] = {
        {"upper on 3m", &TMahjongEngine_replay::ueti_p, 2, {0, 1}, {2}, 0},
        {"upper on 6p", &TMahjongEngine_replay::ueti_p, 14, {12, 13}, {11, 14}, 0},
        {"lower on 7s", &TMahjongEngine_replay::sitati_p, 24, {25, 26}, {24}, 0},
        {"middle on an honour", &TMahjongEngine_replay::nakati_p, 30, {29, 31}, {}, 0},
        {"middle on 5m with only 4m", &TMahjongEngine_replay::nakati_p, 4, {3}, {}, 1},
    };
    for (const Case& c : cases) {
        beeps = 0;
        host.clear();
        mj.kuikae.fill(false);
        mj.curSutehai = c.discard;
        mj.tr.tehai = c.hand;
        (mj.*c.op)();
        std::vector<int> marked;
        for (int k = 0; k < 34; ++k)
            if (mj.kuikae[static_cast<std::size_t>(k)])
                marked.push_back(k);
        EXPECT_EQ(marked, c.marked) << c.name;
        EXPECT_EQ(beeps, c.beeps) << c.name;
        EXPECT_TRUE(host.calls.isEmpty()) << c.name;
    }
    mj.ankanArray.fill(false);
    mj.ankanArray[3] = mj.ankanArray[9] = true;
    mj.ankan_p();
    EXPECT_TRUE(mj.selectAnkan);
    EXPECT_EQ(host.memo, QStringList{"アンカンする牌をクリックしてください"});
    mj.curSutehai = kNoTile;
    mj.minkan_p();
    EXPECT_TRUE(host.calls.isEmpty());
}

} // namespace

namespace {

// ---------------------------------------------------------------- the stepping through the controller

class QuietControls : public ReplayControlsView {
public:
    void set_button_enabled(Button, bool) override {}
    int spin_replay_time() const override { return 200; }
    void show_panel_control_replay_p() override {}
    void clear_notice_p() override {}
    void addText_p(const QString& t) override { lines << t; }
    QStringList lines;
};

class OneRound : public ReplayRoundSource {
public:
    bool bool_first_round_f() const override { return true; }
    bool bool_last_round_f() const override { return true; }
    void assign_round_data_last_p() override {}
    void assign_round_data_next_p() override {}
    void enable_control_p() override {}
    void disable_control_p() override {}
};

TEST_F(ReplayTest, TheDriverStepsARoundThroughTheControllerAndStopsAtItsFirstBrokenLine)
{
    QuietControls controls;
    OneRound rounds;
    ReplayDriver driver(mj, controls, rounds, [](const QString& k) { return k; });
    driver.message_pump = {};
    mj.driver = &driver;

    const ReplayRoundLines lines = test::replay_round(
        test::deal_script(false), QStringList{"m%1%3%20", "m%37%3%29%11", "m%1%0%1", "m%1%7%4", "m%37%0%0%0"});
    mj.sanma_c = false;
    driver.hand_over_p(lines);
    EXPECT_FALSE(driver.broken()) << host.memo.join('\n').toStdString();
    mj.replay_forward_p();
    mj.replay_forward_p();
    mj.replay_forward_p();
    EXPECT_EQ(driver.command_index, 3);
    EXPECT_EQ(mj.nokoriTumo, 68);
    // A draw by a seat outside the table: the round ends in front of it, with its message.
    mj.replay_forward_p();
    EXPECT_EQ(driver.command_index, 3);
    EXPECT_TRUE(driver.broken());
    EXPECT_TRUE(host.memo.contains("error seat=m%1%7%4"));
    mj.driver = nullptr;
}

} // namespace

namespace {

TEST_F(ReplayTest, APlayedRoundOfAStoredRecordRunsToItsDrawWithoutARefusal)
{
    auto game = std::make_shared<THaihuData>();
    const auto opened = open_record(game, fixture("four_player_played.xml"), [](const QString& k) { return k; }, {});
    ASSERT_TRUE(opened.has_value());
    const TRoundData& round = *opened->rounds.front();
    const QStringList bulk = fields_of(round.command_bulk);
    ASSERT_GE(bulk.size(), 7);
    const QStringList steps =
        QString::fromUtf8(QByteArray::fromBase64(bulk[6].toUtf8())).split('#', Qt::SkipEmptyParts);
    ASSERT_EQ(steps.size(), 31);
    EXPECT_TRUE(run({bulk.mid(3, 3).join('%'), round.command_setting, round.command_ba_setting,
                     round.command_pai_setting})
                    .isEmpty())
        << host.memo.join('\n').toStdString();
    EXPECT_TRUE(run(steps).isEmpty()) << host.memo.join('\n').toStdString();
    // The draw pays the right seat's 3000 from the other three.
    EXPECT_TRUE(mj.client->bool_ryukyoku_normal);
    EXPECT_EQ(mj.simo_point, 3000);
    EXPECT_TRUE(mj.openSIMO && mj.openKAMI && mj.closeME && mj.closeTOI);
    EXPECT_EQ(scene().kanAll, 3);
}

} // namespace

namespace {

TEST(ReplayLamps, TheWallBreakMarkNeedsTheRuleAndSitsBesideTheFirstDealersMarker)
{
    test::VirtualClockScope clock;
    TMahjongEngine_replay mj;
    std::vector<std::unique_ptr<vg::TvgImage>> items;
    const auto item = [&] {
        items.push_back(std::make_unique<vg::TvgImage>(QPixmap(4, 4)));
        items.back()->setVisible(false);
        return items.back().get();
    };
    for (int s = 0; s < 4; ++s) {
        mj.refs.img_double[s] = item();
        mj.refs.img_wareme_on[s] = item();
        mj.refs.img_round[s][0] = item();
        mj.refs.img_round[s][1] = item();
    }
    mj.refs.img_double[kToi]->setVisible(true);
    mj.wareme_c = false;
    mj.set_wareme_p(kToi);
    for (int s = 0; s < 4; ++s)
        EXPECT_FALSE(mj.refs.img_double[s]->isVisible()) << s;
    EXPECT_FALSE(mj.refs.img_wareme_on[kToi]->isVisible());

    mj.wareme_c = true;
    mj.refs.img_round[kMe][0]->setVisible(true);
    mj.set_wareme_p(kMe);
    EXPECT_TRUE(mj.refs.img_wareme_on[kMe]->isVisible());
    EXPECT_TRUE(mj.refs.img_double[kMe]->isVisible());
    EXPECT_EQ(mj.refs.img_double[kMe]->position(), QPointF(758, 737)) << "the replay's own place";
}

} // namespace

namespace {

TEST(ReplayNames, TheYakuPanelsNamesComeFromTheSharedLookupsThroughTheControllersTexts)
{
    test::VirtualClockScope clock;
    TMahjongEngine_replay mj;
    EXPECT_EQ(mj.get_yaku_name_f(1), QString()) << "no text lookup yet";
    TI18n i18n;
    mj.I18n = &i18n;
    EXPECT_EQ(mj.get_yaku_name_f(13), i18n.translate_f("YAKU_14"));
    EXPECT_EQ(mj.get_yaku_name_f(55), QString());
    EXPECT_EQ(mj.get_ryukyoku_name_f(9), QString());
    EXPECT_EQ(mj.get_dora_name_f(2), i18n.translate_f("DORA") + QChar(0x00D7) + "2");
    EXPECT_EQ(mj.get_agari_name_f(69, 0, 0), QString());
}

} // namespace
