// Collects the log lines written while it lives, and keeps them off standard error.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace engine::testing {

class CapturedLog {
 public:
  CapturedLog() : previous_(setLogCapture([this](std::string_view line) { lines.emplace_back(line); })) {
    setLogToStderr(false);
  }
  ~CapturedLog() {
    setLogCapture(previous_);
    setLogToStderr(true);
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

}  // namespace engine::testing
