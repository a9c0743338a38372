#pragma once

#include "scene/interpreter_state.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace velmor {

class TMahjongEngine_replay;

// The replay interpreter as its controller sees it: the interpreter's fields and the two
// operations the controller calls. The interpreter implements it; the controller owns one, made
// by the factory the replay window gives, so the controller never knows the interpreter's class.
class ReplayInterpreterLink : public InterpreterState {
public:
    virtual ~ReplayInterpreterLink() = default;
    // One recorded line; false when it could not be applied as recorded.
    virtual bool process_p(const QStringList& sl, const QString& s) = 0;
    // Per-hand reset of the interpreter's own state.
    virtual void initKyoku_p() = 0;
};

// Makes the interpreter that drives the given replay controller.
using ReplayInterpreterFactory = std::function<std::unique_ptr<ReplayInterpreterLink>(TMahjongEngine_replay&)>;

} // namespace velmor
