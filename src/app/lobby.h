#pragma once

#include "app/dispatch_targets.h"
#include "base/timer.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QNetworkAccessManager;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmor {

class TI18n;
class Tform1;
class TmemberD;
class TmemberD_sanma;
class TsearchD;
class TchangeNameD;
class TAdC;
class TuserInfoD;
class Tdata100D;
class Tupdater;
class UpdateCheck;
struct UpdateInfo;

// The names of the 43 newest-rate fields, in the order "608" sends them.
extern const std::array<const char*, 43> kRateFieldNames;

// The lobby part of the lobby window: the rule tree, the level views, the table lists, the
// reservation, spectating and member buttons, the chat input with its pause, and the lobby's
// dialogs. It fills Tform1's central area and handles the lobby and statistics codes.
class TLobby : public QWidget, public LobbyTarget {
    Q_OBJECT
public:
    // Rule ids of the tree's last item: the user and event tables.
    static constexpr int kUserEventRule = 1001;
    // A chat text of this many UTF-16 units or more is not sent.
    static constexpr int kChatLimit = 300;
    // What the level views offer.
    static constexpr int kRateLevels = 4;
    static constexpr int kTipLevels = 4;
    static constexpr int kUserEventLevels = 2;

    explicit TLobby(Tform1& form, QWidget* parent = nullptr);
    ~TLobby() override;

    // LobbyTarget.
    void hd_table_info_p(const QStringList& f) override;
    void hd_rule_id_p(const QStringList& f) override;
    void hd_seat_limit_p(const QStringList& f) override;
    void hd_rate_limit_p(const QStringList& f) override;
    void hd_search_info_user_p(const QStringList& f) override;
    void hd_table_info2_p(const QStringList& f) override;
    void hd_level_p(const QStringList& f) override;
    void hd_reserve_refused_p(const QString& code) override;
    void hd_network_notice_p(const QStringList& f) override;
    void hd_win_distribution_p(const QStringList& f) override;
    void hd_mail_change_failed_p(const QString& code) override;
    void hd_user_num_p(const QStringList& f) override;
    void hd_chat_p(const QStringList& f) override;
    void hd_chat_sound_p(const QStringList& f) override;
    void hd_system_message_p(const QStringList& f) override;
    void hd_direct_message_p(const QStringList& f) override;
    void hd_reserved_p(const QStringList& f) override;
    void hd_reserve_failed_p() override;
    void hd_reserve_cancelled_p() override;
    void hd_cancel_failed_p() override;
    void hdMember_p(const QStringList& f) override;
    void hdMember2_p(const QStringList& f) override;
    void hdKansen_p(const QString& tableNumber) override;
    void hd_kansen_failed_p() override;
    void hd_table_number_p(const QStringList& f) override;
    void hd_table_kind_p(const QString& code, const QStringList& f) override;
    void hdSasiuma_p(const QStringList& f) override;
    void hd_average_rank_p(const QStringList& f) override;
    void hd_name_changed_p(const QStringList& f) override;
    void hd_table_group_p(int group, const QStringList& f) override;
    void hd_name_change_result_p(const QString& code) override;
    void after_name_change_ok_p() override;
    void hd_user_data_p(const QStringList& f) override;
    void hdUserData_new_rate_p(const QStringList& f) override;
    void hd_data100_p(const QString& code, const QStringList& f) override;
    void set_level_view_p(int rule_id) override;
    void signed_in_p() override;

    // Statistics fillers of the statistics dialog.
    void hdUserData_jikan_p(const QStringList& seconds8);
    void hdUserData_tip_and_toitoi_p(const QStringList& texts10);
    void hdUserData_yaku_y_all_p(const QStringList& texts54);
    void hdUserData_yaku_y_this_month_p(const QStringList& texts54);
    void hdUserData_yaku_s_all_p(const QStringList& texts54);
    void hdUserData_yaku_s_this_month_p(const QStringList& texts54);
    void update_new_data_p();
    void update_data100_p();

    // Lobby actions.
    void get_table_list_p();
    void reserveBClick();
    void kansenBClick();
    void cancelBClick();
    void memberBClick();
    void searchBClick();
    void changeNameBClick();
    void settingBClick();
    // Shows the log browser.
    void haihuBClick();
    void sendChat_p();
    void tyudanBClick();
    void saikaiBClick();
    void delayAddTextTimerTimer();
    void delayAddTextTableTimerTimer();
    // Closes the lobby's dialogs and hides the secondary windows; the live table stays when it is
    // to be shown next (a game starting at it).
    void closeAll(bool keepTable = false);
    // The table number of the selected table-list row (empty when none is selected).
    QString selected_table_f() const;
    // The rule id of the rule tree's current item; -1 when it is none or a group.
    int selected_rule_f() const;
    // Shows the updater offer; kept for tests.
    UpdateCheck* updateCheck() const { return updateCheck_.get(); }

    // Lobby state.
    QString tableN;
    int tableN_Integer = 0;
    int rule_id = 0;
    int level_id = 0;
    int listNum = 0;
    bool sanma_c = false;
    // The table's rule flags as the table's rule message set them (sanma_c is the third).
    std::array<bool, 8> table_rules{};
    int kansenNinzu = 0;
    bool close_for_taisen = false;
    int counter_change_name = 0;

    // Chat delay and pause.
    QString delayed_text;
    Timer delayAddTextTimer;
    Timer delayAddTextTableTimer;
    bool tyudan = false;
    QStringList chatMem;

    // Statistics stores.
    std::array<QString, 43> rates;
    QString rate_f(const char* name) const;
    QStringList rate100_sl, tip100_sl, jyuni100_y_sl, jyuni100_s_sl;
    // Whether the replay takes the games played from "58" (true) or "59"; nothing changes it.
    bool show_old_rate = false;
    bool show_rate1 = true;
    bool show_rate2 = false;
    bool show_rate3 = false;
    // "80": average-rank values that nothing shows.
    QStringList heikin_jyuni_sl, heikin_jyuni_season_sl;

    // Table-kind flags.
    bool aisatu_check = false, aisatu_ok = false, senyou_taku = false, boo_mahjong = false, warepon_taku = false,
         jyankiryu_taku = false, sp_taku = false, kyositu_taku = false, new_sakusaku_taku = false, no_ura = false,
         no_kuikae = true, mu_rule = false, kiti_taku = false;
    QString senyou_taku_name;
    // Puts the flags back as leaving a table does.
    void reset_table_flags_p();

    // Widgets.
    QTreeWidget* TreeView_rule = nullptr;
    QStackedWidget* levelViews = nullptr;
    QListWidget* levelRate = nullptr;
    QListWidget* levelTip = nullptr;
    QListWidget* levelUser = nullptr;
    QListWidget* listBox = nullptr;
    QTreeWidget* listAccepting = nullptr;
    QTreeWidget* listPlaying = nullptr;
    QTabWidget* lists = nullptr;
    QPushButton* reserveB = nullptr;
    QPushButton* kansenB = nullptr;
    QPushButton* cancelB = nullptr;
    QPushButton* memberB = nullptr;
    QPushButton* searchB = nullptr;
    QPushButton* refreshB = nullptr;
    QPushButton* changeNameB = nullptr;
    QPushButton* settingB = nullptr;
    QPushButton* haihuB = nullptr;
    QLineEdit* edit_chat = nullptr;
    QPushButton* sendB = nullptr;
    QPushButton* tyudanB = nullptr;
    QPushButton* saikaiB = nullptr;

    // Dialogs.
    TmemberD* memberD = nullptr;
    TmemberD_sanma* memberD_sanma = nullptr;
    TsearchD* searchD = nullptr;
    TAdC* adC = nullptr;
    TchangeNameD* changeNameD = nullptr;
    TuserInfoD* userInfoD = nullptr;
    Tdata100D* data100D = nullptr;
    Tupdater* updaterD = nullptr;

private:
    void buildWidgets();
    void buildRuleTree();
    void storeRuleTree();
    void levelClicked(int level);
    void addChatLine(const QString& line);
    // A line for the chats that are visible (lobby, table).
    void addToVisibleChats(const QString& line);
    // The live table as the dispatcher has it wired.
    TableTarget& table() const;
    void tableChat(const QString& line);
    bool tableVisible() const;
    // The sound set's message sound, through the table window.
    void messageSound();
    QString tr_(const char* key) const;
    void startUpdateCheck();
    // The caption with the user counts of the last "23", in the current language.
    void showCountsCaption();

    Tform1& form_;
    TI18n& i18n_;
    int selectedRule_ = -1;
    bool captionTaken_ = false;
    struct UserCounts {
        QString connected, inLobby, time;
    } userCounts_;
    bool updateChecked_ = false;
    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<UpdateCheck> updateCheck_;
};

// The lobby part of the lobby window (nullptr outside its lifetime).
TLobby* lobby();

} // namespace velmor
