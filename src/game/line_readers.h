#pragma once

#include "game/field_reader.h"

#include <QStringList>

#include <array>

namespace velmor {

struct TableState;

// Readers of the recorded and live server lines that both interpreters take the same way. Each
// takes its group whole or not at all: a missing or bad field throws (MessageFieldError) before
// anything of the group is written.

// The head of a player line "2" of n players (3 or 4): names, points, ratings (rounded, halves
// to even; a bad rating leaves the ratings only), seat winds 0..n-1.
void read_seat_head_f(TableState& mj, FieldReader& fields, const QStringList& sl, int n);

// A rating as the server writes it, rounded to the nearest integer (halves to even).
QString rating_text_f(FieldReader& fields, const QStringList& sl, int i);

// Field i as a tile code that has a picture.
int tile_field_f(FieldReader& fields, const QStringList& sl, int i, const char* handling);

// The 13 dealt tiles of server seat `seat` from a deal line "4" into haipai.
void read_hand_f(TableState& mj, FieldReader& fields, const QStringList& sl, int seat);
// The five dora and five ura-dora indicators of a deal line of that size.
void read_indicators_f(TableState& mj, FieldReader& fields, const QStringList& sl, bool sanma);

// The eight rule flags of an "r" line (a missing field is false), in the order tonpusen,
// east-south, three players, wall break, tournament, red tiles, yakuman limit, beginners; and the
// state's flags set from them.
std::array<bool, 8> rule_flags_f(const QStringList& sl);
void apply_rule_flags_p(TableState& mj, const std::array<bool, 8>& flags);

} // namespace velmor
