#include "media/sound_names.h"

#include <array>

namespace velmor {

namespace {

using A = SoundArgument;
using C = SoundCharacter;
constexpr unsigned S0 = kSoundSet0;
constexpr unsigned S1 = kSoundSet1;
constexpr unsigned S2 = kSoundSet2;
constexpr unsigned All = kEverySoundSet;

constexpr std::array kNames{
    // Cues that depend on the sound set: set 0, set 1, set 2.
    SoundName{"play_voice_tumo", S0, A::None, C::WinVoice},
    SoundName{"play_tr1_tumo", S1, A::None, C::WinVoice},
    SoundName{"play_tr2_tumo", S2, A::None, C::WinVoice},
    SoundName{"play_pon", S0, A::None, C::Call},
    SoundName{"play_tr1_pon", S1, A::None, C::Call},
    SoundName{"play_tr2_pon", S2, A::None, C::Call},
    SoundName{"play_voice_ti", S0, A::None, C::Call},
    SoundName{"play_tr1_chi", S1, A::None, C::Call},
    SoundName{"play_tr2_chi", S2, A::None, C::Call},
    SoundName{"play_kan", S0, A::None, C::Call},
    SoundName{"play_tr1_kan", S1, A::None, C::Call},
    SoundName{"play_tr2_kan", S2, A::None, C::Call},
    SoundName{"play_ron", S0, A::None, C::WinVoice},
    SoundName{"play_tr1_ron", S1, A::None, C::WinVoice},
    SoundName{"play_tr2_ron", S2, A::None, C::WinVoice},
    SoundName{"play_reach", S0, A::None, C::Riichi},
    SoundName{"play_tr1_reach", S1, A::None, C::Riichi},
    SoundName{"play_tr2_reach", S2, A::None, C::Riichi},
    SoundName{"play_tyonbo", S0, A::None, C::Falling},
    SoundName{"play_tr1_chonbo", S1, A::None, C::Falling},
    SoundName{"play_tr2_chonbo", S2, A::None, C::Falling},
    SoundName{"play_yama_tumo", S0, A::None, C::TileClick},
    SoundName{"play_tr1_getpai", S1, A::None, C::TileClick},
    SoundName{"play_tr2_getpai", S2, A::None, C::TileClick},
    SoundName{"play_ryukyoku", S0, A::None, C::Falling},
    SoundName{"play_tr1_end", S1, A::None, C::Falling},
    SoundName{"play_tr2_end", S2, A::None, C::Falling},
    SoundName{"play_sound1_start", S0, A::None, C::Fanfare},
    SoundName{"play_tr1_start", S1, A::None, C::Fanfare},
    SoundName{"play_tr2_start", S2, A::None, C::Fanfare},
    SoundName{"play_sound1_gong", S0, A::None, C::Fanfare},
    SoundName{"play_tr1_gong", S1, A::None, C::Fanfare},
    SoundName{"play_tr2_gong", S2, A::None, C::Fanfare},
    SoundName{"play_tr1_message", S0 | S1, A::None, C::Message}, // sets 0 and 1 share it
    SoundName{"play_tr2_message", S2, A::None, C::Message},
    // Cues of every set.
    SoundName{"play_drop_pai", All, A::None, C::TileClick},
    SoundName{"play_sutehai_hit", All, A::Number, C::TileHit},
    SoundName{"play_naki", All, A::None, C::TileHit},
    SoundName{"play_tehai_open", All, A::Number, C::TileHit},
    SoundName{"play_haipai", All, A::None, C::TileHit},
    SoundName{"play_tumo", All, A::None, C::TileClick},
    SoundName{"play_ti", All, A::None, C::Click},
    SoundName{"play_click1", All, A::None, C::Click},
    SoundName{"play_kakunin_small", All, A::None, C::Click},
    SoundName{"play_next1", All, A::None, C::Click},
    SoundName{"play_riti_oku", All, A::None, C::Sticks},
    SoundName{"play_tenbou_oku", All, A::Number, C::Sticks},
    SoundName{"play_hako_in", All, A::Number, C::Sticks},
    SoundName{"play_hako_out", All, A::Number, C::Sticks},
    SoundName{"play_hako_open", All, A::Number, C::Sticks},
    SoundName{"play_hako_close_common", All, A::None, C::Sticks},
    SoundName{"play_dora", All, A::None, C::Dora},
    SoundName{"play_bagime", All, A::None, C::Dora},
    SoundName{"play_led", All, A::None, C::Tick},
    SoundName{"play_confirm1", All, A::None, C::Tick},
    SoundName{"play_warning1", All, A::None, C::Warning},
    SoundName{"play_timeout1", All, A::None, C::Warning},
    SoundName{"play_taku_mazeru", All, A::None, C::Shuffle},
    SoundName{"play_down1", All, A::None, C::Falling},
    SoundName{"play_good1", All, A::None, C::Good},
    SoundName{"play_good2", All, A::None, C::Good},
    SoundName{"play_good4", All, A::None, C::Good},
    SoundName{"play_win1", All, A::None, C::Win},
    SoundName{"play_win2", All, A::None, C::Win},
    SoundName{"play_win3", All, A::None, C::Win},
    SoundName{"play_win4", All, A::None, C::Win},
    SoundName{"play_win5", All, A::None, C::Win},
    SoundName{"play_win6", All, A::None, C::Win},
    SoundName{"play_gameover1", All, A::None, C::Falling},
    SoundName{"play_gameover2", All, A::None, C::Falling},
    SoundName{"play_gameover3", All, A::None, C::Falling},
    SoundName{"play_gameover4", All, A::None, C::Falling},
    SoundName{"play_before_agari1", All, A::None, C::Win},
    SoundName{"play_before_agari2", All, A::None, C::Win},
    SoundName{"set_volume", All, A::Text, C::Volume},
};

struct CueNames {
    SetCue cue;
    std::string_view names[kSoundSetCount];
};

constexpr std::array kCues{
    CueNames{SetCue::Tumo, {"play_voice_tumo", "play_tr1_tumo", "play_tr2_tumo"}},
    CueNames{SetCue::Pon, {"play_pon", "play_tr1_pon", "play_tr2_pon"}},
    CueNames{SetCue::Ti, {"play_voice_ti", "play_tr1_chi", "play_tr2_chi"}},
    CueNames{SetCue::Kan, {"play_kan", "play_tr1_kan", "play_tr2_kan"}},
    CueNames{SetCue::Ron, {"play_ron", "play_tr1_ron", "play_tr2_ron"}},
    CueNames{SetCue::Riti, {"play_reach", "play_tr1_reach", "play_tr2_reach"}},
    CueNames{SetCue::Chonbo, {"play_tyonbo", "play_tr1_chonbo", "play_tr2_chonbo"}},
    CueNames{SetCue::Getpai, {"play_yama_tumo", "play_tr1_getpai", "play_tr2_getpai"}},
    CueNames{SetCue::End, {"play_ryukyoku", "play_tr1_end", "play_tr2_end"}},
    CueNames{SetCue::Start, {"play_sound1_start", "play_tr1_start", "play_tr2_start"}},
    CueNames{SetCue::Gong, {"play_sound1_gong", "play_tr1_gong", "play_tr2_gong"}},
    CueNames{SetCue::Message, {"play_tr1_message", "play_tr1_message", "play_tr2_message"}},
};

} // namespace

std::span<const SoundName> sound_names() { return kNames; }

const SoundName* find_sound_name(std::string_view name)
{
    for (const SoundName& n : kNames)
        if (n.name == name)
            return &n;
    return nullptr;
}

std::string_view set_cue_name(SetCue cue, int soundId)
{
    if (soundId < 0 || soundId >= kSoundSetCount)
        return {};
    for (const CueNames& c : kCues)
        if (c.cue == cue)
            return c.names[soundId];
    return {};
}

} // namespace velmor
