// Asset files (scenes, pictures, sounds, fonts, settings) by path relative to the asset roots.
// Roots are searched in order: the build's generated assets first, then the source tree's assets/.
// REBOUND_ASSETS (a colon-separated list of folders) replaces the built-in roots.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

// The file for `relative`, or nothing when no root holds it.
std::optional<std::filesystem::path> find(std::string_view relative);
// The whole file for `relative`, or nothing when it is missing or unreadable.
std::optional<std::string> read(std::string_view relative);

const std::vector<std::filesystem::path>& roots();
void setRoots(std::vector<std::filesystem::path> roots);

}  // namespace engine::assets
