#pragma once

#include <QString>

namespace velmor {

// The few controller and window operations the table scene calls back. The controller implements
// it (forwarding the window's parts to the table window), so the scene never depends on the
// controller or the window. Every operation is pure: a controller that leaves one out cannot be
// built.
class SceneHost {
public:
    virtual ~SceneHost() = default;

    // --- controller ---
    // A left or middle click on an own hand tile or the drawn tile.
    virtual void process_tile_click_p(int pai_number_, int index_, bool b_select_kakan_hai_,
                                      bool b_select_ankan_hai_, bool b_tumo_hai_) = 0;
    // A right click: pass when a pass is offered, else discard the drawn tile.
    virtual void pass_or_tumogiri_p() = 0;
    virtual void writetumogiri_p(int i) = 0;
    virtual void writetedasi_p(int i, int index_) = 0;
    virtual void action_scale_to_p(int x_, int y_, int delay_, float scale_) = 0;
    // Relative seat of the east player, -1 when none.
    virtual int getTonPos_f() = 0;
    virtual void update_round_info_p() = 0;
    virtual void update_lamp_nokori_oya_p() = 0;
    virtual void show_round_info_p() = 0;
    virtual void update_tumo_info_p() = 0;
    virtual void lamp_wareme_all_off_p() = 0;
    virtual void set_wareme_p(int pos_) = 0;
    virtual void set_tiitya_p(int pos_) = 0;
    virtual void set_jikaze_p(int kaze_) = 0;
    virtual void updateInfo_p() = 0;
    virtual void updateInfo_S_p() = 0;
    virtual void addText_p(const QString& t) = 0;

    // --- table window ---
    virtual void sendText_p(const QString& t) = 0;
    virtual void hide_yaku_p() = 0;
    virtual void sutehaiSoundPlay_p(int pos_, int hit_) = 0;
    virtual void matihaiSoundPlay_p() = 0;
    virtual void tehaiSoundPlay_p(int pos_, int tehai_) = 0;
    virtual void tumoHaiSoundPlay_p(int pos_) = 0;
    virtual void nakiSoundPlay_p(int pos_) = 0;
    virtual void hitSoundPlay_p() = 0;
    virtual void tenbouSoundPlay_p(int pos_, int bou_) = 0;
    virtual void ritiOkuSoundPlay_p(int pos_) = 0;
    virtual void openDoraSoundPlay_p() = 0;
    virtual void uradoraSoundPlay_p(int pos_) = 0;
    virtual void warning1SoundPlay_p() = 0;
    virtual void ledSoundPlay_p() = 0;
    // The replay window's dora cue that the dora show plays.
    virtual void replay_uradoraSoundPlay_p(int pos_) = 0;
};

} // namespace velmor
