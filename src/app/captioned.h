#pragma once

#include "i18n/i18n.h"

#include <QString>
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

} // namespace velmor
