/*
 * Starts this same program as a child and talks to it in raw ints over two pipes. The constructor
 * keeps one end of each pipe for the parent, and the destructor kills and reaps a child not yet
 * waited for. Numbers sent before a kill can still be read after it.
 */
#include "tests/platform/core/store/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

extern char** environ;

ChildProcess::ChildProcess(std::string_view role, const std::filesystem::path& storeFile) {
  int pipe[2], in[2];
  // Close-on-exec keeps the pipe ends out of every child; only the copies made as standard input
  // and output below survive.
  if (pipe2(pipe, O_CLOEXEC) != 0 || pipe2(in, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "cannot make a pipe";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  std::string program = "/proc/self/exe", flag = "--store-child", roleName(role), file = storeFile.string();
  char* arguments[] = {program.data(), flag.data(), roleName.data(), file.data(), nullptr};
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ) != 0) {
    ADD_FAILURE() << "cannot start " << program;
    pid_ = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this end open, reading would never see the end of the child's output.
  close(pipe[1]);
  close(in[0]);
  output_ = pipe[0];
  input_ = in[1];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill();
    wait();
  }
  if (output_ >= 0) close(output_);
  if (input_ >= 0) close(input_);
}

bool ChildProcess::tell(int number) { return ::write(input_, &number, sizeof number) == sizeof number; }

bool ChildProcess::readNumber(int& number) {
  int value;
  std::size_t got = 0;
  // A pipe may deliver an int in pieces.
  while (got < sizeof value) {
    const ssize_t read = ::read(output_, reinterpret_cast<char*>(&value) + got, sizeof value - got);
    if (read <= 0) return false;
    got += static_cast<std::size_t>(read);
  }
  number = value;
  return true;
}

void ChildProcess::kill() { ::kill(pid_, SIGKILL); }

int ChildProcess::wait() {
  int status = 0;
  if (waitpid(pid_, &status, 0) != pid_) return -1;
  pid_ = -1;
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}
