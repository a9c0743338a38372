#pragma once

#include <QEventLoop>
#include <QTimer>

namespace velmor::test {

// Lets the event loop wait once, as the program's loop does between two reads: what runs when the
// loop is about to wait (the record files' closes, held chat lines) runs.
inline void waitOnce()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace velmor::test
