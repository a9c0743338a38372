#include "i18n/i18n.h"

#include <QAbstractButton>
#include <QAction>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace velmor {

TI18n::TI18n(QObject* parent) : QObject(parent)
{
    QStringList problems;
    tables_ = load_built_in_text_tables(&problems);
    for (const QString& problem : problems)
        qWarning().noquote() << "text table:" << problem;
}

TI18n::TI18n(TextTables tables, QObject* parent) : QObject(parent), tables_(std::move(tables)) {}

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
    for (const auto& [id, table] : tables_)
        if (table.contains(key))
            return true;
    return false;
}

QString TI18n::translate_f(const QString& key)
{
    for (const int id : {lang_id, kEnglish}) {
        const auto table = tables_.find(id);
        if (table == tables_.end())
            continue;
        if (const auto it = table->second.constFind(key); it != table->second.constEnd())
            return *it;
    }
    if (!reported_.contains(key)) {
        reported_.insert(key);
        emit missingKey(key);
    }
    return QString();
}

void TI18n::set_language(int language_id)
{
    lang_id = lang_id_for_language(language_id);
    update_p();
}

void TI18n::drop_dead_captions()
{
    std::erase_if(captions_, [](const Caption& c) { return c.owner.isNull(); });
}

void TI18n::update_p()
{
    drop_dead_captions();
    // A caption's apply may register or destroy other captions, so walk by index over the
    // captions present at the start and skip owners that went away meanwhile.
    const size_t count = captions_.size();
    for (size_t i = 0; i < count && i < captions_.size(); ++i) {
        if (captions_[i].owner.isNull())
            continue;
        const QString text = translate_f(captions_[i].key);
        const auto apply = captions_[i].apply; // a copy: registering may move the vector
        apply(text);
    }
    drop_dead_captions();
}

void TI18n::register_caption(QObject* owner, const QString& key, std::function<void(const QString&)> apply)
{
    if (!apply)
        return;
    apply(translate_f(key));
    if (owner)
        captions_.push_back({owner, key, std::move(apply), false});
}

void TI18n::register_text(QObject* target, const QString& key)
{
    if (!target)
        return;
    std::erase_if(captions_, [target](const Caption& c) { return c.textTarget && c.owner == target; });
    QPointer<QObject> guard(target);
    auto apply = [guard](const QString& text) {
        QObject* target = guard.data();
        if (auto* label = qobject_cast<QLabel*>(target))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(target))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(target))
            group->setTitle(text);
        else if (auto* menu = qobject_cast<QMenu*>(target))
            menu->setTitle(text);
        else if (auto* action = qobject_cast<QAction*>(target))
            action->setText(text);
        else if (auto* widget = qobject_cast<QWidget*>(target))
            widget->setWindowTitle(text);
    };
    apply(translate_f(key));
    captions_.push_back({target, key, std::move(apply), true});
}

void TI18n::unregister(QObject* owner)
{
    std::erase_if(captions_, [owner](const Caption& c) { return c.owner.isNull() || c.owner == owner; });
}

} // namespace velmor
