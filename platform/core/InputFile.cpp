#include "platform/core/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

// What keeps `status` from being read as an input file.
Fault refusal(const struct stat& status, std::uintmax_t limit) {
  if (S_ISDIR(status.st_mode)) return Fault("is a folder, not a file");
  if (!S_ISREG(status.st_mode)) return Fault("is not a regular file");
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > limit)
    return Fault("is larger than " + std::to_string(limit >> 20) + " MiB (" + std::to_string(size) + " bytes)");
  return {};
}

}  // namespace

Result<std::string> readInputFile(const std::filesystem::path& path, std::uintmax_t limit) {
  // Looked at before it is opened, since opening a device may already do something, and again
  // once open, in case another file took its place meanwhile. Opening never waits: a pipe
  // without a writer would block the open itself.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return Fault("cannot be read");
  if (Fault refused = refusal(status, limit)) return refused;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
    if (descriptor >= 0) ::close(descriptor);
    return Fault("cannot be read");
  }
  Fault problem = refusal(status, limit);
  // No more than the size found, even if the file grows meanwhile.
  std::string bytes(problem ? 0 : static_cast<std::size_t>(status.st_size), '\0');
  std::size_t done = 0;
  while (!problem && done < bytes.size()) {
    const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
    if (got > 0) done += static_cast<std::size_t>(got);
    else if (got == 0 || errno != EINTR) problem = Fault("cannot be read");
  }
  ::close(descriptor);
  if (problem) return problem;
  return bytes;
}

}  // namespace engine
