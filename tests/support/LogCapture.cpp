/*
 * While an instance lives, a callback appends each log line to lines_ for the queries to search;
 * destruction restores the earlier sink and turns stderr output on.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
  previous_ = engine::setLogCapture([this](std::string_view line) { lines_.emplace_back(line); });
  engine::setLogToStderr(false);
}

LogCapture::~LogCapture() {
  engine::setLogCapture(std::move(previous_));
  engine::setLogToStderr(true);
}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

std::size_t LogCapture::count(std::string_view fragment) const {
  std::size_t n = 0;
  // Counts lines, not occurrences: a fragment found twice in one line adds one.
  for (const auto& l : lines_) n += l.find(fragment) != std::string::npos;
  return n;
}

}  // namespace testing_support
