#pragma once

#include <QString>

namespace velmor {

// Where the replay's one-line yaku summary sits over the table: its width grows with the text at
// a width per character that depends on the interface language, up to a cap, and it is centred
// over the table picture; its top stays where the design has it.
struct YakuBarPlace {
    int left;
    int width;
    bool operator==(const YakuBarPlace&) const = default;
};

constexpr int kYakuBarMaxWidth = 760;

// The pixels per character for TI18n.lang_id: 10 English, 16 Japanese, 12 any other.
int yaku_bar_char_width_f(int lang_id);
// Characters are UTF-16 code units, as the label counts them.
YakuBarPlace yaku_bar_place_f(const QString& text, int lang_id, double table_width);

} // namespace velmor
