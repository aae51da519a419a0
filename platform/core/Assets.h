// Asset files (scenes, pictures, sounds, fonts, settings) by path relative to the asset roots,
// which are searched in order. They are the program's built-in roots (builtInRoots) unless
// DEZIDUZADU_ASSETS, a colon-separated list of folders, names others (REBOUND_ASSETS is its
// older name, read when it is not set).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fault.h"

namespace engine::assets {

// Files above this size are refused unread: no scene or settings file comes anywhere near it, and
// a runaway file must not fill the memory.
constexpr std::uintmax_t kFileSizeLimit = std::uintmax_t{64} << 20;

// The file for `relative` (anything but a folder), or nothing when no root holds it or its ".."
// climbs out of them. The program's own code may name a file by an absolute path; paths from
// files (scenes, build lists) are checked with outsideRoots first.
[[nodiscard]] std::optional<std::filesystem::path> find(std::string_view relative);
// Why `relative` names nothing inside the roots (an absolute path, or one whose ".." climbs out
// of them); no fault when it stays inside.
Fault outsideRoots(std::string_view relative);
// The whole file for `relative`, or nothing when it is missing or cannot be read (see readFile).
[[nodiscard]] std::optional<std::string> read(std::string_view relative);
// The whole of the file at `path`, as named, or what stops it (see readInputFile), with
// kFileSizeLimit as the limit.
Result<std::string> readFile(const std::filesystem::path& path);

const std::vector<std::filesystem::path>& roots();
void setRoots(std::vector<std::filesystem::path> roots);

// The roots that the program was built with: in the source tree, the build's generated assets
// and then assets/; in a program built with the installed package, the package's data folder.
// Each build defines it (cmake/AssetRoots.cpp.in), so that no installed library names a folder
// of the machine that built it.
std::vector<std::filesystem::path> builtInRoots();

}  // namespace engine::assets
