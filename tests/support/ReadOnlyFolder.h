// Makes a folder read-only for as long as this object lives, in a way that root respects too: the
// immutable attribute where the file system has it (no file can be made, replaced or removed in
// the folder), else the permission bits. made() tells whether it worked, so that a test can skip.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace testing_support {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    descriptor_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    immutable_ = setImmutable(true);
    if (!immutable_) std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                                  std::filesystem::perm_options::remove, ignored_);
    const std::filesystem::path probe = folder_ / ".probe";
    const int made = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    made_ = made < 0;
    if (made >= 0) {
      ::close(made);
      std::filesystem::remove(probe, ignored_);
    }
  }
  ~ReadOnlyFolder() {
    if (immutable_) setImmutable(false);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                 ignored_);
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool made() const { return made_; }

 private:
  bool setImmutable(bool on) {
    int flags = 0;
    if (descriptor_ < 0 || ::ioctl(descriptor_, FS_IOC_GETFLAGS, &flags) != 0) return false;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ::ioctl(descriptor_, FS_IOC_SETFLAGS, &flags) == 0;
  }

  std::filesystem::path folder_;
  int descriptor_ = -1;
  bool immutable_ = false;
  bool made_ = false;
  std::error_code ignored_;
};

}  // namespace testing_support
