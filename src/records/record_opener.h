#pragma once

#include "base/diagnostics.h"
#include "game/names.h"
#include "records/haihu_data.h"
#include "records/round_data.h"
#include "records/xml_record.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmor {

// An opened game record: the parsed document (kept for the round hand-over, which reads the
// players' countries through it) and one round entry per round read.
struct OpenedRecord {
    std::shared_ptr<XmlDocument> document;
    std::vector<std::shared_ptr<TRoundData>> rounds;
};

// A south game with many repeated hands stays below a hundred rounds; a record holding more
// than this is cut there.
inline constexpr int kMaxRounds = 1000;

// Reads the game's XML record into its chips and average ranks and into its rounds: as many as
// the header's round_count says, but only those the body holds (a count that differs is a line
// in debug) and at most kMaxRounds. Failures of single reads end their group as the record
// format allows and go to debug; a text that is no XML gives nothing (the two exception lines in
// debug).
std::optional<OpenedRecord> open_record(const std::shared_ptr<THaihuData>& haihu, const QString& xml,
                                        const TextLookup& tr, const DiagnosticSink& debug);

} // namespace velmor
