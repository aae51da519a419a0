#include "platform/core/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine::assets {
namespace {

std::vector<std::filesystem::path> defaultRoots() {
  std::vector<std::filesystem::path> result;
  if (const char* env = std::getenv("REBOUND_ASSETS"); env && *env) {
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
  result.emplace_back(REBOUND_GENERATED_ASSETS);
  result.emplace_back(REBOUND_SOURCE_ASSETS);
  return result;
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
  if (rel.is_absolute()) {
    std::error_code ec;
    return std::filesystem::is_regular_file(rel, ec) ? std::optional(rel) : std::nullopt;
  }
  for (const auto& root : rootList()) {
    std::error_code ec;
    auto candidate = root / rel;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> read(std::string_view relative) {
  auto path = find(relative);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return std::move(buffer).str();
}

}  // namespace engine::assets
