#include "app/replay_wiring.h"

#include "game/replay_driver.h"

namespace velmor {

ReplayHandOverAdapter::ReplayHandOverAdapter(std::function<void(const ReplayRoundSetup&)> prepareController,
                                             ReplayDriver& driver, std::function<void()> showWindow)
    : prepareController_(std::move(prepareController)), driver_(driver), showWindow_(std::move(showWindow))
{
}

void ReplayHandOverAdapter::hand_over_round_p(const ReplayRoundSetup& setup)
{
    prepareController_(setup);
    driver_.hand_over_p(setup.lines);
    showWindow_();
}

} // namespace velmor
