#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/store/KeyValueStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::readBytes;

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// store opens it. Opening also truncates, so empty bytes leave a file of length zero.
void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// sqlite3_open creates a missing file, and sqlite3_exec runs all statements of the string in turn.
// A failure is recorded with EXPECT, not ASSERT, so the close below is still reached.
void runSql(const fs::path& file, const char* sql) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

// One way to spoil a store file. The name becomes part of a test name, so it must be unique and
// hold only letters, digits or underscores; make is a plain function pointer, so its lambda cannot
// capture.
struct Damage {
  const char* name;
  void (*make)(const fs::path& file);
};

const Damage kDamages[] = {
    {"GarbageBytes", [](const fs::path& file) { writeBytes(file, std::string(3000, 'Z') + "no database"); }},
    {"EmptyFile", [](const fs::path& file) { writeBytes(file, ""); }},
    {"AnotherSchema",
     [](const fs::path& file) {
       runSql(file, "CREATE TABLE scores (name TEXT, best INTEGER); INSERT INTO scores VALUES ('best', 7)");
     }},
    {"OurMarkOnOtherTables",  // the store's application id (see StoreFile.cpp) on tables of another shape
     [](const fs::path& file) {
       runSql(file, "PRAGMA application_id = 1382175604; CREATE TABLE entries (key TEXT, best INTEGER)");
     }},
    {"OurTableWithoutItsPrimaryKey",  // rows would pile up under one key and the wrong one be read
     [](const fs::path& file) {
       runSql(file,
              "PRAGMA application_id = 1382175604; CREATE TABLE entries (key TEXT NOT NULL, kind INTEGER NOT NULL, "
              "int_value INTEGER, float_value REAL, text_value TEXT); "
              "INSERT INTO entries VALUES ('best', 1, 95, NULL, NULL), ('best', 1, 6, NULL, NULL)");
     }},
    {"TruncatedStore",
     [](const fs::path& file) {
       {
         KeyValueStore store = KeyValueStore::open(file);
         store.setInt("best", 7);
         for (int i = 0; i < 300; ++i) store.setString("filler " + std::to_string(i), std::string(200, 'f'));
       }
       fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"LargerThanAStoreMayBe",  // sparse: it takes no disk
     [](const fs::path& file) {
       KeyValueStore::open(file).setInt("best", 7);
       fs::resize_file(file, (std::uintmax_t{64} << 20) + 1);
     }},
};

class DamagedStore : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsSetAsideWithOneLogLineAndTheStoreStartsEmpty) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  GetParam().make(file);
  // Taken before the store opens, because opening moves these bytes to another name. The log
  // capture also starts after the damage is made, as making the truncated file opens a store of
  // its own.
  const std::string damagedBytes = readBytes(file);
  testing_support::LogCapture log;
  {
    KeyValueStore store = KeyValueStore::open(file);
    EXPECT_EQ(store.getInt("best", -1), -1);
    store.setInt("best", 9);
  }
  const auto aside = folder / "store.db.damaged-1";
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], HasSubstr(aside.string()));
  EXPECT_EQ(readBytes(aside), damagedBytes);
  EXPECT_EQ(KeyValueStore::open(file).getInt("best"), 9);
  // The replacement file is a sound store, so opening it again adds no line.
  EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedStoreNames, NeverOverwriteAnEarlierDamagedFile) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  testing_support::LogCapture log;
  for (const char* bytes : {"first damage", "second damage"}) {
    writeBytes(file, bytes);
    (void)KeyValueStore::open(file);  // opening it sets the damaged file aside
  }
  EXPECT_EQ(readBytes(folder / "store.db.damaged-1"), "first damage");
  EXPECT_EQ(readBytes(folder / "store.db.damaged-2"), "second damage");
  EXPECT_EQ(log.lines().size(), 2u);
}

// The folder is the problem, not the file: nothing is set aside, the changes wait in memory, and
// they reach the file once the folder can be used.
TEST(UnusableFolder, KeepsTheChangesUntilTheFolderCanBeUsed) {
  struct Case {
    const char* name;
    const char* storePath;
    // Path removed later in the test to make the store's folder usable.
    const char* obstacle;
  };
  // Paths under a plain file cannot be created even by root, who ignores permission bits.
  const Case cases[] = {
      {"folder under a plain file", "plain-file/data/store.db", "plain-file"},
      {"store path taken by a folder", "taken/store.db", "taken/store.db"},
  };
  ScratchFolder folder;
  writeBytes(folder / "plain-file", "a file where a folder should be");
  fs::create_directories(folder / "taken/store.db");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = folder / c.storePath;
    testing_support::LogCapture log;
    KeyValueStore store = KeyValueStore::open(file);
    // Two failed flushes with different values: the later one must be kept, and the failure must
    // be logged once, not twice.
    for (int best : {3, 4}) {
      store.setInt("best", best);
      store.flush();
    }
    EXPECT_EQ(store.getInt("best"), 4);
    EXPECT_TRUE(store.dirty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], HasSubstr(file.string()));
    EXPECT_THAT(log.lines()[0], HasSubstr("the changes stay in memory and saving is tried again"));
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));

    // With the plain file gone, its "data" folder does not exist either, so the flush has to
    // create the folders as well as the file.
    fs::remove_all(folder / c.obstacle);
    store.flush();
    EXPECT_FALSE(store.dirty());
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[1], "store: saving to " + file.string() + " works again");
    store = KeyValueStore::inMemory();
    EXPECT_EQ(KeyValueStore::open(file).getInt("best"), 4);
  }
}

// A store in a folder that cannot be written is still read: its values are shown, and the changes
// wait in memory until the folder can be written again.
TEST(ReadOnlyFolder, TheStoreIsReadAndItsChangesWait) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  KeyValueStore::open(file).setInt("best", 95);
  testing_support::LogCapture log;
  {
    testing_support::ReadOnlyFolder readOnly(file.parent_path());
    if (!readOnly.made()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    KeyValueStore store = KeyValueStore::open(file);
    EXPECT_EQ(store.getInt("best"), 95);
    store.setInt("best", 96);
    store.flush();
    EXPECT_TRUE(store.dirty());
    EXPECT_TRUE(store.reportUnsaved());
    ASSERT_EQ(log.lines().size(), 1u) << "the failure is told once";
    EXPECT_THAT(log.lines()[0], HasSubstr("store: cannot save to " + file.string()));
    store = KeyValueStore::inMemory();
    EXPECT_EQ(KeyValueStore::open(file).getInt("best"), 95);
  }
}

// In a read-only folder where no store was ever kept, the line says why the lock file could not
// be made, not why a second way of opening it failed.
TEST(ReadOnlyFolder, ALockFileThatCannotBeMadeIsToldWithItsOwnReason) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  testing_support::LogCapture log;
  testing_support::ReadOnlyFolder readOnly(folder.path());
  if (!readOnly.made()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  KeyValueStore store = KeyValueStore::open(file);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], HasSubstr("cannot make " + (folder / "rebound.lock").string() + ": "));
  EXPECT_THAT(log.lines()[0], Not(HasSubstr("No such file or directory")));
}

}  // namespace
