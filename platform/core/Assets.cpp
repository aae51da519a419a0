/*
 * Resolves asset names to files by trying each root folder in order, and reads them whole. The
 * roots are one process-wide list, filled on first use from the environment or the built-in
 * folders; setRoots swaps its entire contents. read goes through find, while readFile takes its
 * path as given and never consults the roots.
 */
#include "platform/core/Assets.h"

#include <cstdlib>
#include <string>

#include "platform/core/InputFile.h"

namespace engine::assets {
namespace {

// The folder list that the environment gives, or null.
const char* rootsOfEnvironment() {
  // A variable that is set but empty counts as unset, so the next name is tried.
  for (const char* name : {"DEZIDUZADU_ASSETS", "REBOUND_ASSETS"})
    if (const char* list = std::getenv(name); list && *list) return list;
  return nullptr;
}

std::vector<std::filesystem::path> defaultRoots() {
  std::vector<std::filesystem::path> result;
  if (const char* env = rootsOfEnvironment()) {
    std::string_view list(env);
    // Empty items are dropped: "a::b" gives a and b. A list of colons alone gives no roots, since
    // the built-in ones serve only when neither variable holds text.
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

namespace {

// Judged by the text alone: a link inside a root is the installation's own business.
bool climbsOut(const std::filesystem::path& path) {
  // Normalising folds inner ".." steps first: "a/../b" becomes "b" and stays inside, while
  // "a/../../b" becomes "../b" and climbs out.
  const std::filesystem::path normal = path.lexically_normal();
  return !normal.empty() && *normal.begin() == "..";
}

}  // namespace

Fault outsideRoots(std::string_view relative) {
  const std::filesystem::path path{std::string(relative)};
  if (!path.has_root_path() && !climbsOut(path)) return {};
  return Fault("'" + std::string(relative) + "' leaves the asset folders");
}

std::optional<std::filesystem::path> find(std::string_view relative) {
  std::filesystem::path rel{std::string(relative)};
  if (!rel.is_absolute() && climbsOut(rel)) return std::nullopt;
  // Any file but a folder counts, so that reading it can tell why a device or a pipe is refused.
  auto isFile = [](const std::filesystem::path& path) {
    // With the error code, a failed status query does not throw; the path counts as absent and the
    // search moves on to the next root.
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
  if (!path) return std::nullopt;
  Result<std::string> bytes = readFile(*path);
  return bytes ? std::optional(*std::move(bytes)) : std::nullopt;
}

Result<std::string> readFile(const std::filesystem::path& path) { return readInputFile(path, kFileSizeLimit); }

}  // namespace engine::assets
