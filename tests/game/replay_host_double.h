#pragma once

// A replay window that records what the replay controller and interpreter ask of it, one line
// per call ("paiSoundPlay_p 1"), and keeps the memo's lines apart.

#include "game/replay_window_host.h"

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
    void set_name_label_p(int p, const QString& t) override { calls << QStringLiteral("set_name_label_p %1 ").arg(p) + t; }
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
    void updateInfo_p() override { rec("updateInfo_p"); }
    void updateInfo_S_p() override { rec("updateInfo_S_p"); }
    void show_round_info_p() override { rec("show_round_info_p"); }
    void update_round_info_p() override { rec("update_round_info_p"); }
    void update_tumo_info_p() override { rec("update_tumo_info_p"); }
    void clear_score_panel_p() override { rec("clear_score_panel_p"); }
    void clear_result_panel_p() override { rec("clear_result_panel_p"); }
    void clear_diff_panel_p() override { rec("clear_diff_panel_p"); }
    void show_diff_panel_p() override { rec("show_diff_panel_p"); }
    void init_panel_dif_position_p() override { rec("init_panel_dif_position_p"); }
    void show_score_me_p(int i) override { rec("show_score_me_p", i); }
    void show_score_simo_p(int i) override { rec("show_score_simo_p", i); }
    void show_score_toi_p(int i) override { rec("show_score_toi_p", i); }
    void show_score_kami_p(int i) override { rec("show_score_kami_p", i); }
    void show_start_panel_p(bool b) override { rec("show_start_panel_p", b ? 1 : 0); }
    void tumo_agari_p(int p, int d) override { calls << QStringLiteral("tumo_agari_p %1 %2").arg(p).arg(d); }
    void ron_agari_p(int p, int d) override { calls << QStringLiteral("ron_agari_p %1 %2").arg(p).arg(d); }
    void adjust_diff_pos_p() override { rec("adjust_diff_pos_p"); }
    void set_center_for_sanma_p() override { rec("set_center_for_sanma_p"); }
    void init_scale_p() override { rec("init_scale_p"); }
    void action_scale_to_p(int, int, int, float) override { rec("action_scale_to_p"); }
    void setup_digit_p() override { rec("setup_digit_p"); }
    void set_digit_p(int p, int, int) override { rec("set_digit_p", p); }

private:
    void rec(const char* name) { calls << QString::fromLatin1(name); }
    void rec(const char* name, int v) { calls << QString::fromLatin1(name) + u' ' + QString::number(v); }
};

} // namespace velmor::test
