#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmor {

class TI18n;

// The attention dialog: one message chosen by its number.
class TAd : public QDialog {
    Q_OBJECT
public:
    explicit TAd(TI18n& i18n, QWidget* parent = nullptr);
    ~TAd() override;

    // Sets the text (and runs the message's side effect); the caller centres and shows the dialog.
    void show_code_p(int code);
    // The OK button.
    void after_ok_p();
    // Places the dialog over the window and shows it, modally or not.
    void show_over_p(QWidget* owner, bool modal);

    int code() const { return code_; }
    QString text() const;

    // The message of a number in the current language (empty for an unknown number).
    static QString message_f(TI18n& i18n, int code);

    QLabel* textL = nullptr;
    QPushButton* okB = nullptr;

private:
    TI18n& i18n_;
    int code_ = 0;
};

} // namespace velmor
