/*
 * Exercises a store that keeps values in memory and writes its changes to an SQLite file. Changes
 * make the store dirty, and they reach the file through flush(), saveNewChanges(), destruction or
 * replacement by another store. Tests that check the file therefore let go of the writing store
 * first, by leaving a scope or assigning an in-memory store, and then open the file afresh. Others
 * hold a lock, open a second copy or remove the file to see what happens to pending changes.
 */
#include "platform/core/store/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::KeyValueStore;
using ::testing::HasSubstr;
using Value = std::variant<int, float, std::string>;

// get_if gives null for the kinds the variant does not hold, so exactly one setter runs.
void put(KeyValueStore& store, const std::string& key, const Value& value) {
  if (const int* number = std::get_if<int>(&value)) store.setInt(key, *number);
  if (const float* real = std::get_if<float>(&value)) store.setFloat(key, *real);
  if (const std::string* text = std::get_if<std::string>(&value)) store.setString(key, *text);
}

// Reads `key` with the getter of `like`'s kind.
Value get(const KeyValueStore& store, const std::string& key, const Value& like) {
  if (std::holds_alternative<int>(like)) return store.getInt(key);
  if (std::holds_alternative<float>(like)) return store.getFloat(key);
  return store.getString(key);
}

bool same(const Value& a, const Value& b) {
  const float* x = std::get_if<float>(&a);
  const float* y = std::get_if<float>(&b);
  // NaN is unequal to itself, so a NaN read back needs its own test. The whole chain of && is the
  // condition; other values go to the variant's ==, which also fails when the kinds differ.
  return x && y && std::isnan(*x) ? std::isnan(*y) : a == b;
}

TEST(KeyValueStore, ValuesOfEveryKindSurviveReopening) {
  const std::vector<std::pair<std::string, Value>> samples = {
      {"zero", 0},
      {"largest", INT_MAX},
      {"smallest", INT_MIN},
      {"fraction", 0.1f},
      {"huge", -3.4e38f},
      {"denormal", std::numeric_limits<float>::denorm_min()},
      {"infinite", std::numeric_limits<float>::infinity()},
      {"not a number", std::numeric_limits<float>::quiet_NaN()},
      {"empty text", std::string()},
      {"accents", std::string("h\xc3\xa9llo \xe2\x9c\x93")},
      {"inner zero", std::string("a\0b", 3)},
      {"long text", std::string(10000, 'x')},
      {"", 7},
  };
  ScratchFolder folder;
  {
    // The scope closes the first store, so the values below can come only from the file.
    KeyValueStore store = KeyValueStore::open(folder / "store.db");
    for (const auto& [key, value] : samples) put(store, key, value);
    store.flush();
  }
  const KeyValueStore store = KeyValueStore::open(folder / "store.db");
  for (const auto& [key, value] : samples) {
    EXPECT_TRUE(same(get(store, key, value), value)) << "key '" << key << "'";
  }
}

TEST(KeyValueStore, MissingKeysAndOtherKindsReadAsTheDefault) {
  struct Case {
    const char* key;
    bool present;
    int asInt;
    float asFloat;
    const char* asString;
  };
  // A key read with the getter of another kind acts as if it were missing: "count" holds 3, but as
  // a float it gives the default -1. Only has() tells the two apart.
  const Case cases[] = {
      {"count", true, 3, -1, "none"},
      {"volume", true, -1, 0.5f, "none"},
      {"name", true, -1, -1, "Ada"},
      {"missing", false, -1, -1, "none"},
  };
  KeyValueStore store = KeyValueStore::inMemory();
  store.setInt("count", 3);
  store.setFloat("volume", 0.5f);
  store.setString("name", "Ada");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.has(c.key), c.present);
    EXPECT_EQ(store.getInt(c.key, -1), c.asInt);
    EXPECT_EQ(store.getFloat(c.key, -1), c.asFloat);
    EXPECT_EQ(store.getString(c.key, "none"), c.asString);
  }
  EXPECT_EQ(store.getInt("missing"), 0);
  EXPECT_EQ(store.getFloat("missing"), 0);
  EXPECT_EQ(store.getString("missing"), "");
  // Setting a value of another kind replaces the old one, so the key no longer reads as an
  // integer.
  store.setString("count", "three");
  EXPECT_EQ(store.getInt("count", -1), -1);
  EXPECT_EQ(store.getString("count"), "three");
}

TEST(KeyValueStore, IsDirtyOnlyAfterARealChange) {
  KeyValueStore store = KeyValueStore::inMemory();
  EXPECT_FALSE(store.dirty());
  store.setInt("best", 5);
  EXPECT_TRUE(store.dirty());
  store.flush();
  EXPECT_FALSE(store.dirty());
  // Writing the value a key already has, or removing a key that is not there, leaves nothing to
  // save.
  store.setInt("best", 5);
  store.remove("missing");
  EXPECT_FALSE(store.dirty());
  store.remove("best");
  EXPECT_TRUE(store.dirty());
  EXPECT_FALSE(store.has("best"));
  store.flush();
  // The store is already empty here, since "best" was removed and flushed, yet clearing still
  // counts as a change.
  store.clear();
  EXPECT_TRUE(store.dirty());
}

TEST(KeyValueStore, RemovalsAndClearingReachTheFile) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  {
    KeyValueStore store = KeyValueStore::open(file);
    store.setInt("a", 1);
    store.setInt("b", 2);
    store.setInt("c", 3);
    store.setInt("brief", 4);
    // Set and removed between two flushes, this key must leave no trace in the file.
    store.remove("brief");
    store.flush();
    store.remove("b");
    store.remove("c");
    // The removal of "c" and its new value are pending together, and the later one has to win: the
    // file ends with 30.
    store.setInt("c", 30);
  }  // destruction flushes
  {
    KeyValueStore store = KeyValueStore::open(file);
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_FALSE(store.has("b"));
    EXPECT_EQ(store.getInt("c"), 30);
    EXPECT_FALSE(store.has("brief"));
    store.clear();
    // Set after the clearing and before any flush, so the clearing must be written without taking
    // this value along.
    store.setInt("d", 4);
    store = KeyValueStore::inMemory();  // replacing a store flushes it
  }
  const KeyValueStore store = KeyValueStore::open(file);
  EXPECT_FALSE(store.has("a"));
  EXPECT_FALSE(store.has("c"));
  EXPECT_EQ(store.getInt("d"), 4);
}

// A lock held longer than the store waits: the changes stay pending, the failure is told once, and
// the next write after the lock goes lands them and says so.
TEST(KeyValueStore, AFailedWriteKeepsTheChangesUntilAWriteWorks) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  // With no time to wait for a lock, a blocked write fails at once instead of holding up the test.
  KeyValueStore store = KeyValueStore::open(file, std::chrono::milliseconds(0));
  store.setInt("best", 1);
  store.flush();

  sqlite3* otherWriter = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &otherWriter), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock right away, without changing anything.
  ASSERT_EQ(sqlite3_exec(otherWriter, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  testing_support::LogCapture log;
  store.setInt("best", 2);
  store.flush();
  // A new value makes saveNewChanges() try again. That attempt fails as well, but the log must
  // stay at one line.
  store.setInt("best", 3);
  store.saveNewChanges();
  EXPECT_TRUE(store.dirty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "store: cannot save to " + file.string() +
                                " (database is locked); the changes stay in memory and saving is tried again");
  store.saveNewChanges();  // nothing new: no attempt
  EXPECT_EQ(log.lines().size(), 1u);

  // Closing the connection rolls its open transaction back and so releases the lock.
  sqlite3_close(otherWriter);
  // Without a fresh change saveNewChanges() would make no attempt. The write this one sets off
  // also carries the 3 still pending for "best".
  store.setString("name", "Ada");
  store.saveNewChanges();
  EXPECT_FALSE(store.dirty());
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1], "store: saving to " + file.string() + " works again");
  store = KeyValueStore::inMemory();
  const KeyValueStore reopened = KeyValueStore::open(file);
  EXPECT_EQ(reopened.getInt("best"), 3);
  EXPECT_EQ(reopened.getString("name"), "Ada");
}

// Two copies on one file each write only what they changed: a key only one changes keeps its
// change, a key both change keeps the last write, and the best keeps the higher of the two.
TEST(KeyValueStore, TwoCopiesOnOneFileKeepEachOthersChanges) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  // The unnamed store is destroyed at the end of the statement, which flushes the 40 before either
  // copy opens the file.
  KeyValueStore::open(file).setInt("best", 40);
  testing_support::LogCapture log;
  KeyValueStore first = KeyValueStore::open(file), second = KeyValueStore::open(file);
  first.keepHighest("best");
  second.keepHighest("best");
  EXPECT_EQ(second.getInt("best"), 40);
  first.setInt("best", 95);
  first.setString("name", "Ada");
  first.setFloat("volume", 0.5f);
  first.flush();
  // 41 beats the 40 this copy read but not the 95 now in the file, so the highest has to be
  // decided against the file at the time of writing. The volume is not kept highest, so the later
  // 0.25 replaces 0.5.
  second.setInt("best", 41);  // it never saw 95
  second.setInt("launches", 3);
  second.setFloat("volume", 0.25f);
  second.flush();
  EXPECT_FALSE(first.dirty());
  EXPECT_FALSE(second.dirty());
  EXPECT_EQ(second.getInt("best"), 41) << "a copy keeps to its own values while it runs";
  first = KeyValueStore::inMemory();
  second = KeyValueStore::inMemory();
  const KeyValueStore merged = KeyValueStore::open(file);
  EXPECT_EQ(merged.getInt("best"), 95);
  EXPECT_EQ(merged.getString("name"), "Ada");
  EXPECT_EQ(merged.getInt("launches"), 3);
  EXPECT_EQ(merged.getFloat("volume"), 0.25f);
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
}

// A key kept highest takes an integer over another kind of value, and loses it to nothing else.
TEST(KeyValueStore, AKeyKeptHighestReplacesAValueOfAnotherKind) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  KeyValueStore::open(file).setString("best", "ninety");
  KeyValueStore store = KeyValueStore::open(file);
  store.keepHighest("best");
  // A negative number shows that the text is not compared as if it were 0, which would have beaten
  // -5.
  store.setInt("best", -5);
  store.flush();
  store = KeyValueStore::inMemory();
  // The default of 7 would show up if the key still held text or were gone.
  EXPECT_EQ(KeyValueStore::open(file).getInt("best", 7), -5);
}

// A file removed (or set aside by another copy) while a store has it open would swallow every
// later write: the store makes the file again and writes there.
TEST(KeyValueStore, AFileRemovedWhileOpenIsMadeAgainRatherThanWrittenIntoTheVoid) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  KeyValueStore store = KeyValueStore::open(file);
  store.setInt("best", 12);
  store.flush();
  // SQLite may keep a write-ahead log and a shared-memory file beside the database, so they go
  // too. On Linux a removed file can still be written through an open handle, so writes could
  // appear to succeed and yet be lost.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  store.setString("name", "Ada");
  store.flush();
  EXPECT_FALSE(store.dirty());
  store = KeyValueStore::inMemory();
  const KeyValueStore reopened = KeyValueStore::open(file);
  EXPECT_EQ(reopened.getString("name"), "Ada");
  // Only pending changes go into the new file. "best" was flushed before the removal, so it is not
  // written a second time, although this store had it in memory.
  EXPECT_FALSE(reopened.has("best")) << "what the removed file held went with it";
}

}  // namespace
