#pragma once

#include "game/field_reader.h"
#include "game/replay_interpreter_link.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace velmor {

class TMahjongEngine_replay;
struct PlayTable;

// The replay viewer's interpreter: one recorded server line in, changes of the replay controller,
// its scene and its window out. It sends nothing and shows no window of its own; it shares its
// fields (InterpreterState) and the line readers with the live interpreter, but has its own
// dispatch tables. The handlers live one file per group:
//   mahjong_client_replay.cpp        dispatch, the per-hand reset
//   replay_client_table.cpp          table-state lines (players, round, deal, rules, dice)
//   replay_client_moves.cpp          draws, discards, calls, riichi, hands opened and closed
//   replay_client_results.cpp        wins, draws, penalties, game end, substitutes, rankings
class TMahjongClient_replay : public ReplayInterpreterLink {
public:
    using Handler = void (TMahjongClient_replay::*)(const QStringList& sl);
    // One row of a dispatch table: the code and its handling (nullptr: the code is known and
    // changes nothing).
    struct Row {
        const char* code;
        Handler handler;
    };
    static const std::vector<Row>& table_rows();
    static const std::vector<Row>& move_rows();

    explicit TMahjongClient_replay(TMahjongEngine_replay& mj);
    // What the replay window gives its controller to make its interpreter.
    static ReplayInterpreterFactory factory();
    ~TMahjongClient_replay() override;

    TMahjongEngine_replay& mj;
    FieldReader fields;

    // One recorded line: `sl` its fields (split on "%", empty ones dropped), `s` the line itself.
    // False when the line could not be applied as recorded (a move the table does not allow, a
    // seat outside it, a count that does not fit): a diagnostic line has gone to the memo and the
    // stepping should stop there. Unknown and ignored codes are applied (true).
    bool process_p(const QStringList& sl, const QString& s) override;
    // Per-hand reset of the interpreter's own state.
    void initKyoku_p() override;

    // --- fields of the replay's own ---
    QString me1, me2, wareme_name;
    int agari_type = -1, ryukyoku_type = -1;

    // --- table-state lines (replay_client_table.cpp) ---
    void hd_tedasi_status_p(const QStringList& sl);  // "155"
    void hd_seat_info_p(const QStringList& sl);      // "2"
    void hd_siai_p(const QStringList& sl);           // "58", "59"
    void hd_bar_p(const QStringList& sl);            // "65", "66"
    void hd_round_start_p(const QStringList& sl);    // "3"
    void hd_haipai_p(const QStringList& sl);         // "4"
    void hd_game_counts_p(const QStringList& sl);    // "156"
    void hd_dice_p(const QStringList& sl);           // "53"
    void hd_dora_count_p(const QStringList& sl);     // "57"
    void hd_buttons_p(const QStringList& sl);        // "1"
    void hd_kan_candidates_p(const QStringList& sl); // "20", "21"
    void hd_recover_start_p(const QStringList& sl);  // "41"
    void hd_recover_end_p(const QStringList& sl);    // "42"
    void hd_rules_p(const QStringList& sl);          // "r"
    void hd_wareme_dice_p(const QStringList& sl);    // "38"
    void hd_start_dice_p(const QStringList& sl);     // "37"

    // --- move lines and handlers (replay_client_moves.cpp); seats and tiles as text ---
    void mv_tedasi_index_p(const QStringList& sl); // "37"
    void mv_tumo_p(const QStringList& sl);         // "1"
    void mv_tedasi_p(const QStringList& sl);       // "2"
    void mv_tumogiri_p(const QStringList& sl);     // "3"
    void mv_ti_p(const QStringList& sl);           // "5"
    void mv_pon_p(const QStringList& sl);          // "4"
    void mv_minkan_p(const QStringList& sl);       // "6"
    void mv_ankan_p(const QStringList& sl);        // "7"
    void mv_kakan_p(const QStringList& sl);        // "8"
    void mv_riti_p(const QStringList& sl);         // "9"
    void tumo_p(const QString& who, const QString& tile);
    void tedasi_with_index_p(const QString& who, const QString& tile, const QString& index);
    void tedasi_p(const QString& who, const QString& tile);
    void tedasi_sound_effect1_p(const QString& who, const QString& tile, const QString& kind);
    void tumogiri_p(const QString& who, const QString& tile);
    void tumogiri_sound_effect1_p(const QString& who, const QString& tile, const QString& kind);
    void pon_p(const QString& who);
    void ti_p(const QString& who, const QString& tile1, const QString& tile2);
    void minkan_p(const QString& who);
    void ankan_p(const QString& who, const QString& tile);
    void kakan_p(const QString& who, const QString& tile);
    void riti_p(const QString& who);
    void turn_p(const QString& who);
    void nextOK_p(const QString& who);
    void open_p(const QString& who);
    void close_p(const QString& who);
    // The seat's hand laid face up or down at a hand's end, its flag set; a seat not at the
    // table is a memo line.
    void lay_hand_p(const QString& who, bool open);
    void whenRyukyoku_p() {}

    // --- result lines and handlers (replay_client_results.cpp) ---
    void mv_yaku_type_p(const QStringList& sl);     // "81"
    void mv_hu_han_p(const QStringList& sl);        // "82"
    void mv_ryukyoku_kind_p(const QStringList& sl); // "83"
    void mv_yaku_ids_p(const QStringList& sl);      // "79"
    void mv_dora_count_p(const QStringList& sl);    // "80"
    void mv_draw_points_p(const QStringList& sl);   // "141" .. "147"
    void mv_ron_p(const QStringList& sl);           // "10"
    void mv_tumo_agari_p(const QStringList& sl);    // "11"
    void mv_agari_point_p(const QStringList& sl);   // "23"
    void mv_agari_tip_p(const QStringList& sl);     // "24"
    void mv_dora_text_p(const QStringList& sl);     // "21"
    void mv_yaku_list_p(const QStringList& sl);     // "20"
    void mv_title_p(const QStringList& sl);         // "22"
    void mv_draw_p(const QStringList& sl);          // "12"
    void mv_gameover_p(const QStringList& sl);      // "13"
    void mv_abortive_draw_p(const QStringList& sl); // "29", "16" .. "19"
    void tumoA_p(const QString& who);
    void ronA_p(const QString& who);
    void open_ron_p(const QString& who);
    // Point changes of server seats 0-3 ("0" for the fourth of three players); false when they
    // could not be read.
    bool agari_point_p(const QStringList& changes);
    // The changes and the totals of a win or a penalty, three or four of each.
    void after_agari_point_p(const QStringList& changes, const QStringList& totals);
    void ryukyoku_p(const QStringList& changes);
    // Final totals of server seats 0-3 (0-2 in a three-player game).
    void gameover_p(const QStringList& finals);
    void dead_p(const QStringList& sl);             // "40"
    void recovery_p(const QStringList& sl);
    void hd_matihai_info_p(const QStringList& sl);  // move "157"
    void hd_ranking_info_p(const QStringList& sl);  // "158"
    static bool isYakuman_f(const QString& name);
    QString spaceCut_f(const QString& text) const;

private:
    class ReplayPlay;
    std::unique_ptr<ReplayPlay> play_;
    PlayTable play_table_f();
    // A diagnostic line to the memo; the line being applied failed.
    void fail_p(const QString& diagnostic);
    // Runs a step; a failure writes exactly `diagnostic` and fails the line.
    template <typename Body>
    bool step_p(const QString& diagnostic, Body&& body)
    {
        try {
            body();
            return true;
        } catch (...) {
            fail_p(diagnostic);
            return false;
        }
    }
    template <typename Body>
    bool guard_p(const char* diagnostic, Body&& body)
    {
        return step_p(QString::fromUtf8(diagnostic), std::forward<Body>(body));
    }
    int seats_f() const;
    // The relative seat of a server seat given as text; -1 outside the table.
    int play_seat_f(const QString& who) const;
    // The same for a move's actor; outside the table the line fails.
    int move_seat_f(const QString& who);
    // A move's tile code; -1 (and the line failed) for one that names no tile.
    int move_tile_f(const QString& text);
    // Tiles of that kind in the seat's hand (and its drawn tile when asked).
    int held_f(int seat, int kind, bool with_drawn) const;
    // False (and the line failed) when the recorded table cannot have made the move.
    bool check_p(bool allowed);
    void stop_countdown_p();
    void discard_p(const QString& who, const QString& tile, const QString* index, bool from_hand, bool clear_effect);
    void closed_or_added_kan_p(const QString& who, const QString& tile, bool closed);
    void wall_break_p(const QStringList& sl, bool every_match);
    void set_draw_kind_p(bool InterpreterState::*kind);
    QStringList point_fields_f(const QStringList& sl, bool totals) const;
    void points_p(const QStringList& sl);
    void open_or_close_p(const QStringList& sl, int first_field, int seats);
    void show_draw_title_p();
    void draw_changes_p(const QStringList& sl);
    void set_substitute_p(const QStringList& sl, bool on);

    bool line_ok_ = true;
    QString line_;
    QHash<QString, Handler> table_index_, move_index_;
};

// The replay interpreter that drives the controller; null when it has none or another kind.
TMahjongClient_replay* replay_client_f(const TMahjongEngine_replay& mj);

} // namespace velmor
