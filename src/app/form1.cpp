#include "app/form1.h"

#include "app/form_login.h"
#include "app/form_quit.h"
#include "app/form_setting.h"
#include "app/lobby.h"
#include "app/lobby_limits.h"
#include "app/machine_id.h"
#include "app/signin_commands.h"
#include "app/windows.h"
#include "base/diagnostics.h"
#include "base/log_categories.h"
#include "base/settings.h"
#include "base/input_text.h"
#include "i18n/i18n.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace velmor {

Tform1::Tform1(TI18n& i18n, Settings& settings, Session& session, QWidget* parent)
    : QMainWindow(parent), settings_(settings), I18n(i18n), log(settings.options.log),
      key_select(settings.options.key_select), cut(settings.options.cut), session_(session),
      statusTimer_(1000, [this] {
          statusTimer_.stop();
          StatusBar1->clearMessage();
      })
{
    setObjectName(QStringLiteral("Tform1"));
    i18n.register_text(this, QStringLiteral("APP_LABEL_LOBBY"));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("lobbySplitter"));
    centralArea_ = new QFrame(splitter);
    centralArea_->setObjectName(QStringLiteral("centralArea"));
    centralArea_->setMinimumHeight(240);
    static_cast<QFrame*>(centralArea_)->setFrameShape(QFrame::StyledPanel);
    new QVBoxLayout(centralArea_);

    auto* chatPane = new QWidget(splitter);
    auto* chatLayout = new QVBoxLayout(chatPane);
    chatLayout->setContentsMargins(6, 0, 6, 0);
    yoyakuL = new QLabel(chatPane);
    yoyakuL->setObjectName(QStringLiteral("yoyakuL"));
    yoyakuL->setTextFormat(Qt::PlainText);
    output = new QPlainTextEdit(chatPane);
    output->setObjectName(QStringLiteral("output"));
    output->setReadOnly(true);
    output->setMaximumBlockCount(5000);
    chatLayout->addWidget(yoyakuL);
    chatLayout->addWidget(output, 1);
    splitter->addWidget(centralArea_);
    splitter->addWidget(chatPane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    setCentralWidget(splitter);

    StatusBar1 = new QStatusBar(this);
    setStatusBar(StatusBar1);
    resize(1100, 760);

    session_.attach_lobby_p(*this);
    ServerConnection& c = session_.clsock();
    c.setBeep([] { QApplication::beep(); });
    c.setQuit([] {
        if (Tform_quit* q = form_quit())
            q->terminate_p();
    });
    connect(&c, &ServerConnection::sessionConnected, this, &Tform1::clsockSessionConnected);
    connect(&c, &ServerConnection::sessionClosed, this, &Tform1::clsockSessionClosed);

    detail::set_form1(this);
}

Tform1::~Tform1()
{
    destroying_ = true;
    // A connected client says "59" before it goes.
    disconnect_p();
    // The lobby in the central area calls the dispatcher as it goes: it goes first, while this
    // window and its members still stand, not with the children after them.
    delete takeCentralWidget();
    centralArea_ = nullptr;
    output = nullptr;
    yoyakuL = nullptr;
    ServerConnection& c = session_.clsock();
    c.setBeep({});
    c.setQuit({});
    disconnect(&c, nullptr, this, nullptr);
    session_.detach_lobby_p();
    detail::set_form1(nullptr);
}

void Tform1::connect_p() { clsock().connect_p(); }

void Tform1::disconnect_p()
{
    clsock().disconnect_p();
    afterDisconnect_p();
}

void Tform1::afterDisconnect_p()
{
    quietly(lcConnection, QStringLiteral("afterDisconnect_p"), [this] {
        dispatcher().table().clear_after_saisen_p();
        dispatcher().table().initMJ_p();
    });
    ServerConnection& c = clsock();
    c.connected = false;
    session_.set_tyakuseki(false);
    session_.clearGameFlags();
    if (Tlogin* l = login()) {
        l->connectB->setEnabled(true);
        l->newloginB->setEnabled(true);
        l->syncB->setEnabled(true);
    }
    yoyakuL->clear();
    StatusBar1->clearMessage();
}

void Tform1::sendText_p(const QString& s) { clsock().sendText_p(s); }

void Tform1::preprocess_p(const QString& s) { session_.preprocess_p(s); }

void Tform1::refuse_line_p(const QString& s, const LineRefusal& refusal) { session_.refuse_line_p(s, refusal); }

void Tform1::process_p(QStringList& slist, const QString& s) { session_.process_p(slist, s); }

void Tform1::clsockDataAvailable() { clsock().clsockDataAvailable(); }

void Tform1::clsockSessionConnected() { sendText_p(QStringLiteral("a")); }

void Tform1::clsockSessionClosed()
{
    if (destroying_) {
        return;
    }
    disconnect_p();
    hide();
    if (Tlogin* l = login()) {
        l->show();
        l->raise();
    }
}

void Tform1::clsockError() { clsockSessionClosed(); }

void Tform1::pingTimerTimer() { clsock().pingTimerTimer(); }

void Tform1::nextTimerTimer() { clsock().nextTimerTimer(); }

namespace {

// The interface language, chat translation and country that a sign-in sends; the defaults until the
// settings window exists.
struct SigninChoices {
    int language = 0;
    int translation = Tform_setting::kTranslationJapanese;
    int country = Tform_setting::kCountryJapan;
};

SigninChoices signin_choices()
{
    if (const Tform_setting* s = form_setting())
        return {s->language_id(), s->translation_id(), s->country_id()};
    return {};
}

} // namespace

void Tform1::login_p(const QString& id, const QString& pass)
{
    quietly(lcSignin, QStringLiteral("login_p"), [&] {
        newlogin = false;
        idNumber = id;
        password = pass;
        const SigninChoices c = signin_choices();
        const Tlogin* l = login();
        sendText_p(login_command(id, pass, c.language, c.translation, c.country,
                                 l ? machine_identifier(l->mac_address, l->os_serial) : QString()));
    });
}

void Tform1::newlogin_p(const QString& name_, const QString& password_)
{
    newlogin = true;
    name = name_;
    password = password_;
    const Tlogin* l = login();
    if (!l || l->web_id_str.isEmpty() || l->web_id_password_str.isEmpty())
        return;
    const SigninChoices c = signin_choices();
    sendText_p(newlogin_command(name_, password_, l->web_id_str, l->web_id_password_str, c.language, c.translation,
                                c.country, machine_identifier(l->mac_address, l->os_serial)));
}

void Tform1::requestUserNum_p() { sendText_p(QStringLiteral("23")); }

void Tform1::requestList_p()
{
    // The rule the player is looking at; before any is chosen, the last list asked for.
    const TLobby* l = lobby();
    const int rule = l ? l->selected_rule_f() : -1;
    if (rule >= 0)
        request_table_list_p(rule);
    else
        requestLastTableList();
}

void Tform1::requestLastTableList()
{
    request_table_list_p(form_setting() ? form_setting()->last_table_list_requested() : 0);
}

void Tform1::request_table_list_p(int rule_id_)
{
    settings_.choices.last_table_level_requested = 0;
    sendText_p(QStringLiteral("20043%") + QString::number(rule_id_) + QStringLiteral("%0"));
    if (rule_id_ < 200)
        settings_.choices.last_table_list_requested = rule_id_;
    dispatcher().lobby().set_level_view_p(rule_id_);
}

void Tform1::addText_p(const QString& text)
{
    output->appendPlainText(chat_line(text));
    output->moveCursor(QTextCursor::End);
    output->verticalScrollBar()->setValue(output->verticalScrollBar()->maximum());
}

void Tform1::status_p(const QString& text, int milliseconds)
{
    StatusBar1->showMessage(text);
    statusTimer_.stop();
    if (milliseconds > 0) {
        statusTimer_.setInterval(milliseconds);
        statusTimer_.start();
    }
}

void Tform1::set_language_p(int language_id) { I18n.set_language(language_id); }

void Tform1::closeEvent(QCloseEvent* event) { Tform_quit::close_requested_p(event, this); }

} // namespace velmor
