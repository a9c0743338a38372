#include "game/controllers/mahjong_engine.h"
#include "game/interpreters/mahjong_client.h"
#include "game/sound_cues.h"
#include "media/sound_player.h"
#include "media/sound_request.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

// The media layer's player over an output with no audio device: it records every request.
class NoDevice : public SoundOutput {
public:
    bool available() override { return false; }
    void play(const QString&, double) override {}
};

struct RecordingPlayer : SoundPlayer {
    RecordingPlayer() : SoundPlayer(std::make_unique<NoDevice>(), QString()) {}
};

QString req(const char* name) { return sound_request(QString::fromLatin1(name)); }
QString req(const char* name, int n) { return sound_request(QString::fromLatin1(name), n); }

TEST(SoundCues, RequestFormat)
{
    EXPECT_EQ(req("play_pon"), R"(<invoke name="play_pon" returntype="null"></invoke>)");
    EXPECT_EQ(req("play_sutehai_hit", 12),
              R"(<invoke name="play_sutehai_hit" returntype="null"><arguments><number>12</number></arguments></invoke>)");
}

struct Cue {
    const char* name;
    std::function<void(SoundCues&)> play;
    QString set0, set1, set2;
};

TEST(SoundCues, EachCueReachesThePlayerByName)
{
    const Cue cues[] = {
        {"tumo", [](SoundCues& s) { s.tumoSoundPlay_p(); }, req("play_voice_tumo"), req("play_tr1_tumo"), req("play_tr2_tumo")},
        {"pon", [](SoundCues& s) { s.ponSoundPlay_p(); }, req("play_pon"), req("play_tr1_pon"), req("play_tr2_pon")},
        {"ti", [](SoundCues& s) { s.tiSoundPlay_p(); }, req("play_voice_ti"), req("play_tr1_chi"), req("play_tr2_chi")},
        {"kan", [](SoundCues& s) { s.kanSoundPlay_p(); }, req("play_kan"), req("play_tr1_kan"), req("play_tr2_kan")},
        {"ron", [](SoundCues& s) { s.ronSoundPlay_p(); }, req("play_ron"), req("play_tr1_ron"), req("play_tr2_ron")},
        {"riti", [](SoundCues& s) { s.ritiSoundPlay_p(); }, req("play_reach"), req("play_tr1_reach"), req("play_tr2_reach")},
        {"chonbo", [](SoundCues& s) { s.chonboSoundPlay_p(); }, req("play_tyonbo"), req("play_tr1_chonbo"), req("play_tr2_chonbo")},
        {"getpai", [](SoundCues& s) { s.getpaiSoundPlay_p(); }, req("play_yama_tumo"), req("play_tr1_getpai"), req("play_tr2_getpai")},
        {"end", [](SoundCues& s) { s.endSoundPlay_p(); }, req("play_ryukyoku"), req("play_tr1_end"), req("play_tr2_end")},
        {"start", [](SoundCues& s) { s.startSoundPlay_p(); }, req("play_sound1_start"), req("play_tr1_start"), req("play_tr2_start")},
        {"message", [](SoundCues& s) { s.messageSoundPlay_p(); }, req("play_tr1_message"), req("play_tr1_message"), req("play_tr2_message")},
        {"pai", [](SoundCues& s) { s.paiSoundPlay_p(); }, req("play_drop_pai"), {}, {}},
        {"sutehai", [](SoundCues& s) { s.sutehaiSoundPlay_p(1, 12); }, req("play_sutehai_hit", 12), {}, {}},
        {"matihai", [](SoundCues& s) { s.matihaiSoundPlay_p(); }, req("play_sutehai_hit", 5), {}, {}},
        {"naki", [](SoundCues& s) { s.nakiSoundPlay_p(2); }, req("play_naki"), {}, {}},
        {"tehai", [](SoundCues& s) { s.tehaiSoundPlay_p(3, 14); }, req("play_tehai_open", 14), {}, {}},
        {"tehaiSetup", [](SoundCues& s) { s.tehaiSetupSoundPlay_p(); }, req("play_haipai"), {}, {}},
        {"tumoHai", [](SoundCues& s) { s.tumoHaiSoundPlay_p(); }, req("play_tumo"), {}, {}},
        {"hit", [](SoundCues& s) { s.hitSoundPlay_p(); }, req("play_ti"), {}, {}},
        {"click", [](SoundCues& s) { s.clickSoundPlay_p(); }, req("play_click1"), {}, {}},
        {"ritiOku", [](SoundCues& s) { s.ritiOkuSoundPlay_p(); }, req("play_riti_oku"), {}, {}},
        {"tenbou", [](SoundCues& s) { s.tenbouSoundPlay_p(0, 3); }, req("play_tenbou_oku", 3), {}, {}},
        {"tenbouIn", [](SoundCues& s) { s.tenbouInSoundPlay_p(0, 2); }, req("play_hako_in", 2), {}, {}},
        {"tenbouOpen", [](SoundCues& s) { s.tenbouOpenSoundPlay_p(0, 1); }, req("play_hako_open", 1), {}, {}},
        {"openDora", [](SoundCues& s) { s.openDoraSoundPlay_p(); }, req("play_dora"), {}, {}},
        {"uradora", [](SoundCues& s) { s.uradoraSoundPlay_p(); }, req("play_bagime"), {}, {}},
        {"led", [](SoundCues& s) { s.ledSoundPlay_p(); }, req("play_led"), {}, {}},
        {"confirm1", [](SoundCues& s) { s.confirm1SoundPlay_p(); }, req("play_confirm1"), {}, {}},
        {"warning1", [](SoundCues& s) { s.warning1SoundPlay_p(); }, req("play_warning1"), {}, {}},
        {"mazeru", [](SoundCues& s) { s.mazeruSoundPlay_p(); }, req("play_taku_mazeru"), {}, {}},
        {"down", [](SoundCues& s) { s.downSoundPlay_p(); }, req("play_down1"), {}, {}},
        {"good1", [](SoundCues& s) { s.goodSoundPlay_p(1); }, req("play_good1"), {}, {}},
        {"good3", [](SoundCues& s) { s.goodSoundPlay_p(3); }, req("play_good2"), {}, {}},
        {"good4", [](SoundCues& s) { s.goodSoundPlay_p(4); }, req("play_good4"), {}, {}},
        {"good5", [](SoundCues& s) { s.goodSoundPlay_p(5); }, {}, {}, {}},
        {"win6", [](SoundCues& s) { s.winSoundPlay_p(6); }, req("play_win6"), {}, {}},
        {"win7", [](SoundCues& s) { s.winSoundPlay_p(7); }, {}, {}, {}},
        {"gameover4", [](SoundCues& s) { s.gameoverSoundPlay_p(4); }, req("play_gameover4"), {}, {}},
        {"gameover7", [](SoundCues& s) { s.gameoverSoundPlay_p(7); }, req("play_gameover2"), {}, {}},
        {"start2_4", [](SoundCues& s) { s.startSoundPlay2_p(4); }, req("play_before_agari1"), {}, {}},
        {"start2_6", [](SoundCues& s) { s.startSoundPlay2_p(6); }, {}, {}, {}},
    };
    for (const auto& cue : cues) {
        const bool by_set = !cue.set1.isEmpty();
        for (int set = 0; set < 3; ++set) {
            RecordingPlayer player;
            SoundCues sounds;
            sounds.player = &player;
            sounds.sound_set = [set] { return set; };
            cue.play(sounds);
            const QString want = !by_set || set == 0 ? cue.set0 : set == 1 ? cue.set1 : cue.set2;
            EXPECT_EQ(player.requests(), want.isEmpty() ? QStringList{} : QStringList{want})
                << cue.name << " set " << set;
        }
    }
}

// The gate as the table uses it: recovering and watching silence the gated cues.
TEST(SoundCues, GatesOfTheTable)
{
    test::VirtualClockScope clock;
    struct Case {
        const char* name;
        bool recovering, audience, sync;
        int sound_id;
        bool gated_heard, start_heard, single_heard;
    };
    const Case cases[] = {
        {"playing", false, false, false, 0, true, true, true},
        {"recovering", true, false, false, 0, false, true, false},
        {"watching_live", false, true, true, 0, true, true, true},
        {"watching_recorded", false, true, false, 0, false, true, false},
        {"watching_live_while_recovering", true, true, true, 0, true, true, true},
        {"no_such_set", false, false, false, 3, false, false, true},
    };
    for (const auto& c : cases) {
        ChoiceSettings choices;
        choices.sound_id = c.sound_id;
        TMahjongEngine mj;
        mj.make_client = TMahjongClient::factory();
        mj.on_create_p();
        RecordingPlayer player;
        mj.sounds.player = &player;
        mj.client->recovering = c.recovering;
        mj.client->sync = c.sync;
        mj.audience = c.audience;
        mj.followChoices(&choices);
        mj.sounds.ponSoundPlay_p();
        EXPECT_EQ(player.requests().size(), c.gated_heard ? 1 : 0) << c.name;
        player.clearRequests();
        mj.sounds.startSoundPlay_p();
        mj.sounds.messageSoundPlay_p();
        EXPECT_EQ(player.requests().size(), c.start_heard ? 2 : 0) << c.name;
        player.clearRequests();
        mj.sounds.paiSoundPlay_p();
        mj.sounds.startSoundPlay2_p(1); // not gated, not by set
        EXPECT_EQ(player.requests().size(), (c.single_heard ? 1 : 0) + 1) << c.name;
    }
}

// The replay's cues are the live ones but where its profile says: its message cue waits for the
// gate, and a game-over number outside 1-4 plays nothing.
TEST(SoundCues, TheReplayProfilesDifferences)
{
    const auto message = [](SoundCues& s) { s.messageSoundPlay_p(); };
    const auto start = [](SoundCues& s) { s.startSoundPlay_p(); };
    const auto gameover = [](int i) { return [i](SoundCues& s) { s.gameoverSoundPlay_p(i); }; };
    struct Case {
        const char* name;
        const SoundProfile& profile;
        bool gate_open;
        std::function<void(SoundCues&)> play;
        QString heard;
    };
    const SoundProfile& live = live_sound_profile();
    const SoundProfile& replay = replay_sound_profile();
    const Case cases[] = {
        {"live message, gate shut", live, false, message, req("play_tr1_message")},
        {"replay message, gate shut", replay, false, message, {}},
        {"replay message, gate open", replay, true, message, req("play_tr1_message")},
        {"replay start, gate shut", replay, false, start, req("play_sound1_start")},
        {"live game over 7", live, true, gameover(7), req("play_gameover2")},
        {"replay game over 7", replay, true, gameover(7), {}},
        {"replay game over 0", replay, true, gameover(0), {}},
        {"replay game over 3", replay, true, gameover(3), req("play_gameover3")},
        {"replay game over 3, gate shut", replay, false, gameover(3), {}},
    };
    for (const auto& c : cases) {
        RecordingPlayer player;
        SoundCues sounds(c.profile);
        sounds.player = &player;
        sounds.sound_ok = [&c] { return c.gate_open; };
        c.play(sounds);
        EXPECT_EQ(player.requests(), c.heard.isEmpty() ? QStringList{} : QStringList{c.heard}) << c.name;
    }
}

TEST(SoundCues, MissingOrFailingPlayerIsSilence)
{
    SoundCues sounds;
    sounds.ponSoundPlay_p(); // no player at all
    {
        RecordingPlayer gone;
        sounds.player = &gone;
    }
    sounds.ronSoundPlay_p(); // the player went away
    sounds.sound_set = [] { throw std::runtime_error("settings gone"); return 0; };
    RecordingPlayer player;
    sounds.player = &player;
    sounds.kanSoundPlay_p();
    EXPECT_TRUE(player.requests().isEmpty());
    sounds.tehaiSoundPlay_p(0, 13);
    EXPECT_EQ(player.requests().size(), 1);
}

} // namespace
