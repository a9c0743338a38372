#pragma once

#include "records/replay_hand_over.h"

#include <functional>

namespace velmor {

class ReplayDriver;
class TMahjongEngine_replay;

// The controller's part of a hand-over: the round count, the per-game reset, the record's owner at
// the bottom as a spectator who sees all four hands, the rule flags and the players' chips,
// average ranks and countries (a value the setup does not have stays as it was), and the left
// seat's panel and lamps by the table size.
void prepare_replay_controller_p(TMahjongEngine_replay& mj, const ReplayRoundSetup& setup);

// Takes rounds from the log browser into the replay: the controller's part first (pointed at the
// game and round, reset, viewpoint, rule flags, players, the left seat), then the driver's (the
// round's lines and the buttons), then the replay window is shown.
class ReplayHandOverAdapter final : public ReplayHandOverTarget {
public:
    ReplayHandOverAdapter(std::function<void(const ReplayRoundSetup&)> prepareController, ReplayDriver& driver,
                          std::function<void()> showWindow);

    void hand_over_round_p(const ReplayRoundSetup& setup) override;
    void show_round_buttons_p() override;

private:
    std::function<void(const ReplayRoundSetup&)> prepareController_;
    ReplayDriver& driver_;
    std::function<void()> showWindow_;
};

} // namespace velmor
