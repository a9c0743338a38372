#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmor {

class TI18n;

// Why a new name and password are refused.
enum class NewLoginCheck {
    Ok,
    NameEmpty,
    NameTooLong,     // over 16 bytes in CP932
    NameBadChar,     // one of % / \ ' ?
    PasswordMismatch,
    PasswordTooShort, // under 6 characters
    PasswordBadChar,
};

NewLoginCheck newlogin_check_f(const QString& name, const QString& password, const QString& password2);

// The new-login dialog: a new player name and its password, typed twice.
class TnewLGD : public QDialog {
    Q_OBJECT
public:
    explicit TnewLGD(TI18n& i18n, QWidget* parent = nullptr);
    ~TnewLGD() override;

    void okBClick();
    // The server refused the registration ("20").
    void registration_refused_p();
    void clear_fields_p();

    QLineEdit* nameE = nullptr;
    QLineEdit* passE = nullptr;
    QLineEdit* pass2E = nullptr;
    QLabel* errorL = nullptr;
    QPushButton* okB = nullptr;
    QPushButton* cancelB = nullptr;

private:
    TI18n& i18n_;
};

} // namespace velmor
