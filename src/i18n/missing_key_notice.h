#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace velmor {

class TI18n;

// Tells the user about a text key that no table holds: a non-modal message box with "key_=" and
// the key, once per key (the lookup reports each key once per run). The box appears after the
// current handler returns, so the line being handled is never held up.
class MissingKeyNotice : public QObject {
    Q_OBJECT
public:
    // How a notice is shown; replaced in tests.
    using Presenter = std::function<void(QWidget* parent, const QString& text)>;

    // Listens to lookup's missingKey; boxes are parented to parentWindow when given.
    explicit MissingKeyNotice(TI18n& lookup, QWidget* parentWindow = nullptr, QObject* parent = nullptr);

    // The notice's text for a key: "key_=" followed by the key.
    static QString notice_text(const QString& key);

    // The default presenter: a non-modal information box that deletes itself when closed.
    static void show_message_box(QWidget* parent, const QString& text);

    void set_presenter(Presenter presenter) { presenter_ = std::move(presenter); }
    // Off: keys are still reported by the lookup, but nothing is shown.
    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

private:
    void on_missing_key(const QString& key);

    QPointer<QWidget> parentWindow_;
    Presenter presenter_ = &MissingKeyNotice::show_message_box;
    bool enabled_ = true;
};

} // namespace velmor
