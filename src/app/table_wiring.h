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

private:
    Tform1& form1_;
    Tform_table& table_;
};

// The lobby window's part of leaving a table: timers off, the per-table state of the lobby and
// the table window reset, chats emptied, and "56", "23" and the table-list request sent.
void getOutFromTable_p(Tform1& form1, Tform_table& table);

} // namespace velmor
