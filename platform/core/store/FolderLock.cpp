/*
 * Claims a data folder by taking an exclusive flock on a file inside it. The open descriptor
 * carries the claim, so it has one owner at a time and moves along with the object. The lock file
 * itself stays on disk; its presence alone means nothing.
 */
#include "platform/core/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

FolderLock FolderLock::claim(const std::filesystem::path& folder) {
  FolderLock lock;
  const std::filesystem::path file = folder / "rebound.lock";
  // Close-on-exec keeps a program started from this process from inheriting the descriptor and
  // holding the lock after we exit.
  lock.descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file left by an earlier copy in a folder that is now read-only still takes a lock.
  if (lock.descriptor_ < 0) lock.descriptor_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (lock.descriptor_ < 0) {
    lock.problem_ = "cannot make " + file.string() + ": " + std::strerror(errno);
    return lock;
  }
  if (::flock(lock.descriptor_, LOCK_EX | LOCK_NB) == 0) {
    lock.outcome_ = Outcome::Owned;
  } else if (errno == EWOULDBLOCK) {
    lock.outcome_ = Outcome::HeldByAnother;
  } else {
    lock.problem_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
  }
  return lock;
}

// The source gives up its descriptor; otherwise its destructor would close it and drop the lock
// just moved.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      outcome_(std::exchange(other.outcome_, Outcome::CannotLock)),
      problem_(std::move(other.problem_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // Gives up the claim held so far.
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    outcome_ = std::exchange(other.outcome_, Outcome::CannotLock);
    problem_ = std::move(other.problem_);
  }
  return *this;
}

// Closing the descriptor releases the lock.
FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine
