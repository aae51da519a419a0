// The test program's entry. Started as `--store-child ROLE FILE` by a test it plays one of the
// roles below against the store in FILE, so that tests can watch a real second process.
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

bool report(int number) { return write(STDOUT_FILENO, &number, sizeof number) == sizeof number; }

// Counts its launches and leaves a few values for the parent to read.
int countLaunch(const fs::path& file) {
  engine::KeyValueStore store = engine::KeyValueStore::open(file);
  store.setInt("launches", store.getInt("launches") + 1);
  store.setFloat("volume", 0.25f);
  store.setString("name", "Ada");
  store.remove("gone");
  store.flush();
  return 0;
}

// Raises the best score forever, with a copy as text that must always agree with it, reporting each
// value once it is committed; the parent kills it.
int climb(const fs::path& file) {
  engine::KeyValueStore store = engine::KeyValueStore::open(file);
  for (int best = store.getInt("best");;) {
    store.setInt("best", ++best);
    store.setString("best as text", std::to_string(best));
    store.flush();
    if (!report(best)) return 1;
  }
}

// Copy `copy` (1 to 3) of the game on a shared folder. It opens the store, reports the best it
// read and waits for a word on its standard input, so that every copy has read the store before
// any plays. Then its score climbs to a peak of its own over frames of its own, the lowest peak
// over the most frames, so that it likely writes last. Like the game it keeps its best (a higher
// score replaces it, saved at the end of the frame) and counts under a key of its own; it reports
// its best once everything is saved.
int play(const fs::path& file, int copy) {
  engine::KeyValueStore store = engine::KeyValueStore::open(file);
  store.keepHighest("best");
  int go = 0;
  if (!report(store.getInt("best")) || read(STDIN_FILENO, &go, sizeof go) != sizeof go) return 1;
  const int peak = 400 - 100 * copy, frames = copy * copy * 100;
  for (int frame = 1; frame <= frames; ++frame) {
    const int score = peak * frame / frames;
    if (score > store.getInt("best")) store.setInt("best", score);
    store.setInt("frames of copy " + std::to_string(copy), frame);
    store.saveNewChanges();
  }
  store.flush();
  return report(store.getInt("best")) && !store.dirty() ? 0 : 1;
}

// Another program that holds the file's write lock for a moment, reporting once it holds it.
int holdLock(const fs::path& file) {
  sqlite3* database = nullptr;
  bool held = sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
              sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK && report(1);
  if (held) std::this_thread::sleep_for(std::chrono::milliseconds(300));
  held = held && sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(database);
  return held ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--store-child") {
    const std::string_view role = argv[2];
    const fs::path file = argv[3];
    if (role == "count") return countLaunch(file);
    if (role == "climb") return climb(file);
    if (role.starts_with("play-")) return play(file, role.back() - '0');
    if (role == "hold-lock") return holdLock(file);
    return 2;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
