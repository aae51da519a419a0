// A lock on a data folder, held only for the moments in which this process opens or writes the
// store there, so that copies of the program on one folder take turns and never shut each other
// out: an advisory lock on a file in the folder, held for as long as this object lives. The system
// drops the lock of a process that dies, however it dies, so a killed copy blocks no other. The
// lock file is never removed, so that every copy locks the same file.
#pragma once

#include <chrono>
#include <filesystem>

#include "platform/core/Fault.h"

namespace engine {

class FolderLock {
 public:
  // Takes the lock on `folder`, which must exist, trying again every few milliseconds for up to
  // `wait` while another process holds it; else why it is not held: the lock file cannot be made
  // or locked, or the wait ran out.
  static Result<FolderLock> take(const std::filesystem::path& folder, std::chrono::milliseconds wait);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_ = -1;
};

}  // namespace engine
