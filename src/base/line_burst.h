#pragma once

#include <QPointer>

#include <functional>

namespace velmor {

// The handling of one burst of received lines (every complete line of one read). A writer whose
// every write costs (a shown memo lays its last lines out again for each line appended) can hold
// its writes while a burst is handled and make them in one go when it ends. Bursts nest; the end
// of each runs every write held so far, in the order they were held, and so does a wait of the
// event loop inside a burst (a dialog's own loop), so that nothing shown waits on a dialog.
class LineBurst {
public:
    LineBurst();
    ~LineBurst();
    LineBurst(const LineBurst&) = delete;
    LineBurst& operator=(const LineBurst&) = delete;

    // Whether a burst is being handled on this thread.
    static bool active();
    // Runs `write` at the end of the burst, or at once when none is handled. A write whose owner
    // is gone by then does not run.
    static void hold(QObject* owner, std::function<void()> write);

private:
    static void runHeld() noexcept;
};

} // namespace velmor
