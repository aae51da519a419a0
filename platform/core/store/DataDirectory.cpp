#include "platform/core/store/DataDirectory.h"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {
// An empty variable counts as unset.
std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
}  // namespace

std::filesystem::path defaultDataDirectory() {
  if (const std::string_view chosen = environment("REBOUND_DATA_DIR"); !chosen.empty()) return chosen;
  // The XDG rules ignore a relative data home.
  const std::filesystem::path dataHome = environment("XDG_DATA_HOME");
  if (dataHome.is_absolute()) return dataHome / "rebound";
  return std::filesystem::path(environment("HOME")) / ".local/share/rebound";
}

std::filesystem::path storeFileIn(const std::filesystem::path& dataDirectory) {
  return dataDirectory / "store.db";
}

}  // namespace engine
