#include "platform/core/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

// What keeps `status` from being read as an input file; empty when nothing does.
std::string refusal(const struct stat& status, std::uintmax_t limit) {
  if (S_ISDIR(status.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(status.st_mode)) return "is not a regular file";
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > limit)
    return "is larger than " + std::to_string(limit >> 20) + " MiB (" + std::to_string(size) + " bytes)";
  return {};
}

}  // namespace

std::optional<std::string> readInputFile(const std::filesystem::path& path, std::uintmax_t limit,
                                         std::string& problem) {
  // Looked at before it is opened, since opening a device may already do something, and again
  // once open, in case another file took its place meanwhile. Opening never waits: a pipe
  // without a writer would block the open itself.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    problem = "cannot be read";
    return std::nullopt;
  }
  if (problem = refusal(status, limit); !problem.empty()) return std::nullopt;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
    if (descriptor >= 0) ::close(descriptor);
    problem = "cannot be read";
    return std::nullopt;
  }
  problem = refusal(status, limit);
  // No more than the size found, even if the file grows meanwhile.
  std::string bytes(problem.empty() ? static_cast<std::size_t>(status.st_size) : 0, '\0');
  std::size_t done = 0;
  while (problem.empty() && done < bytes.size()) {
    const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
    if (got > 0) done += static_cast<std::size_t>(got);
    else if (got == 0 || errno != EINTR) problem = "cannot be read";
  }
  ::close(descriptor);
  if (!problem.empty()) return std::nullopt;
  return bytes;
}

}  // namespace engine
