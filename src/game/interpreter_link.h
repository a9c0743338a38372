#pragma once

#include "scene/interpreter_state.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace velmor {

class TMahjongEngine;

// The live interpreter as its controller sees it: the interpreter's fields and the two
// operations the controller and the program call. The interpreter implements it; the controller
// owns one, made by the factory its creator gives, so the controller never knows the
// interpreter's class.
class InterpreterLink : public InterpreterState {
public:
    virtual ~InterpreterLink() = default;
    // One "m" line, or an "8" line without its "8": sl the split fields, s the line as received.
    virtual void process_p(const QStringList& sl, const QString& s) = 0;
    // Per-hand reset of the interpreter's own state.
    virtual void initKyoku_p() = 0;
};

// Makes the interpreter that drives the given controller.
using InterpreterFactory = std::function<std::unique_ptr<InterpreterLink>(TMahjongEngine&)>;

} // namespace velmor
