#pragma once

#include "app/update_check.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace velmor {

class TI18n;

// The update offer: the service's message, the new version, and a download button. The
// installer is saved to the download folder, which is then opened with the update page.
class Tupdater : public QDialog {
    Q_OBJECT
public:
    Tupdater(TI18n& i18n, UpdateCheck& check, QWidget* parent = nullptr);
    ~Tupdater() override;

    // Fills the dialog from an offer and shows it, centred over its owner, without blocking.
    void offer(const UpdateInfo& info);
    const UpdateInfo& info() const { return info_; }
    QPushButton* downloadButton() const { return downloadB_; }
    QString statusText() const;

private:
    void startDownload();

    TI18n& i18n_;
    UpdateCheck& check_;
    UpdateInfo info_;
    QLabel* versionL_;
    QPlainTextEdit* infoMemo_;
    QProgressBar* progress_;
    QLabel* statusL_;
    QPushButton* downloadB_;
    QPushButton* laterB_;
};

Tupdater* updater();

} // namespace velmor
