#include "app/replay_wiring.h"

#include "game/controllers/mahjong_engine_replay.h"
#include "game/controllers/replay_driver.h"

namespace velmor {

void prepare_replay_controller_p(TMahjongEngine_replay& mj, const ReplayRoundSetup& setup)
{
    mj.haihu = setup.haihu;
    mj.round = setup.round;
    mj.round_count = setup.round_count;
    // The reset comes before the flags, so that it cannot undo them.
    mj.initMJ_p();
    mj.myname = setup.myname;
    mj.frontName = setup.myname;
    mj.audience = true;
    if (mj.tiles136)
        mj.tiles136->show_tehai_of.fill(true);
    mj.sanma_c = setup.sanma_c;
    if (setup.wareme_c)
        mj.wareme_c = *setup.wareme_c;
    for (std::size_t i = 0; i < 4; ++i) {
        if (setup.tip[i])
            mj.tip[i] = QString::number(*setup.tip[i]);
        if (setup.heikin_jyuni[i])
            mj.heikin_jyuni[i] = *setup.heikin_jyuni[i];
        if (setup.country[i])
            mj.country[i] = *setup.country[i];
    }
    show_left_seat_p(mj.refs, setup.sanma_c);
}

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

void ReplayHandOverAdapter::show_round_buttons_p()
{
    driver_.set_round_buttons();
    showWindow_();
}

} // namespace velmor
