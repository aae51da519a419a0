// Collects the engine log's lines while alive, keeping them off standard error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

class CapturedLog {
 public:
  CapturedLog() {
    // The sink holds `this`, so the object must not be copied or outlived by it. The earlier sink
    // is kept and put back on destruction, which lets captures nest if they end in reverse order.
    previous_ = engine::setLogCapture([this](std::string_view line) { lines_.emplace_back(line); });
    engine::setLogToStderr(false);
  }
  ~CapturedLog() {
    engine::setLogCapture(std::move(previous_));
    engine::setLogToStderr(true);
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  engine::LogSink previous_;
  std::vector<std::string> lines_;
};
