// What the game does with a command line that it cannot carry out: one line, and exit status 2.
#include <gtest/gtest.h>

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

}  // namespace
