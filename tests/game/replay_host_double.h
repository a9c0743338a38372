#pragma once

// A replay window that records what the replay controller and interpreter ask of it, one line
// per call ("paiSoundPlay_p 1"), and keeps the memo's lines apart.

#include "base/random.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "game/controllers/replay_window_host.h"
#include "game/interpreters/mahjong_client_replay.h"
#include "game/sound_cues.h"
#include "game/table_refs.h"
#include "vg/vg_controls.h"

#include <QStringList>

namespace velmor::test {

class RecordingReplayHost : public ReplayWindowHost {
public:
    QStringList calls, memo;
    bool diff_always_on = true;

    int count(const QString& call) const { return static_cast<int>(calls.count(call)); }
    void clear() { calls.clear(), memo.clear(); }

    void debug_p(const QString& t) override { memo << t; }
    void getpaiSoundPlay_p(int p) override { rec("getpaiSoundPlay_p", p); }
    void paiSoundPlay_p(int p) override { rec("paiSoundPlay_p", p); }
    void ponSoundPlay_p(int p) override { rec("ponSoundPlay_p", p); }
    void tiSoundPlay_p(int p) override { rec("tiSoundPlay_p", p); }
    void kanSoundPlay_p(int p) override { rec("kanSoundPlay_p", p); }
    void ritiSoundPlay_p(int p) override { rec("ritiSoundPlay_p", p); }
    void endSoundPlay_p() override { rec("endSoundPlay_p"); }
    void chonboSoundPlay_p(int p) override { rec("chonboSoundPlay_p", p); }
    void sutehaiSoundPlay_p(int p, int) override { rec("sutehaiSoundPlay_p", p); }
    void matihaiSoundPlay_p() override { rec("matihaiSoundPlay_p"); }
    void tehaiSoundPlay_p(int p, int) override { rec("tehaiSoundPlay_p", p); }
    void tumoHaiSoundPlay_p(int p) override { rec("tumoHaiSoundPlay_p", p); }
    void nakiSoundPlay_p(int p) override { rec("nakiSoundPlay_p", p); }
    void hitSoundPlay_p() override { rec("hitSoundPlay_p"); }
    void tenbouSoundPlay_p(int p, int) override { rec("tenbouSoundPlay_p", p); }
    void ritiOkuSoundPlay_p(int p) override { rec("ritiOkuSoundPlay_p", p); }
    void openDoraSoundPlay_p() override { rec("openDoraSoundPlay_p"); }
    void uradoraSoundPlay_p(int p) override { rec("uradoraSoundPlay_p", p); }
    void ledSoundPlay_p() override { rec("ledSoundPlay_p"); }
    void sendText_p(const QString& t) override { calls << QStringLiteral("sendText_p ") + t; }
    void hide_timer_p() override { rec("hide_timer_p"); }
    void stop_saikoroTimer_p() override { rec("stop_saikoroTimer_p"); }
    void clear_Data_ranking_p() override { rec("clear_Data_ranking_p"); }
    void set_Data_ranking_cell_p(int c, int r, const QString& t) override
    {
        calls << QStringLiteral("set_Data_ranking_cell_p %1 %2 ").arg(c).arg(r) + t;
    }
    void hide_result_window_p() override { rec("hide_result_window_p"); }
    void hide_panel_size_change_p() override { rec("hide_panel_size_change_p"); }
    void hide_panel_config_p() override { rec("hide_panel_config_p"); }
    void hide_panel_maisu_p(int p) override { rec("hide_panel_maisu_p", p); }
    void clear_whileSetUp_p() override { rec("clear_whileSetUp_p"); }
    bool check_diff_always_on() const override { return diff_always_on; }
    void clear_yaku_p() override { rec("clear_yaku_p"); }
    void add_yaku_p(const QString& t) override { calls << QStringLiteral("add_yaku_p") + t; }
    void show_yaku_p() override { rec("show_yaku_p"); }
    void hide_yaku_p() override { rec("hide_yaku_p"); }
    void hide_panel_yaku_replay_p() override { rec("hide_panel_yaku_replay_p"); }
    void set_label_yaku_p(const QString& t) override { calls << QStringLiteral("set_label_yaku_p ") + t; }
    int digit_colour_f() const override { return digit_colour; }
    void set_caption_p(const QString& t) override { calls << QStringLiteral("set_caption_p ") + t; }
    SoundCues& cues_f() override { return cues; }

    int digit_colour = 0;
    // Cues without a player: the chains' sounds go nowhere.
    SoundCues cues{replay_sound_profile()};

private:
    void rec(const char* name) { calls << QString::fromLatin1(name); }
    void rec(const char* name, int v) { calls << QString::fromLatin1(name) + u' ' + QString::number(v); }
};

// The score and start panels' labels, lent to a controller without a window, so that a test reads
// what the panels show.
struct ScoreLabels {
    std::array<vg::TvgPanel, 4> panel_score, panel_start, panel_digit;
    std::array<vg::TvgPanel, 3> panel_dif;
    std::array<vg::TvgLabel, 4> label_score, label_name_start, label_name;
    std::array<vg::TvgLabel, 3> label_diff;
    void lend_to(TableRefs& r)
    {
        for (std::size_t s = 0; s < 4; ++s) {
            panel_score[s].setVisible(false);
            panel_start[s].setVisible(false);
            r.panel_score[s] = &panel_score[s];
            r.panel_start[s] = &panel_start[s];
            panel_digit[s].setVisible(false);
            r.panel_digit[s] = &panel_digit[s];
            r.label_score[s] = &label_score[s];
            r.label_name_start[s] = &label_name_start[s];
            r.scene.label_name[s] = &label_name[s];
        }
        for (std::size_t d = 0; d < 3; ++d) {
            r.label_diff[d] = &label_diff[d];
            r.panel_dif[d] = &panel_dif[d];
        }
    }
    // The score panel's text of a seat, empty while the panel is hidden.
    QString score(int seat) const
    {
        const auto s = static_cast<std::size_t>(seat);
        return panel_score[s].isVisible() ? label_score[s].text() : QString();
    }
};

// A replay controller made over the recording window and the given templates, as the window makes
// it, seen from "Taro", with the random tilt seeded so that a run lays the same table.
inline void open_replay_controller(TMahjongEngine_replay& mj, RecordingReplayHost& host, TemplateLookup templates)
{
    seed_random(7);
    mj.window = &host;
    mj.beep = [] {};
    mj.tile_templates = std::move(templates);
    mj.make_client = TMahjongClient_replay::factory();
    mj.on_create_p();
    mj.frontName = QStringLiteral("Taro");
}

} // namespace velmor::test
