#include "twitter/form_twitter.h"

#include "base/diagnostics.h"
#include "base/log_categories.h"
#include "i18n/i18n.h"
#include "twitter/twitter_cli.h"
#include "twitter/twitter_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

namespace velmor {

namespace {

Tform_twitter* g_form_twitter = nullptr;

constexpr int kClientWidth = 527;
constexpr int kClientHeight = 319;
constexpr int kTweetMemoLimit = 140;
constexpr int kTypedTweetLimit = 142;

const QString kLinked = QStringLiteral("[velmor -> twitter] OK");
const QString kNotLinked = QStringLiteral("アガリをTwitterに自動投稿しましょう");

// A memo that takes at most maxLength characters from typing and pasting; text set by the
// program is not cut.
class LimitedMemo final : public QPlainTextEdit {
public:
    LimitedMemo(int maxLength, QWidget* parent) : QPlainTextEdit(parent), maxLength_(maxLength) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool inserts = !event->text().isEmpty() && event->text().at(0).isPrint();
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if ((inserts || enter) && room() < 1) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source->hasText())
            return;
        insertPlainText(source->text().left(std::max(0, room())));
    }

private:
    int room() const
    {
        return maxLength_ - int(toPlainText().size()) + int(textCursor().selectedText().size());
    }

    int maxLength_;
};

QPushButton* push_button(QWidget* parent, const char* name, QRect at)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    return b;
}

QToolButton* bitmap_button(QWidget* parent, const char* name, QPoint at, QStyle::StandardPixmap pixmap)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(QRect(at, QSize(50, 50)));
    b->setIcon(parent->style()->standardIcon(pixmap));
    b->setIconSize(QSize(32, 32));
    return b;
}

void memo_geometry(QPlainTextEdit* memo, const char* name, QRect at)
{
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(at);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

} // namespace

const QString Tform_twitter::kTemplateAgari = QStringLiteral("{$round$} {$hand$} {$user_plus$} {$user_minus$} {$url$}");
const QString Tform_twitter::kTemplateResult = QStringLiteral(
    "{$my_rank$} {$my_username$} {$my_point$} Rate:{$my_rate_before$}->{$my_rate_after$} "
    "Rate(season):{$my_rate_season_before$}->{$my_rate_season_after$} Chip:{$my_chip_before$}->{$my_chip_after$} "
    "{$my_url$} {$log_url$}");


namespace {
// The hidden result memo's first text has one blank more than its restore button sets.
const QString kTemplateResultAtStart = QStringLiteral(
    "{$my_rank$} {$my_username$} {$my_point$} Rate:{$my_rate_before$}->{$my_rate_after$} "
    "Rate(season):{$my_rate_season_before$}-> {$my_rate_season_after$} Chip:{$my_chip_before$}->{$my_chip_after$} "
    "{$my_url$} {$log_url$}");
} // namespace

Tform_twitter* form_twitter() { return g_form_twitter; }

Tform_twitter::Tform_twitter(TI18n& i18n, TwitterHost& host, QWidget* parent)
    : QDialog(parent), Timer1(Timer::RestartPolicy::KeepRunning), i18n_(i18n), host_(host)
{
    g_form_twitter = this;
    setObjectName(QStringLiteral("form_twitter"));
    setModal(true);
    setFixedWidth(kClientWidth);
    setMinimumHeight(kClientHeight - 30);
    setMaximumHeight(kClientHeight);
    resize(kClientWidth, kClientHeight);
    beep = [] { QApplication::beep(); };

    button_start_twitter = push_button(this, "button_start_twitter", {78, 16, 150, 25});
    button_reset_twitter = push_button(this, "button_reset_twitter", {313, 16, 150, 25});
    edit_pin = new QLineEdit(this);
    edit_pin->setObjectName(QStringLiteral("edit_pin"));
    edit_pin->setGeometry(78, 58, 150, 21);
    button_pin = push_button(this, "button_pin", {313, 56, 150, 25});

    label_not_configured = new QLabel(this);
    label_not_configured->setObjectName(QStringLiteral("label_not_configured"));
    label_not_configured->setGeometry(30, 77, 482, 30);
    label_not_configured->setTextFormat(Qt::PlainText);
    label_not_configured->setWordWrap(true);
    QFont small = label_not_configured->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label_not_configured->setFont(small);
    label_not_configured->setStyleSheet(QStringLiteral("color: #b00000;"));
    label_not_configured->hide();

    memo_template_agari = new QPlainTextEdit(this);
    memo_geometry(memo_template_agari, "memo_template_agari", {30, 107, 399, 70});
    memo_template_agari->setPlainText(kTemplateAgari);
    button_init_template_agari =
        bitmap_button(this, "button_init_template_agari", {462, 115}, QStyle::SP_BrowserReload);

    memo_twitter = new LimitedMemo(kTweetMemoLimit, this);
    memo_geometry(memo_twitter, "memo_twitter", {30, 189, 399, 70});
    button_send_tweet = bitmap_button(this, "button_send_tweet", {462, 199}, QStyle::SP_ArrowForward);

    okB = push_button(this, "okB", {(kClientWidth - 100) / 2, 274, 100, 25});
    okB->setDefault(true);

    // The result template is kept but never filled or posted.
    memo_template_result = new QPlainTextEdit(this);
    memo_geometry(memo_template_result, "memo_template_result", {518, 163, 399, 70});
    memo_template_result->setPlainText(kTemplateResultAtStart);
    memo_template_result->hide();
    button_init_template_result =
        bitmap_button(this, "button_init_template_result", {516, 175}, QStyle::SP_BrowserReload);
    button_init_template_result->hide();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    i18n_.register_text(this, QStringLiteral("TWITTER_SETTING"));
    i18n_.register_text(button_start_twitter, QStringLiteral("TWITTER_START_SETTING"));
    i18n_.register_text(button_reset_twitter, QStringLiteral("TWITTER_DELETE_SETTING"));
    i18n_.register_text(button_pin, QStringLiteral("TWITTER_INPUT_PIN"));
    i18n_.register_text(okB, QStringLiteral("APP_LABEL_OK"));
    i18n_.register_text(label_not_configured, QStringLiteral("TWITTER_MSG_NOT_CONFIGURED"));
    i18n_.register_caption(button_init_template_agari, QStringLiteral("TWITTER_TIP_RESTORE_TEMPLATE"),
                           [b = button_init_template_agari](const QString& t) { b->setToolTip(t); });
    i18n_.register_caption(button_send_tweet, QStringLiteral("TWITTER_TIP_SEND_TWEET"),
                           [b = button_send_tweet](const QString& t) { b->setToolTip(t); });

    Timer1.setInterval(4000);
    Timer1.setOnTimer([this] { Timer1Timer(); });
    connect(button_start_twitter, &QPushButton::clicked, this, [this] { button_start_twitterClick(); });
    connect(button_pin, &QPushButton::clicked, this, [this] { button_pinClick(); });
    connect(button_reset_twitter, &QPushButton::clicked, this, [this] { button_reset_twitterClick(); });
    connect(button_send_tweet, &QToolButton::clicked, this, [this] { button_send_tweetClick(); });
    connect(button_init_template_agari, &QToolButton::clicked, this, [this] { button_init_template_agariClick(); });
    connect(button_init_template_result, &QToolButton::clicked, this, [this] { button_init_template_resultClick(); });
    connect(okB, &QPushButton::clicked, this, [this] { okBClick(); });
}

Tform_twitter::~Tform_twitter()
{
    i18n_.unregister(this);
    if (g_form_twitter == this)
        g_form_twitter = nullptr;
}

void Tform_twitter::status_p(const QString& s)
{
    quietly(lcTwitter, QStringLiteral("status_p"), [&] {
        StatusBar1->showMessage(s);
        Timer1.setEnabled(true);
    });
}

void Tform_twitter::Timer1Timer()
{
    Timer1.stop();
    StatusBar1->clearMessage();
}

void Tform_twitter::ensure_status_p()
{
    const bool linked = host_.bool_twitter_init_ok_f();
    const TwitterCli* cli = host_.twit();
    const bool ready = cli && cli->configured();
    button_start_twitter->setEnabled(!linked && ready);
    edit_pin->setEnabled(false);
    button_pin->setEnabled(false);
    button_reset_twitter->setEnabled(linked);
    button_send_tweet->setEnabled(linked && ready);
    memo_twitter->setEnabled(linked && ready);
    label_not_configured->setVisible(!ready);
    status_p(linked ? kLinked : kNotLinked);
}

void Tform_twitter::okBClick()
{
    ensure_status_p();
    accept();
}

void Tform_twitter::button_start_twitterClick()
{
    TwitterCli* cli = host_.twit();
    if (host_.bool_twitter_init_ok_f() || !cli)
        return;
    cli->StartAuth(false, true);
    button_start_twitter->setEnabled(false);
    edit_pin->setEnabled(true);
    button_pin->setEnabled(true);
}

void Tform_twitter::button_pinClick()
{
    TwitterCli* cli = host_.twit();
    if (!edit_pin->text().isEmpty() && cli) {
        cli->Verifier = edit_pin->text();
        cli->RequestAccessToken();
    }
    ensure_status_p();
}

void Tform_twitter::button_reset_twitterClick()
{
    if (host_.bool_twitter_init_ok_f())
        host_.reset_twitter_p();
    ensure_status_p();
}

void Tform_twitter::button_send_tweetClick()
{
    quietly(lcTwitter, QStringLiteral("button_send_tweetClick"), [this] {
        const QString text = memo_twitter->toPlainText();
        host_.set_count_try_resend_tweet(0);
        TwitterCli* cli = host_.twit();
        if (!cli)
            return;
        if (!cli->AccessToken.isEmpty() && !cli->AccessTokenSecret.isEmpty()) {
            if (text.size() >= 1 && text.size() <= kTypedTweetLimit)
                cli->UpdateStatus(text.toUtf8());
            else if (beep)
                beep();
            return;
        }
        host_.set_text_tweet_last(text);
        arm_delayed_post_p(host_);
    });
}

void Tform_twitter::button_init_template_agariClick() { memo_template_agari->setPlainText(kTemplateAgari); }

void Tform_twitter::button_init_template_resultClick() { memo_template_result->setPlainText(kTemplateResult); }

void Tform_twitter::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ensure_status_p();
}

void Tform_twitter::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int h = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, height() - h, width(), h);
}

} // namespace velmor
