// fuzz_store_seeds FOLDER: writes the store fuzzer's first inputs into FOLDER: stores written by
// the store itself (empty, and holding values of every kind) and a database of some other program.
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/store/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

// The store closes its database before returning, which folds the write-ahead log into the file.
void writeStore(const fs::path& file, bool withValues) {
  engine::KeyValueStore store = engine::KeyValueStore::open(file);
  if (!withValues) return;
  store.setInt("bestScore", 1200);
  store.setInt("coins", -7);
  store.setFloat("musicVolume", 0.75f);
  store.setFloat("unset", std::nanf(""));
  store.setString("playerName", "Zoë");
  store.setString("long", std::string(300, 'x'));
  store.setInt("removed", 1);
  store.flush();
  store.remove("removed");
}

bool writeForeignDatabase(const fs::path& file) {
  sqlite3* database = nullptr;
  bool ok = sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
            sqlite3_exec(database,
                         "CREATE TABLE entries (key TEXT, value INTEGER);"
                         "INSERT INTO entries VALUES ('bestScore', 3);",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(database);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_store_seeds FOLDER\n");
    return 2;
  }
  engine::setLogToStderr(false);
  const fs::path out = argv[1];
  const fs::path work = out / "making";
  fs::create_directories(work);
  for (bool withValues : {false, true}) {
    const fs::path file = work / "store.db";
    writeStore(file, withValues);
    fs::copy_file(file, out / (withValues ? "store-with-values" : "store-empty"), fs::copy_options::overwrite_existing);
    fs::remove(file);
  }
  const bool foreign = writeForeignDatabase(work / "foreign.db");
  if (foreign) fs::copy_file(work / "foreign.db", out / "foreign-database", fs::copy_options::overwrite_existing);
  fs::remove_all(work);
  return foreign ? 0 : 1;
}
