/*
 * Runs a command through a shell pipe, splits its standard error into lines and decodes how it
 * ended.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdio>

namespace testing_support {

ProgramRun runForErrors(const std::string& command) {
  ProgramRun run;
  // The order matters: stderr joins the pipe before stdout is discarded; swapped, both would be
  // lost.
  FILE* pipe = popen(("(" + command + ") 2>&1 >/dev/null").c_str(), "r");
  if (!pipe) return run;
  std::string line;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    run.errors.push_back(line);
    line.clear();
  }
  // Keeps a last line that has no newline.
  if (!line.empty()) run.errors.push_back(line);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace testing_support
