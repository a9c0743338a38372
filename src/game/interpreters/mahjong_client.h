#pragma once

#include "game/field_reader.h"
#include "game/interpreter_link.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace velmor {

class InterpreterHost;
class TableWindowLink;
class TMahjongEngine;
struct PlayTable;

// The game-message interpreter of the live table: its fields (InterpreterState, which the
// controller, the window's sound gate and the scene read), the program it reaches through one
// interface, the two dispatch tables and the per-hand reset. The handlers live one file per group:
//   mahjong_client.cpp           dispatch, the per-hand reset
//   client_table_messages.cpp    table-state messages (seats, hand start, deal, rules, buttons)
//   client_moves.cpp             move and result messages, the combined point handlers
//   client_play.cpp              draw, discard and call handlers
//   client_results.cpp           win, draw and game-end handlers
//   client_info.cpp              substitute, turn and information handlers
class TMahjongClient : public InterpreterLink {
public:
    using Handler = void (TMahjongClient::*)(const QStringList& sl);
    // One row of a dispatch table: the code and its handling (nullptr: the code is known and
    // changes nothing).
    struct Row {
        const char* code;
        Handler handler;
    };
    // The table codes and the move codes, in the order they are compared.
    static const std::vector<Row>& table_rows();
    static const std::vector<Row>& move_rows();

    explicit TMahjongClient(TMahjongEngine& mj);
    ~TMahjongClient() override;
    // What the live controller's creator gives it to make its interpreter.
    static InterpreterFactory factory();

    TMahjongEngine& mj;
    // The session outside the table: the controller's pointer, so that both reach the one the
    // program set.
    InterpreterHost*& program;
    // The table window, as the controller holds it: the one interface both reach it through.
    TableWindowLink*& window;
    // Fields of the line being handled; missing ones are logged and counted.
    FieldReader fields;
    // Lets the window messages run at the end of a line (the event loop by default).
    std::function<void()> pump;

    // One "m" line, or an "8" line without its "8": sl the split fields, s the line as received.
    void process_p(const QStringList& sl, const QString& s) override;
    // Per-hand reset of the interpreter's own state.
    void initKyoku_p() override;

    // --- table-state messages (client_table_messages.cpp) ---
    void hd_tedasi_status_p(const QStringList& sl);  // "155"
    void hd_seat_info_p(const QStringList& sl);      // "2"
    void hd_siai_p(const QStringList& sl);           // "58", "59"
    void hd_round_start_p(const QStringList& sl);    // "3"
    void hd_haipai_p(const QStringList& sl);         // "4"
    void hd_dice_p(const QStringList& sl);           // "53"
    void hd_next_hand_p(const QStringList& sl);      // "11"
    void hd_auto_pass_p(const QStringList& sl);      // "30" .. "33"
    void hd_buttons_p(const QStringList& sl);        // "1"
    void hd_red5_choice_p(const QStringList& sl);    // "35", "36"
    void hd_kan_candidates_p(const QStringList& sl); // "20", "21"
    void hd_recover_start_p(const QStringList& sl);  // "41"
    void hd_recover_end_p(const QStringList& sl);    // "42"
    void hd_rules_p(const QStringList& sl);          // "r"
    void hd_wareme_dice_p(const QStringList& sl);    // "38"
    void hd_start_dice_p(const QStringList& sl);     // "37"
    void hdKansen_info_p(const QStringList& slist);  // "47"
    void hdKansen_info_S_p(const QStringList& slist); // "48"
    void hdKansen_info2_p(const QStringList&) {}     // "49"
    void hdKansen_info2_S_p(const QStringList&) {}   // "50"
    void hd_open_hand_p(const QStringList& sl);      // "62", "63"
    void hd_spectator_hand_p(const QStringList& sl); // "51", "52"

    // --- substitute and information handlers (client_info.cpp) ---
    void dead_p(const QStringList& list);
    void recovery_p(const QStringList& list);
    void turn_p(const QString& who);
    void nextOK_p(const QString& who);
    void hd_matihai_info_p(const QStringList& list);
    void hd_ranking_info_p(const QStringList& list); // "158"
    // The offered actions with their keys, for the chat when keyboard play is on.
    QString getKeyHelp_f() const;
    int getPoint_f(const QString& name) const;

    // --- move and result messages (client_moves.cpp) ---
    void mv_matihai_p(const QStringList& sl);      // "157"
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
    void mv_riti_announced_p(const QStringList& sl); // "54"
    void mv_yaku_type_p(const QStringList& sl);    // "81"
    void mv_hu_han_p(const QStringList& sl);       // "82"
    void mv_ryukyoku_kind_p(const QStringList& sl); // "83"
    void mv_yaku_ids_p(const QStringList& sl);     // "79"
    void mv_dora_count_p(const QStringList& sl);   // "80"

    // --- win, draw and game-end handlers (client_results.cpp); seats as text, as in the line ---
    void mv_ron_p(const QStringList& sl);           // "10"
    void mv_tumo_agari_p(const QStringList& sl);    // "11"
    void mv_agari_point_p(const QStringList& sl);   // "23"
    void mv_agari_tip_p(const QStringList& sl);     // "24"
    void mv_draw_p(const QStringList& sl);          // "12"
    void mv_gameover_p(const QStringList& sl);      // "13"
    void mv_yaku_names_p(const QStringList& sl);    // "20": the yaku as names
    void mv_dora_name_p(const QStringList& sl);     // "21": the dora line as a name
    void mv_agari_name_p(const QStringList& sl);    // "22": the win's name
    void mv_abortive_draw_p(const QStringList& sl); // "29", "16" .. "19"
    void mv_draw_points_p(const QStringList& sl);   // "141" .. "147"
    void tumoA_p(const QString& who);
    void ronA_p(const QString& who);
    void open_p(const QString& who);
    void open_ron_p(const QString& who);
    void open_ron2_p(const QString& who);
    void close_p(const QString& who);
    // Point changes of server seats 0-3 (three players: "0" for the fourth).
    void agari_point_p(const QStringList& changes);
    void ryukyoku_p(const QStringList& changes);
    // The changes and the new scores of a win or a penalty, three or four of each.
    void after_agari_point_p(const QStringList& changes, const QStringList& scores);
    // Final points of server seats 0-3 (0-2 at a three-player table).
    void gameover_p(const QStringList& finals);
    // An abortive draw's block of the text game log.
    void whenRyukyoku_p();

    // --- the text game log's entries and text forms (text_log.cpp) ---
    // A move line's entry; `discard_before` is the current discard as it stood before the move.
    void addCommand_p(const QStringList& sl, int discard_before);
    static QString getLogStylePai_f(int code);
    static QString intToKazeString(int wind);
    // The name with its blanks removed when the lobby's option says so.
    QString spaceCut_f(const QString& name) const;

    // --- draw, discard and call handlers (client_play.cpp); fields as text, as in the line ---
    void tumo_p(const QString& who, const QString& tile);
    void tedasi_with_index_p(const QString& who, const QString& tile, const QString& index);
    void tedasi_sound_effect1_p(const QString& who, const QString& tile, const QString& effect);
    void tedasi_p(const QString& who, const QString& tile);
    void tumogiri_p(const QString& who, const QString& tile);
    void tumogiri_sound_effect1_p(const QString& who, const QString& tile, const QString& effect);
    void pon_p(const QString& who);
    void ti_p(const QString& who, const QString& tile1, const QString& tile2);
    void minkan_p(const QString& who);
    void ankan_p(const QString& who, const QString& tile);
    void kakan_p(const QString& who, const QString& tile);
    void riti_p(const QString& who);

    // The seat line (names, points, ratings, winds, the server name, then the optional groups) of
    // a table of that size; a failure of the first part writes `diagnostic` into the sink. A line
    // too short for the server name ends there: silently, or with a MessageFieldError when
    // `server_name_required`.
    void read_seat_line_p(const QStringList& sl, bool sanma, const std::function<void(const QString&)>& sink,
                          const QString& diagnostic, bool server_name_required = false);
    // The dealt hand of a server seat, and the ten indicators; each taken whole or refused.
    void read_hand_p(const QStringList& sl, int seat);
    void read_indicators_p(const QStringList& sl, bool sanma);

    // The main window's three-player flag (the seat, games-played and deal layouts follow it).
    bool sanma_f() const;

private:
    class LivePlay;
    std::unique_ptr<LivePlay> live_play_;
    PlayTable play_table_f();
    void send_p(const QString& t);
    void debug_line_p(const QString& t);
    void show_table_first_time_p(bool with_focus);
    // The table was shown by the first deal or the end of a recovery.
    void game_shown_p();
    void yaku_list_p(const QStringList& slist, int first_yaku, const char* diagnostic);
    void set_substitute_p(const QStringList& list, bool on);
    // The shared steps of the five discards; `slot` is the hand slot of a hand discard, none for
    // a discard of the drawn tile.
    void discard_p(const QString& who, const QString& tile, std::optional<QString> slot);
    // The own seat's countdown armed for a call or a riichi.
    void arm_call_countdown_p(int seat, bool show);
    void after_riti_p();
    void clear_red_calls_p();
    // The relative seat of a move's server seat; -1 outside the table.
    int play_seat_f(const QString& who) const;
    // A result reported by id: the panel takes the ids from now on, and no draw flag is set.
    void yaku_result_p();
    void clear_draw_flags_p();
    // The relative seat of a result's server seat; -1 (and a log line) outside the table.
    int result_seat_f(const QString& who, const char* handling) const;
    // Exactly this one of the twelve draw and penalty flags set; the yaku mode is left alone (a
    // draw reported by name must not switch the panel to the ids).
    void set_draw_flag_p(bool InterpreterState::*flag);
    // Server seats 0 .. seats-1 opened where their field from `first_field` on is "1", else closed.
    void open_or_close_p(const QStringList& sl, int first_field, int seats);
    void show_panel_p();
    void hide_buttons_unless_watching_p();
    // The yaku label of a draw.
    void set_draw_label_p();
    // "62": the line ends without the message loop.
    bool skip_pump_ = false;
    QHash<QString, Handler> table_index_, move_index_;
};

// The live interpreter that drives the controller; null when it has none or another kind.
TMahjongClient* live_client_f(const TMahjongEngine& mj);

} // namespace velmor
