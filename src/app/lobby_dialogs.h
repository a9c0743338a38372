#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmor {

class TI18n;

// One seat of a member list: "/"-separated name, rate, chips, rank and points. A seat field
// "user1_" .. "user4_" is an empty seat.
struct MemberSeat {
    bool empty = true;
    QString name, rate, chips, rank, points;
};
MemberSeat parse_member_seat(const QString& field);

// The member list of one table: caption from the table number and its state, the round and the
// repeat count, then one row per seat. Four seats (TmemberD) or three (TmemberD_sanma).
class TmemberDBase : public QDialog {
    Q_OBJECT
public:
    TmemberDBase(TI18n& i18n, int seats, QWidget* parent);

    // Fills the dialog; names and figures are shown as plain text.
    void fill_p(const QString& tableNumber, const QString& state, const QString& round, const QString& honba,
                const QList<MemberSeat>& seats);

    int seatCount() const { return seats_; }
    QLabel* captionL = nullptr;
    QLabel* roundL = nullptr;
    // Per seat: name, rate, chips, rank, points.
    std::array<std::array<QLabel*, 5>, 4> seatL{};

private:
    TI18n& i18n_;
    int seats_;
};

class TmemberD : public TmemberDBase {
    Q_OBJECT
public:
    explicit TmemberD(TI18n& i18n, QWidget* parent = nullptr) : TmemberDBase(i18n, 4, parent) {}
};

class TmemberD_sanma : public TmemberDBase {
    Q_OBJECT
public:
    explicit TmemberD_sanma(TI18n& i18n, QWidget* parent = nullptr) : TmemberDBase(i18n, 3, parent) {}
};

// The search dialog: a handle name, and the three requests made with it (where the player is,
// the statistics page, the last hundred games).
class TsearchD : public QDialog {
    Q_OBJECT
public:
    TsearchD(TI18n& i18n, std::function<void(const QString&)> send, QWidget* parent = nullptr);

    // The typed name as it goes into a protocol field ("%" made full-width, line breaks removed).
    QString name_f() const;
    void searchBClick();
    void userInfoBClick();
    void data100BClick();

    QLineEdit* nameE = nullptr;
    QPushButton* searchB = nullptr;
    QPushButton* userInfoB = nullptr;
    QPushButton* data100B = nullptr;

private:
    void sendWith(const char* code);
    std::function<void(const QString&)> send_;
};

// The name-change confirmation: shows the requested name and, confirmed, sends
// "670%" + password + "%" + name. It keeps the name for the server's "670".
class TAdC : public QDialog {
    Q_OBJECT
public:
    TAdC(TI18n& i18n, std::function<void(const QString&)> send, QWidget* parent = nullptr);

    void ask_p(const QString& password, const QString& newName);
    void okBClick();

    QString new_name;
    QLabel* textL = nullptr;
    QPushButton* okB = nullptr;

private:
    TI18n& i18n_;
    std::function<void(const QString&)> send_;
    QString password_;
};

// The name-change dialog: the password and the new handle name, checked as a new login's name is.
class TchangeNameD : public QDialog {
    Q_OBJECT
public:
    TchangeNameD(TI18n& i18n, TAdC& confirm, QWidget* parent = nullptr);

    void okBClick();
    // Remaining changes, shown beside the fields (the server counts them; the client only shows it).
    void set_remaining_p(int count);

    QLineEdit* passE = nullptr;
    QLineEdit* nameE = nullptr;
    QLabel* errorL = nullptr;
    QLabel* remainingL = nullptr;
    QPushButton* okB = nullptr;

private:
    TI18n& i18n_;
    TAdC& confirm_;
};

// "%" becomes the full-width "％" and line breaks go: the form every user text takes in a field.
QString protocol_text(const QString& text);

} // namespace velmor
