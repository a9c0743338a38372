#pragma once

#include "records/replay_hand_over.h"

#include <functional>

namespace velmor {

class ReplayDriver;

// Takes rounds from the log browser into the replay: the controller's part first (pointed at the
// game and round, reset, viewpoint, rule flags, players, the left seat), then the driver's (the
// round's lines and the buttons), then the replay window is shown.
class ReplayHandOverAdapter final : public ReplayHandOverTarget {
public:
    ReplayHandOverAdapter(std::function<void(const ReplayRoundSetup&)> prepareController, ReplayDriver& driver,
                          std::function<void()> showWindow);

    void hand_over_round_p(const ReplayRoundSetup& setup) override;

private:
    std::function<void(const ReplayRoundSetup&)> prepareController_;
    ReplayDriver& driver_;
    std::function<void()> showWindow_;
};

} // namespace velmor
