#include "app/updater_dialog.h"

#include "app/captioned.h"
#include "app/dialog_frame.h"
#include "i18n/i18n.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

namespace {
Tupdater* g_updater = nullptr;
}

Tupdater* updater() { return g_updater; }

Tupdater::Tupdater(TI18n& i18n, UpdateCheck& check, QWidget* parent)
    : QDialog(parent), i18n_(i18n), check_(check)
{
    g_updater = this;
    setModal(false);
    resize(420, 300);
    i18n_.register_text(this, QStringLiteral("APP_UPDATE_TITLE"));

    versionL_ = new QLabel(this);
    versionL_->setTextFormat(Qt::PlainText);
    QFont bold = versionL_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    versionL_->setFont(bold);

    infoMemo_ = new QPlainTextEdit(this);
    infoMemo_->setReadOnly(true);

    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setVisible(false);

    statusL_ = new QLabel(this);
    statusL_->setTextFormat(Qt::PlainText);
    statusL_->setWordWrap(true);

    downloadB_ = captioned<QPushButton>(i18n_, this, QStringLiteral("APP_UPDATE_DOWNLOAD"));
    downloadB_->setDefault(true);
    laterB_ = captioned<QPushButton>(i18n_, this, QStringLiteral("APP_UPDATE_LATER"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(versionL_);
    layout->addWidget(infoMemo_, 1);
    layout->addWidget(progress_);
    layout->addWidget(statusL_);
    layout->addLayout(button_row({downloadB_, laterB_}));

    connect(downloadB_, &QPushButton::clicked, this, &Tupdater::startDownload);
    connect(laterB_, &QPushButton::clicked, this, &QDialog::reject);
    connect(&check_, &UpdateCheck::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (total > 0)
            progress_->setValue(static_cast<int>(received * 100 / total));
    });
    connect(&check_, &UpdateCheck::downloaded, this, [this](const QString& path) {
        progress_->setValue(100);
        statusL_->setText(i18n_.translate_f(QStringLiteral("APP_UPDATE_DOWNLOADED")).replace(QStringLiteral("[file]"), path));
        laterB_->setEnabled(true);
        laterB_->setFocus();
    });
    connect(&check_, &UpdateCheck::downloadFailed, this, [this](const QString&) {
        progress_->setVisible(false);
        statusL_->setText(i18n_.translate_f(QStringLiteral("APP_UPDATE_FAILED")));
        downloadB_->setEnabled(true);
        laterB_->setEnabled(true);
    });
}

Tupdater::~Tupdater()
{
    if (g_updater == this)
        g_updater = nullptr;
}

void Tupdater::offer(const UpdateInfo& info)
{
    info_ = info;
    versionL_->setText(i18n_.translate_f(QStringLiteral("APP_UPDATE_NEW_VERSION")).replace(QStringLiteral("[version]"), info.version));
    infoMemo_->setPlainText(info.info);
    statusL_->clear();
    progress_->setVisible(false);
    downloadB_->setEnabled(true);
    laterB_->setEnabled(true);
    centre_over(this, parentWidget());
    show();
    raise();
}

QString Tupdater::statusText() const { return statusL_->text(); }

void Tupdater::startDownload()
{
    downloadB_->setEnabled(false);
    laterB_->setEnabled(false);
    progress_->setValue(0);
    progress_->setVisible(true);
    check_.download(info_);
}

} // namespace velmor
