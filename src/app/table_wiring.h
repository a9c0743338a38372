#pragma once

#include "app/dispatch_targets.h"

namespace velmor {

class Tform1;
class Tform_table;

// The dispatcher's table codes as far as the live table window handles them today; the rest
// keep the interface's empty defaults until their handlers arrive.
class TableWindowTarget final : public TableTarget {
public:
    TableWindowTarget(Tform1& form1, Tform_table& table) : form1_(form1), table_(table) {}

    void set_myname_p(const QString& name) override;
    void clear_after_saisen_p() override;
    void initMJ_p() override;
    void getout_p() override;
    void hd_log_id_p(const QStringList& f) override;
    void debug_p(const QString& text) override;
    bool visible_f() const override;
    void messageSoundPlay_p() override;
    void set_audience_p(bool audience) override;
    void set_rule_id_p(int rule_id) override;
    void start_kansen_p(const QString& tableNumber) override;

    void process_p(QStringList& sl, const QString& s) override;
    void hdSitDown_p(const QStringList& f) override;
    void hdBackToTable_p(const QStringList& f) override;
    void hdRecoverStart_p() override;
    void hdRecoverEnd_p() override;
    void hdSeatLine_p(const QStringList& f) override;
    void hdRoundLine_p(const QStringList& f) override;
    void hdDeal_p(const QStringList& f) override;
    void hdWatchStart_p() override;
    void hdTableChat_p(const QStringList& f) override;
    void hdViewerIn_p(const QStringList& f) override;
    void hdNextPressed_p(const QStringList& f) override;
    void hdPlayerLeaving_p(const QStringList& f) override;
    void hdTableNotice_p(const QString& code, const QStringList& f) override;
    void hdOutOfTable_p() override;
    // An empty hook of the game: nothing to stop before the two error notices.
    void stopMJ_p() override {}
    void hdSetupError_p() override;
    void hdMJError_p() override;

private:
    // The table window's tile selector follows keyboard play while playing.
    void tile_selector_p();
    // Own name, table number and the own rate, games and chips of a seat or comeback line.
    void take_seat_p(const QString& table, const QStringList& f, int rate, int siai, int chips);
    void lobby_chat_p(const QString& text);
    QString tr(const char* key) const;
    Tform1& form1_;
    Tform_table& table_;
};

// The lobby window's part of leaving a table: timers off, the per-table state of the lobby and
// the table window reset, chats emptied, and "56", "23" and the table-list request sent.
void getOutFromTable_p(Tform1& form1, Tform_table& table);

} // namespace velmor
