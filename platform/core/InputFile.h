// Reading a file that comes from outside the program: a scene, settings, a recording, a picture.
// Only a regular file is read, and only up to its reader's limit, so that a folder, a pipe that
// never ends, a device or a runaway file costs one line, never a hang or the memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/Fault.h"

namespace engine {

// The whole of the file at `path`, or the fault that stops it: it "cannot be read", "is a folder,
// not a file", "is not a regular file" (a device or a pipe), or "is larger than N MiB (M bytes)".
// Each is found out before a byte is read. The fault does not name the file: its reader does.
Result<std::string> readInputFile(const std::filesystem::path& path, std::uintmax_t limit);

}  // namespace engine
