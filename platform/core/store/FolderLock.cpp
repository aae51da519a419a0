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

// The lock file's descriptor, opened without waiting and never through a link (a dangling one
// would make the file wherever it points).
Result<int> openLockFile(const std::filesystem::path& file) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  const int error = errno;
  // A lock file left by an earlier copy in a folder that is now read-only still takes a lock.
  if (descriptor < 0) descriptor = ::open(file.c_str(), O_RDONLY | kFlags);
  if (descriptor < 0) return Fault("cannot make " + file.string() + ": " + std::strerror(error));
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return Fault("cannot lock " + file.string() + ": it is not a regular file");
  }
  return descriptor;
}

}  // namespace

Result<FolderLock> FolderLock::take(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
  const std::filesystem::path file = folder / "rebound.lock";
  Result<int> descriptor = openLockFile(file);
  if (!descriptor) return descriptor.fault();
  FolderLock lock(*descriptor);  // closes the file on every way out
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(lock.descriptor_, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno != EWOULDBLOCK && errno != EINTR) return Fault("cannot lock " + file.string() + ": " + std::strerror(errno));
    if (std::chrono::steady_clock::now() >= deadline)
      return Fault("another program held " + file.string() + " for longer than " + std::to_string(wait.count()) +
                   " ms");
    std::this_thread::sleep_for(kRetryEvery);
  }
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

// Closing the descriptor releases the lock.
FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine
