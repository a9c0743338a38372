#include "game/presentation/replay_yaku_bar.h"

#include "i18n/i18n.h"

#include <algorithm>
#include <cmath>

namespace velmor {

int yaku_bar_char_width_f(int lang_id)
{
    if (lang_id == TI18n::kEnglish)
        return 10;
    if (lang_id == TI18n::kJapanese)
        return 16;
    return 12;
}

YakuBarPlace yaku_bar_place_f(const QString& text, int lang_id, double table_width)
{
    const int width = int(std::min<qsizetype>(text.size() * yaku_bar_char_width_f(lang_id), kYakuBarMaxWidth));
    return {int(std::lround((table_width - width) / 2.0)), width};
}

} // namespace velmor
