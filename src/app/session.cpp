#include "app/session.h"

#include "app/form1.h"
#include "app/line_limits.h"
#include "app/lobby.h"
#include "base/diagnostics.h"
#include "base/input_text.h"
#include "base/log_categories.h"
#include "base/random.h"
#include "base/settings.h"
#include "base/split.h"
#include "game/controllers/mahjong_engine.h"
#include "game/interpreters/mahjong_client.h"
#include "records/download_panel.h"
#include "table/form_table.h"

namespace velmor {

namespace {
// What a diagnostic or the log may show of a line: sign-in answers carry passwords, so of them
// only the code.
QString loggable_line(const QString& s)
{
    const QStringView code = line_code_f(s);
    const bool secret = code == u"20006" || code == u"20025";
    return secret ? code.toString() : s;
}
} // namespace

Session::Session(Settings& settings) : settings_(settings), mj_(std::make_unique<TMahjongEngine>())
{
    mj_->make_client = TMahjongClient::factory();
    mj_->program = this;
    clsock_.setLineHandler([this](const QString& line) { preprocess_p(line); });
    clsock_.setLineCheck([this](const QByteArray& bytes) {
        const std::optional<LineRefusal> refusal = line_bytes_refusal_f(bytes);
        if (refusal) {
            // Only what the diagnostic quotes is decoded, unless the log wants the whole line.
            const bool whole = lcServerLines().isDebugEnabled();
            refuse_line_p(QString::fromUtf8(whole ? bytes : bytes.left(4 * kQuotedChars)), *refusal);
        }
        return !refusal;
    });
    clsock_.setServer(settings.server.host, quint16(settings.server.port));
}

Session::~Session()
{
    mj_->program = nullptr;
}

void Session::attach_lobby_p(Tform1& lobby)
{
    lobby_ = &lobby;
    dispatcher_ = std::make_unique<Dispatcher>(lobby);
}

void Session::detach_lobby_p()
{
    dispatcher_.reset();
    lobby_ = nullptr;
}

void Session::attach_table_p(Tform_table* table) { table_ = table; }

void Session::preprocess_p(const QString& s)
{
    if (!dispatcher_) {
        qCDebug(lcConnection).noquote() << "a line with no lobby window to take it:" << loggable_line(s).left(kQuotedChars);
        return;
    }
    if (const std::optional<LineRefusal> refusal = line_refusal_f(s)) {
        refuse_line_p(s, *refusal);
        return;
    }
    try {
        QStringList slist = split_fields(s);
        if (!slist.isEmpty())
            process_p(slist, s);
    } catch (...) {
        log_failure(lcConnection, QStringLiteral("preprocess_p"));
        lobby_->addText_p(QStringLiteral("error preprocess_p=") + quoted(loggable_line(s)));
    }
}

void Session::refuse_line_p(const QString& s, const LineRefusal& refusal)
{
    qCWarning(lcServerLines).noquote() << "refused" << refusal.reason;
    const QString shown = loggable_line(s);
    qCDebug(lcServerLines).noquote() << "refused line:" << shown;
    if (!dispatcher_)
        return;
    const QString diagnostic = QStringLiteral("error line=") + quoted(shown);
    quietly(lcServerLines, QStringLiteral("refuse_line_p"), [&] {
        if (refusal.table)
            dispatcher_->table().debug_p(diagnostic);
        else
            lobby_->addText_p(diagnostic);
    });
}

void Session::process_p(QStringList& slist, const QString& s)
{
    if (dispatcher_)
        dispatcher_->process_p(slist, s);
}

bool Session::log() const { return settings_.options.log; }
bool Session::cut() const { return settings_.options.cut; }
QString Session::tableN() const { return lobby() ? lobby()->tableN : QString(); }
bool Session::key_select() const { return settings_.options.key_select; }

void Session::stop_nextTimer_p()
{
    clsock_.nextTimer.stop();
    clsock_.nextTimeoutTick = 0;
}

void Session::start_nextTimer_p()
{
    clsock_.nextTimeoutTick = 0;
    clsock_.nextTimer.start();
}

// The announcement hooks have no effect of their own: one draws a random number, the other
// reads its field as a number.
void Session::kiti_sound_play_p() { get_random_number(1); }
void Session::kiti_sound_p(const QString& s) { static_cast<void>(s.toInt()); }

bool Session::sanma_c() const { return lobby() && lobby()->sanma_c; }

void Session::set_table_rules_p(const std::array<bool, 8>& flags)
{
    if (TLobby* l = lobby()) {
        l->table_rules = flags;
        l->sanma_c = flags[2];
    }
}

bool Session::kyositu_taku() const { return lobby() && lobby()->kyositu_taku; }

void Session::show_table_window_p(bool with_focus)
{
    if (TLobby* l = lobby())
        l->closeAll(table_ != nullptr);
    if (lobby_)
        lobby_->hide();
    if (!table_)
        return;
    table_->show();
    if (with_focus)
        table_->start_focusTimer_p();
    if (settings_.choices.hide_taskbar)
        table_->taskbarTimer.start();
}

void Session::after_round_start_p()
{
    quietly(lcTable, QStringLiteral("after_round_start_p"), [] {
        if (auto* d = form_download())
            d->after_round_start_p();
    });
}

} // namespace velmor
