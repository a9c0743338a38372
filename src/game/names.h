#pragma once

#include <QString>

#include <functional>

namespace velmor {

class TI18n;

// A text lookup: an upper-case key to the text of the current language ("" when unknown).
using TextLookup = std::function<QString(const QString&)>;

// Lookups that turn the server's numeric yaku, hand-value, draw and dora ids into display texts.
// Shared by the live and the replay controllers and by the record lists. Each takes the lookup
// as a callable so that tests can give their own texts; the TI18n overloads call translate_f.

// "YAKU_<id>" for 0..54, with ids 13 and 14 exchanged; "" for any other id.
QString get_yaku_name_f(const TextLookup& tr, int yaku_id_);
// Below 60: "HAND_TYPE_0" with "[s]" := fu and "[t]" := han (any letter case);
// 60..68: "HAND_TYPE_1".."HAND_TYPE_9"; above: "".
QString get_agari_name_f(const TextLookup& tr, int agari_id_, int hu_, int han_);
// "DRAW_<id>" for 0..8; "" otherwise.
QString get_ryukyoku_name_f(const TextLookup& tr, int ryukyoku_id_);
// The text of "DORA", "×" and the count.
QString get_dora_name_f(const TextLookup& tr, int dora_);

// A recorded yaku text with its tokens replaced, letter case ignored: "{$YAKU_n}" (n 0..54) by
// the yaku name, "{$YAKU_DORA_n}" (n 0..30) by the dora name, "{$TAG_BS}" by the text of "TAG_BS".
QString expand_yaku_text_f(const TextLookup& tr, const QString& yaku);

// The round name of a round entry: "ROUND_TON_k" (ba 0) or "ROUND_NAN_k" (ba 1) for hand
// k 1..4 (nothing otherwise), then " " and "ROUND_HONBA_<honba>".
QString round_name_f(const TextLookup& tr, int ba, int kyoku, int honba);
// The text of "RULE_<rule_id>" (the rule id as it is written).
QString rule_name_f(const TextLookup& tr, const QString& rule_id);
// The text of "RANK_<rank>".
QString rank_name_f(const TextLookup& tr, const QString& rank);

// The same through the program's text lookup.
TextLookup text_lookup(TI18n& i18n);
QString get_yaku_name_f(TI18n& i18n, int yaku_id_);
QString get_agari_name_f(TI18n& i18n, int agari_id_, int hu_, int han_);
QString get_ryukyoku_name_f(TI18n& i18n, int ryukyoku_id_);
QString get_dora_name_f(TI18n& i18n, int dora_);

} // namespace velmor
