// Collects the engine's log lines for the life of a test, and keeps them off standard error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace engine::testing {

class CapturedLog {
 public:
  CapturedLog() : previous_(setLogCapture([this](std::string_view line) { lines_.emplace_back(line); })) {
    setLogToStderr(false);
  }
  ~CapturedLog() {
    setLogCapture(std::move(previous_));
    setLogToStderr(true);
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace engine::testing
