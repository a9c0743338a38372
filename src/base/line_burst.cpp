#include "base/line_burst.h"

#include "base/idle_hook.h"
#include "base/log_categories.h"

#include <utility>
#include <vector>

namespace velmor {

namespace {
struct HeldWrite {
    QPointer<QObject> owner;
    std::function<void()> write;
};

thread_local int depth = 0;
thread_local std::vector<HeldWrite> held;
thread_local bool idleRunAsked = false;
} // namespace

LineBurst::LineBurst() { ++depth; }

LineBurst::~LineBurst()
{
    --depth;
    runHeld();
}

bool LineBurst::active() { return depth > 0; }

void LineBurst::hold(QObject* owner, std::function<void()> write)
{
    if (!active()) {
        write();
        return;
    }
    held.push_back({owner, std::move(write)});
    if (!std::exchange(idleRunAsked, true))
        runWhenIdle([] {
            idleRunAsked = false;
            runHeld();
        });
}

void LineBurst::runHeld() noexcept
{
    // A write may hold another one; it runs in the same pass.
    while (!held.empty()) {
        for (HeldWrite& h : std::exchange(held, {})) {
            if (h.owner)
                quietly(lcConnection, QStringLiteral("held write"), h.write);
        }
    }
}

} // namespace velmor
