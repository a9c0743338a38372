#pragma once

#include "i18n/i18n.h"

#include <QString>
#include <QTabWidget>
#include <QWidget>

namespace velmor {

// A new child widget (label, button, check box, group box ...) whose caption follows the language,
// optionally named so that tests and the rest of the window can find it.
template <typename W>
W* captioned(TI18n& i18n, QWidget* parent, const QString& key, const QString& objectName = {})
{
    auto* w = new W(parent);
    if (!objectName.isEmpty())
        w->setObjectName(objectName);
    i18n.register_text(w, key);
    return w;
}

// Adds a page to a tab widget under a caption that follows the language; gives the page's index.
inline int add_captioned_tab(TI18n& i18n, QTabWidget* tabs, QWidget* page, const QString& key)
{
    const int index = tabs->addTab(page, QString());
    i18n.register_caption(page, key, [tabs, index](const QString& text) { tabs->setTabText(index, text); });
    return index;
}

} // namespace velmor
