#include "platform/core/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kTemporaryPrefix = ".rebound-tmp-";

std::string folderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// Removes the temporary files in `folder` whose process is gone: a kill between making one and
// renaming it leaves it behind. A number that a new process took again keeps its file till later.
void removeStaleTemporaries(const std::string& folder) {
  DIR* entries = ::opendir(folder.c_str());
  if (!entries) return;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(kTemporaryPrefix)) continue;
    const long process = std::strtol(name.data() + kTemporaryPrefix.size(), nullptr, 10);
    if (process <= 0 || ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH) continue;
    struct stat status {};
    const std::string file = folder + "/" + std::string(name);
    if (::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(file.c_str());
  }
  ::closedir(entries);
}

// A rename lasts only once the folder that holds it reaches the disk. Folders that cannot be
// synced (some file systems refuse) keep what the system gives them.
bool syncFolder(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return true;
  const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL || errno == EROFS;
  ::close(descriptor);
  return synced;
}

}  // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {
  if (path_.empty()) {
    fault_ = Fault("cannot write a file with an empty name");
    return;
  }
  struct stat target;
  if (::stat(path_.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    fault_ = Fault("cannot replace " + path_ + ": it is not a regular file");
    return;
  }
  const std::string folder = folderOf(path_);
  removeStaleTemporaries(folder);
  temporary_ = folder + "/" + std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-XXXXXX";
  int fd = mkstemp(temporary_.data());
  if (fd < 0) {
    temporary_.clear();
    fail("cannot create");
    return;
  }
  // mkstemp makes the file private; the target gets the mode any new file of this user gets.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  file_ = fdopen(fd, "wb");
  if (!file_) {
    ::close(fd);
    fail("cannot open");
  }
}

AtomicFile::~AtomicFile() {
  if (file_) std::fclose(file_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void AtomicFile::fail(const char* what) {
  if (!fault_) fault_ = Fault(std::string(what) + " " + path_ + ": " + std::strerror(errno));
}

bool AtomicFile::write(std::string_view bytes) {
  if (!file_ || fault_) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail("cannot write");
  return !fault_;
}

Fault AtomicFile::commit() {
  if (!file_) return fault_;
  // Buffered writes and a full disk show up only at the flush or the sync.
  if (!fault_ && (std::ferror(file_) || std::fflush(file_) != 0)) fail("cannot write");
  if (!fault_ && ::fsync(fileno(file_)) != 0) fail("cannot write");
  if (std::fclose(file_) != 0) fail("cannot write");
  file_ = nullptr;
  if (!fault_ && std::rename(temporary_.c_str(), path_.c_str()) != 0) fail("cannot replace");
  if (!fault_) temporary_.clear();
  if (!fault_ && !syncFolder(folderOf(path_))) fail("cannot write");
  return fault_;
}

Fault writeFileAtomically(const std::string& path, std::string_view bytes) {
  AtomicFile file(path);
  file.write(bytes);  // a failed write is told by the commit
  return file.commit();
}

}  // namespace engine
