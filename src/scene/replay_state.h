#pragma once

namespace velmor {

// The replay controller's fields that the live table does not have and the replay scene reads.
// They sit in the shared table state, so the scene reads them as `mj.replay.warepon_taku`; on the
// live table they keep their initial values.
struct ReplayState {
    // One more dora indicator is open from the start of a hand.
    bool warepon_taku = false;
    // Switches that nothing sets in the viewer: they stay false for the whole run.
    bool bool_show_maisu = false;
    bool bool_sutehai_glow_on = false;
};

} // namespace velmor
