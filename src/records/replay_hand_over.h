#pragma once

#include "base/diagnostics.h"
#include "game/controllers/replay_driver.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace velmor {

class THaihuData;
class TRoundData;
class XmlDocument;

// Everything the replay takes from the log browser for one round, read once at the hand-over.
// A value left empty keeps what the replay had (its read failed, or the game has no such seat).
struct ReplayRoundSetup {
    std::shared_ptr<THaihuData> haihu;
    std::shared_ptr<TRoundData> round;
    int round_count = 0;
    // The player the record was sent to, shown at the bottom.
    QString myname;
    bool sanma_c = false;
    // Empty when the game has no rule id.
    std::optional<bool> wareme_c;
    std::array<std::optional<int>, 4> tip{};
    std::array<std::optional<QString>, 4> heikin_jyuni{};
    std::array<std::optional<int>, 4> country{};
    ReplayRoundLines lines;
};

// What the log browser hands a round to. Implemented where the replay lives.
class ReplayHandOverTarget {
public:
    virtual ~ReplayHandOverTarget() = default;
    // Points the replay at the game and round, resets it, runs the round's dice and setting lines
    // and shows the replay window.
    virtual void hand_over_round_p(const ReplayRoundSetup& setup) = 0;
    // With no game or round to hand over: the round buttons set for the log browser's round and
    // the replay window shown, with whatever it showed before.
    virtual void show_round_buttons_p() = 0;
};

// True for the rule ids of games played with the wall-break rule.
bool wareme_rule_f(const QString& rule_id);

// The round's recorded lines as the replay runs them: the dice line from the pieces 3 to 5 of
// command_bulk, the three setting lines, and the move text of piece 6 decoded into steps.
// A move text that cannot be decoded gives no steps (and a line in debug).
ReplayRoundLines replay_round_lines_f(const TRoundData& round, const DiagnosticSink& debug);

// The whole setup of one round of the opened game; document is the opened record (for the
// players' countries), or nullptr.
ReplayRoundSetup replay_round_setup_f(const std::shared_ptr<THaihuData>& haihu,
                                      const std::shared_ptr<TRoundData>& round, int round_count,
                                      XmlDocument* document, const DiagnosticSink& debug);

} // namespace velmor
