#include "game/line_readers.h"

#include "base/log_categories.h"
#include "base/numbers.h"
#include "base/tile_code.h"
#include "game/table_limits.h"
#include "media/tile_pictures.h"
#include "scene/table_state.h"

#include <cmath>

namespace velmor {

QString rating_text_f(FieldReader& fields, const QStringList& sl, int i)
{
    bool ok = false;
    const double v = fields.text(sl, i, "seat rating").toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::abs(v) > 1e9)
        throw MessageFieldError("seat rating: no number");
    return QString::number(round_half_even(v));
}

int tile_field_f(FieldReader& fields, const QStringList& sl, int i, const char* handling)
{
    const int code = fields.number(sl, i, handling);
    if (!is_face_code(code)) {
        qCDebug(lcGame) << handling << "field" << i << "is no tile code:" << code;
        throw MessageFieldError(std::string(handling) + ": no tile code");
    }
    return code;
}

void read_seat_head_f(TableState& mj, FieldReader& fields, const QStringList& sl, int n)
{
    const int names = 1, points = 1 + n, rates = 1 + 2 * n, winds = 1 + 3 * n;
    std::array<QString, 4> name = mj.name;
    std::array<int, 4> point = mj.point;
    for (int i = 0; i < n; ++i) {
        name[i] = table_name(fields.text(sl, names + i, "seat names"), "seat name");
        point[i] = fields.number(sl, points + i, "seat points");
    }
    mj.name = name;
    mj.point = point;
    quietly(lcGame, QStringLiteral("seat ratings"), [&] {
        std::array<QString, 4> rate = mj.rate;
        for (int i = 0; i < n; ++i)
            rate[i] = rating_text_f(fields, sl, rates + i);
        mj.rate = rate;
    });
    std::array<int, 4> kaze{};
    for (int i = 0; i < n; ++i) {
        kaze[i] = fields.number(sl, winds + i, "seat winds");
        if (!in_range(kaze[i], n))
            throw MessageFieldError("seat winds: out of range");
    }
    for (int i = 0; i < n; ++i)
        *mj.kaze_of(i) = kaze[i];
}

void read_hand_f(TableState& mj, FieldReader& fields, const QStringList& sl, int seat)
{
    std::array<int, 13> hand{};
    for (int k = 0; k < 13; ++k)
        hand[static_cast<std::size_t>(k)] = tile_field_f(fields, sl, 1 + 13 * seat + k, "deal");
    mj.haipai[static_cast<std::size_t>(seat)] = hand;
}

void read_indicators_f(TableState& mj, FieldReader& fields, const QStringList& sl, bool sanma)
{
    const int first = sanma ? 40 : 53;
    std::array<int, 5> dora{}, uradora{};
    for (int k = 0; k < 5; ++k)
        dora[static_cast<std::size_t>(k)] = tile_field_f(fields, sl, first + k, "dora");
    for (int k = 0; k < 5; ++k)
        uradora[static_cast<std::size_t>(k)] = tile_field_f(fields, sl, first + 5 + k, "uradora");
    mj.dora = dora;
    mj.uradora = uradora;
}

std::array<bool, 8> rule_flags_f(const QStringList& sl)
{
    std::array<bool, 8> flags{};
    for (int i = 0; i < 8 && i + 1 < sl.size(); ++i)
        flags[static_cast<std::size_t>(i)] = sl[i + 1] == QLatin1String("1");
    return flags;
}

void apply_rule_flags_p(TableState& mj, const std::array<bool, 8>& flags)
{
    bool* const mine[8] = {&mj.tonpusen_c, &mj.east_south_game_c, &mj.sanma_c, &mj.wareme_c,
                           &mj.taikai_c,   &mj.red_c,             &mj.yakumansibari_c, &mj.syosinsya_c};
    for (int i = 0; i < 8; ++i)
        *mine[i] = flags[static_cast<std::size_t>(i)];
}

} // namespace velmor
