#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace velmor {

// The text lookup every window uses: an upper-case key to the text of the current language,
// falling back to English.
class TI18n : public QObject {
    Q_OBJECT
public:
    // Table ids of the four languages.
    static constexpr int kJapanese = 23;
    static constexpr int kEnglish = 10;
    static constexpr int kChineseSimplified = 4;
    static constexpr int kChineseTraditional = 5;

    explicit TI18n(QObject* parent = nullptr);
    ~TI18n() override;

    // The current table id (23, 10, 4 or 5); Japanese at start.
    int lang_id = kJapanese;

    // language_id of the settings (0 Japanese, 1 English, 2 Chinese simplified, 3 Chinese
    // traditional) to the table id; anything else gives Japanese.
    static int lang_id_for_language(int language_id);

    // The text of key in the current language, else English; a key that no table holds yields ""
    // and reports the key once per run (missingKey).
    QString translate_f(const QString& key);

    // Sets lang_id from a settings language_id and re-captions every registered caption.
    void set_language(int language_id);

    // Re-captions every registered caption from the current language.
    void update_p();

    // Registers a caption that follows the language: apply(translate_f(key)) now and on every
    // update_p while owner lives.
    void register_caption(QObject* owner, const QString& key, std::function<void(const QString&)> apply);
    // The same for the usual targets: a label's or button's text, a group box's title, an
    // action's text, or a top-level window's title.
    void register_text(QObject* target, const QString& key);

    // True when some table holds the key.
    bool has_key(const QString& key) const;

signals:
    // A key that no table holds, the first time it is asked for.
    void missingKey(const QString& key);

private:
    struct Caption {
        QPointer<QObject> owner;
        QString key;
        std::function<void(const QString&)> apply;
    };
    std::vector<Caption> captions_;
    struct Tables;
    std::unique_ptr<Tables> tables_;
};

} // namespace velmor
