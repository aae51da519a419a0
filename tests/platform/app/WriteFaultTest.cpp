// Each way a write can fail, for each file the game writes: the failure is one line naming the file,
// the game plays its frames to the end and exits with status 1, and the file is absent or as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/store/KeyValueStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;
using testing_support::runForErrors;

struct Writer {
  const char* option;
  const char* file;     // in the folder that the fault hits
  const char* failure;  // how its failure line begins
  bool namesFolder;     // the option names the file's folder, not the file
};

const Writer kWriters[] = {
    {"--screenshot", "shot.png", "screenshot: cannot ", false},
    {"--log", "run.log", "log: cannot ", false},
    {"--data-dir", "store.db", "store: cannot save to ", true},
};

enum class Left { Nothing, ThePreviousFiles, TheDevice };

struct Fault {
  const char* name;
  const char* folder;  // in the scratch folder, or absolute
  Left left;
  const char* shellPrefix;
  bool previousLog;  // among the previous files (a log already there is written to, as it may be)
};

const Fault kFaults[] = {
    {"a folder that is missing and cannot be made", "plain-file/missing", Left::Nothing, "", false},
    {"a device in the file's place", "/dev", Left::TheDevice, "", false},
    {"a full disk", "full", Left::ThePreviousFiles, "ulimit -f 0; ", true},  // no file may grow
    {"a read-only folder", "read-only", Left::ThePreviousFiles, "", false},  // last: skipped where it cannot be made
};

// What an earlier run left in a folder: a picture, a store whose best is 1, and perhaps a log.
void leavePreviousFiles(const fs::path& folder, bool withLog) {
  fs::create_directories(folder);
  std::ofstream(folder / "shot.png") << "previous picture";
  if (withLog) std::ofstream(folder / "run.log") << "previous log";
  testing_support::LogCapture quiet;
  engine::KeyValueStore::open(folder / "store.db").setInt("Best", 1);
}

int storedBest(const fs::path& file) {
  testing_support::LogCapture quiet;
  return engine::KeyValueStore::open(file).getInt("Best", -1);
}

TEST(WriteFaults, EachIsToldOnceTheExitSaysSoAndNoFileIsTorn) {
  for (const Fault& fault : kFaults) {
    for (const Writer& writer : kWriters) {
      SCOPED_TRACE(std::string(fault.name) + ", " + writer.option);
      ScratchFolder scratch;
      std::ofstream(scratch / "plain-file") << "a file where a folder should be";
      const fs::path folder = fs::path(fault.folder).is_absolute() ? fs::path(fault.folder) : scratch / fault.folder;
      // The device row puts the file at /dev/full itself, and the store in a folder of that name.
      const fs::path file = fault.left == Left::TheDevice ? (writer.namesFolder ? "/dev/full/store.db" : "/dev/full")
                                                          : folder / writer.file;
      if (fault.left == Left::ThePreviousFiles) leavePreviousFiles(folder, fault.previousLog);
      std::optional<testing_support::ReadOnlyFolder> readOnly;
      if (fault.left == Left::ThePreviousFiles && fault.shellPrefix[0] == '\0') {
        readOnly.emplace(folder);
        if (!readOnly->made()) GTEST_SKIP() << "this file system cannot make a folder read-only";
      }

      std::string command = std::string(fault.shellPrefix) + "exec " + REBOUND_PROGRAM + " --headless --frames 240 " +
                            writer.option + " '" + (writer.namesFolder ? file.parent_path() : file).string() + "'";
      if (!writer.namesFolder) command += " --data-dir '" + (scratch / "data").string() + "'";
      const testing_support::ProgramRun run = runForErrors(command);

      EXPECT_EQ(run.status, 1);
      const auto told = std::count_if(run.errors.begin(), run.errors.end(), [&](const std::string& line) {
        return line.starts_with(writer.failure) && line.find(file.string()) != std::string::npos;
      });
      EXPECT_EQ(told, 1) << "the failure is told once, naming " << file;
      readOnly.reset();
      switch (fault.left) {
        case Left::Nothing:
          EXPECT_FALSE(fs::exists(file));
          break;
        case Left::TheDevice:
          EXPECT_TRUE(fs::is_character_file("/dev/full"));
          break;
        case Left::ThePreviousFiles:
          if (writer.namesFolder) {
            EXPECT_EQ(storedBest(file), 1) << "the run's best stays unwritten";
          } else if (file.filename() == "shot.png") {
            EXPECT_EQ(readBytes(file), "previous picture");
          } else if (fault.previousLog) {
            EXPECT_EQ(readBytes(file), "previous log");
          } else {
            EXPECT_FALSE(fs::exists(file));
          }
          break;
      }
      std::error_code missing;
      for (const auto& entry : fs::directory_iterator(file.parent_path(), missing)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".rebound-tmp-"))
            << entry.path() << " is left behind";
      }
    }
  }
}

}  // namespace
