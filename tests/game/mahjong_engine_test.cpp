#include "game/controllers/mahjong_engine.h"
#include "game/interpreters/mahjong_client.h"

#include "i18n/i18n.h"
#include "virtual_clock.h"

#include "vg/vg_stage.h"
#include <QPixmap>

#include <gtest/gtest.h>

#include <map>

using namespace velmor;

namespace {

class FakeWindow : public TableWindowLink {
public:
    QStringList sent;
    bool diff_always = false;
    int tweet_clears = 0, retry_resets = 0, tool_resets = 0, red_checks = 0;
    void sendText_p(const QString& t) override { sent << "8%" + t; }
    void sendText_normal_p(const QString& t) override { sent << t; }
    void hide_yaku_p() override {}
    void set_caption_p(const QString&) override {}
    void focus_chat_input_p() override {}
    void clear_tweet_texts_p() override { ++tweet_clears; }
    void reset_tweet_retry_p() override { ++retry_resets; }
    void reset_tools_for_new_game_p() override { ++tool_resets; }
    bool check_diff_always_on() const override { return diff_always; }
    QString web_address_f() const override { return QStringLiteral("http://127.0.0.1"); }
    void check_red_boxes_p() override { ++red_checks; }
    void set_name_label_p(int, const QString&) override {}
    void start_focusTimer_p() override {}
    void clear_yaku_p() override {}
    void add_yaku_p(const QString&) override {}
    void update_yaku_p() override {}
    void show_yaku_p() override {}
    void set_label_yaku_p(const QString&) override {}
    void clear_Data_ranking_p() override {}
    void set_Data_ranking_cell_p(int, int, const QString&) override {}
};

class FakeReplay : public ReplayWindowLink {
public:
    int i18n_cleared = 0;
    void clear_controller_i18n_p() override { ++i18n_cleared; }
};

vg::TvgImage* item(vg::TvgStage& stage)
{
    QPixmap pix(4, 4);
    pix.fill(Qt::gray);
    return new vg::TvgImage(pix, stage.root());
}

// A controller with the window's items it touches in the resets.
struct EngineFixture {
    test::VirtualClockScope clock;
    vg::TvgStage scene;
    FakeWindow window;
    FakeReplay replay;
    QStringList lines;
    std::unique_ptr<TMahjongEngine> mj = std::make_unique<TMahjongEngine>();

    EngineFixture()
    {
        mj->output = [this](const QString& t) { lines << t; };
        mj->window = &window;
        mj->replay = &replay;
        auto& r = mj->refs;
        r.img_table = item(scene);
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 18, 19, 20})
            r.action_button[i] = item(scene);
        r.button_naki_on = item(scene);
        r.button_naki_off = item(scene);
        r.button_ron_on = item(scene);
        r.button_ron_off = item(scene);
        r.button_getout2 = item(scene);
        r.UseRed5CB = item(scene);
        r.UseRed3CB = item(scene);
        for (auto& p : r.panel_dif)
            p = item(scene);
        for (auto& p : r.panel_seat)
            p = item(scene);
        for (auto& p : r.img_tedasi)
            p = item(scene);
        r.img_cover_for_sanma = item(scene);
        r.label_name_final = item(scene);
        for (int i = 0; i < 2; ++i) {
            r.img_lamp_on[kKami][i] = item(scene);
            r.img_lamp_off[kKami][i] = item(scene);
        }
        mj->make_client = TMahjongClient::factory();
        mj->on_create_p();
        mj->setup_button_p();
    }
};

bool shown(const SceneItem& i) { return i && i->isVisible(); }

TEST(EngineLifecycle, CreationMakesEveryTimerStoppedAtItsInterval)
{
    EngineFixture f;
    const auto& timers = f.mj->timers();
    ASSERT_EQ(timers.size(), 76u);
    std::map<QString, int> seen;
    for (const auto& [name, t] : timers) {
        EXPECT_FALSE(t->enabled()) << name.toStdString();
        seen[name] = t->interval();
    }
    ASSERT_EQ(seen.size(), 76u) << "timer names are unique";
    const std::map<QString, int> expected = {
        {"timer_start_panel", 10000}, {"timer_hide_sutehai", 3000}, {"timer_scale_tehai2", 100},
        {"timer_scale_tenbou_me", 100}, {"timer_scale_tenbou_kami2", 100}, {"timer_tumo_agari", 100},
        {"timer_tumo_agari10", 100}, {"timer_ron_agari_me", 100}, {"timer_ron_agari_kami4", 100},
        {"timer_agari_tehai", 100}, {"timer_after_agari", 800}, {"timer_after_agari2", 200},
        {"timer_after_agari3", 800}, {"timer_after_agari6", 800}, {"timer_after_agari7", 400},
        {"timer_after_agari10", 400}, {"timer_final5", 100}, {"timer_hako_close3", 100},
        {"timer_hako_10000_in", 200}, {"timer_hako_1000_in3", 200}, {"timer_taku_mazeru", 200},
        {"timer_tenbou", 100}, {"timer_matihai", 100}, {"timer_uradora", 100}, {"timer_dora", 100}};
    for (const auto& [name, interval] : expected)
        EXPECT_EQ(seen[name], interval) << name.toStdString();

    ASSERT_TRUE(f.mj->tiles136 && f.mj->tiles136->created());
    EXPECT_EQ(f.mj->tiles136->timers().size(), 39u);
    ASSERT_TRUE(f.mj->client);
    EXPECT_EQ(f.mj->tr.count, 13);
    EXPECT_EQ(f.mj->trK.tehai.size(), 13u);
    EXPECT_EQ(f.mj->tileSize(&ChoiceSettings::size_id_naki_other), 2);
    EXPECT_FALSE(f.mj->choices().bool_on_physics);
    EXPECT_FALSE(shown(f.mj->refs.label_name_final));
    EXPECT_FALSE(shown(f.mj->refs.button_ron_off)); // the geometry step hides both off faces
    EXPECT_EQ(f.mj->refs.action_button[0]->positionY(), 608);
    EXPECT_EQ(item_width(f.mj->refs.action_button[18]), 180);
    EXPECT_EQ(item_width(f.mj->refs.action_button[0]), 135);
    EXPECT_TRUE(f.lines.isEmpty());
}

TEST(EngineLifecycle, OneShotTimersActOnce)
{
    EngineFixture f;
    int steps = 0;
    set_step(f.mj->timer_after_agari[1], Firing::OneShot, [&] { ++steps; });
    f.mj->timer_after_agari[1].start();
    f.clock.advance(1000);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(f.mj->timer_after_agari[1].enabled());
}

struct NewGameCase {
    const char* name;
    bool audience;
    bool sanma;
    int nokori;
    bool ron_off_shown, getout2_shown, kami_panel_shown;
};

class EngineNewGame : public ::testing::TestWithParam<NewGameCase> {};

TEST_P(EngineNewGame, ResetsTheTableForThePlace)
{
    const auto& c = GetParam();
    EngineFixture f;
    f.mj->audience = c.audience;
    f.mj->sanma_c = c.sanma;
    f.mj->nokoriTumo = 3;
    f.mj->gameover = true;
    f.mj->country = {1, 2, 3, 4};
    f.mj->buttonArray[7] = true;
    f.mj->refs.action_button[7]->setVisible(true);
    // A double reset ends in the same state as one.
    for (int round = 0; round < 2; ++round) {
        f.mj->initMJ_p();
        EXPECT_EQ(f.mj->nokoriTumo, c.nokori);
        EXPECT_FALSE(f.mj->gameover);
        EXPECT_EQ(f.mj->country, (std::array<int, 4>{102, 102, 102, 102}));
        EXPECT_FALSE(f.mj->buttonArray[7]);
        EXPECT_FALSE(shown(f.mj->refs.action_button[7]));
        EXPECT_EQ(shown(f.mj->refs.button_ron_off), c.ron_off_shown);
        EXPECT_EQ(shown(f.mj->refs.button_naki_off), c.ron_off_shown);
        EXPECT_FALSE(shown(f.mj->refs.button_ron_on));
        EXPECT_FALSE(shown(f.mj->refs.button_naki_on));
        EXPECT_EQ(shown(f.mj->refs.button_getout2), c.getout2_shown);
        EXPECT_EQ(shown(f.mj->refs.panel_seat[kKami]), c.kami_panel_shown);
        EXPECT_EQ(shown(f.mj->refs.img_cover_for_sanma), c.sanma);
        EXPECT_TRUE(f.mj->tiles136->paiset_2d.empty());
    }
    EXPECT_EQ(f.window.tool_resets, 2);
    EXPECT_EQ(f.window.tweet_clears, 2);
    EXPECT_EQ(f.window.red_checks, c.audience ? 0 : 4); // two hand resets per game reset
    EXPECT_TRUE(f.lines.isEmpty()) << f.lines.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Places, EngineNewGame,
    ::testing::Values(NewGameCase{"player_four", false, false, 70, true, false, true},
                      NewGameCase{"player_three", false, true, 55, true, false, false},
                      NewGameCase{"spectator_four", true, false, 70, false, true, true},
                      NewGameCase{"spectator_three", true, true, 55, false, true, false}),
    [](const auto& info) { return info.param.name; });

TEST(EngineLifecycle, HandResetKeepsWhatTheNextHandNeeds)
{
    EngineFixture f;
    f.mj->canUseRed3_TI_c = f.mj->canUseRed3_PON_c = true;
    f.mj->canUseRed5_TI_c = f.mj->canUseRed5_PON_c = true;
    f.mj->red[kToi].haveRed5P = true;
    f.mj->red[kToi].haveRedHaku = true;
    f.mj->riti = f.mj->ritiK = true;
    f.mj->ankanArray[5] = true;
    f.mj->point = {25000, 24000, 26000, 25000};
    f.mj->curSutehai = 7;
    f.mj->tr.remove_tile_p(0);
    f.mj->client->checked_yaku = true;
    f.mj->initKyoku_p();
    EXPECT_TRUE(f.mj->canUseRed3_TI_c);
    EXPECT_TRUE(f.mj->canUseRed3_PON_c);
    EXPECT_FALSE(f.mj->canUseRed5_TI_c);
    EXPECT_FALSE(f.mj->canUseRed5_PON_c);
    EXPECT_FALSE(f.mj->red[kToi].haveRed5P);
    EXPECT_TRUE(f.mj->red[kToi].haveRedHaku);
    EXPECT_FALSE(f.mj->riti || f.mj->ritiK);
    EXPECT_FALSE(f.mj->ankanArray[5]);
    EXPECT_EQ(f.mj->point[1], 24000);
    EXPECT_EQ(f.mj->curSutehai, 7);
    EXPECT_EQ(f.mj->tr.count, 13);
    EXPECT_FALSE(f.mj->client->checked_yaku);
    EXPECT_EQ(f.window.retry_resets, 1);
}

TEST(EngineLifecycle, DifferencePanelsFollowTheSetting)
{
    struct Case {
        bool always, sanma;
        std::array<bool, 3> shown;
        QPointF simo;
    };
    const Case cases[] = {{true, false, {true, true, true}, {622, 576}},
                          {true, true, {true, true, false}, {622, 576}},
                          {false, false, {false, false, false}, {622, 359}}};
    for (const auto& c : cases) {
        EngineFixture f;
        f.window.diff_always = c.always;
        f.mj->sanma_c = c.sanma;
        f.mj->initKyoku_p();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shown(f.mj->refs.panel_dif[i]), c.shown[i]) << i << " always " << c.always;
        EXPECT_EQ(f.mj->refs.panel_dif[0]->position(), c.simo);
    }
}

TEST(EngineLifecycle, EffectTimersStopButThePenaltyChainRuns)
{
    EngineFixture f;
    for (const auto& [name, t] : f.mj->timers())
        t->start();
    f.mj->all_timer_off_p();
    int running = 0;
    for (const auto& [name, t] : f.mj->timers())
        running += t->enabled() ? 1 : 0;
    EXPECT_EQ(running, 11);
    EXPECT_TRUE(f.mj->timer_start_panel.enabled());
    EXPECT_TRUE(f.mj->timer_hako_1000_in_n[2].enabled());
    EXPECT_FALSE(f.mj->timer_hako_1000_in.enabled());
}

TEST(EngineLifecycle, DestructionAfterAFailedInitialisation)
{
    test::VirtualClockScope clock;
    TI18n i18n;
    FakeReplay replay;
    QStringList lines;
    {
        TMahjongEngine mj;
        mj.I18n = &i18n;
        mj.replay = &replay;
        mj.output = [&](const QString& t) { lines << t; };
        int asked = 0;
        mj.tile_templates = [&](const QString&) -> const vg::TvgImage* {
            if (++asked > 3)
                throw std::runtime_error("templates gone");
            return nullptr;
        };
        mj.make_client = TMahjongClient::factory();
        mj.on_create_p();
        ASSERT_TRUE(mj.tiles136);
        mj.tiles136->timer_physics.start();
        mj.timer_tumo_agari[0].start();
        mj.initMJ_p();
        mj.initKyoku_p();
    }
    clock.advance(20000);
    EXPECT_EQ(clock.clock().pending(), 0u);
    EXPECT_EQ(replay.i18n_cleared, 1);
    EXPECT_EQ(i18n.lang_id, TI18n::kJapanese); // the shared lookup lives on
}

TEST(EngineLifecycle, DestroyTwiceOrNeverCreated)
{
    test::VirtualClockScope clock;
    {
        TMahjongEngine never;
        never.initMJ_p(); // no scene, no window: nothing to do, no failure
        never.debug_p("no memo");
    }
    TMahjongEngine mj;
    mj.make_client = TMahjongClient::factory();
    mj.on_create_p();
    mj.on_destroy_p();
    EXPECT_FALSE(mj.tiles136);
    mj.on_destroy_p();
    EXPECT_EQ(clock.clock().pending(), 0u);
}

TEST(EngineCommands, DiscardsAndTheEastSeat)
{
    EngineFixture f;
    f.mj->myPos = 2;
    f.mj->writetumogiri_p(33);
    f.mj->writetedasi_p(4, 7);
    f.mj->bool_utf8_mode = false;
    f.mj->writetedasi_p(4, 7);
    EXPECT_EQ(f.window.sent, (QStringList{"8%m%3%2%33%", "8%m%37%2%4%7", "8%m%2%2%4%"}));

    f.mj->kaze1 = 1, f.mj->kaze2 = 2, f.mj->kaze3 = 3, f.mj->kaze4 = 0;
    f.mj->pos1 = 2, f.mj->pos2 = 3, f.mj->pos3 = 0, f.mj->pos4 = 1;
    EXPECT_EQ(f.mj->getTonPos_f(), 1);
    f.mj->sanma_c = true; // the fourth server seat does not count with three players
    EXPECT_EQ(f.mj->getTonPos_f(), -1);
    f.mj->kaze3 = 0;
    EXPECT_EQ(f.mj->getTonPos_f(), 0);
}

TEST(EngineCommands, NameLookupsGoThroughTheSharedLookups)
{
    test::VirtualClockScope clock;
    TMahjongEngine mj;
    EXPECT_EQ(mj.get_yaku_name_f(1), ""); // no text lookup yet
    TI18n i18n;
    i18n.set_language(1);
    mj.I18n = &i18n;
    EXPECT_EQ(mj.get_yaku_name_f(13), i18n.translate_f("YAKU_14"));
    EXPECT_EQ(mj.get_agari_name_f(59, 30, 4), "30 Point & 4 Fan");
    EXPECT_EQ(mj.get_ryukyoku_name_f(9), "");
    EXPECT_EQ(mj.get_dora_name_f(2), i18n.translate_f("DORA") + "×2");
}

TEST(EngineCommands, RuleAndModePredicates)
{
    test::VirtualClockScope clock;
    TMahjongEngine mj;
    struct Case { int rule; bool four, three, wareme; };
    for (const Case c : {Case{0, true, false, false}, Case{4, true, false, true}, Case{8, false, true, false},
                         Case{10, false, true, true}, Case{12, false, false, false}}) {
        mj.set_rule(c.rule);
        EXPECT_EQ(mj.is_rule_4_player_f(), c.four) << c.rule;
        EXPECT_EQ(mj.is_rule_3_player_f(), c.three) << c.rule;
        EXPECT_EQ(mj.is_rule_wareme_f(), c.wareme) << c.rule;
    }
    mj.set_mode(3);
    EXPECT_TRUE(mj.is_mode_kansen_f() && mj.is_mode_open_1_f() && !mj.is_mode_replay_f());
    mj.set_mode(4);
    EXPECT_TRUE(mj.is_mode_replay_f() && mj.is_mode_close_all_f());
}

} // namespace
