#pragma once

#include <QString>

namespace velmor {

class TMahjongEngine;

// The game-message interpreter of the live table. This holds its state that the controller, the
// window's sound gate and the scene read; the message handlers join it later.
class TMahjongClient {
public:
    explicit TMahjongClient(TMahjongEngine& mj) : mj(mj) {}

    TMahjongEngine& mj;
    // The lines of the game so far are being applied (no sounds, no confirmations).
    bool recovering = false;
    // The player watches a table live.
    bool sync = false;
    bool checked_yaku = false;
    QString yakuman_string;
    bool bool_after_saisen = false;

    // Per-hand reset of the interpreter's own state.
    void initKyoku_p();
};

} // namespace velmor
