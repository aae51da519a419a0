// Collects the engine's log lines for the lifetime of the object (and keeps them off stderr).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  std::size_t count(std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  engine::LogSink previous_;
};

}  // namespace testing_support
