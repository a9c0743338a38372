#pragma once

// The targets the dispatcher hands codes to while no window has been wired in for them (at start-up
// before the windows exist, in tests of the dispatcher alone): each code is dropped. Test doubles
// that record a few operations derive from them; the windows implement the interfaces whole.

#include "app/dispatch_targets.h"

namespace velmor {

class UnwiredTable : public TableTarget {
public:
    void process_p(QStringList&, const QString&) override {}
    void set_myname_p(const QString&) override {}
    void clear_after_saisen_p() override {}
    void initMJ_p() override {}
    void hdSitDown_p(const QStringList&) override {}
    void hdBackToTable_p(const QStringList&) override {}
    void hdRecoverStart_p() override {}
    void hdRecoverEnd_p() override {}
    void hdSeatLine_p(const QStringList&) override {}
    void hdRoundLine_p(const QStringList&) override {}
    void hdDeal_p(const QStringList&) override {}
    void hdWatchStart_p() override {}
    void hdTableChat_p(const QStringList&) override {}
    void hdViewerIn_p(const QStringList&) override {}
    void hdNextPressed_p(const QStringList&) override {}
    void hdPlayerLeaving_p(const QStringList&) override {}
    void hdTableNotice_p(const QString&, const QStringList&) override {}
    void hdOutOfTable_p() override {}
    void getout_p() override {}
    void stopMJ_p() override {}
    void hdSetupError_p() override {}
    void hdMJError_p() override {}
    void hd_log_id_p(const QStringList&) override {}
    void debug_p(const QString&) override {}
    bool visible_f() const override { return false; }
    void messageSoundPlay_p() override {}
    void set_audience_p(bool) override {}
    void set_rule_id_p(int) override {}
    void start_kansen_p(const QString&) override {}
};

class UnwiredLobby : public LobbyTarget {
public:
    void hd_table_info_p(const QStringList&) override {}
    void hd_rule_id_p(const QStringList&) override {}
    void hd_seat_limit_p(const QStringList&) override {}
    void hd_rate_limit_p(const QStringList&) override {}
    void hd_search_info_user_p(const QStringList&) override {}
    void hd_table_info2_p(const QStringList&) override {}
    void hd_level_p(const QStringList&) override {}
    void hd_reserve_refused_p(const QString&) override {}
    void hd_network_notice_p(const QStringList&) override {}
    void hd_win_distribution_p(const QStringList&) override {}
    void hd_mail_change_failed_p(const QString&) override {}
    void hd_user_num_p(const QStringList&) override {}
    void hd_chat_p(const QStringList&) override {}
    void hd_chat_sound_p(const QStringList&) override {}
    void hd_system_message_p(const QStringList&) override {}
    void hd_direct_message_p(const QStringList&) override {}
    void hd_reserved_p(const QStringList&) override {}
    void hd_reserve_failed_p() override {}
    void hd_reserve_cancelled_p() override {}
    void hd_cancel_failed_p() override {}
    void hdMember_p(const QStringList&) override {}
    void hdMember2_p(const QStringList&) override {}
    void hdKansen_p(const QString&) override {}
    void hd_kansen_failed_p() override {}
    void hd_table_number_p(const QStringList&) override {}
    void hd_table_kind_p(const QString&, const QStringList&) override {}
    void hdSasiuma_p(const QStringList&) override {}
    void hd_average_rank_p(const QStringList&) override {}
    void hd_name_changed_p(const QStringList&) override {}
    void hd_table_group_p(int, const QStringList&) override {}
    void hd_name_change_result_p(const QString&) override {}
    void after_name_change_ok_p() override {}
    void hd_user_data_p(const QStringList&) override {}
    void hdUserData_new_rate_p(const QStringList&) override {}
    void hd_data100_p(const QString&, const QStringList&) override {}
    void set_level_view_p(int) override {}
    void signed_in_p() override {}
};

class UnwiredRecords : public RecordsTarget {
public:
    void process_insert_p(const QByteArray&) override {}
    void set_log_id_tiles_p(const QString&) override {}
    void set_kyoku_id_tiles_p(const QString&) override {}
    void start_download_tiles_data_p(const QString&, const QString&, const QString&) override {}
    void set_log_id_password_p(const QString&) override {}
    void set_kyoku_id_password_p(const QString&) override {}
    void start_download_tiles_password_p(const QString&, const QString&, const QString&) override {}
    void load_db_p() override {}
};

class UnwiredDownload : public DownloadTarget {
public:
    void before_round_start_p(const QString&, const QString&) override {}
};

class UnwiredSettings : public SettingsTarget {
public:
    void set_country_p(const QString&) override {}
};

class UnwiredTwitter : public TwitterTarget {
public:
    void hd_twitter_agari_p(const QStringList&) override {}
    void hd_twitter_result_p(const QStringList&) override {}
};

} // namespace velmor
