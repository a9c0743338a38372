#include "app/captions.h"

#include "i18n/i18n.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace velmor {

namespace {

void apply_text(QObject* target, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(target))
        group->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(target))
        action->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(target))
        edit->setPlaceholderText(text);
    else if (auto* widget = qobject_cast<QWidget*>(target))
        widget->setWindowTitle(text);
}

// The captions that use built-in texts; lives as a child of the text lookup.
class BuiltInCaptions : public QObject {
public:
    explicit BuiltInCaptions(QObject* parent) : QObject(parent) {}
    struct Entry {
        QPointer<QObject> target;
        CaptionText caption;
    };
    std::vector<Entry> entries;
};

BuiltInCaptions& built_in(TI18n& i18n)
{
    if (auto* existing = i18n.findChild<BuiltInCaptions*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new BuiltInCaptions(&i18n);
}

} // namespace

QString caption_text(TI18n& i18n, const CaptionText& caption)
{
    const QString key = QString::fromLatin1(caption.key);
    if (i18n.has_key(key)) {
        const QString text = i18n.translate_f(key);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(i18n.lang_id == TI18n::kJapanese ? caption.japanese : caption.english);
}

void register_caption_text(TI18n& i18n, QObject* target, const CaptionText& caption)
{
    const QString key = QString::fromLatin1(caption.key);
    if (i18n.has_key(key) && qobject_cast<QLineEdit*>(target) == nullptr) {
        i18n.register_text(target, key);
        return;
    }
    if (i18n.has_key(key)) {
        i18n.register_caption(target, key, [target](const QString& text) { apply_text(target, text); });
        return;
    }
    apply_text(target, caption_text(i18n, caption));
    built_in(i18n).entries.push_back({target, caption});
}

void set_interface_language(TI18n& i18n, int language_id)
{
    i18n.set_language(language_id);
    auto& entries = built_in(i18n).entries;
    std::erase_if(entries, [](const BuiltInCaptions::Entry& e) { return e.target.isNull(); });
    for (const auto& e : entries)
        apply_text(e.target, caption_text(i18n, e.caption));
}

} // namespace velmor
