#pragma once

// The entry functions of the fuzz targets. The fuzzers and the replay test call the same ones, so
// a saved input replays exactly what the fuzzer ran. Each takes one input and returns what went
// wrong in words, or an empty text; a crash or a sanitizer report ends the process as usual.

#include "app/application.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace velmor::fuzz {

// Starts the whole client into app as the program starts it, headless: an in-memory secret store,
// no splash, the single-instance listener on any free port, and no quit dialog. Ends the process
// when the client does not start. The entries and the benchmarks that drive the client as they do
// start it here.
void startClient(std::optional<Application>& app);

// Bytes as the server connection receives them: cut into lines and dispatched into the real
// windows (login, lobby, log browser, live table), which are built once, offscreen, on a virtual
// clock and with a data folder of their own. Fails when the client opened a connection.
std::string serverLines(const std::uint8_t* data, std::size_t size);

// How many inputs so far made serverLines paint the table scene: the ones that left a shown item
// of it in a state it was never painted in.
long tablePaints();

// How many items those paints painted, all inputs together.
long tableItemsPainted();

// One statement as the server pushes it for the log browser (the entry sends it Base64-encoded,
// as the line carries it). Fails when the record database's schema or the data folder's list of
// files changed.
std::string pushedInsert(const std::uint8_t* data, std::size_t size);

// A game record's XML text, read by the log browser's opener and by the second reader; every
// round read is then replayed through the replay's interpreter.
std::string recordXml(const std::uint8_t* data, std::size_t size);

} // namespace velmor::fuzz
