// Asset files (scenes, pictures, sounds, fonts, settings) by path relative to the asset roots.
// Roots are searched in order: the build's generated assets first, then the source tree's assets/.
// REBOUND_ASSETS (a colon-separated list of folders) replaces the built-in roots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

// Files above this size are refused unread: no scene or settings file comes anywhere near it, and
// a runaway file must not fill the memory.
constexpr std::uintmax_t kFileSizeLimit = std::uintmax_t{64} << 20;

// The file for `relative` (anything but a folder), or nothing when no root holds it.
std::optional<std::filesystem::path> find(std::string_view relative);
// The whole file for `relative`, or nothing when it is missing or cannot be read (see readFile).
std::optional<std::string> read(std::string_view relative);
// The whole of the file at `path`, as named, or nothing with `problem` saying what stops it: it
// "cannot be read", "is a folder, not a file", "is not a regular file" (a device or a pipe, which
// could be endless), or "is larger than 64 MiB". Each is found out before anything is read.
std::optional<std::string> readFile(const std::filesystem::path& path, std::string& problem);

const std::vector<std::filesystem::path>& roots();
void setRoots(std::vector<std::filesystem::path> roots);

}  // namespace engine::assets
