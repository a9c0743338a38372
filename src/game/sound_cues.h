#pragma once

#include "media/sound_names.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace velmor {

class SoundPlayer;

// What the live and the replay table's cues do differently.
struct SoundProfile {
    // The message cue waits for the gate (the replay's) or always plays (the live table's).
    bool message_gated;
    // A game-over number outside 1-4 plays play_gameover2 (live) or nothing (replay).
    bool gameover_fallback;
};

const SoundProfile& live_sound_profile();
const SoundProfile& replay_sound_profile();

// The gate of a table's cues: a player at the table hears them unless the server is replaying the
// game so far; a spectator hears them once the interpreter is in step with the table.
bool sound_gate_f(bool recovering, bool audience, bool sync);

// Numbered cues; empty where the cue plays nothing.
QString good_cue_name(int i);                                 // 1; 2 or 3; 4
QString win_cue_name(int i);                                  // 1-6
QString gameover_cue_name(int i, const SoundProfile& profile); // 1-4, else as the profile says
QString start2_cue_name(int i);                               // 1-5

// The table's named cues. Each builds its request and passes it to the player unless its gate is
// closed; a missing player or a failing call is silence, never an error.
class SoundCues {
public:
    explicit SoundCues(const SoundProfile& profile = live_sound_profile()) : profile(profile) {}

    const SoundProfile& profile;
    QPointer<SoundPlayer> player;
    // The gate: true when gated cues may sound.
    std::function<bool()> sound_ok;
    // The chosen sound set.
    std::function<int()> sound_set;

    bool sound_ok_f() const;

    // Sound-set cues (gated except start, and message as the profile says).
    void tumoSoundPlay_p();
    void ponSoundPlay_p();
    void tiSoundPlay_p();
    void kanSoundPlay_p();
    void ronSoundPlay_p();
    void ritiSoundPlay_p();
    void chonboSoundPlay_p();
    void getpaiSoundPlay_p();
    void endSoundPlay_p();
    void startSoundPlay_p();
    void messageSoundPlay_p();
    // Single cues (all gated; the seat arguments are not used).
    void paiSoundPlay_p();
    void sutehaiSoundPlay_p(int pos_, int hit_);
    void matihaiSoundPlay_p();
    void nakiSoundPlay_p(int pos_ = 0);
    void tehaiSoundPlay_p(int pos_, int tehai_);
    void tehaiSetupSoundPlay_p();
    void tumoHaiSoundPlay_p(int pos_ = 0);
    void hitSoundPlay_p();
    void clickSoundPlay_p();
    void ritiOkuSoundPlay_p(int pos_ = 0);
    void tenbouSoundPlay_p(int pos_, int bou_);
    void tenbouInSoundPlay_p(int pos_, int bou_);
    void tenbouOpenSoundPlay_p(int pos_, int bou_);
    void openDoraSoundPlay_p();
    void uradoraSoundPlay_p(int pos_ = 0);
    void ledSoundPlay_p();
    void confirm1SoundPlay_p();
    void warning1SoundPlay_p();
    void mazeruSoundPlay_p();
    void downSoundPlay_p();
    // Numbered cues.
    void goodSoundPlay_p(int i);
    void winSoundPlay_p(int i);
    void gameoverSoundPlay_p(int i);
    void startSoundPlay2_p(int i); // not gated
    void gongSoundPlay_p();
    void beforeAgariSoundPlay_p(int i); // 1-2, else nothing
    // The volume request with the text as it is (0 to 1); never gated.
    void set_volume_p(const QString& text) const;

private:
    // The request with its number argument when one is given.
    void play_(bool gated, const QString& name, std::optional<int> number = {}) const;
    void play_set_(bool gated, SetCue cue) const;
};

} // namespace velmor
