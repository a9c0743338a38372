#pragma once

// A round as the log browser hands it to the replay: the setting, dice and seat lines of a
// scripted deal and the moves of the scripts' four-player hand (or the moves given).

#include "deal_lines.h"
#include "play_lines.h"
#include "game/controllers/replay_driver.h"

#include <optional>

namespace velmor::test {

inline ReplayRoundLines replay_round(const DealScript& deal = deal_script(false),
                                     const std::optional<QStringList>& steps = std::nullopt)
{
    const QStringList start = deal.lines();
    ReplayRoundLines r;
    r.command_setting = start.at(1);
    r.dice_line = start.at(2);
    r.command_ba_setting = start.at(3);
    r.command_pai_setting = start.at(4);
    r.steps = steps ? *steps : four_player_play_lines();
    return r;
}

} // namespace velmor::test
