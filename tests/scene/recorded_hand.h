#pragma once

#include "scene_fixture.h"

#include "scene/interpreter_state.h"

namespace velmor::test {

// A recorded hand's start: the hands, indicators and dice, and the interpreter's draw and kan steps.
struct RecordedHand : SceneFixture {
    InterpreterState client;

    // The replay's viewer is a spectator who sees every hand, as the log browser leaves it; the
    // live table's is a player.
    explicit RecordedHand(const SceneProfile& profile, const PictureStore* real = nullptr)
        : SceneFixture(profile, real)
    {
        scene->client = &client;
        if (profile.bool_replay) {
            state.audience = true;
            scene->show_tehai_of.fill(true);
        }
        state.red_c = true;
        state.dora = {3, 8, 16, 25, 29}; // the indicators of the five slots
        state.uradora = {9, 19, 28, 6, 7};
        state.saikoro1_me1 = 3;
        state.saikoro1_me2 = 4;
        state.tr.tehai = {0, 1, 4, 6, 10, 11, 12, 15, 16, 17, 24, 24, 31};
        state.trS.tehai = {2, 5, 8, 14, 18, 20, 21, 23, 25, 26, 27, 27, 32};
        state.trT.tehai = {3, 7, 9, 9, 13, 13, 19, 22, 28, 29, 31, 31, 31};
        state.trK.tehai = {2, 3, 5, 7, 8, 14, 18, 19, 20, 26, 33, 33, 33};
        state.red[kMe].haveRed5M = true; // the own 5m (4) is the red one
        for (TTehaiRecognizer* r : {&state.tr, &state.trS, &state.trT, &state.trK})
            r->count = static_cast<int>(r->tehai.size());
    }
    // A draw as the interpreter handles it: the dora glow off first, the kan's indicator after it.
    void draw(int seat, int code)
    {
        scene->effect_off_current_dora_p();
        scene->tumo_of_p(seat, code);
        if (client.afterKan) {
            scene->showKandora_p();
            client.afterKan = false;
        }
    }
    void kan_called()
    {
        ++scene->kanAll;
        client.afterKan = true;
    }
};

} // namespace velmor::test
