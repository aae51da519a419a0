// The persistent store opened from arbitrary file contents: a damaged file is set aside with one
// log line and the store starts empty; whatever the file held, a value set and flushed afterwards
// is there when the store is opened again (unless the write was refused with a log line).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/store/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

fs::path folder;
std::vector<std::string> lines;

void fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  for (const auto& line : lines) std::fprintf(stderr, "  log: %s\n", line.c_str());
  std::abort();
}

bool logged(std::string_view fragment) {
  for (const auto& line : lines)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = fs::temp_directory_path() / ("rebound-store-fuzz-" + std::to_string(getpid()));
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  });
  engine::setLogToStderr(false);
  engine::setLogCapture([](std::string_view line) { lines.emplace_back(line); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fs::remove_all(folder);  // also the files set aside by the previous input
  fs::create_directories(folder);
  const fs::path file = folder / "store.db";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  lines.clear();
  const int marker = static_cast<int>(size);
  {
    engine::KeyValueStore store = engine::KeyValueStore::open(file);
    if (lines.size() > 1) fault("opening told more than one line");
    (void)store.getInt("bestScore");
    (void)store.getFloat("musicVolume", 1);
    (void)store.getString("playerName");
    (void)store.has("tutorialDone");
    store.setInt("fuzzMarker", marker);
    store.remove("musicVolume");
    store.flush();
  }
  const bool refused = logged("cannot");
  engine::KeyValueStore reopened = engine::KeyValueStore::open(file);
  if (!refused && reopened.getInt("fuzzMarker", -1) != marker) fault("a flushed value was lost");
  return 0;
}
