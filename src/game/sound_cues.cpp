#include "game/sound_cues.h"

#include "base/log_categories.h"
#include "media/sound_player.h"
#include "media/sound_request.h"

#include <array>

namespace velmor {

const SoundProfile& live_sound_profile()
{
    static const SoundProfile p{.message_gated = false, .gameover_fallback = true};
    return p;
}

const SoundProfile& replay_sound_profile()
{
    static const SoundProfile p{.message_gated = true, .gameover_fallback = false};
    return p;
}

bool sound_gate_f(bool recovering, bool audience, bool sync)
{
    return (!recovering && !audience) || (audience && sync);
}

QString good_cue_name(int i)
{
    switch (i) {
    case 1: return QStringLiteral("play_good1");
    case 2:
    case 3: return QStringLiteral("play_good2");
    case 4: return QStringLiteral("play_good4");
    default: return {};
    }
}

QString win_cue_name(int i)
{
    return i >= 1 && i <= 6 ? QStringLiteral("play_win%1").arg(i) : QString();
}

QString gameover_cue_name(int i, const SoundProfile& profile)
{
    if (i >= 1 && i <= 4)
        return QStringLiteral("play_gameover%1").arg(i);
    return profile.gameover_fallback ? QStringLiteral("play_gameover2") : QString();
}

QString start2_cue_name(int i)
{
    static const std::array<const char*, 5> names = {"play_sound1_start", "play_tr1_start", "play_tr2_start",
                                                     "play_before_agari1", "play_before_agari2"};
    return i >= 1 && i <= 5 ? QString::fromLatin1(names[i - 1]) : QString();
}

bool SoundCues::sound_ok_f() const { return sound_ok ? sound_ok() : true; }

void SoundCues::play_(bool gated, const QString& name, std::optional<int> number) const
{
    try {
        if (name.isEmpty() || !player || (gated && !sound_ok_f()))
            return;
        player->call(number ? sound_request(name, *number) : sound_request(name));
    } catch (...) {
        // A sound that cannot play leaves the table as it is.
        log_failure(lcGame, QStringLiteral("play_ ") + name);
    }
}

void SoundCues::play_set_(bool gated, SetCue cue) const
{
    try {
        const std::string_view name = set_cue_name(cue, sound_set ? sound_set() : 0);
        play_(gated, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    } catch (...) {
        log_failure(lcGame, QStringLiteral("play_set_"));
    }
}

void SoundCues::tumoSoundPlay_p() { play_set_(true, SetCue::Tumo); }
void SoundCues::ponSoundPlay_p() { play_set_(true, SetCue::Pon); }
void SoundCues::tiSoundPlay_p() { play_set_(true, SetCue::Ti); }
void SoundCues::kanSoundPlay_p() { play_set_(true, SetCue::Kan); }
void SoundCues::ronSoundPlay_p() { play_set_(true, SetCue::Ron); }
void SoundCues::ritiSoundPlay_p() { play_set_(true, SetCue::Riti); }
void SoundCues::chonboSoundPlay_p() { play_set_(true, SetCue::Chonbo); }
void SoundCues::getpaiSoundPlay_p() { play_set_(true, SetCue::Getpai); }
void SoundCues::endSoundPlay_p() { play_set_(true, SetCue::End); }
void SoundCues::startSoundPlay_p() { play_set_(false, SetCue::Start); }
void SoundCues::messageSoundPlay_p() { play_set_(profile.message_gated, SetCue::Message); }

void SoundCues::paiSoundPlay_p() { play_(true, QStringLiteral("play_drop_pai")); }
void SoundCues::sutehaiSoundPlay_p(int, int hit_) { play_(true, QStringLiteral("play_sutehai_hit"), hit_); }
void SoundCues::matihaiSoundPlay_p() { play_(true, QStringLiteral("play_sutehai_hit"), 5); }
void SoundCues::nakiSoundPlay_p(int) { play_(true, QStringLiteral("play_naki")); }
void SoundCues::tehaiSoundPlay_p(int, int tehai_) { play_(true, QStringLiteral("play_tehai_open"), tehai_); }
void SoundCues::tehaiSetupSoundPlay_p() { play_(true, QStringLiteral("play_haipai")); }
void SoundCues::tumoHaiSoundPlay_p(int) { play_(true, QStringLiteral("play_tumo")); }
void SoundCues::hitSoundPlay_p() { play_(true, QStringLiteral("play_ti")); }
void SoundCues::clickSoundPlay_p() { play_(true, QStringLiteral("play_click1")); }
void SoundCues::ritiOkuSoundPlay_p(int) { play_(true, QStringLiteral("play_riti_oku")); }
void SoundCues::tenbouSoundPlay_p(int, int bou_) { play_(true, QStringLiteral("play_tenbou_oku"), bou_); }
void SoundCues::tenbouInSoundPlay_p(int, int bou_) { play_(true, QStringLiteral("play_hako_in"), bou_); }
void SoundCues::tenbouOpenSoundPlay_p(int, int bou_) { play_(true, QStringLiteral("play_hako_open"), bou_); }
void SoundCues::openDoraSoundPlay_p() { play_(true, QStringLiteral("play_dora")); }
void SoundCues::uradoraSoundPlay_p(int) { play_(true, QStringLiteral("play_bagime")); }
void SoundCues::ledSoundPlay_p() { play_(true, QStringLiteral("play_led")); }
void SoundCues::confirm1SoundPlay_p() { play_(true, QStringLiteral("play_confirm1")); }
void SoundCues::warning1SoundPlay_p() { play_(true, QStringLiteral("play_warning1")); }
void SoundCues::mazeruSoundPlay_p() { play_(true, QStringLiteral("play_taku_mazeru")); }
void SoundCues::downSoundPlay_p() { play_(true, QStringLiteral("play_down1")); }

void SoundCues::goodSoundPlay_p(int i) { play_(true, good_cue_name(i)); }
void SoundCues::winSoundPlay_p(int i) { play_(true, win_cue_name(i)); }
void SoundCues::gameoverSoundPlay_p(int i) { play_(true, gameover_cue_name(i, profile)); }
void SoundCues::startSoundPlay2_p(int i) { play_(false, start2_cue_name(i)); }
void SoundCues::gongSoundPlay_p() { play_set_(true, SetCue::Gong); }

void SoundCues::beforeAgariSoundPlay_p(int i)
{
    if (i == 1 || i == 2)
        play_(true, QStringLiteral("play_before_agari%1").arg(i));
}

void SoundCues::set_volume_p(const QString& text) const
{
    try {
        if (player)
            player->call(volume_request(text));
    } catch (...) {
        log_failure(lcGame, QStringLiteral("set_volume_p"));
    }
}

} // namespace velmor
