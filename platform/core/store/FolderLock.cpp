#include "platform/core/detail/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace engine {
namespace {

// How long to sleep between tries: a copy holds the lock for about a millisecond per write.
constexpr std::chrono::milliseconds kRetryEvery{2};

// The lock file, opened without waiting and never through a link (a dangling one would make the
// file wherever it points); -1 with `problem` set when it cannot be.
int openLockFile(const std::filesystem::path& file, std::string& problem) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  const int error = errno;
  // A lock file left by an earlier copy in a folder that is now read-only still takes a lock.
  if (descriptor < 0) descriptor = ::open(file.c_str(), O_RDONLY | kFlags);
  if (descriptor < 0) {
    problem = "cannot make " + file.string() + ": " + std::strerror(error);
    return -1;
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    problem = "cannot lock " + file.string() + ": it is not a regular file";
    return -1;
  }
  return descriptor;
}

}  // namespace

FolderLock FolderLock::take(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
  FolderLock lock;
  const std::filesystem::path file = folder / "rebound.lock";
  lock.descriptor_ = openLockFile(file, lock.problem_);
  if (lock.descriptor_ < 0) return lock;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(lock.descriptor_, LOCK_EX | LOCK_NB) == 0) {
      lock.held_ = true;
      return lock;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      lock.problem_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
      return lock;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      lock.problem_ = "another program held " + file.string() + " for longer than " + std::to_string(wait.count()) +
                      " ms";
      return lock;
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      held_(std::exchange(other.held_, false)),
      problem_(std::move(other.problem_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    held_ = std::exchange(other.held_, false);
    problem_ = std::move(other.problem_);
  }
  return *this;
}

// Closing the descriptor releases the lock.
FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine
