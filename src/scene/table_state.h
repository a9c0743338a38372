#pragma once

#include "base/settings.h"
#include "base/tile_code.h"
#include "scene/replay_state.h"
#include "scene/tehai_recognizer.h"

#include <QString>

#include <array>

namespace velmor {

// Relative seats: the bottom seat and then round the table.
enum Seat : int { kMe = 0, kSimo = 1, kToi = 2, kKami = 3 };
constexpr int kSeats = 4;

// True for an index that may be used into a per-seat (or any n-sized) array; values from server
// fields go through this before they index anything.
constexpr bool in_range(int i, int n) { return i >= 0 && i < n; }

// The live table's game state as the server reports it: the controller's public fields, kept as
// plain data in this layer so that the scene can read and write the ones it needs without
// depending on the controller. The controller derives from it, so every field is reached under
// its own name (`mj.curSutehai`). Seat families keep their suffixes: 1-4 server seats, nothing /
// S / T / K (or _me/_simo/_toi/_kami) relative seats.
struct TableState {
    // --- hand counters of me, simo, toi, kami ---
    TTehaiRecognizer tr, trS, trT, trK;
    // Seat families by relative seat; nullptr (or an empty value) for a seat outside 0-3, so that
    // a seat taken from a server field never reaches the wrong seat.
    TTehaiRecognizer* counter_of(int seat);

    // --- the player's choices ---
    // Read from the settings where they are used, never copied in: the settings window's OK and
    // the tables' panels write the one place and the table follows. A table that follows no
    // settings reads the defaults.
    const ChoiceSettings& choices() const { return followedChoices ? *followedChoices : defaultChoices(); }
    void followChoices(const ChoiceSettings* choices) { followedChoices = choices; }
    const ChoiceSettings* followedChoices = nullptr;
    static const ChoiceSettings& defaultChoices();
    // A tile size choice; a table that keeps the middle sizes (the replay) reads 2 whatever was
    // chosen.
    int tileSize(int ChoiceSettings::*size) const { return middleTileSizes ? 2 : choices().*size; }
    int size_id_tehai_other() const { return tileSize(&ChoiceSettings::size_id_tehai_other); }
    bool middleTileSizes = false;
    // The replay's tile-hint switch, which follows its own check box.
    bool bool_hint_on = false;
    bool bool_utf8_mode = true;

    // --- table rules ---
    bool tonpusen_c = false, east_south_game_c = false, sanma_c = false, wareme_c = false,
         taikai_c = false, red_c = false, yakumansibari_c = false, syosinsya_c = false;
    bool red3_c = false; // read by the scene; nothing sets it
    bool boo_mahjong = false;
    int taku_rule = 0, taku_mode = 0;
    int rule_id = 0; // the table's rule number (RULE_<id>)

    // --- seats and table ---
    int myPos = 0, simoPos = 1, toiPos = 2, kamiPos = 3;
    int pos1 = 0, pos2 = 1, pos3 = 2, pos4 = 3; // relative seat of server seats 0-3, -1 not placed
    int kaze1 = 0, kaze2 = 1, kaze3 = 2, kaze4 = 3;
    // pos1 .. pos4 and kaze1 .. kaze4 by server seat 0-3; nullptr outside.
    int* pos_of(int server_seat);
    int* kaze_of(int server_seat);
    // The relative seat of a server seat given as text: "0" .. "3" map through pos1 .. pos4,
    // anything else is -1.
    int relative_seat_f(const QString& server_seat) const;
    int kaze_me = 0, kaze_simo = 1, kaze_toi = 2, kaze_kami = 3, jikaze = 0;
    QString frontName, myname, tableNum, tableN;
    // The game server's name from the seat line; kept, shown nowhere.
    QString serverName;
    int myrate = 0, mysiai = 0; // own rate and game count
    bool audience = false;

    // --- players per server seat ---
    std::array<QString, 4> name{};       // name1 .. name4
    std::array<int, 4> point{};          // point1 .. point4
    std::array<QString, 4> rate{}, tip{}, heikin_jyuni{}, siai_season{}, rate_season{},
        heikin_jyuni_season{}, tedasi_status{};
    std::array<int, 4> country{102, 102, 102, 102};
    std::array<bool, 4> chat_ok{}, daida{};
    std::array<int, 4> degree{};
    std::array<QString, 4> siai{};       // siai1 .. siai4: games played
    std::array<std::array<int, 13>, 4> haipai{}; // haipai1 .. haipai4: the dealt hands
    // --- players per relative seat ---
    QString player_name, player_nameS, player_nameT, player_nameK;
    int pointME = 0, pointSIMO = 0, pointTOI = 0, pointKAMI = 0;
    int country_me = 102, country_simo = 102, country_toi = 102, country_kami = 102;
    bool chat_ok_me = true, chat_ok_simo = true, chat_ok_toi = true, chat_ok_kami = true;
    QString siai_me, siai_simo, siai_toi, siai_kami;
    QString rate_me, rate_simo, rate_toi, rate_kami;
    QString heikin_jyuni_me, heikin_jyuni_simo, heikin_jyuni_toi, heikin_jyuni_kami;
    QString myD;
    // Hand-discard display per relative seat: the mode and what it shows.
    std::array<int, 4> tedasi_status_of{};            // tedasi_status_me .. _kami
    std::array<bool, 4> show_tedasi_mark_of{}, show_tedasi_index_of{};
    std::array<bool, 4> show_tedasi_index_each_of{}; // simo, toi, kami (index 0 unused)
    std::array<bool, 4> tedasi_index_visible_of{};   // simo, toi, kami (index 0 unused)
    QString player_name_of(int seat) const;
    int country_of(int seat) const; // -1 outside 0-3

    // --- round ---
    int ba = 0, kyoku = 1, honba = 0, ritiBou = 0;
    int nokoriTumo = 70;
    std::array<int, 5> dora{kNoTile, kNoTile, kNoTile, kNoTile, kNoTile};    // dora1 .. dora5
    std::array<int, 5> uradora{kNoTile, kNoTile, kNoTile, kNoTile, kNoTile}; // uradora1 .. uradora5
    int deoya = 0, deoya_pos = 0, wareme_pos = 0;
    std::array<int, 4> nokori_oya_count{}; // nokori_oya_count_me .. _kami
    int saikoro1_me1 = 0, saikoro1_me2 = 0;
    QString bakyokuString, doraString, agariString, yakuString, kyokuInfo;
    bool while_haipai = false;

    // --- turn and actions ---
    int curSutehai = kNoTile, curTumohai = kNoTile;
    bool curSutehaiIsRed5M = false, curSutehaiIsRed5P = false, curSutehaiIsRed5S = false,
         curSutehaiIsRed3M = false, curSutehaiIsRed3P = false, curSutehaiIsRed3S = false,
         curSutehaiIsRedHaku = false;
    bool curTumohaiIsRed5M = false, curTumohaiIsRed5P = false, curTumohaiIsRed5S = false,
         curTumohaiIsRed3M = false, curTumohaiIsRed3P = false, curTumohaiIsRed3S = false,
         curTumohaiIsRedHaku = false;
    bool canSute = false, canPass = false;
    // One offer gets one reply: the player (or the countdown for the player) has answered the
    // offer now open, has sent the discard now due. Cleared when the server opens the next one
    // (an offer, the own draw, the own call) and at the hand's start.
    bool offer_answered = false, discard_sent = false;
    bool mySuteTurn = false, simoSuteTurn = false, toiSuteTurn = false, kamiSuteTurn = false;
    bool myTumoTurn = false, simoTumoTurn = false, toiTumoTurn = false, kamiTumoTurn = false;
    bool riti = false, ritiS = false, ritiT = false, ritiK = false;
    bool* riti_of(int seat);
    bool selectAnkan = false, selectKakan = false;
    std::array<bool, 34> ankanArray{}, kakanArray{}, kuikae{};
    std::array<bool, 23> buttonArray{};
    bool next_ok = false, gameover = false, bool_game_end = false;
    int interval = 3, counter = 0;
    int counter_cb_change = 0;
    int selected_pai = 0;
    int nextTimeoutTick = 0;
    bool bool_time_max_used = false;
    int time_max_used_count = 0;

    // --- red tiles ---
    bool canUseRed5_TI_c = false, canUseRed5_PON_c = false, canUseRed3_TI_c = false,
         canUseRed3_PON_c = false;
    // Per relative seat (index 0 the own seat: haveRed5M, 1: haveRed5M_S, ...).
    struct RedHoldings {
        bool haveRed5M = false, haveRed5P = false, haveRed5S = false;
        bool haveRed3M = false, haveRed3P = false, haveRed3S = false;
        bool haveRedHaku = false;
    };
    std::array<RedHoldings, 4> red{};
    bool try_red5M_ti = false, try_red5P_ti = false, try_red5S_ti = false;
    bool red5M_ti = false, red5P_ti = false, red5S_ti = false;

    // --- results and game end ---
    bool tumo_agari = false, ron_agari = false, tyonbo = false;
    bool openME = false, openSIMO = false, openTOI = false, openKAMI = false;
    bool closeME = false, closeSIMO = false, closeTOI = false, closeKAMI = false;
    // The open and close flags of relative seat 0-3; nullptr outside.
    bool* open_of(int seat);
    bool* close_of(int seat);
    // my_point .. kami_point by relative seat 0-3; nullptr outside.
    int* hand_point_of(int seat);
    bool open_modeS = false, open_modeT = false, open_modeK = false;
    int my_point = 0, simo_point = 0, toi_point = 0, kami_point = 0;
    std::array<int, 4> final_jyuni{}, final_point{};
    std::array<QString, 4> jyuni_name{}, jyuni_point{};
    int log_id = 0, user_id_1st = 0;
    bool bool_animating_agari = false, bool_show_yaku_delayed = false;
    bool bool_tedasi_index_enabled = true;
    bool bool_tiles_downloaded = false, bool_password_downloaded = false;

    // --- play of a hand: per-seat reach into the turn, hand-discard and red flags ---
    // The seat whose last discard came from the hand rather than being the drawn tile.
    bool hand = false, handS = false, handT = false, handK = false;
    // Relative seat 0-3; nullptr outside.
    bool* tumo_turn_of(int seat);
    bool* sute_turn_of(int seat);
    bool* hand_of(int seat);
    RedHoldings* red_of(int seat);
    // The drawn tile or the discard from a code as sent: the plain code and its red flag, every
    // other red flag of that tile cleared.
    void map_tumohai_p(int code);
    void map_sutehai_p(int code);
    void clear_tumohai_red_p();
    void clear_sutehai_red_p();
    // What a new hand clears of the last one, alike at the live and the replay table: riichi, the
    // red fives and threes held, the kan choices and the hand's texts. The red white dragon's
    // flags are left, as the hand start leaves them; nothing reads them.
    void clear_hand_marks_p();

    // --- the replay viewer's own fields ---
    ReplayState replay;

    // --- text game log ---
    QString header, takuInfo, yakuInfo, doraInfo;
    std::array<QString, 4> haipaiInfo{};
    bool logStarting = false;
};

} // namespace velmor
