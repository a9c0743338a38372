#pragma once

namespace velmor {

class TMahjongEngine;

// The turn-countdown panel the handlers show and hide (the scene writes its number), the
// difference panels' hover and the two red-tile switches.
class CountdownPanel {
public:
    explicit CountdownPanel(TMahjongEngine& mj) : mj(mj) {}
    TMahjongEngine& mj;

    void show_timer_p();
    void hide_timer_p();
};

} // namespace velmor
