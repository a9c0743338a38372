#pragma once

#include "game/field_reader.h"
#include "scene/interpreter_state.h"

#include <QString>

namespace velmor {

class InterpreterHost;
class TMahjongEngine;

// The game-message interpreter of the live table: its fields (InterpreterState, which the
// controller, the window's sound gate and the scene read), the program it reaches through one
// interface, and the per-hand reset. The message handlers join it later, one file per group:
//   mahjong_client.cpp           dispatch, the per-hand reset
//   client_table_messages.cpp    table-state messages (seats, hand start, deal, rules, buttons)
//   client_moves.cpp             move and result messages, the combined point handlers
//   client_play.cpp              draw, discard and call handlers
//   client_results.cpp           win, draw and game-end handlers
//   client_info.cpp              substitute, turn and information handlers
class TMahjongClient : public InterpreterState {
public:
    explicit TMahjongClient(TMahjongEngine& mj) : mj(mj) {}

    TMahjongEngine& mj;
    // The lobby and table windows as the interpreter sees them; set by the program at start-up.
    InterpreterHost* program = nullptr;
    // Fields of the line being handled; missing ones are logged and counted.
    FieldReader fields;

    // Per-hand reset of the interpreter's own state.
    void initKyoku_p();
};

} // namespace velmor
