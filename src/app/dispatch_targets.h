#pragma once

// Where the dispatcher hands the codes whose handling lives in other windows. Each target is an
// interface of pure operations, so a window that implements one cannot leave an operation out
// unseen; the start-up wires the windows in, so the dispatcher itself never changes. Until a window
// is wired, the dispatcher hands its codes to the unwired targets of dispatch_unwired.h. `f` is the message's field list (f[0] the
// code) as the splitter made it: valid during the call only.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velmor {

// The live table: its interpreter, its controller and the table branches of the dispatcher.
class TableTarget {
public:
    virtual ~TableTarget() = default;
    // "m" (the list unchanged) and "8" (the list without its first field); s is the whole line.
    virtual void process_p(QStringList& sl, const QString& s) = 0;
    // Own name on sign-in ("12", "20006").
    virtual void set_myname_p(const QString& name) = 0;
    // The reset after a disconnection: the interpreter's after-rematch flag and the controller.
    virtual void clear_after_saisen_p() = 0;
    virtual void initMJ_p() = 0;

    virtual void hdSitDown_p(const QStringList& f) = 0;        // "66"
    virtual void hdBackToTable_p(const QStringList& f) = 0;    // "5"
    virtual void hdRecoverStart_p() = 0;                       // "7"
    virtual void hdRecoverEnd_p() = 0;                         // "9"
    virtual void hdSeatLine_p(const QStringList& f) = 0;       // "2"
    virtual void hdRoundLine_p(const QStringList& f) = 0;      // "3"
    virtual void hdDeal_p(const QStringList& f) = 0;           // "4"
    virtual void hdWatchStart_p() = 0;                         // "33"
    virtual void hdTableChat_p(const QStringList& f) = 0;      // "22"
    virtual void hdViewerIn_p(const QStringList& f) = 0;       // "24"
    virtual void hdNextPressed_p(const QStringList& f) = 0;    // "25"
    virtual void hdPlayerLeaving_p(const QStringList& f) = 0;  // "26"
    // "31", "32", "34", "35", "36": the spectator notices of the table chat.
    virtual void hdTableNotice_p(const QString& code, const QStringList& f) = 0;
    virtual void hdOutOfTable_p() = 0;                         // "37"
    virtual void getout_p() = 0;                               // "30", "3162"
    virtual void stopMJ_p() = 0;                               // before "45" and "46"
    virtual void hdSetupError_p() = 0;                         // "45"
    virtual void hdMJError_p() = 0;                            // "46"
    virtual void hd_log_id_p(const QStringList& f) = 0;        // "20057": log_id, user_id_1st

    // What the lobby's handlers use of the table window.
    virtual void debug_p(const QString& text) = 0;             // a line of the table chat
    virtual bool visible_f() const = 0;         // the table window is shown
    virtual void messageSoundPlay_p() = 0;                     // the message sound of the sound set
    virtual void set_audience_p(bool audience) = 0;            // the controller's audience
    virtual void set_rule_id_p(int rule_id) = 0;               // "20038": the controller's rule id
    // Spectating accepted ("52"): empty the chat input and memo, stop the physics timer, take the
    // table number and reset the controller for the table.
    virtual void start_kansen_p(const QString& tableNumber) = 0;
};

// The lobby window's own handlers: lists, chat, reservations, members, statistics.
class LobbyTarget {
public:
    virtual ~LobbyTarget() = default;
    virtual void hd_table_info_p(const QStringList& f) = 0;          // "20008"
    virtual void hd_rule_id_p(const QStringList& f) = 0;             // "20038"
    virtual void hd_seat_limit_p(const QStringList& f) = 0;          // "20039"
    virtual void hd_rate_limit_p(const QStringList& f) = 0;          // "20040"
    virtual void hd_search_info_user_p(const QStringList& f) = 0;    // "20042"
    virtual void hd_table_info2_p(const QStringList& f) = 0;         // "20043"
    virtual void hd_level_p(const QStringList& f) = 0;               // "20044"
    virtual void hd_reserve_refused_p(const QString& code) = 0;      // "20050" .. "20054"
    virtual void hd_network_notice_p(const QStringList& f) = 0;      // "20055"
    virtual void hd_win_distribution_p(const QStringList& f) = 0;    // "20056"
    virtual void hd_mail_change_failed_p(const QString& code) = 0;   // "101", "102"
    virtual void hd_user_num_p(const QStringList& f) = 0;            // "23"
    virtual void hd_chat_p(const QStringList& f) = 0;                // "21"
    virtual void hd_chat_sound_p(const QStringList& f) = 0;          // "65"
    virtual void hd_system_message_p(const QStringList& f) = 0;      // "61", "674"
    virtual void hd_direct_message_p(const QStringList& f) = 0;      // "611"
    virtual void hd_reserved_p(const QStringList& f) = 0;            // "39"
    virtual void hd_reserve_failed_p() = 0;                          // "40"
    virtual void hd_reserve_cancelled_p() = 0;                       // "41"
    virtual void hd_cancel_failed_p() = 0;                           // "42"
    virtual void hdMember_p(const QStringList& f) = 0;               // "38"
    virtual void hdMember2_p(const QStringList& f) = 0;              // "695"
    virtual void hdKansen_p(const QString& tableNumber) = 0;         // "52"
    virtual void hd_kansen_failed_p() = 0;                           // "53"
    virtual void hd_table_number_p(const QStringList& f) = 0;        // "624"
    // "684", "107", "108", "109", "k", "b", "ja", "wp", "sp", "ky", "sa": table-kind and rule flags.
    virtual void hd_table_kind_p(const QString& code, const QStringList& f) = 0;
    virtual void hdSasiuma_p(const QStringList& f) = 0;              // "75"
    virtual void hd_average_rank_p(const QStringList& f) = 0;        // "80"
    virtual void hd_name_changed_p(const QStringList& f) = 0;        // "95"
    // "1_" .. "20_": the table list of one table group (1 .. 20).
    virtual void hd_table_group_p(int group, const QStringList& f) = 0;
    virtual void hd_name_change_result_p(const QString& code) = 0;   // "670", "671", "672"
    // The attention dialog's OK after a completed name change (message 31).
    virtual void after_name_change_ok_p() = 0;
    // Statistics.
    virtual void hd_user_data_p(const QStringList& f) = 0;           // "105"
    virtual void hdUserData_new_rate_p(const QStringList& f) = 0;    // "608"
    virtual void hd_data100_p(const QString& code, const QStringList& f) = 0; // "687" .. "690"
    // The level view that follows a table-list request for a rule id.
    virtual void set_level_view_p(int rule_id) = 0;
    // The server accepted the sign-in ("12", "20006") and the lobby is shown.
    virtual void signed_in_p() = 0;
};

// The log browser: records pushed by the server and the round files they announce.
class RecordsTarget {
public:
    virtual ~RecordsTarget() = default;
    virtual void process_insert_p(const QByteArray& base64) = 0;     // "20034"
    virtual void set_log_id_tiles_p(const QString& id) = 0;          // "2027"
    virtual void set_kyoku_id_tiles_p(const QString& id) = 0;
    virtual void start_download_tiles_data_p(const QString& log_id, const QString& kyoku_id, const QString& file) = 0;
    virtual void set_log_id_password_p(const QString& id) = 0;       // "2028"
    virtual void set_kyoku_id_password_p(const QString& id) = 0;
    virtual void start_download_tiles_password_p(const QString& log_id, const QString& kyoku_id, const QString& file) = 0;
    // After sign-in ("12"): the local game records.
    virtual void load_db_p() = 0;
};

// The download list and its timestamp database.
class DownloadTarget {
public:
    virtual ~DownloadTarget() = default;
    virtual void before_round_start_p(const QString& log_id, const QString& kyoku_id) = 0; // "2027"
};

// The settings window's part of the catalogue.
class SettingsTarget {
public:
    virtual ~SettingsTarget() = default;
    virtual void set_country_p(const QString& text) = 0;             // "20018"
};

// Tweets of wins.
class TwitterTarget {
public:
    virtual ~TwitterTarget() = default;
    virtual void hd_twitter_agari_p(const QStringList& f) = 0;       // "20048"
    virtual void hd_twitter_result_p(const QStringList& f) = 0;      // "20049"
};

} // namespace velmor
