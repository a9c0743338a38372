#pragma once

#include <functional>

namespace velmor {

// Runs `run` once, when the event loop of the calling thread is next about to wait for events (at
// the end of a burst of work, or when a dialog's own loop starts to wait). False, and `run` is
// dropped, on a thread without an event loop: nothing waits there.
bool runWhenIdle(std::function<void()> run);

} // namespace velmor
