// This test program started again in one of its child roles (see StoreChildMain.cpp), with its
// standard input and output through pipes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

class ChildProcess {
 public:
  ChildProcess(std::string_view role, const std::filesystem::path& storeFile);
  // Kills a child still running, so that a failed test leaves no process behind.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next number the child reported; false once the child has closed its output.
  bool readNumber(int& number);
  // Sends the child a number on its standard input.
  bool tell(int number);
  void kill();
  // The exit status as a shell tells it: the exit code, or 128 plus the signal that ended it.
  int wait();

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  int input_ = -1;
};
