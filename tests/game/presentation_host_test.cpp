// The countdown panel, the final result and the after-win chain built over a host of their own,
// without a controller: what they ask of the table goes through PresentationHost.

#include "game/presentation/countdown_panel.h"
#include "game/presentation/final_result.h"
#include "game/presentation/presentation.h"
#include "game/presentation/score_panels.h"
#include "game/presentation/stick_box.h"
#include "game/presentation/win_chains.h"
#include "game/presentation/win_presentation.h"
#include "game/sound_cues.h"
#include "game/table_refs.h"
#include "scene/interpreter_state.h"
#include "scene/table_state.h"
#include "scene/tiles136_logic.h"

#include "vg/vg_controls.h"
#include "vg/vg_stage.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

using namespace velmor;

namespace {

// A host that records what the components ask of it.
class RecordingHost : public PresentationHost {
public:
    InterpreterState state;
    bool keep_differences = false;
    int beeps = 0, clears = 0, hides = 0;
    std::vector<std::array<bool, 23>> shown;
    SoundCues sounds{live_sound_profile()};

    QString translate_f(const QString&) const override { return {}; }
    int digit_colour_f() const override { return 0; }
    bool keep_differences_shown_f() const override { return keep_differences; }
    void set_caption_p(const QString&) override {}
    const InterpreterState* interpreter_f() const override { return &state; }
    void clearAfterRon() override
    {
        ++clears;
        state.afterRon = false;
    }
    void show_buttons_p(const std::array<bool, 23>& values) override { shown.push_back(values); }
    void hide_buttons_p() override { ++hides; }
    void refusalBeep() override { ++beeps; }
    SoundCues& cues_f() override { return sounds; }
    void diagnostic_p(const QString&) override {}
};

std::vector<int> offered(const std::array<bool, 23>& values)
{
    std::vector<int> out;
    for (int i = 0; i < 23; ++i)
        if (values[static_cast<std::size_t>(i)])
            out.push_back(i);
    return out;
}

struct Components {
    test::VirtualClockScope clock;
    vg::TvgStage stage;
    TableState mj;
    TableRefs refs;
    std::unique_ptr<TTiles136Logic> tiles136; // no scene: the steps skip what they would draw
    RecordingHost host;
    ScorePanels score_panels{mj, refs, host, live_presentation()};
    WinChains chains{mj, refs, tiles136, host, live_presentation()};
    WinPresentation win{mj, tiles136, host, chains, score_panels};
    StickBox stick_box{mj, tiles136, host};
    FinalResult final_result{mj, refs, chains, host};
    CountdownPanel countdown{mj, refs, host};

    Components()
    {
        for (auto& panel : refs.panel_dif) {
            panel = new vg::TvgLabel(QString(), stage.root());
            panel->setVisible(false);
        }
        win.create_timers_p();
        stick_box.create_timers_p();
        final_result.create_timers_p();
    }
};

TEST(PresentationHost, TheSixthRedBoxChangeOfAnOfferBeepsThroughTheHost)
{
    Components c;
    c.mj.interval = 8;
    for (int change = 1; change <= 6; ++change) {
        c.mj.counter = 2;
        c.countdown.UseRed5CBChange();
        EXPECT_EQ(c.mj.counter, change <= 5 ? 8 : 2) << change;
        EXPECT_EQ(c.host.beeps, change <= 5 ? 0 : 1) << change;
    }
}

TEST(PresentationHost, TheDifferencesStayShownWhenTheHostKeepsThem)
{
    for (const bool keep : {false, true}) {
        Components c;
        c.host.keep_differences = keep;
        c.countdown.hover_enter_p();
        ASSERT_TRUE(c.refs.panel_dif[0]->isVisible());
        c.countdown.hover_leave_p();
        EXPECT_EQ(c.refs.panel_dif[0]->isVisible(), keep);
    }
}

TEST(PresentationHost, TheFinalResultOffersLeaveAndRematchThroughTheHost)
{
    Components c;
    c.mj.buttonArray[11] = true;
    c.final_result.on_timer_final2_p();
    ASSERT_EQ(c.host.shown.size(), 1U);
    EXPECT_EQ(offered(c.host.shown[0]), (std::vector<int>{12, 15}));
}

TEST(PresentationHost, OnlyTheFirstRiichiWinnerOfARonClearsTheUradoraTurn)
{
    Components c;
    c.host.state.afterRon = true;
    // Two winners on one discard, both in riichi.
    for (const int seat : {kMe, kToi}) {
        *c.mj.open_of(seat) = true;
        *c.mj.hand_point_of(seat) = 8000;
        *c.mj.riti_of(seat) = true;
    }
    c.win.timer_after_agari[0].start();
    c.clock.advance(800);
    EXPECT_EQ(c.host.clears, 1);
    EXPECT_FALSE(c.host.state.afterRon);
}

TEST(PresentationHost, TheAfterWinChainEndsOnTheNextButton)
{
    Components c;
    c.mj.audience = false;
    c.win.timer_after_agari[4].start();
    c.clock.advance(800);
    EXPECT_EQ(c.host.hides, 1);
    ASSERT_EQ(c.host.shown.size(), 1U);
    EXPECT_EQ(offered(c.host.shown[0]), (std::vector<int>{11}));
}

} // namespace
