#include "game/controllers/interpreter_host.h"
#include "game/controllers/mahjong_engine.h"
#include "game/controllers/table_window_link.h"
#include "game/interpreters/mahjong_client.h"
#include "game/replay_interpreter_link.h"

#include "virtual_clock.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace velmor;

namespace {

// A table window and a session host that implement every operation but one: the kind of omission
// the interfaces must not allow to pass unseen.
class WindowWithoutYakuUpdate : public TableWindowLink {
public:
    void sendText_p(const QString&) override {}
    void sendText_normal_p(const QString&) override {}
    void set_caption_p(const QString&) override {}
    void clear_tweet_texts_p() override {}
    void reset_tweet_retry_p() override {}
    void reset_tools_for_new_game_p() override {}
    bool check_diff_always_on() const override { return false; }
    QString web_address_f() const override { return {}; }
    void check_red_boxes_p() override {}
    void set_name_label_p(int, const QString&) override {}
    void focus_chat_input_p() override {}
    void start_focusTimer_p() override {}
    void clear_yaku_p() override {}
    void add_yaku_p(const QString&) override {}
    void show_yaku_p() override {}
    void hide_yaku_p() override {}
    void set_label_yaku_p(const QString&) override {}
    void clear_Data_ranking_p() override {}
    void set_Data_ranking_cell_p(int, int, const QString&) override {}
    // update_yaku_p left out
};

class FullWindow : public WindowWithoutYakuUpdate {
public:
    void update_yaku_p() override {}
};

class HostWithoutRoundStart : public InterpreterHost {
public:
    bool playingMJ() const override { return false; }
    void set_playingMJ(bool) override {}
    bool clientStarting() const override { return false; }
    void set_clientStarting(bool) override {}
    bool log() const override { return false; }
    bool cut() const override { return true; }
    QString tableN() const override { return {}; }
    bool key_select() const override { return false; }
    void stop_nextTimer_p() override {}
    void start_nextTimer_p() override {}
    void kiti_sound_play_p() override {}
    void kiti_sound_p(const QString&) override {}
    bool sanma_c() const override { return false; }
    void set_table_rules_p(const std::array<bool, 8>&) override {}
    bool kyositu_taku() const override { return false; }
    void show_table_window_p(bool) override {}
    // after_round_start_p left out
};

class FullHost : public HostWithoutRoundStart {
public:
    void after_round_start_p() override {}
};

TEST(InterpreterHost, AnOperationLeftUnimplementedLeavesAHostThatCannotBeBuilt)
{
    // An omitted operation is no silent default: the host stays abstract and no program can make one.
    EXPECT_TRUE(std::is_abstract_v<WindowWithoutYakuUpdate>);
    EXPECT_FALSE(std::is_constructible_v<WindowWithoutYakuUpdate>);
    EXPECT_TRUE(std::is_constructible_v<FullWindow>);
    EXPECT_TRUE(std::is_abstract_v<HostWithoutRoundStart>);
    EXPECT_FALSE(std::is_constructible_v<HostWithoutRoundStart>);
    EXPECT_TRUE(std::is_constructible_v<FullHost>);
    EXPECT_TRUE(std::is_abstract_v<SceneHost>) << "the scene's callbacks are held to the same rule";
    EXPECT_TRUE(std::is_abstract_v<InterpreterLink>) << "and so is what the controller asks of its interpreter";
    EXPECT_TRUE(std::is_abstract_v<ReplayInterpreterLink>);
}

TEST(Interpreter, HandResetClearsTheHandsResultsAndKeepsTheGameLongFlags)
{
    test::VirtualClockScope clock;
    TMahjongEngine mj;
    mj.make_client = TMahjongClient::factory();
    mj.on_create_p();
    TMahjongClient& c = *live_client_f(mj);
    c.bool_round_started = c.afterTyonbo = c.afterTumo = c.afterRon = true;
    c.yaku_type = 3, c.agari_hu = 30, c.agari_han = 4, c.dora_count = 2;
    c.bool_ryukyoku_kyuhai = c.bool_ryukyoku_ron_agari_tyonbo = true;
    c.bool_yaku_array[54] = true;
    c.bool_yaku_mode_latest = c.bool_rank1 = c.afterRiti = c.useRed = c.recovering = c.sync = true;
    c.afterKan = true;
    mj.initKyoku_p();
    EXPECT_FALSE(c.bool_round_started || c.afterTyonbo || c.afterTumo || c.afterRon);
    EXPECT_EQ(c.yaku_type, -1);
    EXPECT_EQ(c.agari_hu, -1);
    EXPECT_EQ(c.agari_han, -1);
    EXPECT_EQ(c.dora_count, 0);
    EXPECT_FALSE(c.bool_ryukyoku_kyuhai || c.bool_ryukyoku_ron_agari_tyonbo || c.bool_yaku_array[54]);
    EXPECT_TRUE(c.bool_yaku_mode_latest && c.bool_rank1 && c.afterRiti && c.useRed && c.recovering && c.sync);
    // The controller's own hand reset clears the kan flag the scene reads through the interpreter.
    EXPECT_FALSE(c.afterKan);
    EXPECT_EQ(mj.tiles136->client, &c);
}

TEST(FieldReader, AMissingOrBadFieldIsCountedAndEndsTheHandling)
{
    FieldReader fields;
    const QStringList line = {"m", "1", "2", "x"};
    EXPECT_EQ(fields.number(line, 2, "tumo"), 2);
    EXPECT_EQ(fields.text(line, 3, "tumo"), "x");
    EXPECT_THROW(fields.number(line, 4, "tumo"), MessageFieldError);
    EXPECT_THROW(fields.number(line, 3, "tumo"), MessageFieldError);
    EXPECT_THROW(fields.text(line, -1, "tumo"), MessageFieldError);
    EXPECT_EQ(fields.missing(), 3);
}

} // namespace
