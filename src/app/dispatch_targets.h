#pragma once

// Where the dispatcher hands the codes whose handling lives in other windows. Each target is an
// interface with empty default bodies; the windows that come later implement it and the start-up
// wires them in, so the dispatcher itself never changes. `f` is the message's field list (f[0] the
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
    virtual void process_p(QStringList& sl, const QString& s) {}
    // Own name on sign-in ("12", "20006").
    virtual void set_myname_p(const QString& name) {}
    // The reset after a disconnection: the interpreter's after-rematch flag and the controller.
    virtual void clear_after_saisen_p() {}
    virtual void initMJ_p() {}

    virtual void hdSitDown_p(const QStringList& f) {}        // "66"
    virtual void hdBackToTable_p(const QStringList& f) {}    // "5"
    virtual void hdRecoverStart_p() {}                       // "7"
    virtual void hdRecoverEnd_p() {}                         // "9"
    virtual void hdSeatLine_p(const QStringList& f) {}       // "2"
    virtual void hdRoundLine_p(const QStringList& f) {}      // "3"
    virtual void hdDeal_p(const QStringList& f) {}           // "4"
    virtual void hdWatchStart_p() {}                         // "33"
    virtual void hdTableChat_p(const QStringList& f) {}      // "22"
    virtual void hdViewerIn_p(const QStringList& f) {}       // "24"
    virtual void hdNextPressed_p(const QStringList& f) {}    // "25"
    virtual void hdPlayerLeaving_p(const QStringList& f) {}  // "26"
    // "31", "32", "34", "35", "36": the spectator notices of the table chat.
    virtual void hdTableNotice_p(const QString& code, const QStringList& f) {}
    virtual void hdOutOfTable_p() {}                         // "37"
    virtual void getout_p() {}                               // "30", "3162"
    virtual void stopMJ_p() {}                               // before "45" and "46"
    virtual void hdSetupError_p() {}                         // "45"
    virtual void hdMJError_p() {}                            // "46"
    virtual void hd_log_id_p(const QStringList& f) {}        // "20057": log_id, user_id_1st

    // What the lobby's handlers use of the table window.
    virtual void debug_p(const QString& text) {}             // a line of the table chat
    virtual bool visible_f() const { return false; }         // the table window is shown
    virtual void messageSoundPlay_p() {}                     // the message sound of the sound set
    virtual void set_audience_p(bool audience) {}            // the controller's audience
    virtual void set_rule_id_p(int rule_id) {}               // "20038": the controller's rule id
    // Spectating accepted ("52"): empty the chat input and memo, stop the physics timer, take the
    // table number and reset the controller for the table.
    virtual void start_kansen_p(const QString& tableNumber) {}
};

// The lobby window's own handlers: lists, chat, reservations, members, statistics.
class LobbyTarget {
public:
    virtual ~LobbyTarget() = default;
    virtual void hd_table_info_p(const QStringList& f) {}          // "20008"
    virtual void hd_rule_id_p(const QStringList& f) {}             // "20038"
    virtual void hd_seat_limit_p(const QStringList& f) {}          // "20039"
    virtual void hd_rate_limit_p(const QStringList& f) {}          // "20040"
    virtual void hd_search_info_user_p(const QStringList& f) {}    // "20042"
    virtual void hd_table_info2_p(const QStringList& f) {}         // "20043"
    virtual void hd_level_p(const QStringList& f) {}               // "20044"
    virtual void hd_reserve_refused_p(const QString& code) {}      // "20050" .. "20054"
    virtual void hd_network_notice_p(const QStringList& f) {}      // "20055"
    virtual void hd_win_distribution_p(const QStringList& f) {}    // "20056"
    virtual void hd_mail_change_failed_p(const QString& code) {}   // "101", "102"
    virtual void hd_user_num_p(const QStringList& f) {}            // "23"
    virtual void hd_chat_p(const QStringList& f) {}                // "21"
    virtual void hd_chat_sound_p(const QStringList& f) {}          // "65"
    virtual void hd_system_message_p(const QStringList& f) {}      // "61", "674"
    virtual void hd_direct_message_p(const QStringList& f) {}      // "611"
    virtual void hd_reserved_p(const QStringList& f) {}            // "39"
    virtual void hd_reserve_failed_p() {}                          // "40"
    virtual void hd_reserve_cancelled_p() {}                       // "41"
    virtual void hd_cancel_failed_p() {}                           // "42"
    virtual void hdMember_p(const QStringList& f) {}               // "38"
    virtual void hdMember2_p(const QStringList& f) {}              // "695"
    virtual void hdKansen_p(const QString& tableNumber) {}         // "52"
    virtual void hd_kansen_failed_p() {}                           // "53"
    virtual void hd_table_number_p(const QStringList& f) {}        // "624"
    // "684", "107", "108", "109", "k", "b", "ja", "wp", "sp", "ky", "sa": table-kind and rule flags.
    virtual void hd_table_kind_p(const QString& code, const QStringList& f) {}
    virtual void hdSasiuma_p(const QStringList& f) {}              // "75"
    virtual void hd_average_rank_p(const QStringList& f) {}        // "80"
    virtual void hd_name_changed_p(const QStringList& f) {}        // "95"
    // "1_" .. "20_": the table list of one table group (1 .. 20).
    virtual void hd_table_group_p(int group, const QStringList& f) {}
    virtual void hd_name_change_result_p(const QString& code) {}   // "670", "671", "672"
    // The attention dialog's OK after a completed name change (message 31).
    virtual void after_name_change_ok_p() {}
    // Statistics.
    virtual void hd_user_data_p(const QStringList& f) {}           // "105"
    virtual void hdUserData_new_rate_p(const QStringList& f) {}    // "608"
    virtual void hd_data100_p(const QString& code, const QStringList& f) {} // "687" .. "690"
    // The level view that follows a table-list request for a rule id.
    virtual void set_level_view_p(int rule_id) {}
    // The server accepted the sign-in ("12", "20006") and the lobby is shown.
    virtual void signed_in_p() {}
};

// The log browser: records pushed by the server and the round files they announce.
class RecordsTarget {
public:
    virtual ~RecordsTarget() = default;
    virtual void process_insert_p(const QByteArray& base64) {}     // "20034"
    virtual void set_log_id_tiles_p(const QString& id) {}          // "2027"
    virtual void set_kyoku_id_tiles_p(const QString& id) {}
    virtual void start_download_tiles_data_p(const QString& log_id, const QString& kyoku_id, const QString& file) {}
    virtual void set_log_id_password_p(const QString& id) {}       // "2028"
    virtual void set_kyoku_id_password_p(const QString& id) {}
    virtual void start_download_tiles_password_p(const QString& log_id, const QString& kyoku_id, const QString& file) {}
    // After sign-in ("12"): the local game records.
    virtual void load_db_p() {}
};

// The download list and its timestamp database.
class DownloadTarget {
public:
    virtual ~DownloadTarget() = default;
    virtual void before_round_start_p(const QString& log_id, const QString& kyoku_id) {} // "2027"
};

// The settings window's part of the catalogue.
class SettingsTarget {
public:
    virtual ~SettingsTarget() = default;
    virtual void set_country_p(const QString& text) {}             // "20018"
};

// Tweets of wins.
class TwitterTarget {
public:
    virtual ~TwitterTarget() = default;
    virtual void hd_twitter_agari_p(const QStringList& f) {}       // "20048"
    virtual void hd_twitter_result_p(const QStringList& f) {}      // "20049"
};

} // namespace velmor
