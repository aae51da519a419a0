// What the game does with a command line that it cannot carry out: one line, and exit status 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"

namespace {

using testing_support::runForErrors;

TEST(Program, RefusesWhatItCannotDoWithOneLineAndStatusTwo) {
  struct Case {
    const char* arguments;
    const char* error;
  };
  // Each row holds the arguments as typed in a shell, where '' gives an empty word, and the single
  // line expected in return.
  const Case cases[] = {
      {"--headless stray", "rebound: unexpected argument 'stray' (see rebound --help)"},
      {"--headless --frames 10 --at-frame 0",
       "rebound: --at-frame needs a whole number of frames from 1, got '0' (see rebound --help)"},
      {"--headless --at-frame 4000", "rebound: --at-frame 4000 is past the last frame (3600) (see rebound --help)"},
      {"--headless --data-dir ''", "rebound: --data-dir needs a name, got '' (see rebound --help)"},
      // With a display there, the program would open a window, which takes no screenshots.
      {"--screenshot shot.png", "rebound: --screenshot needs --headless (see rebound --help)"},
      {"--replay run.rec --frames 10", "rebound: --frames cannot be used with --replay (see rebound --help)"},
      {"--record a.rec --replay b.rec", "rebound: --record and --replay cannot be used together (see rebound --help)"},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    // The row's arguments come last, after the --data-dir that points at the scratch folder, so a
    // row can give that option again with its own value.
    const auto run = runForErrors("DISPLAY=:99 " + std::string(REBOUND_PROGRAM) + " --data-dir '" +
                                  folder.path().string() + "' " + c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    // Compares the whole list, so any further line of error output fails the case too.
    EXPECT_EQ(run.errors, std::vector<std::string>{c.error}) << c.arguments;
  }
}

TEST(Program, AnUnknownSceneIsRefusedWithTheNamesThereAre) {
  ScratchFolder folder;
  const auto run = runForErrors(std::string(REBOUND_PROGRAM) + " --headless --scene Nope --data-dir '" +
                                folder.path().string() + "'");
  EXPECT_EQ(run.status, 2);
  ASSERT_EQ(run.errors.size(), 1u);
  // Only the beginning is compared, as the list goes on with more names after these two.
  EXPECT_TRUE(run.errors[0].starts_with("Scene 'Nope' is not in the build list; the scenes are: Game, MainMenue, "))
      << run.errors[0];
}

TEST(Program, AScreenshotWrittenIsToldAndWhole) {
  ScratchFolder folder;
  const auto shot = folder / "shot.png";
  // Two frames and a shrink of 8 keep the run and its picture small. The paths are in quotes
  // because a shell splits the line into words.
  const auto run = runForErrors(std::string(REBOUND_PROGRAM) + " --headless --frames 2 --shrink 8 --screenshot '" +
                                shot.string() + "' --data-dir '" + folder.path().string() + "'");
  EXPECT_EQ(run.status, 0);
  // Just the last line is compared, so the run may print others before it.
  EXPECT_EQ(run.errors.back(), "Screenshot written to " + shot.string());
  // file_size throws when there is no file, so a missing screenshot fails the test as an empty one
  // does.
  EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
}

// One seed plays one game, another seed another; a launch without a seed draws a new one, says
// which, and so plays a game of its own. The picture 400 frames in (enemies, colours) tells.
TEST(Program, OneSeedPlaysOneGameAndALaunchWithoutOneANewGame) {
  ScratchFolder folder;
  int launches = 0;
  struct Launch {
    std::string seedLine, picture;
  };
  auto launch = [&](const std::string& seed) {
    const auto shot = folder / ("shot" + std::to_string(++launches) + ".png");
    const auto run = runForErrors(std::string(REBOUND_PROGRAM) + " --headless --frames 400 --shrink 4 --screenshot '" +
                                  shot.string() + "' --data-dir '" + (folder / "data").string() + "' " + seed);
    EXPECT_EQ(run.status, 0) << seed;
    Launch l;
    for (const std::string& line : run.errors)
      if (line.starts_with("Seed: ")) l.seedLine = line;
    std::ifstream in(shot, std::ios::binary);
    l.picture.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    EXPECT_FALSE(l.picture.empty()) << seed;
    return l;
  };
  const Launch first = launch("--seed 11"), again = launch("--seed 11"), other = launch("--seed 12");
  EXPECT_EQ(first.seedLine, "Seed: 11");
  EXPECT_EQ(first.picture, again.picture) << "one seed, one game";
  EXPECT_NE(first.picture, other.picture) << "two seeds, two games";
  const Launch fresh = launch(""), fresher = launch("");
  EXPECT_TRUE(fresh.seedLine.starts_with("Seed: ")) << "a drawn seed is told, so that its game can be played again";
  EXPECT_NE(fresh.seedLine, fresher.seedLine);
  EXPECT_NE(fresh.picture, fresher.picture);
}

// Headless runs (tests, bots, screenshots) without a folder given keep their store to themselves:
// the player's next launch shows the player's best, not a bot's.
TEST(Program, AHeadlessRunWithoutAFolderLeavesThePlayersStoreAlone) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder / "data");
  std::filesystem::create_directories(folder / "home");
  const auto run = runForErrors("XDG_DATA_HOME='" + (folder / "data").string() + "' HOME='" +
                                (folder / "home").string() + "' " + REBOUND_PROGRAM +
                                " --headless --frames 900 --seed 3");
  EXPECT_EQ(run.status, 0);
  for (const char* place : {"data", "home"})
    EXPECT_TRUE(std::filesystem::is_empty(folder / place)) << place << " was written";
}

}  // namespace
