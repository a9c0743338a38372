#include "base/idle_hook.h"

#include <QAbstractEventDispatcher>
#include <QPointer>

#include <utility>
#include <vector>

namespace velmor {

bool runWhenIdle(std::function<void()> run)
{
    QAbstractEventDispatcher* const loop = QAbstractEventDispatcher::instance();
    if (!loop)
        return false;
    // One connection to the thread's dispatcher; what waits is taken out before it runs, so that
    // a callback may ask to run again at the next wait.
    thread_local std::vector<std::function<void()>> waiting;
    thread_local QPointer<QAbstractEventDispatcher> watched;
    if (watched != loop) {
        watched = loop;
        QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, loop, [] {
            for (const std::function<void()>& f : std::exchange(waiting, {}))
                f();
        });
    }
    waiting.push_back(std::move(run));
    return true;
}

} // namespace velmor
