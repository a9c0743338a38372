#include "app/lobby_dialogs.h"

#include "app/captioned.h"
#include "app/dialog_frame.h"
#include "app/form_newlogin.h"
#include "app/lobby_limits.h"
#include "i18n/i18n.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace velmor {

QString protocol_text(const QString& text)
{
    QString t = text;
    t.remove(u'\r');
    t.remove(u'\n');
    t.replace(u'%', QChar(0xFF05));
    return t;
}

namespace {
QLabel* plain_label(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}
} // namespace

MemberSeat parse_member_seat(const QString& field)
{
    static const QRegularExpression emptySeat(QStringLiteral("^user[1-4]_$"));
    MemberSeat seat;
    if (emptySeat.match(field).hasMatch())
        return seat;
    const QStringList parts = field.split(u'/');
    const auto value = [&parts](int n) { return cut_text(parts.value(n), lobby_limits::kValue, "member figure"); };
    seat.empty = false;
    seat.name = cut_text(parts.value(0), lobby_limits::kName, "member name");
    seat.rate = value(1);
    seat.chips = value(2);
    seat.rank = value(3);
    seat.points = value(4);
    return seat;
}

TmemberDBase::TmemberDBase(TI18n& i18n, int seats, QWidget* parent) : QDialog(parent), i18n_(i18n), seats_(seats)
{
    setObjectName(seats == 4 ? QStringLiteral("TmemberD") : QStringLiteral("TmemberD_sanma"));
    i18n.register_text(this, QStringLiteral("APP_CAPTION_MEMBER"));
    captionL = plain_label(this);
    QFont big = captionL->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    captionL->setFont(big);
    roundL = plain_label(this);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    const char* heads[] = {"APP_LABEL_MEMBER_NAME", "SCORE_RATE_TITLE", "SCORE_CHIP_TITLE", "APP_LABEL_MEMBER_RANK",
                           "APP_LABEL_MEMBER_POINTS"};
    for (int c = 0; c < 5; ++c) {
        auto* h = captioned<QLabel>(i18n, this, QString::fromLatin1(heads[c]));
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        grid->addWidget(h, 0, c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    for (int r = 0; r < seats; ++r)
        for (int c = 0; c < 5; ++c) {
            seatL[r][c] = plain_label(this);
            seatL[r][c]->setObjectName(QStringLiteral("seat%1_%2").arg(r + 1).arg(c));
            grid->addWidget(seatL[r][c], r + 1, c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        }
    grid->setColumnStretch(0, 1);
    auto* okB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_OK"));
    okB->setDefault(true);
    connect(okB, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->addWidget(captionL);
    layout->addWidget(roundL);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(button_row({okB}));
    setMinimumWidth(460);
}

void TmemberDBase::fill_p(const QString& tableNumber, const QString& state, const QString& round,
                          const QString& honba, const QList<MemberSeat>& seats)
{
    captionL->setText(i18n_.translate_f(QStringLiteral("APP_LABEL_TABLE_NUM")).replace(QStringLiteral("[num]"), tableNumber) +
                      QStringLiteral("  ") + state);
    roundL->setText(round + QStringLiteral("  ") +
                    i18n_.translate_f(QStringLiteral("APP_LABEL_HONBA")).replace(QStringLiteral("[num]"), honba));
    for (int r = 0; r < seats_; ++r) {
        const MemberSeat seat = seats.value(r);
        const QString values[] = {seat.empty ? i18n_.translate_f(QStringLiteral("APP_LABEL_EMPTY_SEAT")) : seat.name,
                                  seat.rate, seat.chips, seat.rank, seat.points};
        for (int c = 0; c < 5; ++c) {
            seatL[r][c]->setText(values[c]);
            seatL[r][c]->setEnabled(!seat.empty);
        }
    }
}

TsearchD::TsearchD(TI18n& i18n, std::function<void(const QString&)> send, QWidget* parent)
    : QDialog(parent), send_(std::move(send))
{
    setObjectName(QStringLiteral("TsearchD"));
    i18n.register_text(this, QStringLiteral("APP_CAPTION_SEARCH"));
    nameE = new QLineEdit(this);
    nameE->setMaxLength(32);
    i18n.register_caption(nameE, QStringLiteral("APP_LABEL_HANDLE_NAME"),
                          [e = nameE](const QString& t) { e->setPlaceholderText(t); });
    searchB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_SEARCH"));
    userInfoB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_USER_INFO"));
    data100B = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_DATA100"));
    searchB->setDefault(true);
    connect(searchB, &QPushButton::clicked, this, &TsearchD::searchBClick);
    connect(userInfoB, &QPushButton::clicked, this, &TsearchD::userInfoBClick);
    connect(data100B, &QPushButton::clicked, this, &TsearchD::data100BClick);

    auto* nameL = captioned<QLabel>(i18n, this, QStringLiteral("APP_LABEL_HANDLE_NAME"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(searchB);
    buttons->addWidget(userInfoB);
    buttons->addWidget(data100B);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(nameL);
    layout->addWidget(nameE);
    layout->addLayout(buttons);
    setMinimumWidth(380);
}

QString TsearchD::name_f() const { return protocol_text(nameE->text().trimmed()); }

void TsearchD::sendWith(const char* code)
{
    const QString name = name_f();
    if (name.isEmpty())
        return;
    send_(QString::fromLatin1(code) + u'%' + name);
}

void TsearchD::searchBClick() { sendWith("20042"); }
void TsearchD::userInfoBClick() { sendWith("105"); }
void TsearchD::data100BClick() { sendWith("687"); }

TAdC::TAdC(TI18n& i18n, std::function<void(const QString&)> send, QWidget* parent)
    : QDialog(parent), i18n_(i18n), send_(std::move(send))
{
    setObjectName(QStringLiteral("TAdC"));
    i18n.register_text(this, QStringLiteral("APP_CAPTION_CHANGE_NAME"));
    textL = plain_label(this);
    textL->setWordWrap(true);
    okB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_OK"));
    auto* cancelB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_CANCEL"));
    connect(okB, &QPushButton::clicked, this, &TAdC::okBClick);
    connect(cancelB, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->addWidget(textL);
    layout->addLayout(button_row({okB, cancelB}));
    setMinimumWidth(340);
}

void TAdC::ask_p(const QString& password, const QString& newName)
{
    password_ = password;
    new_name = newName;
    textL->setText(i18n_.translate_f(QStringLiteral("APP_MSG_CHANGE_NAME_CONFIRM")).replace(QStringLiteral("[name]"), newName));
    open();
}

void TAdC::okBClick()
{
    send_(QStringLiteral("670%") + protocol_text(password_) + u'%' + protocol_text(new_name));
    password_.clear();
    accept();
}

TchangeNameD::TchangeNameD(TI18n& i18n, TAdC& confirm, QWidget* parent)
    : QDialog(parent), i18n_(i18n), confirm_(confirm)
{
    setObjectName(QStringLiteral("TchangeNameD"));
    i18n.register_text(this, QStringLiteral("APP_CAPTION_CHANGE_NAME"));
    passE = new QLineEdit(this);
    passE->setEchoMode(QLineEdit::Password);
    nameE = new QLineEdit(this);
    nameE->setMaxLength(16);
    errorL = plain_label(this);
    errorL->setStyleSheet(QStringLiteral("color: #b00020;"));
    remainingL = plain_label(this);
    okB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_OK"));
    auto* cancelB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_CANCEL"));
    connect(okB, &QPushButton::clicked, this, &TchangeNameD::okBClick);
    connect(cancelB, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(captioned<QLabel>(i18n, this, QStringLiteral("APP_LABEL_PASSWORD")), passE);
    form->addRow(captioned<QLabel>(i18n, this, QStringLiteral("APP_LABEL_NEW_HANDLE_NAME")), nameE);
    // The remaining count stands left of the buttons.
    QHBoxLayout* buttons = button_row({okB, cancelB});
    buttons->insertWidget(0, remainingL);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->addLayout(form);
    layout->addWidget(errorL);
    layout->addLayout(buttons);
    setMinimumWidth(380);
}

void TchangeNameD::set_remaining_p(int count)
{
    remainingL->setText(count > 0 ? i18n_.translate_f(QStringLiteral("APP_LABEL_CHANGE_NAME_LEFT"))
                                        .replace(QStringLiteral("[num]"), QString::number(count))
                                  : QString());
}

void TchangeNameD::okBClick()
{
    const QString name = nameE->text();
    const QString password = passE->text();
    // The new name follows the rules of a new login's name; the password is the account's own.
    const NewLoginCheck check = newlogin_check_f(name, QStringLiteral("xxxxxx"), QStringLiteral("xxxxxx"));
    if (password.isEmpty()) {
        errorL->setText(i18n_.translate_f(QStringLiteral("APP_MSG_CHANGE_NAME_NO_PASSWORD")));
        return;
    }
    if (check != NewLoginCheck::Ok) {
        errorL->setText(i18n_.translate_f(QStringLiteral("APP_MSG_CHANGE_NAME_BAD_NAME")));
        return;
    }
    errorL->clear();
    accept();
    confirm_.ask_p(password, name);
}

} // namespace velmor
