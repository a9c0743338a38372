#pragma once

namespace velmor {

struct TableState;

// The dealt hands as both tables load them, before the scene lays them out: the red-five and
// red-three flags cleared, every hand counter set to 13 entries, each server seat's dealt hand
// copied into the counter of its relative seat (a seat placed nowhere copies nothing), and the
// red tiles of the first 13 entries turned into their plain kinds with the seat's flag set.
// Three players leave the fourth hand out.
void load_dealt_hands_p(TableState& mj);

// The hand check: the red tiles of every entry of each hand turned into their plain kinds (the
// flags only set, never cleared), then each hand recounted and sorted.
void check_hands_p(TableState& mj);

} // namespace velmor
