#pragma once

#include "game/names.h"

#include <QString>

namespace velmor {

// One stored game: one row of table_sqlite_log with its display texts, plus the chips and
// average ranks that opening the record adds.
class THaihuData {
public:
    int folder = 0;       // 1 = favourite
    int index = 0;        // row number in the list query, 0 = oldest start_date
    long long row_id = 0; // the row's id, to read its XML record when the game is opened
    QString log_id;
    QString rule_id;
    QString user_id;
    QString user_id_meta;
    QString username_str;
    QString my_rank;
    QString my_point;
    QString complete_str;
    QString username1_str, username2_str, username3_str, username4_str;
    QString start_date_str, end_date_str;
    QString rank1_str, rank2_str, rank3_str, rank4_str;
    QString point1_str, point2_str, point3_str, point4_str;
    QString tip1_str, tip2_str, tip3_str, tip4_str;
    QString heikin_jyuni1_str, heikin_jyuni2_str, heikin_jyuni3_str, heikin_jyuni4_str;
    QString date_str;
    QString rule_str;
    QString result_str;
    QString player1_str, player2_str, player3_str, player4_str;
    bool bool_sanma = false;
    // The XML record; read from the database only when the game is opened.
    QString xml;
    bool xml_loaded = false;

    void on_create_p();
    // Builds date_str, rule_str, result_str and player1_str..player4_str; lang_id as TI18n's.
    void update_p(const TextLookup& tr, int lang_id);
    // 14 digits to "yyyy-m-d h:n", or the Japanese era form for lang_id 23; a text shorter than
    // 14 yields "", one that is no valid date the composed "yyyy/mm/dd hh:nn:ss".
    static QString to_datetime_string_f(const QString& text, int language);
    // The same always in the Japanese era form.
    static QString to_japanese_datetime_f(const QString& text);
};

} // namespace velmor
