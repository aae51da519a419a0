// The engine's one log: plain lines, no levels, to standard error and to any capture.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Control characters and bytes that are not UTF-8 are written out (utf8::oneLine).
void log(std::string_view line);

// While a capture is installed every line also goes to it (tests read the log this way).
// Returns the previous capture so that captures can nest.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogCapture(LogSink sink);
// Stops the lines from also going to standard error (quiet tests and benchmarks).
void setLogToStderr(bool enabled);

}  // namespace engine
