#pragma once

#include <QString>

#include <array>

namespace velmor {

// The game-message interpreter's fields, as plain data in this layer: the scene reads the kan and
// red-call flags, the sound gate reads recovery and watching, the yaku panel the results. The
// interpreter derives from it, so each field keeps its name (`client->afterKan`).
struct InterpreterState {
    // The server is replaying the game so far after the player took a seat or came back.
    bool recovering = false;
    // The spectator watches the table live.
    bool sync = false;
    // The last move was a kan, a riichi; consumed by the next draw or call.
    bool afterKan = false, afterRiti = false;
    // How the hand was won, and whether it ended in a penalty.
    bool afterTumo = false, afterRon = false, afterTyonbo = false;
    // The current pon line carried a red-tile marker.
    bool useRed = false;
    // The first discard of the hand has been seen.
    bool bool_round_started = false;
    // The player held first place after a win.
    bool bool_rank1 = false;
    // At a game's end: exactly one, two or three players finished at 25000 or more (four
    // players), exactly one or two at 35000 or more (three players); the own final rank.
    bool uki1 = false, uki2 = false, uki3 = false, uki1_S = false, uki2_S = false;
    int jyuni = 0;
    // The win's kind, fu and han (-1 none), dora count and yaku ids.
    int yaku_type = -1, agari_hu = -1, agari_han = -1, dora_count = 0;
    std::array<bool, 55> bool_yaku_array{};
    // The server reports results by id; set by the first such move and never cleared.
    bool bool_yaku_mode_latest = false;
    // How the hand ended without a normal win: at most one is set.
    bool bool_ryukyoku_normal = false, bool_ryukyoku_tyonbo = false, bool_ryukyoku_nagasi = false,
         bool_ryukyoku_kaze4 = false, bool_ryukyoku_riti4 = false, bool_ryukyoku_riti4_tyonbo = false,
         bool_ryukyoku_kan4 = false, bool_ryukyoku_agari3 = false, bool_ryukyoku_agari3_tyonbo = false,
         bool_ryukyoku_kyuhai = false, bool_ryukyoku_tumo_agari_tyonbo = false,
         bool_ryukyoku_ron_agari_tyonbo = false;
    bool any_draw_flag_f() const
    {
        return bool_ryukyoku_normal || bool_ryukyoku_tyonbo || bool_ryukyoku_nagasi || bool_ryukyoku_kaze4 ||
               bool_ryukyoku_riti4 || bool_ryukyoku_riti4_tyonbo || bool_ryukyoku_kan4 || bool_ryukyoku_agari3 ||
               bool_ryukyoku_agari3_tyonbo || bool_ryukyoku_kyuhai || bool_ryukyoku_tumo_agari_tyonbo ||
               bool_ryukyoku_ron_agari_tyonbo;
    }
    // The yaku panel has been filled for this hand; the yakuman names of the hand.
    bool checked_yaku = false;
    QString yakuman_string;
    bool bool_after_saisen = false;
};

} // namespace velmor
