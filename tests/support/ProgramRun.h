// Runs a shell command and keeps what it wrote to standard error, line by line, and how it ended.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
  std::vector<std::string> errors;
  int status = -1;  // the exit status, or -1 when the program did not exit by itself
};

// Standard output goes nowhere.
ProgramRun runForErrors(const std::string& command);

}  // namespace testing_support
