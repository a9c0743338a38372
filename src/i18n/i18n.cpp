#include "i18n/i18n.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QWidget>

namespace velmor {

// Placeholder tables until the text tables are loaded from resources.
struct TI18n::Tables {
    QHash<int, QHash<QString, QString>> byLanguage;
    QSet<QString> reported;
};

TI18n::TI18n(QObject* parent) : QObject(parent), tables_(std::make_unique<Tables>()) {}
TI18n::~TI18n() = default;

int TI18n::lang_id_for_language(int language_id)
{
    switch (language_id) {
    case 1: return kEnglish;
    case 2: return kChineseSimplified;
    case 3: return kChineseTraditional;
    default: return kJapanese;
    }
}

bool TI18n::has_key(const QString& key) const
{
    for (const auto& table : tables_->byLanguage)
        if (table.contains(key))
            return true;
    return false;
}

QString TI18n::translate_f(const QString& key)
{
    const auto current = tables_->byLanguage.value(lang_id);
    if (auto it = current.constFind(key); it != current.constEnd())
        return *it;
    const auto english = tables_->byLanguage.value(kEnglish);
    if (auto it = english.constFind(key); it != english.constEnd())
        return *it;
    if (!has_key(key) && !tables_->reported.contains(key)) {
        tables_->reported.insert(key);
        emit missingKey(key);
    }
    return QString();
}

void TI18n::set_language(int language_id)
{
    lang_id = lang_id_for_language(language_id);
    update_p();
}

void TI18n::update_p()
{
    std::erase_if(captions_, [](const Caption& c) { return c.owner.isNull(); });
    for (const Caption& c : captions_)
        c.apply(translate_f(c.key));
}

void TI18n::register_caption(QObject* owner, const QString& key, std::function<void(const QString&)> apply)
{
    apply(translate_f(key));
    captions_.push_back({owner, key, std::move(apply)});
}

void TI18n::register_text(QObject* target, const QString& key)
{
    register_caption(target, key, [target](const QString& text) {
        if (auto* label = qobject_cast<QLabel*>(target))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(target))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(target))
            group->setTitle(text);
        else if (auto* action = qobject_cast<QAction*>(target))
            action->setText(text);
        else if (auto* widget = qobject_cast<QWidget*>(target))
            widget->setWindowTitle(text);
    });
}

} // namespace velmor
