#pragma once

#include <QString>

namespace velmor {

// The few controller and window operations the table scene calls back. The controller implements
// it (forwarding the window's parts to the table window), so the scene never depends on the
// controller or the window. Every operation does nothing by default.
class SceneHost {
public:
    virtual ~SceneHost() = default;

    // --- controller ---
    // A left or middle click on an own hand tile or the drawn tile.
    virtual void process_tile_click_p(int pai_number_, int index_, bool b_select_kakan_hai_,
                                      bool b_select_ankan_hai_, bool b_tumo_hai_) {}
    // A right click: pass when a pass is offered, else discard the drawn tile.
    virtual void pass_or_tumogiri_p() {}
    virtual void writetumogiri_p(int i) {}
    virtual void writetedasi_p(int i, int index_) {}
    virtual void action_scale_to_p(int x_, int y_, int delay_, float scale_) {}
    // Relative seat of the east player, -1 when none.
    virtual int getTonPos_f() { return -1; }
    virtual void update_round_info_p() {}
    virtual void update_lamp_nokori_oya_p() {}
    virtual void show_round_info_p() {}
    virtual void update_tumo_info_p() {}
    virtual void lamp_wareme_all_off_p() {}
    virtual void set_wareme_p(int pos_) {}
    virtual void set_tiitya_p(int pos_) {}
    virtual void set_jikaze_p(int kaze_) {}
    virtual void updateInfo_p() {}
    virtual void updateInfo_S_p() {}
    virtual void addText_p(const QString& t) {}

    // --- table window ---
    virtual void sendText_p(const QString& t) {}
    virtual void hide_yaku_p() {}
    virtual void sutehaiSoundPlay_p(int pos_, int hit_) {}
    virtual void matihaiSoundPlay_p() {}
    virtual void tehaiSoundPlay_p(int pos_, int tehai_) {}
    virtual void tumoHaiSoundPlay_p(int pos_) {}
    virtual void nakiSoundPlay_p(int pos_) {}
    virtual void hitSoundPlay_p() {}
    virtual void tenbouSoundPlay_p(int pos_, int bou_) {}
    virtual void ritiOkuSoundPlay_p(int pos_) {}
    virtual void openDoraSoundPlay_p() {}
    virtual void uradoraSoundPlay_p(int pos_) {}
    virtual void warning1SoundPlay_p() {}
    virtual void ledSoundPlay_p() {}
    // The replay window's dora cue that the dora show plays.
    virtual void replay_uradoraSoundPlay_p(int pos_) {}
};

} // namespace velmor
