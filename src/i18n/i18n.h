#pragma once

#include "i18n/text_tables.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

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

    // Uses the built-in tables, read once here.
    explicit TI18n(QObject* parent = nullptr);
    // Uses the given tables instead (tools and tests).
    explicit TI18n(TextTables tables, QObject* parent = nullptr);
    ~TI18n() override;

    // The current table id (23, 10, 4 or 5); Japanese at start.
    int lang_id = kJapanese;

    // language_id of the settings (0 Japanese, 1 English, 2 Chinese simplified, 3 Chinese
    // traditional) to the table id; anything else gives Japanese.
    static int lang_id_for_language(int language_id);

    // The text of key in the current language, else English; a key that neither holds yields ""
    // and reports the key once per run (missingKey). Never blocks.
    QString translate_f(const QString& key);

    // Sets lang_id from a settings language_id and re-captions every registered caption.
    void set_language(int language_id);

    // Re-captions every registered caption from the current language.
    void update_p();

    // Registers a caption that follows the language: apply(translate_f(key)) now and on every
    // update_p while owner lives. Without an owner the caption is applied once and not kept.
    void register_caption(QObject* owner, const QString& key, std::function<void(const QString&)> apply);
    // The same for the usual targets: a label's or button's text, a group box's or menu's title,
    // an action's text, or a top-level window's title. A later registration of the same target
    // replaces the earlier one, so a control whose key changes keeps one caption.
    void register_text(QObject* target, const QString& key);
    // Forgets every caption owned by owner.
    void unregister(QObject* owner);

    // True when some table holds the key.
    bool has_key(const QString& key) const;
    // The keys no table held that were asked for so far, each once.
    QStringList missing_keys() const { return QStringList(reported_.cbegin(), reported_.cend()); }

    // The number of captions kept (for checks).
    int caption_count() const { return static_cast<int>(captions_.size()); }

signals:
    // A key that no table holds, the first time it is asked for.
    void missingKey(const QString& key);

private:
    struct Caption {
        QPointer<QObject> owner;
        QString key;
        std::function<void(const QString&)> apply;
        bool textTarget = false;
    };
    void drop_dead_captions();

    std::vector<Caption> captions_;
    TextTables tables_;
    QSet<QString> reported_;
};

} // namespace velmor
