#include "app/table_wiring.h"

#include "app/form1.h"
#include "app/form_setting.h"
#include "app/lobby.h"
#include "app/windows.h"
#include "base/diagnostics.h"
#include "base/random.h"
#include "game/mahjong_engine.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace velmor {

void TableWindowTarget::set_myname_p(const QString& name)
{
    if (table_.mj)
        table_.mj->myname = name;
}

void TableWindowTarget::clear_after_saisen_p()
{
    if (table_.mj && table_.mj->client)
        table_.mj->client->bool_after_saisen = false;
}

void TableWindowTarget::initMJ_p()
{
    if (table_.mj)
        table_.mj->initMJ_p();
}

void TableWindowTarget::getout_p() { table_.getout_p(); }

void TableWindowTarget::hd_log_id_p(const QStringList& f)
{
    if (!table_.mj)
        return;
    // A field that is no number ends the handling, keeping what was set before it.
    bool ok = false;
    const int logId = f.value(1).toInt(&ok);
    if (!ok)
        return;
    table_.mj->log_id = logId;
    const int userId = f.value(2).toInt(&ok);
    if (ok)
        table_.mj->user_id_1st = userId;
}

void TableWindowTarget::debug_p(const QString& text) { table_.debug_p(text); }

bool TableWindowTarget::visible_f() const { return table_.isVisible(); }

void TableWindowTarget::messageSoundPlay_p() { table_.messageSoundPlay_p(); }

void TableWindowTarget::set_audience_p(bool audience)
{
    if (table_.mj)
        table_.mj->audience = audience;
}

void TableWindowTarget::set_rule_id_p(int rule_id)
{
    if (table_.mj)
        table_.mj->rule_id = rule_id;
}

void TableWindowTarget::start_kansen_p(const QString& tableNumber)
{
    if (table_.mj && table_.mj->tiles136)
        table_.mj->tiles136->timer_physics.stop();
    if (table_.edit_chat_input)
        table_.edit_chat_input->clear();
    if (table_.memo_table)
        table_.memo_table->clear();
    if (table_.mj) {
        table_.mj->tableNum = tableNumber;
        table_.mj->tableN = tableNumber;
        // Reset for the table being watched.
        table_.mj->initMJ_p();
    }
}

bool InterpreterProgram::playingMJ() const { return form1_.clsock().playingMJ; }
void InterpreterProgram::set_playingMJ(bool on) { form1_.clsock().playingMJ = on; }
bool InterpreterProgram::clientStarting() const { return form1_.clsock().clientStarting; }
void InterpreterProgram::set_clientStarting(bool on) { form1_.clsock().clientStarting = on; }
bool InterpreterProgram::log() const { return form1_.log; }
bool InterpreterProgram::key_select() const { return form1_.key_select; }

void InterpreterProgram::stop_nextTimer_p()
{
    ServerConnection& c = form1_.clsock();
    c.nextTimer.stop();
    c.nextTimeoutTick = 0;
}

void InterpreterProgram::start_nextTimer_p()
{
    ServerConnection& c = form1_.clsock();
    c.nextTimeoutTick = 0;
    c.nextTimer.start();
}

// The announcement hooks have no effect of their own: one draws a random number, the other
// reads its field as a number.
void InterpreterProgram::kiti_sound_play_p() { get_random_number(1); }
void InterpreterProgram::kiti_sound_p(const QString& s) { static_cast<void>(s.toInt()); }

void InterpreterProgram::set_name_label_p(int seat, const QString& text) { table_.set_name_label_p(seat, text); }
void InterpreterProgram::focus_chat_input_p() { table_.focus_chat_input_p(); }
void InterpreterProgram::start_focusTimer_p() { table_.start_focusTimer_p(); }
void InterpreterProgram::clear_yaku_p() { table_.clear_yaku_p(); }
void InterpreterProgram::add_yaku_p(const QString& line) { table_.add_yaku_p(line); }
void InterpreterProgram::update_yaku_p() { table_.update_yaku_p(); }
void InterpreterProgram::show_yaku_p() { table_.show_yaku_p(); }

void getOutFromTable_p(Tform1& form1, Tform_table& table)
{
    quietly([&] {
        TMahjongEngine* mj = table.mj.get();
        if (mj) {
            if (mj->tiles136)
                mj->tiles136->timer_physics.stop();
            mj->all_timer_off_p();
            if (mj->client)
                mj->client->bool_after_saisen = false;
        }
        Tform_setting* setting = form_setting();
        if (setting && setting->hide_taskbar())
            setting->show_taskbar_p();
        TLobby* l = lobby();
        if (l)
            l->reset_table_flags_p();
        form1.yoyakuL->clear();
        table.setWindowTitle(QString());
        form1.StatusBar1->clearMessage();
        form1.output->clear();
        if (table.memo_table)
            table.memo_table->clear();
        ServerConnection& c = form1.clsock();
        c.tyakuseki = false;
        c.clientStarting = false;
        c.playingMJ = false;
        if (l)
            l->kansenNinzu = 0;
        if (mj) {
            mj->audience = false;
            if (mj->client)
                mj->client->sync = false;
            if (mj->tiles136)
                mj->tiles136->show_tehai_of.fill(true);
            mj->clear_result_panel_p();
        }
        form1.sendText_p(QStringLiteral("56"));
        form1.requestUserNum_p();
        form1.requestLastTableList();
    });
}

} // namespace velmor
