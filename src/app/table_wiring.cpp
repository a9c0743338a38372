#include "app/table_wiring.h"

#include "app/form1.h"
#include "app/form_ad.h"
#include "app/form_setting.h"
#include "app/lobby.h"
#include "app/lobby_limits.h"
#include "app/windows.h"
#include "base/diagnostics.h"
#include "base/log_categories.h"
#include "base/tile_code.h"
#include "i18n/i18n.h"
#include "game/interpreters/mahjong_client.h"
#include "game/controllers/mahjong_engine.h"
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
        table_.clearChatMemo();
    if (table_.mj) {
        table_.mj->tableNum = tableNumber;
        table_.mj->tableN = tableNumber;
        // Reset for the table being watched.
        table_.mj->initMJ_p();
    }
}

QString TableWindowTarget::tr(const char* key) const { return form1_.I18n.translate_f(QString::fromLatin1(key)); }

void TableWindowTarget::lobby_chat_p(const QString& text) { form1_.addText_p(text); }

void TableWindowTarget::process_p(QStringList& sl, const QString& s)
{
    if (table_.mj && table_.mj->client)
        table_.mj->client->process_p(sl, s);
}

void TableWindowTarget::tile_selector_p()
{
    quietly(lcTable, QStringLiteral("tile_selector_p"), [this] {
        const bool on = table_.mj && !table_.mj->audience && form1_.key_select;
        set_shown(table_.paiselecter, on);
    });
}

void TableWindowTarget::take_seat_p(const QString& table, const QStringList& f, int rate, int siai, int chips)
{
    TMahjongEngine& mj = *table_.mj;
    mj.myname = mj.frontName = form1_.name;
    mj.tableNum = table;
    // Each number in its own guard: one that is no number leaves its value as it was.
    bool ok = false;
    if (const int v = f.value(rate).toInt(&ok); ok)
        mj.myrate = v;
    if (const int v = f.value(siai).toInt(&ok); ok)
        mj.mysiai = v;
    if (const int v = f.value(chips).toInt(&ok); ok)
        mj.myD = QString::number(v);
}

void TableWindowTarget::hdSitDown_p(const QStringList& f)
{
    if (f.size() != 6 || !table_.mj)
        return;
    tile_selector_p();
    table_.mj->initMJ_p();
    form1_.session().clearGameFlags();
    table_.clearChatMemo();
    if (table_.mj->client)
        table_.mj->client->recovering = true;
    take_seat_p(f[2], f, 3, 4, 5);
    if (table_.mj->tiles136)
        table_.mj->tiles136->timer_limit_start.setInterval(600);
    table_.mj->interval = 3;
    form1_.sendText_p(QStringLiteral("8%c%41%") + table_.mj->myname);
    form1_.sendText_p(QStringLiteral("p"));
}

void TableWindowTarget::hdBackToTable_p(const QStringList& f)
{
    if (f.size() != 5) {
        lobby_chat_p(QStringLiteral("VELMOR_SERVER count error"));
        return;
    }
    if (!table_.mj)
        return;
    take_seat_p(f[4], f, 1, 2, 3);
    form1_.session().clearGameFlags();
    table_.clearChatMemo();
    tile_selector_p();
    table_.mj->initMJ_p();
    if (table_.mj->tiles136)
        table_.mj->tiles136->timer_limit_start.setInterval(600);
    table_.mj->interval = 3;
    if (form1_.key_select)
        table_.debug_p(tr("APP_MSG_KEYBORD_NOTICE"));
    form1_.sendText_p(QStringLiteral("5"));
}

void TableWindowTarget::hdRecoverStart_p()
{
    if (table_.mj && table_.mj->client)
        table_.mj->client->recovering = true;
    if (table_.mj && table_.mj->tiles136)
        table_.mj->tiles136->timer_physics.stop();
    lobby_chat_p(tr("GAME_MSG_RECOVERING_TO_TABLE"));
}

void TableWindowTarget::hdRecoverEnd_p()
{
    if (!table_.mj)
        return;
    if (table_.mj->client)
        table_.mj->client->recovering = false;
    if (table_.mj->tiles136) {
        table_.mj->tiles136->lay_held_rows_p();
        table_.mj->tiles136->timer_physics.start();
    }
    table_.startSoundPlay_p();
}

void TableWindowTarget::hdSeatLine_p(const QStringList& f)
{
    TMahjongClient* client = table_.mj ? live_client_f(*table_.mj) : nullptr;
    if (!client)
        return;
    TMahjongEngine& mj = *table_.mj;
    try {
        const bool sanma = lobby() && lobby()->sanma_c;
        client->read_seat_line_p(f, sanma, [this](const QString& t) { lobby_chat_p(t); },
                                    sanma ? QStringLiteral("error2") : QStringLiteral("error SETTING_"), true);
        if (!form1_.session().playingMJ() && !mj.audience)
            mj.frontName = mj.name[0];
    } catch (...) {
        log_failure(lcGame, QStringLiteral("seat line"));
        mj.debug_p(QStringLiteral("SETTING Exception class name = ") + current_failure_class());
        mj.debug_p(QStringLiteral("Exception message = ") + current_failure_text().left(200));
    }
}

void TableWindowTarget::hdRoundLine_p(const QStringList& f)
{
    if (!table_.mj)
        return;
    TMahjongEngine& mj = *table_.mj;
    bool ok = true;
    std::array<int, 4> v{};
    for (int i = 0; i < 4 && ok; ++i)
        v[static_cast<std::size_t>(i)] = field(f, i + 1).toInt(&ok);
    if (!ok)
        return;
    mj.ba = v[0], mj.kyoku = v[1], mj.honba = v[2], mj.ritiBou = v[3];
    mj.refreshWallBreakMarks();
}

void TableWindowTarget::hdDeal_p(const QStringList& f)
{
    TMahjongClient* client = table_.mj ? live_client_f(*table_.mj) : nullptr;
    if (!client)
        return;
    TMahjongEngine& mj = *table_.mj;
    const bool sanma = lobby() && lobby()->sanma_c;
    try {
        // Read in full before anything is taken, so a broken line changes nothing.
        const auto haipai = mj.haipai;
        const auto dora = mj.dora, uradora = mj.uradora;
        try {
            for (int seat = 0; seat < (sanma ? 3 : 4); ++seat)
                client->read_hand_p(f, seat);
            client->read_indicators_p(f, sanma);
        } catch (...) {
            mj.haipai = haipai;
            mj.dora = dora;
            mj.uradora = uradora;
            throw;
        }
    } catch (...) {
        log_failure(lcGame, QStringLiteral("spectator deal"));
        lobby_chat_p(QStringLiteral("error7"));
    }
    mj.audience = true;
    mj.initMJ_p();
    if (sanma)
        mj.updateInfo_S_p();
    else
        mj.updateInfo_p();
    mj.setHaipai_p();
    mj.show_diff_panel_p();
}

void TableWindowTarget::hdWatchStart_p()
{
    if (!table_.mj)
        return;
    if (table_.mj->client)
        table_.mj->client->sync = true;
    table_.mj->hide_buttons_p();
    form1_.hide();
    table_.show();
    if (table_.mj->tiles136)
        table_.mj->tiles136->timer_physics.start();
    table_.focusTimer.start();
    if (form1_.settings().choices.hide_taskbar)
        table_.taskbarTimer.start();
}

void TableWindowTarget::hdTableChat_p(const QStringList& f)
{
    if (f.size() != 3)
        return;
    static const QString kDirect = QStringLiteral("＜直接メッセージ＞");
    QString text = f[2];
    if (text == QLatin1String("再戦希望"))
        text = tr("APP_LABEL_REMATCH");
    else if (text == QLatin1String("再戦キャンセル"))
        text = tr("APP_LABEL_REMATCH_CANCEL_DONE");
    if (!f[1].contains(kDirect)) {
        table_.debug_p(chat_line(f[1] + QStringLiteral(" > ") + text));
        return;
    }
    QString speaker = f[1];
    speaker.replace(kDirect, tr("APP_LABEL_DIRECT_MESSAGE"), Qt::CaseInsensitive);
    table_.messageSoundPlay_p();
    if (TLobby* l = lobby()) {
        // A second direct message within the delay replaces the first.
        l->delayed_text = chat_line(speaker + QStringLiteral(" > ") + text);
        l->delayAddTextTableTimer.start();
    }
}

void TableWindowTarget::hdViewerIn_p(const QStringList& f)
{
    table_.debug_p(cut_text(field(f, 1), lobby_limits::kName, "player name") + QStringLiteral("-") + tr("GAME_MSG_VIEWER_COMMING_IN_TABLE"));
    if (f.size() == 3 && lobby()) {
        lobby()->kansenNinzu = f[2].toInt();
        if (table_.mj)
            table_.mj->show_round_info_p();
    }
}

void TableWindowTarget::hdNextPressed_p(const QStringList& f)
{
    if (form1_.session().clientStarting())
        table_.debug_p(cut_text(field(f, 1), lobby_limits::kName, "player name") + QStringLiteral("-") + tr("APP_LABEL_NEXT"));
}

void TableWindowTarget::hdPlayerLeaving_p(const QStringList& f)
{
    if (f.size() == 3 && lobby()) {
        lobby()->kansenNinzu = f[2].toInt();
        if (table_.mj)
            table_.mj->show_round_info_p();
    }
    table_.debug_p(cut_text(field(f, 1), lobby_limits::kName, "player name") + QStringLiteral("-") + tr("GAME_MSG_PLAYER_LEAVING_TABLE"));
    table_.user_exit_p(f[1]);
}

void TableWindowTarget::hdTableNotice_p(const QString& code, const QStringList& f)
{
    if (code == QLatin1String("31"))
        table_.debug_p(QStringLiteral("現在観戦可能"));
    else if (code == QLatin1String("32"))
        table_.debug_p(QStringLiteral("現在観戦不可能"));
    else if (code == QLatin1String("34"))
        table_.debug_p(chat_line(field(f, 1)));
    else if (code == QLatin1String("35"))
        table_.debug_p(QStringLiteral("現在観戦者のチャット可能"));
    else if (code == QLatin1String("36"))
        table_.debug_p(QStringLiteral("現在観戦者のチャット不可能"));
}

void TableWindowTarget::hdOutOfTable_p()
{
    getOutFromTable_p(form1_, table_);
    table_.hide();
    form1_.show();
}

void TableWindowTarget::hdSetupError_p()
{
    getOutFromTable_p(form1_, table_);
    if (TAd* a = ad()) {
        a->show_code_p(5);
        a->show_over_p(&form1_, true);
    }
}

void TableWindowTarget::hdMJError_p()
{
    quietly(lcTable, QStringLiteral("hdMJError_p"), [this] {
        getOutFromTable_p(form1_, table_);
        if (TAd* a = ad()) {
            a->show_code_p(3);
            a->show_over_p(&form1_, true);
        }
    });
}

void getOutFromTable_p(Tform1& form1, Tform_table& table)
{
    quietly(lcTable, QStringLiteral("getOutFromTable_p"), [&] {
        TMahjongEngine* mj = table.mj;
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
            table.clearChatMemo();
        Session& session = form1.session();
        session.set_tyakuseki(false);
        session.clearGameFlags();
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
