// The game-message interpreter's table-state messages: seats, hand start, deal, dice, rules, the action buttons, recovery.

#include "game/mahjong_client.h"

namespace velmor {
} // namespace velmor
