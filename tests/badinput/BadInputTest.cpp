// The bad-input table: every malformed file in this folder is refused with the one message that
// `messages` gives for it: a scene by the scene checker and by the engine loading it as a scene of
// its build list, a settings file by the reader of its kind.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/ads/AdsSettings.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FileBytes.h"
#include "platform/core/Assets.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"

using namespace engine;
using testing_support::ProgramRun;
using testing_support::readBytes;
using testing_support::runForErrors;
namespace fs = std::filesystem;

namespace {

const fs::path kTable = BAD_INPUT_FOLDER;

struct Row {
  std::string file;  // relative to the table's folder: "<kind>/<name>.json"
  std::string message;
  fs::path path() const { return kTable / file; }
  std::string expected() const { return scene::displayPath(path().string()) + ": " + message; }
};

// Lines of "FILE  MESSAGE": the file, two or more spaces, the message to the end of the line.
std::vector<Row> readTable() {
  std::ifstream in(kTable / "messages");
  std::vector<Row> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto gap = line.find("  ");
    if (gap == std::string::npos) {
      ADD_FAILURE() << "no message in the row: " << line;
      continue;
    }
    rows.push_back({line.substr(0, gap), line.substr(line.find_first_not_of(' ', gap))});
  }
  return rows;
}

std::vector<Row> rowsOfKind(const std::string& kind) {
  std::vector<Row> rows;
  for (Row& row : readTable())
    if (row.file.rfind(kind + "/", 0) == 0) rows.push_back(std::move(row));
  return rows;
}

// Adds `path` to a command line as one quoted argument. Built by appending: GCC 12's optimiser
// takes "'" + text for an overlapping copy (-Wrestrict).
void appendQuoted(std::string& command, const fs::path& path) {
  command += " '";
  command += path.string();
  command += '\'';
}

// The settings readers, by the folder of their cases: each gives its fault.
using SettingsReader = std::function<Fault(const Row&)>;
const std::map<std::string, SettingsReader> kSettingsReaders = {
    {"build-lists", [](const Row& row) { return scene::readBuildList(row.path().string()).fault(); }},
    {"ads-settings",
     [](const Row& row) {
       return ads::readAdsSettings(readBytes(row.path()), scene::displayPath(row.path().string())).fault();
     }},
    {"animations",
     [](const Row& row) {
       return readAnimatorController(readBytes(row.path()), scene::displayPath(row.path().string())).fault();
     }},
};

TEST(BadInput, EveryFileHasItsRowAndEveryRowItsFile) {
  std::map<std::string, int> rows;
  for (const Row& row : readTable()) {
    ++rows[row.file];
    EXPECT_TRUE(fs::is_regular_file(row.path())) << row.file << " is in the table but not in the folder";
    const std::string kind = row.file.substr(0, row.file.find('/'));
    EXPECT_TRUE(kind == "scenes" || kSettingsReaders.count(kind)) << row.file << " is of no kind that is read";
  }
  ASSERT_FALSE(rows.empty());
  for (const auto& entry : fs::recursive_directory_iterator(kTable)) {
    if (!entry.is_regular_file() || entry.path().parent_path() == kTable) continue;
    const std::string file = entry.path().lexically_relative(kTable).generic_string();
    EXPECT_EQ(rows[file], 1) << file << " needs exactly one row in the table";
  }
}

TEST(BadInput, TheSceneCheckerRefusesEachSceneWithItsMessage) {
  const std::vector<Row> rows = rowsOfKind("scenes");
  std::string command = SCENECHECK;
  for (const Row& row : rows) appendQuoted(command, row.path());
  const ProgramRun run = runForErrors(command);
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.errors.size(), rows.size()) << "one line for each file";
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(run.errors[i], rows[i].expected()) << rows[i].file;
}

TEST(BadInput, TheEngineRefusesEachSceneWithItsMessageAndRunsOn) {
  for (const Row& row : rowsOfKind("scenes")) {
    SCOPED_TRACE(row.file);
    testing_support::EngineFixture f;
    ASSERT_FALSE(scene::installSceneFiles(f.engine()));
    f.engine().scenes().setBuildList({{0, "Bad", row.path().string()}});
    f.load([](Scene&) {}, "Running");
    f.engine().scenes().loadScene(0);
    f.frame();
    f.frame();
    ASSERT_FALSE(f.log().lines().empty());
    EXPECT_EQ(f.log().lines().front(), row.expected());
    EXPECT_EQ(f.log().count(row.file), 1u) << "the file is named once";
    EXPECT_EQ(f.scene().name(), "Running") << "the scene that ran before stays";
  }
}

TEST(BadInput, EachSettingsReaderRefusesEachOfItsFilesWithItsMessage) {
  for (const auto& [kind, read] : kSettingsReaders)
    for (const Row& row : rowsOfKind(kind)) {
      const Fault fault = read(row);
      ASSERT_TRUE(fault) << row.file << " was accepted";
      EXPECT_EQ(fault.message(), row.expected()) << row.file;
    }
}

// What is no scene file at all is refused before it is read: a folder, a device that never ends,
// and a file above the size limit (sparse, so that it costs no disk).
TEST(BadInput, TheSceneCheckerRefusesWhatIsNoSceneFileBeforeReadingIt) {
  ScratchFolder scratch;
  const fs::path big = scratch / "big.json";
  std::ofstream(big).put('{');
  fs::resize_file(big, assets::kFileSizeLimit + 1);
  const std::pair<fs::path, std::string> cases[] = {
      {kTable / "scenes", "is a folder, not a file"},
      {"/dev/zero", "is not a regular file"},
      {big, "is larger than 64 MiB (67108865 bytes)"},
  };
  std::string command = SCENECHECK;
  for (const auto& [file, message] : cases) appendQuoted(command, file);
  const ProgramRun run = runForErrors(command);
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.errors.size(), std::size(cases)) << "one line for each file";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(run.errors[i], scene::displayPath(cases[i].first.string()) + ": " + cases[i].second);
  }
}

}  // namespace
