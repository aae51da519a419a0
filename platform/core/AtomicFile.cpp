/*
 * Replaces a file by filling a temporary one and renaming it over the target. The constructor
 * opens the temporary file, write adds to it, and commit flushes, syncs, closes and renames, in
 * that order. The first failure stays in error_ and keeps the rename from happening; the
 * destructor then removes the temporary file.
 */
#include "platform/core/AtomicFile.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {
  if (path_.empty()) {
    error_ = "cannot write a file with an empty name";
    return;
  }
  struct stat target;
  if (::stat(path_.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    error_ = "cannot replace " + path_ + ": it is not a regular file";
    return;
  }
  // Being beside the target keeps both names on one file system, which rename needs. mkstemp fills
  // in the X's in place.
  temporary_ = path_ + ".XXXXXX";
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

// Reads errno, so call it before anything else can change that.
void AtomicFile::fail(const char* what) {
  if (error_.empty()) error_ = std::string(what) + " " + path_ + ": " + std::strerror(errno);
}

bool AtomicFile::write(std::string_view bytes) {
  if (!file_ || !error_.empty()) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail("cannot write");
  return error_.empty();
}

bool AtomicFile::commit() {
  if (!file_) return false;
  // Buffered writes and a full disk show up only at the flush or the sync.
  if (error_.empty() && (std::ferror(file_) || std::fflush(file_) != 0)) fail("cannot write");
  if (error_.empty() && ::fsync(fileno(file_)) != 0) fail("cannot write");
  if (std::fclose(file_) != 0) fail("cannot write");
  // fclose ends the stream even when it fails; a pointer kept here would be closed again by the
  // destructor.
  file_ = nullptr;
  if (error_.empty() && std::rename(temporary_.c_str(), path_.c_str()) != 0) fail("cannot replace");
  // An empty name tells the destructor that nothing is left to unlink.
  if (error_.empty()) temporary_.clear();
  return error_.empty();
}

std::string writeFileAtomically(const std::string& path, std::string_view bytes) {
  AtomicFile file(path);
  file.write(bytes);
  file.commit();
  return file.error();
}

}  // namespace engine
