#pragma once

#include <QString>

namespace velmor {

// Where protocol lines go: the game-server connection, or a recorder in tests.
// `s` is one line without its line end.
class LineSender {
public:
    virtual ~LineSender() = default;
    virtual void sendText_p(const QString& s) = 0;
};

} // namespace velmor
