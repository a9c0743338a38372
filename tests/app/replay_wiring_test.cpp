#include "app/replay_wiring.h"
#include "game/interpreters/mahjong_client_replay.h"

#include "game/controllers/mahjong_engine_replay.h"
#include "game/controllers/replay_driver.h"

#include "i18n/i18n.h"
#include "records/haihu_data.h"
#include "records/round_data.h"
#include "records/log_panel.h"

#include "../game/replay_host_double.h"
#include "../scene/scene_fixture.h"
#include "records_test_util.h"
#include "temp_data_folder.h"

#include <QPixmap>
#include <QTableView>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

// One journal for the three parts, so the test sees their order.
struct Journal final : ReplayLineSink, ReplayControlsView, ReplayRoundSource {
    QStringList events;
    bool process_p(const QStringList&, const QString& line) override
    {
        events << "line " + line;
        return true;
    }
    void initMJ_p() override { events << "reset"; }
    void all_timer_off_p() override {}
    bool sync() const override { return true; }
    void set_sync(bool) override {}
    void debug_p(const QString&) override {}
    void set_button_enabled(Button, bool) override {}
    int spin_replay_time() const override { return ReplayInterval::Start; }
    void show_panel_control_replay_p() override {}
    void clear_notice_p() override {}
    void addText_p(const QString&) override {}
    bool bool_first_round_f() const override { return true; }
    bool bool_last_round_f() const override { return true; }
    void assign_round_data_last_p() override {}
    void assign_round_data_next_p() override {}
    void enable_control_p() override {}
    void disable_control_p() override {}
};

} // namespace

TEST(ReplayWiring, HandOverPreparesTheControllerThenRunsTheLinesThenShowsTheWindow)
{
    Journal j;
    ReplayDriver driver(j, j, j, [](const QString& k) { return k; });
    ReplayHandOverAdapter adapter([&](const ReplayRoundSetup& s) { j.events << "prepare " + s.myname; }, driver,
                                  [&] { j.events << "show"; });
    ReplayRoundSetup setup;
    setup.myname = QStringLiteral("Alice");
    setup.lines.command_setting = QStringLiteral("2%A");
    setup.lines.command_ba_setting = QStringLiteral("3%0");
    setup.lines.command_pai_setting = QStringLiteral("4%1");
    setup.lines.steps = QStringList{"m%10%0"};
    adapter.hand_over_round_p(setup);
    EXPECT_EQ(j.events, (QStringList{"prepare Alice", "line 2%A", "line 3%0", "line 4%1", "show"}));
    EXPECT_EQ(driver.step_count(), 1);

    // Without a round to hand over, only the buttons are set and the window is shown.
    j.events.clear();
    adapter.show_round_buttons_p();
    EXPECT_EQ(j.events, (QStringList{"show"}));
}

TEST(ReplayWiring, TheControllerTakesTheRoundsViewpointRulesAndPlayers)
{
    test::VirtualClockScope clock;
    test::TestTemplates templates;
    test::RecordingReplayHost host;
    TMahjongEngine_replay mj;
    mj.window = &host;
    mj.tile_templates = templates.lookup();
    mj.make_client = TMahjongClient_replay::factory();
    mj.on_create_p();
    mj.wareme_c = true;
    ReplayRoundSetup setup;
    setup.haihu = std::make_shared<THaihuData>();
    setup.round = std::make_shared<TRoundData>();
    setup.round_count = 9;
    setup.myname = QStringLiteral("Alice");
    setup.sanma_c = true;
    setup.tip = {3, -1, 0, std::nullopt};
    setup.heikin_jyuni = {QStringLiteral("2.5"), QStringLiteral("1.0"), QStringLiteral("3.25"), std::nullopt};
    setup.country = {102, 10, std::nullopt, std::nullopt};
    prepare_replay_controller_p(mj, setup);
    EXPECT_EQ(mj.haihu, setup.haihu);
    EXPECT_EQ(mj.round, setup.round);
    EXPECT_EQ(mj.round_count, 9);
    EXPECT_EQ(mj.myname, "Alice");
    EXPECT_EQ(mj.frontName, "Alice");
    EXPECT_TRUE(mj.audience);
    EXPECT_EQ(mj.tiles136->show_tehai_of, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_TRUE(mj.sanma_c);
    EXPECT_TRUE(mj.wareme_c); // no rule id: kept
    EXPECT_EQ(mj.tip[0], "3");
    EXPECT_EQ(mj.tip[1], "-1");
    EXPECT_EQ(mj.heikin_jyuni[2], "3.25");
    // A country the record does not give is what the reset left.
    EXPECT_EQ(mj.country, (std::array<int, 4>{102, 10, 102, 102}));
}

TEST(ReplayWiring, AThreePlayerGameEmptiesTheLeftSeatAndTheNextFourPlayerGameShowsItsPanel)
{
    test::VirtualClockScope clock;
    test::TestTemplates templates;
    test::RecordingReplayHost host;
    TMahjongEngine_replay mj;
    mj.window = &host;
    mj.tile_templates = templates.lookup();
    mj.make_client = TMahjongClient_replay::factory();
    mj.on_create_p();
    std::vector<std::unique_ptr<vg::TvgImage>> items;
    const auto item = [&] {
        items.push_back(std::make_unique<vg::TvgImage>(QPixmap(4, 4)));
        return items.back().get();
    };
    mj.refs.panel_seat[kKami] = item();
    for (int k = 0; k < 2; ++k) {
        mj.refs.img_lamp_on[kKami][k] = item();
        mj.refs.img_lamp_off[kKami][k] = item();
    }
    const auto left = [&] {
        QString out;
        for (const auto& img : {mj.refs.panel_seat[kKami], mj.refs.img_lamp_on[kKami][0], mj.refs.img_lamp_on[kKami][1],
                                mj.refs.img_lamp_off[kKami][0], mj.refs.img_lamp_off[kKami][1]})
            out += img->isVisible() ? u'1' : u'0';
        return out;
    };
    ReplayRoundSetup setup;
    setup.sanma_c = true;
    prepare_replay_controller_p(mj, setup);
    EXPECT_EQ(left(), "00000");
    setup.sanma_c = false;
    prepare_replay_controller_p(mj, setup);
    EXPECT_EQ(left().front(), u'1') << "the panel back";
}

namespace {

struct Bar final : ReplayControlsView {
    QStringList memo;
    void set_button_enabled(Button, bool) override {}
    int spin_replay_time() const override { return ReplayInterval::Start; }
    void show_panel_control_replay_p() override {}
    void clear_notice_p() override {}
    void addText_p(const QString& text) override { memo << text; }
};

} // namespace

// A played round of a stored game, from the log browser's round list through the hand-over into
// the replay controller, stepped to its exhaustive draw.
TEST(ReplayWiring, AStoredRoundPlaysFromTheLogBrowserToItsEnd)
{
    test::VirtualClockScope clock;
    test::TempDataFolder folder;
    TI18n i18n;
    Tform_log log(i18n);
    test::TestTemplates templates;
    test::RecordingReplayHost host;
    TMahjongEngine_replay mj;
    mj.window = &host;
    mj.tile_templates = templates.lookup();
    mj.make_client = TMahjongClient_replay::factory();
    mj.on_create_p();
    Bar bar;
    ReplayDriver driver(mj, bar, log, [](const QString& k) { return k; });
    driver.message_pump = [] {};
    mj.driver = &driver;
    int shown = 0;
    ReplayHandOverAdapter adapter([&](const ReplayRoundSetup& s) { prepare_replay_controller_p(mj, s); }, driver,
                                  [&] { ++shown; });
    log.replay_target = &adapter;

    test::GameRow game;
    game.log_id = 31;
    game.rule_id = 4;
    // The record was sent to the player the round's player line seats at server seat 0.
    game.username = QStringLiteral("Taro");
    game.xml = test::fixture("four_player_played.xml");
    log.process_insert_p(test::pushed(test::insert_sql(game)));
    log.select_haihu_p(0);
    ASSERT_FALSE(log.round_data_list().empty());
    log.ListView2->doubleClicked(log.ListView2->model()->index(0, 0));
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(mj.frontName, "Taro");
    EXPECT_TRUE(mj.wareme_c);
    ASSERT_FALSE(driver.broken()) << host.memo.join('\n').toStdString();
    ASSERT_EQ(driver.step_count(), 31);
    for (int i = 0; i < 40 && driver.command_index < driver.step_count(); ++i)
        mj.replay_forward_p();
    EXPECT_EQ(driver.command_index, 31) << host.memo.join('\n').toStdString();
    EXPECT_TRUE(mj.client->bool_ryukyoku_normal);
    EXPECT_EQ(mj.simo_point, 3000);
    EXPECT_TRUE(bar.memo.isEmpty());
    mj.driver = nullptr;
}
