#pragma once

namespace velmor {

class PresentationHost;
struct TableRefs;
struct TableState;

// The turn-countdown panel the handlers show and hide (the scene writes its number), the
// difference panels' hover and the two red-tile switches.
class CountdownPanel {
public:
    CountdownPanel(TableState& mj, TableRefs& refs, PresentationHost& host) : mj(mj), refs(refs), host(host) {}
    TableState& mj;
    TableRefs& refs;
    PresentationHost& host;

    void show_timer_p();
    void hide_timer_p();

    // The pointer on the table's centre, a seat wind or a point counter shows the differences;
    // leaving hides them unless they are to stay shown.
    void hover_enter_p();
    void hover_leave_p();

    // A change of either red-tile box gives the decision its full time again, five times per
    // offer; a sixth change only beeps.
    void UseRed5CBChange() { red_box_change_p(); }
    void UseRed3CBChange() { red_box_change_p(); }

private:
    void red_box_change_p();
};

} // namespace velmor
