#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Utf8.h"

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

void log(std::string_view text) {
  // Whatever a line quotes (a file's name, a value read from it), it stays one line of plain
  // text: no line break splits it and no escape sequence reaches the terminal.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  const std::string cleaned = plain ? std::string() : utf8::oneLine(text);
  const std::string_view line = plain ? text : std::string_view(cleaned);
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
