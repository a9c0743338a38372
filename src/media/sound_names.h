#pragma once

// Every sound request name the table windows send to the sound player, in one table, with the
// sound sets it belongs to, whether it carries a number, and what it sounds like. Plain C++ so
// that the build-time sound generator can use it too.

#include <cstddef>
#include <span>
#include <string_view>

namespace velmor {

// Bits of the sound sets (sound_id 0, 1, 2) a name is played for.
constexpr unsigned kSoundSet0 = 1u;
constexpr unsigned kSoundSet1 = 2u;
constexpr unsigned kSoundSet2 = 4u;
constexpr unsigned kEverySoundSet = kSoundSet0 | kSoundSet1 | kSoundSet2;
constexpr int kSoundSetCount = 3;

enum class SoundArgument { None, Number, Text };

// What the generated sound is like.
enum class SoundCharacter {
    TileClick,   // a tile put down or drawn: a short sharp click
    TileHit,     // tiles knocking together
    Click,       // a button or a raised tile: a light tick
    Call,        // a call voice: a voiced two-tone chirp
    Riichi,      // the riichi voice: a longer chirp rising
    WinVoice,    // tsumo and ron voices: a bright three-tone call
    Win,         // a win fanfare: a rising arpeggio
    Good,        // applause-like shimmer
    Sticks,      // point sticks: a rattle
    Dora,        // a dora indicator turned: a chime
    Tick,        // the countdown display: a short beep
    Warning,     // time out: a low buzz
    Fanfare,     // the start of a game or the gong
    Falling,     // a drawn hand, a penalty, points shown, game over: falling tones
    Shuffle,     // the table shuffling: a noise swirl
    Message,     // a lobby message: a two-note ding
    Volume,      // not a sound: the volume request
};

struct SoundName {
    std::string_view name;
    unsigned sets;       // kSoundSet* bits
    SoundArgument argument;
    SoundCharacter character;
};

// The whole table, "set_volume" included.
std::span<const SoundName> sound_names();
// The entry of a name, or nullptr.
const SoundName* find_sound_name(std::string_view name);

// The cues whose name depends on the chosen sound set.
enum class SetCue { Tumo, Pon, Ti, Kan, Ron, Riti, Chonbo, Getpai, End, Start, Gong, Message };
// The request name of a cue in sound set 0-2; empty for any other set (which plays nothing).
std::string_view set_cue_name(SetCue cue, int soundId);

} // namespace velmor
