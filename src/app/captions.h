#pragma once

#include <QString>

class QObject;

namespace velmor {

class TI18n;

// Captions of the program's own windows. A key that the text tables hold goes through
// TI18n::register_text; for a key they do not hold yet, the caption's built-in Japanese or English
// text stands in, so that no window shows an empty label or raises a missing-key notice.
struct CaptionText {
    const char* key;
    const char* japanese;
    const char* english;
};

// The caption's text in the current language.
QString caption_text(TI18n& i18n, const CaptionText& caption);
// Registers target's text (label, button, group box, action, line-edit placeholder or window
// title) to follow the language.
void register_caption_text(TI18n& i18n, QObject* target, const CaptionText& caption);
// Sets the language (settings language_id) and re-captions every window, built-in texts included.
void set_interface_language(TI18n& i18n, int language_id);

} // namespace velmor
