#include "platform/core/Assets.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace engine::assets {
namespace {

// The folder list that the environment gives, or null.
const char* rootsOfEnvironment() {
  for (const char* name : {"DEZIDUZADU_ASSETS", "REBOUND_ASSETS"})
    if (const char* list = std::getenv(name); list && *list) return list;
  return nullptr;
}

std::vector<std::filesystem::path> defaultRoots() {
  std::vector<std::filesystem::path> result;
  if (const char* env = rootsOfEnvironment()) {
    std::string_view list(env);
    while (!list.empty()) {
      auto colon = list.find(':');
      auto item = list.substr(0, colon);
      if (!item.empty()) result.emplace_back(std::string(item));
      if (colon == std::string_view::npos) break;
      list.remove_prefix(colon + 1);
    }
    return result;
  }
  return builtInRoots();
}

std::vector<std::filesystem::path>& rootList() {
  static std::vector<std::filesystem::path> list = defaultRoots();
  return list;
}

}  // namespace

const std::vector<std::filesystem::path>& roots() { return rootList(); }

void setRoots(std::vector<std::filesystem::path> roots) { rootList() = std::move(roots); }

std::optional<std::filesystem::path> find(std::string_view relative) {
  std::filesystem::path rel{std::string(relative)};
  // Any file but a folder counts, so that reading it can tell why a device or a pipe is refused.
  auto isFile = [](const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
  };
  if (rel.is_absolute()) return isFile(rel) ? std::optional(rel) : std::nullopt;
  for (const auto& root : rootList()) {
    auto candidate = root / rel;
    if (isFile(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> read(std::string_view relative) {
  auto path = find(relative);
  std::string problem;
  return path ? readFile(*path, problem) : std::nullopt;
}

std::optional<std::string> readFile(const std::filesystem::path& path, std::string& problem) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  const std::uintmax_t size = fs::is_regular_file(status) ? fs::file_size(path, ec) : 0;
  if (ec || !fs::exists(status)) {
    problem = "cannot be read";
  } else if (fs::is_directory(status)) {
    problem = "is a folder, not a file";
  } else if (!fs::is_regular_file(status)) {
    problem = "is not a regular file";
  } else if (size > kFileSizeLimit) {
    problem = "is larger than 64 MiB (" + std::to_string(size) + " bytes)";
  } else {
    // No more than the size found above, even if the file grows meanwhile.
    std::string text(size, '\0');
    std::ifstream in(path, std::ios::binary);
    if (in.read(text.data(), static_cast<std::streamsize>(size)) && in.gcount() == static_cast<std::streamsize>(size)) {
      return text;
    }
    problem = "cannot be read";
  }
  return std::nullopt;
}

}  // namespace engine::assets
