#include "i18n/missing_key_notice.h"

#include "i18n/i18n.h"

#include <QMessageBox>

namespace velmor {

MissingKeyNotice::MissingKeyNotice(TI18n& lookup, QWidget* parentWindow, QObject* parent)
    : QObject(parent), parentWindow_(parentWindow)
{
    // Queued: the lookup may be asked from deep inside a message handler.
    connect(&lookup, &TI18n::missingKey, this, &MissingKeyNotice::on_missing_key, Qt::QueuedConnection);
}

QString MissingKeyNotice::notice_text(const QString& key)
{
    return QStringLiteral("key_=") + key;
}

void MissingKeyNotice::show_message_box(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Information, QString(), text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void MissingKeyNotice::on_missing_key(const QString& key)
{
    if (enabled_ && presenter_)
        presenter_(parentWindow_.data(), notice_text(key));
}

} // namespace velmor
