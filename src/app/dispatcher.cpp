#include "app/dispatcher.h"

#include "app/form1.h"
#include "app/form_ad.h"
#include "app/form_login.h"
#include "app/form_newlogin.h"
#include "app/form_setting.h"
#include "app/signin_commands.h"
#include "app/windows.h"
#include "base/diagnostics.h"
#include "base/log_categories.h"
#include "i18n/i18n.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <stdexcept>

namespace velmor {

const QString& field(const QStringList& f, int n)
{
    if (n < 0 || n >= f.size())
        throw std::out_of_range("message field");
    return f[n];
}

Dispatcher::Dispatcher(Tform1& form) : form_(form), pump_([] { QCoreApplication::processEvents(); })
{
    addSigninBranches();
    addTableBranches();
    addLobbyBranches();
    addRecordBranches();
}

void Dispatcher::add(const QString& code, Branch branch, bool pumpAfter)
{
    branches_.insert(code, std::move(branch));
    if (!pumpAfter)
        noPump_.insert(code);
}

void Dispatcher::addIgnored(std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        add(QString::fromLatin1(code), [](QStringList&, const QString&) {});
}

void Dispatcher::process_p(QStringList& slist, const QString& s)
{
    if (slist.isEmpty())
        return;
    const QString code = slist.first();
    const auto it = branches_.constFind(code);
    bool completed = true;
    if (it != branches_.constEnd())
        completed = guarded({}, code, [&] { (*it)(slist, s); });
    if (completed && noPump_.contains(code))
        return;
    if (pump_)
        pump_();
}

// Sign-in, keep-alive and account codes.

void Dispatcher::addSigninBranches()
{
    add(QStringLiteral("11"), [this](QStringList& f, const QString&) { hdLoginRequest_p(f); }, false);
    add(QStringLiteral("12"), [this](QStringList& f, const QString&) { hdLoginAccepted_p(f); });
    add(QStringLiteral("20006"), [this](QStringList& f, const QString&) { hdRegistered_p(f); });
    // Refusals: the message shown on the login window, and for how long.
    const struct {
        const char* code;
        const char* key;
        int ms;
    } refusals[] = {
        {"13", "APP_ERR_CONNECTION_LIMIT", 3000},
        {"14", "APP_ERR_LOGIN_TWICE", 3000},
        {"17", "APP_ERR_GAMEID_OR_PASSWORD_WRONG", 3000},
        {"18", "APP_ERR_GAMEID_OR_PASSWORD_WRONG", 3000},
        {"19", "APP_ERR_DUPLICATED_REGISTER_NAME", 3000},
        {"20035", "APP_ERR_REGISTER_GAMEID_LIMIT", 3000},
        {"20036", "APP_ERR_REGISTER_GAMEID_LIMIT", 3000},
        {"20037", "APP_ERR_LOGIN_TWICE_ACCOUNT", 3000},
        {"20007", "APP_ERR_REGISTER_SYSTEM", 3000},
        {"20003", "APP_ERR_VERSION", 5000},
        {"20002", "APP_ERR_DB", 5000},
    };
    for (const auto& r : refusals)
        add(QString::fromLatin1(r.code), [this, key = r.key, ms = r.ms](QStringList&, const QString&) { refuse_p(key, ms); });

    add(QStringLiteral("20"), [](QStringList&, const QString&) {
        if (TnewLGD* d = newLGD())
            d->registration_refused_p();
        if (TAd* a = ad()) {
            a->show_code_p(18);
            a->show_over_p(login(), false);
        }
    });
    add(QStringLiteral("vser"), [](QStringList&, const QString&) {
        if (TAd* a = ad()) {
            a->show_code_p(9);
            a->show_over_p(login(), true);
        }
    });
    add(QStringLiteral("p"), [this](QStringList&, const QString&) { form_.sendText_p(QStringLiteral("p")); });
    addIgnored({"16", "h"});

    // Account replies count only as answers to the login window's sync under way: unasked, they
    // would replace or wipe the stored accounts.
    add(QStringLiteral("20023"), [this](QStringList& f, const QString&) {
        const QString count = field(f, 1);
        if (Tlogin* l = syncAsking_p(f.first()))
            l->process_sync_1_p(count);
    });
    add(QStringLiteral("20025"), [this](QStringList& f, const QString&) {
        if (!syncAsking_p(f.first()))
            return;
        const QStringList list = f; // the splitter's list is gone once the socket closes
        form_.disconnect_p();
        if (Tlogin* l = login())
            l->process_sync_2_p(list);
    });
    add(QStringLiteral("20024"), [this](QStringList& f, const QString&) {
        if (!syncAsking_p(f.first()))
            return;
        form_.disconnect_p();
        if (Tlogin* l = login()) {
            l->process_sync_not_found_1_p();
            l->status_p(form_.I18n.translate_f(QStringLiteral("APP_ERR_MANAGE_WEBID_ID_OR_PASSWORD_WRONG")), 5000);
        }
    });
    add(QStringLiteral("2026"), [this](QStringList& f, const QString&) {
        if (!syncAsking_p(f.first()))
            return;
        form_.disconnect_p();
        if (Tlogin* l = login())
            l->process_sync_not_found_2_p();
    });
}

Tlogin* Dispatcher::syncAsking_p(const QString& code) const
{
    Tlogin* l = login();
    if (l && l->sync_awaits_p(code))
        return l;
    qCInfo(lcSignin) << "ignored account reply" << code << "that no sync under way asked for";
    return nullptr;
}

void Dispatcher::hdLoginRequest_p(const QStringList& f)
{
    if (field(f, 1) == QLatin1String("-1")) {
        refuse_p("APP_ERR_CONNECTION_LIMIT", 3000);
        return;
    }
    if (form_.bool_syncing) {
        if (form_.bool_syncing1)
            form_.sendText_p(form_.command_to_sync);
    } else if (form_.newlogin) {
        form_.newlogin_p(form_.name, form_.password);
    } else {
        form_.login_p(form_.idNumber, form_.password);
    }
}

void Dispatcher::hdLoginAccepted_p(const QStringList& f)
{
    if (Tlogin* l = login()) {
        l->process_login_accepted_p();
        l->hide();
        l->status_p(QString(), 0);
    }
    form_.show();
    enterLobby_p(field(f, 2));
    quietly(lcRecords, QStringLiteral("load_db_p"), [this] { records().load_db_p(); });
    lobby().signed_in_p();
}

void Dispatcher::hdRegistered_p(const QStringList& f)
{
    const QString id = field(f, 1);
    const QString password = field(f, 2);
    const QString name = field(f, 3);
    // The id is stored in the account list and mj.ini: only what a game id can be gets there.
    // Refused, the registration ends as one the server could not make, with the client ready again.
    if (!is_game_id(id)) {
        qCInfo(lcSignin) << "refused a registered game id that is not 1-18 digits";
        refuse_p("APP_ERR_REGISTER_SYSTEM", 3000);
        return;
    }
    if (Tlogin* l = login()) {
        l->process_register_done_p(id, password, name);
        l->hide();
        l->status_p(QString(), 0);
    }
    form_.output->clear();
    form_.addText_p(form_.I18n.translate_f(QStringLiteral("APP_MSG_REGISTER_GAMEID_DONE")));
    form_.show();
    enterLobby_p(name);
    lobby().signed_in_p();
}

void Dispatcher::enterLobby_p(const QString& name)
{
    form_.status_p(name + QStringLiteral(" - ") + form_.I18n.translate_f(QStringLiteral("GAME_MSG_CONNECTED")), 5000);
    form_.name = name;
    table().set_myname_p(name);
    form_.clsock().connected = true;
    form_.requestUserNum_p();
    form_.requestLastTableList();
}

void Dispatcher::refuse_p(const char* key, int ms)
{
    form_.disconnect_p();
    if (Tlogin* l = login()) {
        l->status_p(form_.I18n.translate_f(QString::fromLatin1(key)), ms);
        l->show();
    }
}

// Table and seat codes, and the interpreter's "m" and "8".

void Dispatcher::addTableBranches()
{
    add(QStringLiteral("m"), [this](QStringList& f, const QString& s) { table().process_p(f, s); });
    add(QStringLiteral("8"), [this](QStringList& f, const QString& s) {
        f.removeFirst();
        table().process_p(f, s);
    }, false);
    add(QStringLiteral("66"), [this](QStringList& f, const QString&) { table().hdSitDown_p(f); }, false);
    add(QStringLiteral("5"), [this](QStringList& f, const QString&) { table().hdBackToTable_p(f); });
    add(QStringLiteral("7"), [this](QStringList&, const QString&) { table().hdRecoverStart_p(); });
    add(QStringLiteral("9"), [this](QStringList&, const QString&) { table().hdRecoverEnd_p(); });
    add(QStringLiteral("2"), [this](QStringList& f, const QString&) { table().hdSeatLine_p(f); }, false);
    add(QStringLiteral("3"), [this](QStringList& f, const QString&) { table().hdRoundLine_p(f); });
    add(QStringLiteral("4"), [this](QStringList& f, const QString&) { table().hdDeal_p(f); }, false);
    add(QStringLiteral("33"), [this](QStringList&, const QString&) { table().hdWatchStart_p(); });
    add(QStringLiteral("22"), [this](QStringList& f, const QString&) { table().hdTableChat_p(f); });
    add(QStringLiteral("24"), [this](QStringList& f, const QString&) { table().hdViewerIn_p(f); });
    add(QStringLiteral("25"), [this](QStringList& f, const QString&) { table().hdNextPressed_p(f); });
    add(QStringLiteral("26"), [this](QStringList& f, const QString&) { table().hdPlayerLeaving_p(f); }, false);
    for (const char* code : {"31", "32", "34", "35", "36"}) {
        const QString c = QString::fromLatin1(code);
        add(c, [this, c](QStringList& f, const QString&) { table().hdTableNotice_p(c, f); }, c == QLatin1String("36"));
    }
    add(QStringLiteral("37"), [this](QStringList&, const QString&) { table().hdOutOfTable_p(); }, false);
    for (const char* code : {"30", "3162"})
        add(QString::fromLatin1(code), [this](QStringList&, const QString&) { table().getout_p(); });
    add(QStringLiteral("45"), [this](QStringList&, const QString&) {
        table().stopMJ_p();
        table().hdSetupError_p();
    });
    add(QStringLiteral("46"), [this](QStringList&, const QString&) {
        table().stopMJ_p();
        table().hdMJError_p();
    });
    addIgnored({"6", "38s", "47"});
}

// Lobby and statistics codes.

void Dispatcher::addLobbyBranches()
{
    using F = void (LobbyTarget::*)(const QStringList&);
    const std::pair<const char*, F> withFields[] = {
        {"20008", &LobbyTarget::hd_table_info_p},        {"20038", &LobbyTarget::hd_rule_id_p},
        {"20039", &LobbyTarget::hd_seat_limit_p},        {"20040", &LobbyTarget::hd_rate_limit_p},
        {"20042", &LobbyTarget::hd_search_info_user_p},  {"20043", &LobbyTarget::hd_table_info2_p},
        {"20044", &LobbyTarget::hd_level_p},             {"20055", &LobbyTarget::hd_network_notice_p},
        {"20056", &LobbyTarget::hd_win_distribution_p},  {"23", &LobbyTarget::hd_user_num_p},
        {"21", &LobbyTarget::hd_chat_p},                 {"65", &LobbyTarget::hd_chat_sound_p},
        {"61", &LobbyTarget::hd_system_message_p},       {"674", &LobbyTarget::hd_system_message_p},
        {"611", &LobbyTarget::hd_direct_message_p},      {"39", &LobbyTarget::hd_reserved_p},
        {"38", &LobbyTarget::hdMember_p},                {"695", &LobbyTarget::hdMember2_p},
        {"624", &LobbyTarget::hd_table_number_p},        {"75", &LobbyTarget::hdSasiuma_p},
        {"80", &LobbyTarget::hd_average_rank_p},         {"95", &LobbyTarget::hd_name_changed_p},
        {"105", &LobbyTarget::hd_user_data_p},           {"608", &LobbyTarget::hdUserData_new_rate_p},
    };
    for (const auto& [code, handler] : withFields)
        add(QString::fromLatin1(code), [this, h = handler](QStringList& f, const QString&) { (lobby().*h)(f); });

    using N = void (LobbyTarget::*)();
    const std::pair<const char*, N> bare[] = {
        {"40", &LobbyTarget::hd_reserve_failed_p},
        {"41", &LobbyTarget::hd_reserve_cancelled_p},
        {"42", &LobbyTarget::hd_cancel_failed_p},
        {"53", &LobbyTarget::hd_kansen_failed_p},
    };
    for (const auto& [code, handler] : bare)
        add(QString::fromLatin1(code), [this, h = handler](QStringList&, const QString&) { (lobby().*h)(); });

    for (const char* code : {"20050", "20051", "20052", "20053", "20054"}) {
        const QString c = QString::fromLatin1(code);
        add(c, [this, c](QStringList&, const QString&) { lobby().hd_reserve_refused_p(c); });
    }
    for (const char* code : {"101", "102"}) {
        const QString c = QString::fromLatin1(code);
        add(c, [this, c](QStringList&, const QString&) { lobby().hd_mail_change_failed_p(c); });
    }
    for (const char* code : {"670", "671", "672"}) {
        const QString c = QString::fromLatin1(code);
        add(c, [this, c](QStringList&, const QString&) { lobby().hd_name_change_result_p(c); });
    }
    for (const char* code : {"684", "107", "108", "109", "k", "b", "ja", "wp", "sp", "ky", "sa"}) {
        const QString c = QString::fromLatin1(code);
        add(c, [this, c](QStringList& f, const QString&) { lobby().hd_table_kind_p(c, f); });
    }
    for (const char* code : {"687", "688", "689", "690"}) {
        const QString c = QString::fromLatin1(code);
        add(c, [this, c](QStringList& f, const QString&) { lobby().hd_data100_p(c, f); });
    }
    add(QStringLiteral("52"), [this](QStringList& f, const QString&) { lobby().hdKansen_p(field(f, 1)); });
    for (int group = 1; group <= 20; ++group)
        add(QString::number(group) + u'_', [this, group](QStringList& f, const QString&) { lobby().hd_table_group_p(group, f); });

    addIgnored({"20041", "20058", "70", "71", "106", "110", "200", "201", "600", "601", "622", "623", "625", "673",
                "681", "682", "686", "693", "694"});
    const std::pair<int, int> ignoredRanges[] = {{612, 616}, {631, 641}, {650, 659}, {698, 708}};
    for (const auto& [first, last] : ignoredRanges)
        for (int code = first; code <= last; ++code)
            add(QString::number(code), [](QStringList&, const QString&) {});
}

// Records, downloads, settings and tweets.

void Dispatcher::addRecordBranches()
{
    add(QStringLiteral("20034"), [this](QStringList& f, const QString&) { records().process_insert_p(field(f, 1).toUtf8()); });
    add(QStringLiteral("2027"), [this](QStringList& f, const QString&) {
        const QString log_id = field(f, 1);
        const QString kyoku_id = field(f, 2);
        download().before_round_start_p(log_id, kyoku_id);
        records().set_log_id_tiles_p(log_id);
        records().set_kyoku_id_tiles_p(kyoku_id);
        records().start_download_tiles_data_p(log_id, kyoku_id, QStringLiteral("tiles.zip"));
    });
    add(QStringLiteral("2028"), [this](QStringList& f, const QString&) {
        records().set_log_id_password_p(field(f, 1));
        records().set_kyoku_id_password_p(field(f, 2));
        records().start_download_tiles_password_p(field(f, 1), field(f, 2), QStringLiteral("password.zip"));
    });
    add(QStringLiteral("20057"), [this](QStringList& f, const QString&) { table().hd_log_id_p(f); });
    add(QStringLiteral("20018"), [this](QStringList& f, const QString&) { settings().set_country_p(field(f, 1)); });
    add(QStringLiteral("20048"), [this](QStringList& f, const QString&) { twitter().hd_twitter_agari_p(f); });
    add(QStringLiteral("20049"), [this](QStringList& f, const QString&) { twitter().hd_twitter_result_p(f); });
}

} // namespace velmor
