#include "records/round_data.h"

#include "base/diagnostics.h"
#include "base/log_categories.h"
#include "base/numbers.h"
#include "records/haihu_data.h"

namespace velmor {

void TRoundData::on_create_p()
{
    command_setting.clear();
    command_ba_setting.clear();
    command_pai_setting.clear();
    command_bulk.clear();
    str_saikoro.clear();
}

void TRoundData::update_p(const TextLookup& tr)
{
    round_info_str = round_name_f(tr, ba, kyoku, honba);
    quietly(lcRecords, QStringLiteral("TRoundData.update_p"), [&] {
        switch (result_type) {
        case 0:
            // Every round of this kind shows the plain draw name; ryukyoku_type is not consulted.
            result_str = get_ryukyoku_name_f(tr, 0);
            break;
        case 1:
            result_str = agari_username + QStringLiteral(" +") + IntToStrF(point);
            result_str += u' ' + expand_yaku_text_f(tr, yaku);
            break;
        case 2:
            result_str = tr ? tr(QStringLiteral("DRAW_1")) : QString();
            break;
        default:
            break;
        }
    });
}

QString TRoundData::to_datetime_string_f(const QString& text, int)
{
    return THaihuData::to_japanese_datetime_f(text);
}

} // namespace velmor
