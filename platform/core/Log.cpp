/*
 * Writes each line to standard error, if enabled, and then to the capture, if one is set.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
// Built on first use, so logging works even during static initialization.
LogSink& capture() {
  static LogSink sink;
  return sink;
}
bool& toStderr() {
  static bool enabled = true;
  return enabled;
}
}  // namespace

void log(std::string_view line) {
  if (toStderr()) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (capture()) capture()(line);
}

LogSink setLogCapture(LogSink sink) {
  LogSink previous = std::move(capture());
  capture() = std::move(sink);
  return previous;
}

void setLogToStderr(bool enabled) { toStderr() = enabled; }

}  // namespace engine
