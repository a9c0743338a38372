#pragma once

#include "game/controllers/mahjong_engine.h"
#include "game/interpreters/mahjong_client.h"

#include <memory>

namespace velmor::test {

// A live controller as the session makes one: it makes its interpreter at creation. A table
// window of a test is given it, and the test keeps it beyond the window.
inline std::unique_ptr<TMahjongEngine> live_controller()
{
    auto mj = std::make_unique<TMahjongEngine>();
    mj->make_client = TMahjongClient::factory();
    return mj;
}

} // namespace velmor::test
