#pragma once

#include "game/names.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace velmor {

class THaihuData;

// One round of an opened game record: its summary, its recorded server lines and display texts.
class TRoundData {
public:
    // The game this round belongs to; shared so that a reload of the lists cannot free it.
    std::shared_ptr<THaihuData> haihu;
    int index = 0;
    int log_id = 0;
    int kyoku_id = 0;
    QString round_start_date, round_end_date;
    int saikoro1 = 0, saikoro2 = 0;
    int deoya_pos = 0;
    int waerme_pos = 0;
    int ba = 0;
    int kyoku = 0;
    int honba = 0;
    int riti = 0;
    int result_type = 0;
    QString ryukyoku_type;
    int agari_type = 0;
    int hu = 0, han = 0, dora = 0;
    QString yaku;
    int agari_pos = 0;
    int point = 0;
    QString tehai;
    QString agari_username;
    int round_start_point_player_1 = 0, round_start_point_player_2 = 0;
    int round_start_point_player_3 = 0, round_start_point_player_4 = 0;
    int round_final_point_player_1 = 0, round_final_point_player_2 = 0;
    int round_final_point_player_3 = 0, round_final_point_player_4 = 0;
    QString command_setting, command_ba_setting, command_pai_setting, command_bulk;
    // Set when the round is handed to the replay.
    QString str_saikoro;
    std::shared_ptr<QStringList> command_bulk_list;
    QString round_info_str;
    QString result_str;

    void on_create_p();
    // Builds round_info_str and result_str.
    void update_p(const TextLookup& tr);
    static QString to_datetime_string_f(const QString& text, int language);
};

} // namespace velmor
