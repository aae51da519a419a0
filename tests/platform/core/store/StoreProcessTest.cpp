#include <signal.h>

#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/store/KeyValueStore.h"
#include "tests/platform/core/store/ChildProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;

TEST(StoreAcrossProcesses, EachProcessReadsWhatTheLastOneWrote) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  {
    KeyValueStore store = KeyValueStore::open(file);
    store.setInt("launches", 40);
    store.setInt("gone", 1);
  }
  for (int launch = 0; launch < 2; ++launch) EXPECT_EQ(ChildProcess("count", file).wait(), 0);
  const KeyValueStore store = KeyValueStore::open(file);
  EXPECT_EQ(store.getInt("launches"), 42);
  EXPECT_EQ(store.getFloat("volume"), 0.25f);
  EXPECT_EQ(store.getString("name"), "Ada");
  EXPECT_FALSE(store.has("gone"));
}

// Another program holding the file's lock for a moment delays the write; it does not lose it.
TEST(StoreAcrossProcesses, AWriteWaitsForALockHeldForAMoment) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  KeyValueStore store = KeyValueStore::open(file);
  store.setInt("best", 25);
  store.flush();
  ChildProcess holder("hold-lock", file);
  int held = 0;
  ASSERT_TRUE(holder.readNumber(held));
  testing_support::LogCapture log;
  store.setInt("best", 178);
  store.flush();
  EXPECT_FALSE(store.dirty());
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
  EXPECT_EQ(holder.wait(), 0);
  store = KeyValueStore::inMemory();
  EXPECT_EQ(KeyValueStore::open(file).getInt("best"), 178);
}

// Three copies of the game at once on one folder: the stored best is the highest any reached, even
// though the copy with the lowest best writes last, and what each copy alone changed is kept.
TEST(StoreAcrossProcesses, ThreeCopiesOnOneFolderKeepTheBestOfTheThree) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  KeyValueStore::open(file).setInt("best", 50);
  int bests[3] = {};
  {
    ChildProcess copies[] = {{"play-1", file}, {"play-2", file}, {"play-3", file}};
    for (ChildProcess& copy : copies) {
      int read = 0;
      ASSERT_TRUE(copy.readNumber(read));
      EXPECT_EQ(read, 50);
    }
    for (ChildProcess& copy : copies) ASSERT_TRUE(copy.tell(1));
    for (int copy = 0; copy < 3; ++copy) {
      ASSERT_TRUE(copies[copy].readNumber(bests[copy])) << "copy " << copy + 1 << " did not end";
      EXPECT_EQ(copies[copy].wait(), 0) << "copy " << copy + 1 << " could not save";
    }
  }
  EXPECT_EQ(bests[0], 300);
  EXPECT_EQ(bests[2], 100) << "a copy keeps to its own best while it runs";
  const KeyValueStore store = KeyValueStore::open(file);
  EXPECT_EQ(store.getInt("best"), 300);
  for (int copy = 1; copy <= 3; ++copy)
    EXPECT_EQ(store.getInt("frames of copy " + std::to_string(copy)), copy * copy * 100);
}

// A writer killed at any moment leaves the last value it reported as committed, or the one it was
// writing, whole, and a store that opens cleanly: its claim on the folder died with it, so no
// line says that another copy uses the folder.
TEST(StoreCrashSafety, AKilledWriterLeavesItsLastCommitOrTheOneInFlight) {
  ScratchFolder folder;
  const auto file = folder / "store.db";
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> commitsBeforeKill(0, 40);
  int committed = 0;
  for (int kill = 0; kill < 200; ++kill) {
    {
      ChildProcess writer("climb", file);
      for (int commits = commitsBeforeKill(random); commits > 0 && writer.readNumber(committed); --commits) {
      }
      writer.kill();
      ASSERT_EQ(writer.wait(), 128 + SIGKILL) << "the writer stopped by itself";
      while (writer.readNumber(committed)) {
      }  // reported before the kill landed
    }
    testing_support::LogCapture log;
    const KeyValueStore store = KeyValueStore::open(file);
    const int best = store.getInt("best");
    ASSERT_TRUE(best == committed || best == committed + 1)
        << "kill " << kill << ": found " << best << " after commit " << committed;
    ASSERT_EQ(store.getString("best as text", "0"), std::to_string(best)) << "kill " << kill << ": torn";
    ASSERT_TRUE(log.lines().empty()) << log.lines()[0];
    committed = best;
  }
  EXPECT_GT(committed, 200);
  EXPECT_FALSE(fs::exists(folder / "store.db.damaged-1"));
}

}  // namespace
