#pragma once

#include "base/timer.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace velmor {

class TI18n;
class TwitterHost;
class Tform_twitter;

// The Twitter dialog, set while it exists.
Tform_twitter* form_twitter();

// The modal Twitter window: links the player's account by the PIN flow, forgets it, holds the
// win-tweet template and sends a tweet typed by hand. The client and the account belong to the
// host; the window reads the linked state from it every time.
class Tform_twitter : public QDialog {
    Q_OBJECT
public:
    static const QString kTemplateAgari;
    static const QString kTemplateResult;

    Tform_twitter(TI18n& i18n, TwitterHost& host, QWidget* parent = nullptr);
    ~Tform_twitter() override;

    // Shows the text in the status bar; it is emptied 4 seconds after the timer was switched on.
    void status_p(const QString& s);
    // Sets the controls and the status text by the linked state.
    void ensure_status_p();

    void Timer1Timer();
    void okBClick();
    void button_start_twitterClick();
    void button_pinClick();
    void button_reset_twitterClick();
    void button_send_tweetClick();
    void button_init_template_agariClick();
    void button_init_template_resultClick();

    QPushButton* button_start_twitter = nullptr;
    QPushButton* button_reset_twitter = nullptr;
    QLineEdit* edit_pin = nullptr;
    QPushButton* button_pin = nullptr;
    QPlainTextEdit* memo_template_agari = nullptr;
    QToolButton* button_init_template_agari = nullptr;
    QPlainTextEdit* memo_twitter = nullptr;
    QToolButton* button_send_tweet = nullptr;
    QPushButton* okB = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPlainTextEdit* memo_template_result = nullptr;
    QToolButton* button_init_template_result = nullptr;
    // Says why nothing can be linked or posted when the client has no consumer key, secret or API address.
    QLabel* label_not_configured = nullptr;
    Timer Timer1;
    // Set when an access token has been obtained.
    bool bool_auth_done = false;
    // The default beep (replaced in tests).
    std::function<void()> beep;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TI18n& i18n_;
    TwitterHost& host_;
};

} // namespace velmor
